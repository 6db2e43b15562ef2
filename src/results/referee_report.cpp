/*
 * Fills a document template with the disqualified, the non-starters and those who did not finish
 * one run, then saves and opens it. TiskREP first checks the race and the word processor and
 * returns before anything is written if either is lacking. It then gathers the texts for the
 * bookmarks and the table sections, has the document filled in memory, and writes the files last.
 */
#include "results/referee_report.h"

#include "library/list_lines.h"
#include "library/race_tables.h"
#include "library/ranking.h"
#include "library/texts.h"
#include "platform/document.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "results/missing_data.h"

namespace quendo {
namespace {

constexpr auto templateName = "reportref.doc";
constexpr auto workCopyName = "reportref1.doc";

QString firstNameFirst(const QString &first, const QString &last)
{
    return withoutTrailingBlanks(first) + u' ' + withoutTrailingBlanks(last);
}

std::vector<DocumentFilling::Bookmark> bookmarks(Database &db, const Souborzavodu &series, const Zavody &race,
                                                 int kz)
{
    // The series decides the language of the category and discipline names, and of the word for
    // the run as well.
    const Language language = series.isFis() ? Language::English : Language::Czech;
    QString discipline = GetDiscSlovy(db, race.disciplina, language);
    // The run is named only where there is more than one: run 2 of a FIS race adds " 2. Run".
    if (!race.hasOneRun())
        discipline += QString(series.isFis() ? " %1. Run" : " %1. kolo").arg(kz);
    const Jury referee = GetJury(db, raceOf(race), Jury::Referee);
    // The last name alone decides. Without it the bookmark gets no value at all, which is not the
    // same as an empty text.
    const bool isNamed = !referee.last.trimmed().isEmpty();
    return {{"TitleOfRace1", withoutTrailingBlanks(series.titleofrace1)},
            {"Kategorie", GetKatSlovy(db, race.kategorie, language)},
            {"Disciplina", discipline},
            {"Datum", dateText(race.dateofrace)},
            {"DatumDole", dateText(QDate::currentDate())},
            {"Arbitr", isNamed ? std::optional(firstNameFirst(referee.first, referee.last)) : std::nullopt}};
}

QStringList disqualifications(const std::vector<Zavodnik> &entries)
{
    QStringList cells;
    for (const Zavodnik &entry : entries) {
        // Four texts for each person, to match the four columns of the DSQ1 section; adding or
        // dropping one here means changing the section too.
        cells << QString::number(entry.startnr)
              << firstNameFirst(entry.jmeno, entry.prijmeni) + " (" + withoutTrailingBlanks(entry.nat) + ")"
              << rightAligned(entry.branka, 2) << withoutTrailingBlanks(entry.rozhodci);
    }
    return cells;
}

QStringList bibNumbers(const std::vector<Zavodnik> &entries)
{
    QStringList cells;
    for (const Zavodnik &entry : entries)
        cells << QString::number(entry.startnr);
    return cells;
}

std::vector<DocumentFilling::Section> sections(const std::vector<Zavodnik> &entries, int kz)
{
    // The sections below differ in size: rows 5 to 15 hold 11 disqualified persons, and rows 16
    // and 17 with columns 2 to 12 hold 2 x 11 = 22 bib numbers. The last section sets no last row.
    const auto pomdsq = byBibDescending(withStatus(entries, kz, status::DSQ));
    const auto pomdns = byBibDescending(withStatus(entries, kz, status::DNS));
    const auto pomdnf = byBibDescending(withStatus(entries, kz, status::DNF));
    // clang-format off
    return {{.firstRow = 5, .lastRow = 15, .lastColumn = 4,
             .formatBookmark = "DSQ1", .texts = disqualifications(pomdsq)},
            {.firstRow = 16, .lastRow = 17, .firstColumn = 2, .lastColumn = 12,
             .formatBookmark = "DNS1", .texts = bibNumbers(pomdns)},
            {.firstRow = 18, .firstColumn = 2, .lastColumn = 12,
             .formatBookmark = "DNF1", .takesBold = true, .texts = bibNumbers(pomdnf)}};
    // clang-format on
}

QByteArray readTemplate(const QDir &folder)
{
    const auto path = locate(folder, templateName);
    if (!path) {
        throw Failure(
            QString("Šablona %1 v pracovní složce chybí. Program ji znovu vytvoří při příštím spuštění.")
                .arg(templateName));
    }
    return readFile(*path);
}

} // namespace

bool TiskREP(Office &office, RaceKey race, int kz)
{
    // True although no report is made, because false is reserved for a missing word processor.
    if (!categoryOrLogged(office, race))
        return true;
    if (!hasProgramFor(".doc"))
        return false;

    Database &db = office.db();
    const QByteArray blank = readTemplate(office.folder());
    // Both lookups are dereferenced without a test. That relies on the check at the top, which
    // turns away a race whose series or own row is missing.
    const DocumentFilling filling{bookmarks(db, *db.find<Souborzavodu>(race.sz), *db.find<Zavody>(race), kz),
                                  sections(db.rows<Zavodnik>(race), kz)};
    // Filled before either file is written, so a template that is refused leaves no new files
    // behind.
    const QByteArray report = filledDocument(blank, filling, templateName);
    // All three texts go into one arg() call, so a "%1" inside a race name is not taken for a
    // placeholder. The run number keeps the reports of the two runs apart.
    const QString name = QString("REPREF %1 - %2 - %3.doc")
                             .arg(QString::number(kz), withoutTrailingBlanks(GetZavSlovyShort(office, race)),
                                  withoutTrailingBlanks(GetSZSlovyShort(office, race.sz)));
    const QString path = outputPath(office.folder(), name);
    // The work copy is the unfilled template, not the report.
    writeFile(outputPath(office.folder(), workCopyName), blank);
    writeFile(path, report);
    return openFile(path);
}

} // namespace quendo
