/*
 * Fills the table `pomzav` of a report with skiers or entries read from the database for the job.
 * The data takes a similar path throughout: rows are read, filtered or put in order, joined with
 * texts and converted with toRecords. The report's header has to be filled first, because building
 * the rows reads it. The start list of run 2 also writes its best time back into that header.
 */
#include "outputs/list_tables.h"

#include "library/office.h"
#include "library/reference_tables.h"
#include "library/series.h"
#include "library/skier_tables.h"
#include "outputs/printed_entries.h"

namespace quendo {
namespace {

constexpr auto pomzav = "pomzav";

// clang-format off
struct ListedSkier
{
    QUENDO_FIELDS(
        (QString, nat), (QString, KEY),
        (Points, sj), (Points, sl), (Points, os), (Points, so),
        (int, kod), (int, sz), (int, kodcz), (bool, p), (QString, kat),
        (QString, jmeno), (QString, prijmeni), (int, rocnik), (int, odd), (QString, tj),
        (Points, sjcz), (Points, slcz), (Points, oscz), (Points, socz),
        (QString, status), (int, kc), (bool, zpr), (bool, prohlaseni), (QString, kr), (QString, ski),
        (int, sjp), (int, slp), (int, osp), (int, sop), (int, over), (int, overp),
        (int, sjczp), (int, slczp), (int, osczp), (int, soczp),
        (QString, nation))
};
// clang-format on

struct GroupText
{
    QUENDO_FIELDS((QString, cur_nat))
};

struct CategoryText
{
    QUENDO_FIELDS((QString, kategsl))
};

/// The race of a row in a list that spans races, by its display text in Czech and in English.
struct RaceText
{
    QUENDO_FIELDS((QString, zavodsl), (QString, zavodsla))
};

// A grouping other than Nation and Region yields the club field `tj`. The result refers into
// `skier`, so it must be copied before that object goes away, as the callers do by storing it in a
// row.
const QString &groupOf(const auto &skier, Grouping grouping)
{
    return grouping == Grouping::Nation ? skier.nat : grouping == Grouping::Region ? skier.kr : skier.tj;
}

// Sorts its own copy. Entries with the same number keep the order in which they came, because the
// sort is stable.
std::vector<Zavodnik> sortedBy(std::vector<Zavodnik> entries, auto Zavodnik::*field)
{
    std::ranges::stable_sort(entries, {}, field);
    return entries;
}

/// Those who have a number in the field `required`, in the start order `order`.
std::vector<Zavodnik> starters(std::vector<Zavodnik> entries, int Zavodnik::*required, int Zavodnik::*order)
{
    // A number of zero or less counts as none. `required` and `order` may differ: the first start
    // list demands `startnr` but sorts by `bib`, so an entry with startnr 12 and bib 0 stays and
    // comes first.
    std::erase_if(entries, [&](const Zavodnik &entry) { return entry.*required <= 0; });
    return sortedBy(std::move(entries), order);
}

// Both ends belong to the range: 3 and 5 select races 3, 4 and 5 of the job's series, and a first
// race above the last selects nothing. `order` is at once the number that an entry must have and
// the start order. The final sort by `zavod` and `poradi` is stable, so rows equal in both keep
// the order they had.
void addSummaryStartList(ReportContent &report, const OutputJob &job, int first, int last,
                         int Zavodnik::*order)
{
    Database &db = job.office.db();
    const auto entries = db.select<Zavodnik>("WHERE sz = ? AND zavod BETWEEN ? AND ? ORDER BY zavod, kod",
                                             job.race.sz, first, last);

    constexpr int uncut = -1;
    const auto raceText = [&](RaceKey race, Language language) {
        return GetZavSlovy(job.office, race, uncut, language).trimmed();
    };
    std::vector<Joined<PrintedEntry, Kategorie, RaceText>> rows;
    for (const PrintedEntry &row : printedEntries(report.header, starters(entries, order, order))) {
        // A category that is not found becomes an empty Kategorie, so the starter still gets his
        // row.
        rows.push_back({row,
                        db.find<Kategorie>(row.kat).value_or(Kategorie()),
                        {raceText(raceOf(row), Language::Czech), raceText(raceOf(row), Language::English)}});
    }
    // Race by race, so that each race has its heading.
    std::ranges::stable_sort(rows, {}, [](const auto &row) { return std::pair(row.zavod, row.poradi); });
    report.tables[pomzav] = toRecords(rows);
}

} // namespace

void addRegisteredSkiers(ReportContent &report, const OutputJob &job)
{
    const OutputOptions &options = job.options;
    std::vector<Joined<ListedSkier, PrintedTexts>> rows;
    for (const Lyzari &skier : job.office.db().rows<Lyzari>(job.race.sz)) {
        if (options.chProhl && skier.prohlaseni)
            continue;
        ListedSkier row;
        copyFields(row, skier);
        // Has to follow copyFields, which would otherwise overwrite it. Grouped by club, a skier
        // with nat CZE and tj Alfa gets `nat` Alfa and `nation` CZE.
        row.nat = groupOf(skier, options.grouping);
        row.nation = skier.nat;
        row.KEY = report.header.key;
        // A discipline that is not ticked shows noPoints in place of the skier's points.
        row.sj = options.chSJ ? skier.sj : noPoints;
        row.sl = options.chSL ? skier.sl : noPoints;
        row.os = options.chOS ? skier.os : noPoints;
        row.so = options.chSO ? skier.so : noPoints;
        rows.push_back({row, printedTexts(report.header, skier)});
    }
    // `nat` already holds the group here, so this sorts by group, surname and first name.
    report.tables[pomzav] = toRecords(byTexts(std::move(rows), job.collation, [](const ListedSkier &row) {
        return QStringList{row.nat, row.prijmeni, row.jmeno};
    }));
    report.values = {
        {"chSJ", options.chSJ}, {"chSL", options.chSL}, {"chOS", options.chOS}, {"chSO", options.chSO}};
}

void addEntriesByPoints(ReportContent &report, const OutputJob &job)
{
    const auto entries = byListPoints(job.office.db().rows<Zavodnik>(job.race), job.collation);
    report.tables[pomzav] = toRecords(printedEntries(report.header, entries));
}

void addStartList1(ReportContent &report, const OutputJob &job)
{
    const auto entries =
        starters(job.office.db().rows<Zavodnik>(job.race), &Zavodnik::startnr, &Zavodnik::bib);
    report.tables[pomzav] = toRecords(printedEntries(report.header, entries));
}

void addStartList2(ReportContent &report, const OutputJob &job)
{
    // Kept whole beside `rows`, because givePlaces receives all entries of the race and not just
    // those with a number for run 2.
    const auto entries = job.office.db().rows<Zavodnik>(job.race);
    auto rows = printedEntries(report.header, starters(entries, &Zavodnik::bib2, &Zavodnik::bib2));
    givePlaces(rows, entries, 1);
    // std::ranges::min must not be called on an empty range. Without starters `besttime` keeps the
    // value that the header came with.
    if (!rows.empty())
        report.header.besttime = std::ranges::min(rows, {}, &Zavodnik::timesofar).timesofar;
    report.tables[pomzav] = toRecords(rows);
}

void addSummaryStartList1(ReportContent &report, const OutputJob &job)
{
    addSummaryStartList(report, job, job.options.SL1OD, job.options.SL1DO, &Zavodnik::bib);
}

void addSummaryStartList2(ReportContent &report, const OutputJob &job)
{
    addSummaryStartList(report, job, job.options.SL2OD, job.options.SL2DO, &Zavodnik::bib2);
}

void addBibNumbers(ReportContent &report, const OutputJob &job)
{
    // No entry is dropped here, so those with startnr 0 are listed too.
    const auto entries = sortedBy(job.office.db().rows<Zavodnik>(job.race), &Zavodnik::startnr);
    std::vector<Joined<GroupText, PrintedEntry>> rows;
    for (const PrintedEntry &row : printedEntries(report.header, entries))
        rows.push_back({{groupOf(row, job.options.grouping)}, row});
    report.tables[pomzav] = toRecords(byTexts(std::move(rows), job.collation,
                                              [](const GroupText &row) { return QStringList{row.cur_nat}; }));
}

void addBibNumbersOfDay(ReportContent &report, const OutputJob &job)
{
    Database &db = job.office.db();
    std::vector<Zavodnik> entries;
    // The entries of all races of the day go into one vector, so a competitor entered in two of
    // them is there twice; nothing here merges them.
    for (const Zavody &race : racesOfDay(db, job.race))
        std::ranges::move(db.rows<Zavodnik>(raceOf(race)), std::back_inserter(entries));

    std::vector<Joined<GroupText, CategoryText, PrintedEntry>> rows;
    for (PrintedEntry &row : printedEntries(report.header, sortedBy(entries, &Zavodnik::startnr))) {
        // The rows come from several races, so they all get the key of the series.
        row.KEY = seriesKeyText(job.race.sz);
        rows.push_back({{groupOf(row, job.options.grouping)}, {GetKatSlovy(db, row.kat)}, row});
    }
    // Sorted in Czech order whatever collation the job carries.
    report.tables[pomzav] = toRecords(byTexts(std::move(rows), Collation::Czech, [](const auto &row) {
        return QStringList{row.cur_nat, row.kategsl};
    }));
}

} // namespace quendo
