/*
 * Collects the disqualifications of a run in table `disky`, lets the operator add and edit rows,
 * and writes them back into the run records. beginDisqualifications() refills the table and so has
 * to come first; an edited bib number or category goes through TextKat(), which looks the
 * competitor up again. The state in `jizbyla` steers the rest: a confirmed row can't be removed,
 * and a row without a competitor is passed over on confirmation.
 */
#include "timing/disqualifications.h"

#include "library/roll_up.h"
#include "library/series.h"
#include "platform/database.h"

namespace quendo {
namespace {

// An empty entry wipes the former competitor from the row. The bib number and category are left
// alone, because TextKat() searches by them afterwards.
void takeCompetitor(Disky &row, const Zavodnik &entry, DiskyState state)
{
    row.kod = entry.kod;
    row.jmeno = entry.jmeno;
    row.prijmeni = entry.prijmeni;
    row.sz = entry.sz;
    row.zavod = entry.zavod;
    row.jizbyla = state;
}

/// Whoever wears the row's number on that day; of the row's category, typed in any case, if it has one.
std::vector<Zavodnik> candidatesFor(Database &db, RaceKey race, const Disky &row)
{
    // The inner query turns the given race into its date, the outer one takes all races of that
    // date. So one number can yield several entries, from different races.
    auto candidates =
        db.select<Zavodnik>("WHERE (sz, zavod) IN (SELECT sz, zavod FROM zavody WHERE dateofrace = "
                            "(SELECT dateofrace FROM zavody WHERE sz = ?1 AND zavod = ?2)) AND startnr = ?3",
                            race, row.startc);
    if (!row.kat.isEmpty())
        std::erase_if(candidates, [&](const Zavodnik &entry) {
            return entry.kat.compare(row.kat, Qt::CaseInsensitive) != 0;
        });
    return candidates;
}

} // namespace

void beginDisqualifications(Database &db, RunKey run)
{
    // Emptying and refilling are one transaction, so a failure halfway doesn't leave a half-filled
    // table.
    db.transaction([&] {
        db.removeAll<Disky>();
        for (const Zavody &race : racesOfDay(db, run.race)) {
            for (const Zavodnik &entry : db.rows<Zavodnik>(raceOf(race))) {
                const auto record = db.find<Kolozavodnika>(raceOf(race), entry.kod, run.kz);
                if (!record || record->status != status::DSQ)
                    continue;
                Disky row{.startc = entry.startnr, .kat = entry.kat};
                takeCompetitor(row, entry, ConfirmedEarlier);
                GateReport::in(*record).writeInto(row);
                db.insert(row);
            }
        }
    });
}

void addDisqualification(Database &db, const GateReport &report)
{
    Disky row;
    report.writeInto(row);
    db.insert(row);
}

void removeDisqualification(Database &db, const Disky &row)
{
    if (row.jizbyla == ConfirmedEarlier) {
        throw Refusal("Pokud již byla diskvalifikace potvrzena, není ji možné zrušit z této obrazovky. "
                      "Zrušte ji v okně měření, kde také rozhodnete co s daným závodníkem",
                      "Tento postup není možný");
    }
    db.remove(row);
}

bool namesCompetitor(QStringView field)
{
    return field == u"startc" || field == u"kat";
}

bool awaitsCategory(const Disky &row)
{
    return row.jizbyla == NobodyFound && row.startc != 0;
}

QString TextKat(Database &db, RaceKey race, Disky &row)
{
    // Cleared before the search, so that no return below leaves the former competitor in the row.
    takeCompetitor(row, {}, NobodyFound);
    if (row.startc == 0)
        return {};

    const auto candidates = candidatesFor(db, race, row);
    // If two wear number 12 and no category is typed, the row keeps its 12 and asks for one.
    // Typing the category brings the row here again, now with fewer candidates.
    if (candidates.size() > 1 && row.kat.isEmpty())
        return categoryNeeded;
    // The status is matched by its beginning, so a longer one that starts with QLF counts as well.
    if (candidates.size() == 1 && candidates.front().status.startsWith(status::QLF)) {
        takeCompetitor(row, candidates.front(), FinisherFound);
        if (row.kat.isEmpty()) // a category typed stays as it was typed
            row.kat = candidates.front().kat;
        return {};
    }
    // Dropping the number keeps awaitsCategory() true only for rows that a category can still
    // settle.
    row.startc = 0;
    return candidates.size() == 1 ? "Závodník není v cíli, není možné disvalifikovat" : "Závodník nenalezen ";
}

QString editDisqualification(Database &db, RaceKey race, Disky row, const QString &field, const Value &value)
{
    QString remark;
    // TextKat() works on the row being changed, so the typed cell and the competitor found for it
    // are stored together.
    db.change(row, [&](Disky &edited) {
        setField(edited, field, value);
        if (namesCompetitor(field))
            remark = TextKat(db, race, edited);
    });
    return remark;
}

std::vector<Disky> confirmDisqualifications(Database &db, int kz)
{
    return db.transaction([&] {
        std::vector<Disky> unwritten;
        for (const Disky &row : db.rows<Disky>()) {
            // Such rows are not reported in the result either; it names only competitors without a
            // run record.
            if (row.jizbyla == NobodyFound)
                continue;
            // The race comes from the row itself, since the table mixes races of the same day.
            auto record = db.find<Kolozavodnika>(raceOf(row), row.kod, kz);
            if (!record) {
                unwritten.push_back(row);
                continue;
            }
            db.change(*record, [&](Kolozavodnika &run) {
                run.status = status::DSQ;
                GateReport::in(row).writeInto(run);
            });
            UpdateStatusZavodnika(db, raceOf(row), row.kod);
        }
        return unwritten;
    });
}

} // namespace quendo
