/*
 * Feeds arbitrary bytes to the program's readers and checks what they return. `readers` pairs a
 * name with a function, and `Reader::feed` runs that function on one input. A reader may refuse an
 * input by throwing `Failure` with a text. A broken promise throws `std::logic_error` from
 * `require`, which `feed` does not catch, so it reaches the caller. Readers that need several
 * files cut them from the one input with `fileIn`.
 */
#include "fuzz/readers.h"

#include "library/keys.h"
#include "outputs/report_content.h"
#include "platform/compound_file.h"
#include "platform/document.h"
#include "platform/report/form_file.h"
#include "platform/report/report.h"
#include "preparation/list_formats.h"
#include "preparation/start_list_file.h"
#include "timing/devices.h"

#include <QPainter>
#include <QTemporaryFile>

#include <stdexcept>

namespace quendo {
namespace {

void require(bool promise, const char *what)
{
    if (!promise)
        throw std::logic_error(what);
}

/// A copy, so that the sanitizer sees a read beyond its end.
QByteArray fileIn(const QByteArray &bytes, int number)
{
    // The byte 0x1c separates the files. In "a\x1cb" file 0 is "a" and file 1 is "b", and any
    // higher number gives an empty array, so short inputs still reach the reader.
    return bytes.split('\x1c').value(number);
}

// Runs the same bytes through the framing of each device in turn, starting afresh for each.
void readDeviceLines(const QByteArray &bytes)
{
    for (const Device &device : devices()) {
        const auto read = [&](const QString &line) {
            const Impulse impulse = device.read(line, {.start = 1, .finish = 2});
            require(impulse.time >= Time() && impulse.time < 100'000_sec, "a time that no device sends");
            require(impulse.startnr >= 0 && impulse.startnr <= highestNumber, "a bib that nobody wears");
        };
        // Carries over from one line to the next, because the framing depends on whether the line
        // before was recalled.
        bool inDownload = false;
        QByteArrayView rest = bytes;
        while (const auto line = firstLine(rest, device.framing, inDownload)) {
            read(line->text);
            // The loop ends only because each line takes at least one byte off the rest.
            rest = rest.sliced(line->length);
            inDownload = line->isRecalled;
        }
        if (const auto stray = strayLine(rest, device.framing)) // what a pause leaves
            read(*stray);
    }
}

// Codes must be positive and occur once: of two skiers with code 5, the second fails. All four
// kinds of points must be zero or more.
void checkStorable(const PointsList &list)
{
    QSet<int> codes;
    for (const Skier &skier : list.skiers) {
        require(skier.kod > 0 && !codes.contains(skier.kod), "a code that cannot be a key");
        require(std::min({skier.sj, skier.sl, skier.os, skier.so}) >= Points(), "negative points");
        codes.insert(skier.kod);
    }
}

void readPackage(const QByteArray &bytes)
{
    // The descriptor comes first because it names the two other files, which are then passed on
    // under those names.
    const PackageDescriptor descriptor = readPackageDescriptor({"listina.xml", fileIn(bytes, 0)});
    checkStorable(readListPackage(descriptor.list, {descriptor.menFile, fileIn(bytes, 1)},
                                  {descriptor.womenFile, fileIn(bytes, 2)}));
}

void readNational(const QByteArray &bytes)
{
    checkStorable(readNationalList({"svaz.csv", bytes}, {}));
}

void readFis(const QByteArray &bytes)
{
    checkStorable(readFisPair({"AL622com.csv", fileIn(bytes, 0)}, {"AL622pts.csv", fileIn(bytes, 1)}, {}));
}

void readSheet(const QByteArray &bytes)
{
    QTemporaryFile file;
    // The start list is opened by its name, so the bytes must have left the buffer before that.
    // The file is removed when `file` goes out of scope.
    require(file.open() && file.write(bytes) == bytes.size() && file.flush(), "no room for the input");
    readStartList(file.fileName());
}

/// In a sound container, which few inputs would otherwise get past.
void readSheetRecords(const QByteArray &bytes)
{
    readSheet(compoundFile("Workbook", bytes));
}

ReportData dataOfARace()
{
    ReportContent content;
    content.values = {{"day", QDate(2027, 1, 16)}, {"points", 999.99_pts}};
    // A table with a column but no rows, so that a form can also meet an empty one.
    content.tables["out"] = {{"bib"}, {}};
    Records &racers = content.tables["racers"] = {{"bib", "club", "time"}, {}};
    // Clubs grow with the bib: empty for 1 and 2, one word for 3 to 5, two words for 6 and 7.
    for (qint64 bib = 1; bib <= 7; ++bib)
        racers.rows.push_back({bib, QString("Špičák").repeated(bib / 3), Time::fromWhole(bib * bib * 80)});
    return content.data();
}

/// The second file is whatever block or picture the form names.
void printForm(const QByteArray &bytes)
{
    static const ReportData data = dataOfARace();
    const ReportForm form =
        readForm({"form.frx", fileIn(bytes, 0)}, [&](const QString &name, const QString &) {
            return FormFile{name, fileIn(bytes, 1)};
        });
    // The result is dropped, since the point is only that any form that was read can be written as
    // well.
    writeForm(form);

    const Report report(form, data);
    QImage sheet(210, 297, QImage::Format_RGB32);
    QPainter painter(&sheet);
    // Only the last page is painted.
    report.paintPage(painter, report.pageCount() - 1, sheet.rect());
}

/// Both sections have more texts than room, so their last rows are repeated.
void fillTemplate(const QByteArray &bytes)
{
    // The braces and the backslash in the name have a meaning of their own in RTF, so the filling
    // has to cope with them as plain text.
    static const DocumentFilling filling{
        {{"Datum", "16.01.2027"}, {"Arbitr", "Šťastný {\\}"}},
        {{.firstRow = 1, .lastRow = 1, .formatBookmark = "DSQ1", .texts = {"1", "2"}},
         {.firstRow = 5, .lastRow = 5, .lastColumn = 2, .formatBookmark = "DNF1", .texts = {"3", "4", "5"}}}};
    filledDocument(bytes, filling, "reportref.doc");
}

} // namespace

void Reader::feed(const QByteArray &bytes) const
{
    try {
        read(bytes);
    } catch (const Failure &refusal) {
        require(!refusal.text().isEmpty(), "a refusal without a word");
    }
}

std::span<const Reader> readers()
{
    // Static, because the span that is returned refers to it. The names are what QUENDO_READER is
    // compared with.
    static constexpr Reader all[] = {{"report_form", printForm},          {"spreadsheet", readSheet},
                                     {"sheet_records", readSheetRecords}, {"rtf_template", fillTemplate},
                                     {"list_package", readPackage},       {"fis_pair", readFis},
                                     {"device_lines", readDeviceLines},   {"national_list", readNational}};
    return all;
}

} // namespace quendo
