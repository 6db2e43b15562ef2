/*
 * Turns race entries into rows of a report's detail table, then gives those rows places and gaps.
 * `printedEntries` adds the printed texts and leaves the places at zero; `givePlaces` fills them
 * in afterwards. It ranks the whole race rather than the rows, so a table that holds only some of
 * the entries still shows their places in the full field.
 */
#include "outputs/printed_entries.h"

#include "results/xml_results.h"

namespace quendo {
namespace {

/// The finishers of a run, ranked by one of their times.
class Ranking
{
public:
    Ranking(const std::vector<Zavodnik> &race, int kz, Time Zavodnik::*time)
        : m_kz(kz)
        , m_time(time)
    {
        for (const Zavodnik &entry : race) {
            // Entries without the finisher's status in this run stay out, so their times cannot
            // push anybody down.
            if (isRanked(entry))
                m_times.push_back(entry.*time);
        }
        std::ranges::sort(m_times);
    }

    int place(const Zavodnik &entry) const
    {
        // Counts the times that are strictly better and adds 1: of 60, 61, 61 and 63 seconds the
        // places are 1, 2, 2 and 4.
        return isRanked(entry) ? int(std::ranges::lower_bound(m_times, entry.*m_time) - m_times.begin()) + 1
                               : 0;
    }

    Time gap(const Zavodnik &entry) const
    {
        // The entry has to belong to the ranked race: its own time then guarantees that there is a
        // first one.
        return isRanked(entry) ? entry.*m_time - m_times.front() : Time();
    }

private:
    bool isRanked(const Zavodnik &entry) const { return entry.statusIn(m_kz) == status::QLF; }

    int m_kz;
    Time Zavodnik::*m_time;
    std::vector<Time> m_times;
};

} // namespace

QString nationOrClub(const Header &header, const QString &nation, const QString &club)
{
    switch (NationText(header.nattj)) {
    case NationText::Nation:
        return nation;
    case NationText::Club:
        return club;
    case NationText::NationAndClub:
        // With one of them empty the sum is just the other, without a stray slash.
        return nation.isEmpty() || club.isEmpty() ? nation + club : nation + " / " + club;
    }
    // Reached when `nattj` holds none of the listed choices.
    return header.fis ? nation : club;
}

PrintedEntry printedEntry(const Header &header, const Zavodnik &entry)
{
    return {{header.key}, entry, printedTexts(header, entry), {}};
}

std::vector<PrintedEntry> printedEntries(const Header &header, const std::vector<Zavodnik> &entries)
{
    std::vector<PrintedEntry> rows;
    rows.reserve(entries.size());
    for (const Zavodnik &entry : entries)
        rows.push_back(printedEntry(header, entry));
    return rows;
}

void givePlaces(std::vector<PrintedEntry> &rows, const std::vector<Zavodnik> &race, int kz)
{
    const Ranking run1(race, 1, &Zavodnik::timesofar);
    const Ranking run2(race, 2, &Zavodnik::time2k);
    // The total counts only for those who finished run 2.
    const Ranking total(race, 2, &Zavodnik::totaltime);
    const Ranking &printed = kz == 1 ? run1 : total;
    for (PrintedEntry &row : rows) {
        row.misto = printed.place(row);
        row.ztrata = printed.gap(row);
        row.misto1 = run1.place(row);
        row.misto2 = row.time2k == Time() ? 0 : run2.place(row); // a race of one run has no second time
    }
}

} // namespace quendo
