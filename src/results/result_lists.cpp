/*
 * Prints the results of run 1 and the final results through the same steps. A Results value
 * carries what differs between the two, such as the columns and the deciding time. resultLines
 * writes the finishers, then the sections for those who left the race, then the signature, all to
 * one PageWriter whose count of free lines decides where pages break. For the final results the
 * penalty is computed first, as it sets the race points that are printed.
 */
#include "library/ranking.h"
#include "results/list_blocks.h"
#include "results/list_columns.h"
#include "results/list_context.h"

namespace quendo {
namespace {

/// Those who left the race in one way, and the row of `resource` that heads them.
struct Section
{
    int kz;
    QLatin1String status;
    int heading;
};

// Sections are printed in this order; those of run 2 are passed over in the results of run 1.
constexpr Section sections[] = {{1, status::DNS, 54}, {1, status::DNF, 55}, {1, status::DSQ, 56},
                                {2, status::DNS, 60}, {2, status::DNF, 61}, {2, status::DSQ, 62}};

/// What tells the results of run 1 from the final ones.
struct Results
{
    ListCode code;
    int lastRun;
    // The time that is compared to find a shared place.
    Time Zavodnik::*decidingTime;
    Columns (*who)(const ListContext &, const Zavodnik &);
    Columns (*outcome)(const ListContext &, const Zavodnik &);
    int gateColumn;
    int linesAboveSignature;
};

Columns whoAfterRun1(const ListContext &list, const Zavodnik &entry)
{
    return {{7, numberText(entry.startnr)}, {12, nameOf(entry)}, {37, list.oddil(entry)}};
}

Columns outcomeOfRun1(const ListContext &, const Zavodnik &entry)
{
    return {timeEndingAt(63, entry.timesofar)};
}

Columns whoAfterRace(const ListContext &list, const Zavodnik &entry)
{
    // Ten characters from column 42 end at column 51, ahead of the first time, which ends at 56 or
    // 58.
    const QString oddil = list.oddil(entry).left(10);
    // Outside a FIS series the last two digits of rocnik come first, 1987 as 87, and oddil follows
    // three columns further on.
    const Columns origin = list.series().isFis() ? Columns{{42, oddil}}
                                                 : Columns{{36, strn(entry.rocnik % 100, 2)}, {39, oddil}};
    return Columns{{6, numberText(entry.startnr)}, {10, codeText(entry.kod)}, {17, nameOf(entry)}} + origin;
}

Columns outcomeOfRace(const ListContext &list, const Zavodnik &entry)
{
    // A race of one run has no second time to show, so its two remaining times are set wider
    // apart.
    Columns columns = list.race().hasOneRun()
                          ? Columns{timeEndingAt(58, entry.timesofar), timeEndingAt(68, entry.totaltime)}
                          : Columns{timeEndingAt(56, entry.timesofar), timeEndingAt(64, entry.time2k),
                                    timeEndingAt(72, entry.totaltime)};
    if (list.hasPointsList())
        columns.push_back({74, pointsText(entry.racepoints)});
    return columns;
}

constexpr Results ofRun1{ListCode::V1, 1, &Zavodnik::timesofar, whoAfterRun1, outcomeOfRun1, 55, 3};
constexpr Results ofRace{ListCode::V2, 2, &Zavodnik::totaltime, whoAfterRace, outcomeOfRace, 59, 1};

/// Of those who share a place, only the first shows it.
void writeFinishers(PageWriter &pages, const ListContext &list, const Results &results,
                    const std::vector<Zavodnik> &entries)
{
    std::optional<Time> previous;
    int row = 0;
    for (const Zavodnik &entry : finishers(entries, results.lastRun)) {
        ++row;
        const Time time = entry.*results.decidingTime;
        // exchange() stores this time and hands back the one before it, which is empty for the
        // first row, so the first place is always printed. The row number runs on through a tie:
        // times 50, 51, 51 and 53 print 1, 2, a blank and 4.
        const Columns place{{2, std::exchange(previous, time) == time ? QString() : numberText(row)}};
        pages.writeRow(RadekSestavy(place + results.who(list, entry) + results.outcome(list, entry)));
    }
}

/// A section never begins on the first sheet, nor where its heading and two rows would not fit.
void writeSection(PageWriter &pages, const ListContext &list, const Results &results, const Section &section,
                  const std::vector<Zavodnik> &entries)
{
    const auto rows = byBibDescending(withStatus(entries, section.kz, section.status));
    if (rows.empty())
        return;
    // The heading takes three lines with the empty ones around it, and two rows make five, so four
    // free lines are too few.
    if (pages.isOnFirstSheet() || pages.freeLines() <= 4)
        pages.fillPage();

    const QString heading =
        RadekSestavy({{2, list.resource(section.heading) + ": " + numberText(std::ssize(rows))}});
    for (const Zavodnik &entry : rows) {
        // openPage() must stand on the left: it has to run for each row, and || would skip it on
        // the right whenever the left side is true. The heading is thus repeated on each new page,
        // and the second test covers a first row that lands on a page already open.
        if (pages.openPage() || &entry == &rows.front()) {
            for (const QString &line : {QString(), heading, QString()})
                pages.writeRow(line);
        }
        Columns columns = results.who(list, entry);
        if (section.status == status::DSQ)
            columns.push_back({results.gateColumn, list.resource(57) + numberText(entry.branka)});
        pages.writeRow(RadekSestavy(columns));
    }
}

void writeSignature(PageWriter &pages, const ListContext &list, const Results &results)
{
    // Keeps the signature from being split between two pages.
    if (pages.freeLines() <= 5) {
        pages.fillPage();
        // writeCounted(), unlike writeRow(), does not open a page itself.
        pages.openPage();
    }
    for (const QString &line : QStringList(results.linesAboveSignature) + signatureLines(list))
        pages.writeCounted(line);
}

QStringList resultLines(const ListContext &list, const Results &results)
{
    const auto entries = list.entries();
    PageWriter pages(list, results.code, TiskHlavicky(list, results.code));
    writeFinishers(pages, list, results, entries);
    for (const Section &section : sections) {
        if (section.kz <= results.lastRun)
            writeSection(pages, list, results, section, entries);
    }
    writeSignature(pages, list, results);
    // Must come last, since it closes the page that the signature stands on.
    return pages.finish();
}

/// The results can do without the penalty list, but not with points that the database refused.
std::optional<Failure> tryPenalty(Office &office, const ListRequest &request)
{
    try {
        TiskPrir(office, request);
        // The penalty list itself is dropped here; what counts is that it was written and the
        // points were stored.
        return std::nullopt;
    } catch (const DatabaseFailure &) {
        // Handlers are tried in order, so this one has to precede the broader Failure, which would
        // turn a refused write into a mere warning.
        throw;
    } catch (const Failure &failure) {
        return failure;
    }
}

} // namespace

WrittenList TiskV1(Office &office, const ListRequest &request)
{
    const ListContext list(office, request);
    return list.write({"VYS1", "RES1"}, resultLines(list, ofRun1));
}

WrittenList TiskV2(Office &office, const ListRequest &request)
{
    constexpr FilePrefix prefix{"VYS", "RES"};
    // This context serves for the check alone and is then thrown away, because it was made before
    // the penalty changed the race.
    ListContext(office, request).requireWritable(prefix);
    const auto warning = tryPenalty(office, request);

    const ListContext list(office, request); // the race as the penalty left it
    WrittenList written = list.write(prefix, resultLines(list, ofRace));
    // The warning travels with a finished list. If writing the results throws, the caller gets
    // that failure instead.
    written.warning = warning;
    return written;
}

} // namespace quendo
