/*
 * Joins each competitor's entry with his entry in the race four numbers later and ranks the pairs
 * by their summed cup points. One output lists the pairs of a selected race in a printed report,
 * the other writes those of the whole series into a spreadsheet. Both start from the same sorted
 * pairs, and both the positions and the count per club depend on that order.
 */
#include "outputs/combinations.h"

#include "library/office.h"
#include "library/race_tables.h"
#include "outputs/printed_entries.h"
#include "platform/files.h"
#include "platform/spreadsheet_writer.h"

namespace quendo {
namespace {

constexpr int racesApart = 4;
constexpr int countedPerClub = 6;

struct PairPoints
{
    QUENDO_FIELDS((int, pohar1), (int, pohar2), (int, poharc), (int, mpohar))
};

using Pair = Joined<Zavodnik, PairPoints>;

// A row of the spreadsheet. `copyFields` fills it from a pair, after which `KEY` and `zapocteno`
// are set separately.
struct ClubPair
{
    // clang-format off
    QUENDO_FIELDS(
        (QString, KEY),
        (QString, tj),
        (int, startnr),
        (QString, prijmeni),
        (QString, jmeno),
        (int, rocnik),
        (QString, nat),
        (int, zapocteno), // what counts for the club
        (int, poharc),
        (int, pohar1),
        (int, pohar2))
    // clang-format on
};

/// The entries whose competitor is also in the race four numbers later, the most points first.
std::vector<Pair> pairsOf(Database &db, const std::vector<Zavodnik> &entries)
{
    std::vector<Pair> pairs;
    for (const Zavodnik &first : entries) {
        // An entry without a partner gives no pair. With the entries of a whole series, race 1
        // pairs with 5 and race 5 with 9.
        if (const auto second = db.find<Zavodnik>(first.sz, first.zavod + racesApart, first.kod)) {
            pairs.push_back({first,
                             {first.pohar, second->pohar, first.pohar + second->pohar,
                              std::max(first.pohar, second->pohar)}});
        }
    }
    // On equal sums the larger single result wins: 60 + 20 comes before 40 + 40. Pairs equal in
    // both keep the order of the entries.
    std::ranges::stable_sort(pairs, std::greater(),
                             [](const Pair &pair) { return std::pair(pair.poharc, pair.mpohar); });
    return pairs;
}

std::vector<Pair> combinationOf(Database &db, RaceKey race)
{
    // The selected race is the later of the two: for race 6, the entries of race 2 are read and
    // looked up in race 6.
    auto pairs = pairsOf(db, db.rows<Zavodnik>(race.sz, race.zavod - racesApart));
    // Numbered before the other categories are dropped, so the printed positions can have gaps,
    // such as 1, 4, 5.
    for (int position = 0; auto &pair : pairs)
        pair.pos = ++position;
    const QString category = db.find<Zavody>(race).value_or(Zavody()).kategorie;
    std::erase_if(pairs, [&](const Pair &pair) { return pair.kat != category; });
    return pairs;
}

} // namespace

void addCombination(ReportContent &report, const OutputJob &job)
{
    Database &db = job.office.db();
    Header &header = report.header;
    std::vector<Joined<PrintedEntry, PairPoints>> rows;
    if (job.options.chkSada) {
        // The empty points keep `pohar1` and its fellows among the fields of the records, which
        // the shared form needs.
        for (const Zavodnik &entry : byListPoints(db.rows<Zavodnik>(job.race), job.collation))
            rows.push_back({printedEntry(header, entry), {}});
    } else {
        header.nattj = job.options.nattj;
        header.discc = "Kombinace";
        for (const Pair &pair : combinationOf(db, job.race))
            rows.push_back({printedEntry(header, pair), pair});
    }
    report.tables["pomzav"] = toRecords(rows);
    report.values["sada"] = job.options.chkSada;
}

void exportClubCombination(const OutputJob &job)
{
    Database &db = job.office.db();
    const auto club = [](const Pair &pair) { return QStringList{pair.tj}; };
    std::map<QString, int> listed;
    std::vector<ClubPair> rows;
    for (const Pair &pair : byTexts(pairsOf(db, db.rows<Zavodnik>(job.race.sz)), job.collation, club)) {
        ClubPair &row = rows.emplace_back();
        copyFields(row, pair);
        row.KEY = job.race.text();
        // Counts the club's pairs so far, which makes the first six the best six just as long as
        // `byTexts` leaves the pairs of a club in order of points. The seventh is still written,
        // with 0 here and its own `poharc`.
        row.zapocteno = ++listed[pair.tj] <= countedPerClub ? pair.poharc : 0;
    }
    writeSpreadsheet(outputPath(job.office.folder(), "kombinace.xls"), toRecords(rows));
}

} // namespace quendo
