/*
 * Keeps the raw lines of the timing devices in table `radkymereni` and serves them to lists,
 * processing and export. storeLine() gives a line its number `radek`, by which findLine() and
 * setLineState() reach it afterwards. The text is stored as it came; printable() cleans only the
 * copies that are shown or exported. The states are numbered so that a list can select them by an
 * upper limit.
 */
#include "timing/raw_lines.h"

#include "library/office.h"
#include "library/texts.h"
#include "platform/files.h"
#include "platform/spreadsheet_writer.h"
#include "timing/device_lines.h"

#include <algorithm>

namespace quendo {
namespace {

struct ExportedField
{
    const char *name;
    int first;
    int last;
};

// Columns count from 1 and both ends belong to the field, so "time" is nine characters wide. The
// fields adjoin without gaps, and their order here is the order of the exported columns.
constexpr std::array<ExportedField, 9> raceTimeFields{{{"cnt", 1, 4},
                                                       {"stn", 5, 8},
                                                       {"run", 9, 11},
                                                       {"phc", 12, 14},
                                                       {"lgc", 15, 17},
                                                       {"info", 18, 18},
                                                       {"orig", 19, 19},
                                                       {"sgn", 20, 20},
                                                       {"time", 21, 29}}};

/// A counter that is missing, or has fallen behind the table, must not keep a line from being stored.
qint64 drawLineNumber(Office &office)
{
    // The maximum covers the whole table and not one run, because lines are looked up by number
    // alone.
    const auto highest = office.db().scalar<qint64>("SELECT max(radek) FROM radkymereni");
    // With 9 as the highest number stored, a counter that gives 5 or nothing leads to 10, while
    // one that gives 12 is followed.
    return std::max(office.settings().NewID("RADKYMERENI").value_or(0), highest + 1);
}

LineState highestStateShown(LineFilter filter)
{
    // The query takes states up to this one: Unassigned shows state 0, All shows 0 to 2, and
    // WithCancelled goes on to 4. A new state must fit into this order.
    switch (filter) {
    case LineFilter::All:
        return IgnoredLine;
    case LineFilter::WithCancelled:
        return CancelledLine;
    default:
        return NewLine;
    }
}

QString printable(QString text)
{
    // Each character is replaced by one blank, so columns don't shift. Trimming comes second, so
    // that a stored CR at the end disappears too.
    std::ranges::replace_if(
        text, [](QChar character) { return !character.isPrint(); }, QChar(u' '));
    return withoutTrailingBlanks(std::move(text));
}

} // namespace

Radkymereni storeLine(Office &office, RunKey run, const QString &text)
{
    // The number is drawn in the transaction that uses it, so that reading the maximum and
    // inserting the line belong together.
    return office.db().transaction([&] {
        return office.db().insert(Radkymereni{.sz = run.race.sz,
                                              .zavod = run.race.zavod,
                                              .kz = run.kz,
                                              .radek = drawLineNumber(office),
                                              .line = text});
    });
}

bool isRepeatedLine(Database &db, const QString &text)
{
    // The first four characters are left out, since a repeated line has "55" there in place of
    // what it had at first. Ask before storing the line, or it would match itself.
    return text.startsWith(u"55")
           && db.scalar<bool>(
               "SELECT 1 FROM radkymereni WHERE substr(line, 5, 100) = substr(?, 5, 100) LIMIT 1", text);
}

std::vector<ShownLine> radmer(Database &db, RunKey run, LineFilter filter)
{
    auto lines =
        db.query<ShownLine>("SELECT radek, line FROM radkymereni "
                            "WHERE sz = ? AND zavod = ? AND kz = ? AND zpracovano <= ? ORDER BY radek",
                            run.race, run.kz, int(highestStateShown(filter)));
    for (ShownLine &shown : lines)
        shown.line = printable(std::move(shown.line));
    return lines;
}

std::vector<Radkymereni> newLines(Database &db, RunKey run)
{
    // Fetches all lines of the run and drops the others here, so only untouched lines reach the
    // offline processing.
    auto lines = db.rows<Radkymereni>(run.race, run.kz);
    std::erase_if(lines, [](const Radkymereni &line) { return line.zpracovano != NewLine; });
    return lines;
}

std::optional<Radkymereni> findLine(Database &db, qint64 radek)
{
    const auto found = db.select<Radkymereni>("WHERE radek = ?", radek);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

void setLineState(Database &db, qint64 radek, LineState state)
{
    db.execute("UPDATE radkymereni SET zpracovano = ? WHERE radek = ?", int(state), radek);
}

void cancelLines(Database &db, const std::vector<Radkymereni> &lines)
{
    // One transaction for the whole selection: either all of the lines are cancelled or none.
    db.transaction([&] {
        for (const Radkymereni &line : lines)
            setLineState(db, line.radek, CancelledLine);
    });
}

void exportLines(Office &office)
{
    // The four key columns come first, and the cells of each row below must follow the same order
    // as these headings.
    Records sheet{{"sz", "zavod", "kz", "radek"}, {}};
    for (const ExportedField &field : raceTimeFields)
        sheet.fields.append(field.name);
    // No state is filtered out, so ignored and cancelled lines are exported as well.
    for (const Radkymereni &line : office.db().select<Radkymereni>("ORDER BY rowid")) {
        Record &cells = sheet.rows.emplace_back(parameters(line.sz, line.zavod, line.kz, line.radek));
        // Fields are cut from the raw text and cleaned one by one, so each loses its own trailing
        // blanks.
        for (const ExportedField &field : raceTimeFields)
            cells.emplace_back(printable(columnsOf(line.line, field.first, field.last).toString()));
    }
    writeSpreadsheet(outputPath(office.folder(), "mereni.xls"), sheet);
}

} // namespace quendo
