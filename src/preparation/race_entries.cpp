/*
 * Keeps the entries of skiers in line with the races of their series. racesOfSkier() derives the
 * possible races from the skier's category, and pridejprozavod() makes the entries match them
 * through setEntered(). Such a new entry holds just its key; updatezavodniky() later copies the
 * skier's data and the points for the race's discipline into it and creates its run records. Until
 * that has run, entries may lack data or show old values.
 */
#include "preparation/race_entries.h"

#include "library/entry_tables.h"
#include "library/reference_tables.h"
#include "library/texts.h"
#include "platform/database.h"
#include "preparation/discipline_fields.h"

#include <algorithm>
#include <map>

namespace quendo {
namespace {

QStringList categoriesRiddenBy(Database &db, const QString &kat)
{
    QStringList codes;
    if (const auto own = db.find<Kategorie>(kat))
        codes = {own->addcatid1, own->addcatid2, own->addcatid3, own->addcatid4};
    codes.removeAll(QString());
    // The skier's own code is added after the blank companions are removed, so it stays in the
    // list even if it is empty itself or has no row in kategorie.
    return codes << kat;
}

QString offerText(const Zavody &race)
{
    return QStringList{rightAligned(race.zavod, 2), dateText(race.dateofrace), race.disciplina,
                       race.kategorie}
        .join(u'-');
}

void takePoints(Zavodnik &entry, const Skier &skier, const QString &disciplina)
{
    const auto *fields = std::ranges::find(disciplineFields, disciplina, &DisciplineFields::id);
    const bool isKnown = fields != std::end(disciplineFields);
    // An unknown discipline clears the five values, so that none survive from a discipline the
    // race had before.
    entry.body = isKnown ? skier.*fields->points : noPoints;
    entry.bodycz = isKnown ? skier.*fields->nationalPoints : noPoints;
    entry.bodyp = isKnown ? skier.*fields->position : noPosition;
    entry.wc = isKnown ? skier.*fields->topPoints : noPosition;
    entry.wcp = isKnown ? skier.*fields->topRank : noPosition;
}

void takeSkier(Zavodnik &entry, const Skier &skier)
{
    constexpr int eligible = 3;
    entry.jmeno = skier.jmeno;
    entry.prijmeni = skier.prijmeni;
    entry.nat = skier.nat;
    entry.tj = skier.tj;
    entry.rocnik = skier.rocnik;
    entry.p = skier.p;
    entry.kat = skier.kat;
    entry.kr = skier.kr;
    entry.over = skier.over;
    entry.overp = skier.overp;
    entry.ski = skier.ski;
    entry.zpr = skier.zpr ? eligible : 0;
}

void matchRunRecords(Database &db, const Zavody &race, int kod)
{
    const auto add = [&](int kz) {
        // A run record that exists is left as it is, so the entries can be updated again after
        // times have been taken.
        db.insertIfMissing(TableLayout::of<Kolozavodnika>(), {"sz", "zavod", "kod", "kz"},
                           parameters(raceOf(race), kod, kz));
    };
    add(1);
    if (race.hasOneRun())
        db.removeAll<Kolozavodnika>(raceOf(race), kod, 2);
    else
        add(2);
}

template <class R, class Number>
std::map<int, R> byNumber(std::vector<R> rows, Number number)
{
    std::map<int, R> result;
    for (const R &row : rows)
        result.emplace(row.*number, row);
    return result;
}

} // namespace

std::vector<RaceOffer> racesOfSkier(Database &db, const Lyzari &skier)
{
    const QStringList categories = categoriesRiddenBy(db, skier.kat);
    std::vector<RaceOffer> offers;
    for (const Zavody &race : db.rows<Zavody>(skier.sz)) {
        if (categories.contains(race.kategorie))
            offers.push_back(
                {raceOf(race), offerText(race), db.count<Zavodnik>(raceOf(race), skier.kod) > 0});
    }
    return offers;
}

void pridejprozavod(Database &db, const Lyzari &skier)
{
    const auto offers = racesOfSkier(db, skier);
    // Without this return, the loop below would find no offer for any entry and delete them all.
    if (offers.empty())
        return;
    db.transaction([&] {
        for (const Zavodnik &entry : db.select<Zavodnik>("WHERE sz = ? AND kod = ?", skier.sz, skier.kod)) {
            if (std::ranges::find(offers, raceOf(entry), &RaceOffer::race) == offers.end())
                db.remove(entry);
        }
        for (const RaceOffer &offer : offers)
            setEntered(db, offer.race, skier.kod, true);
    });
}

void setEntered(Database &db, RaceKey race, int kod, bool isEntered)
{
    // An existing entry is not overwritten, which lets pridejprozavod() call this for races the
    // skier is already in.
    if (isEntered)
        db.insertIfMissing(TableLayout::of<Zavodnik>(), {"sz", "zavod", "kod"}, parameters(race, kod));
    else
        db.removeAll<Zavodnik>(race, kod);
}

void updatezavodniky(Database &db, int sz)
{
    if (!db.find<Souborzavodu>(sz))
        return;
    // Both tables are loaded once, so that the loop does not query the database for the skier and
    // race of each entry.
    const auto skiers = byNumber(db.rows<Lyzari>(sz), &Lyzari::kod);
    const auto races = byNumber(db.rows<Zavody>(sz), &Zavody::zavod);
    db.transaction([&] {
        for (Zavodnik &entry : db.rows<Zavodnik>(sz)) {
            const auto skier = skiers.find(entry.kod);
            const auto race = races.find(entry.zavod);
            if (skier == skiers.end() || race == races.end()) {
                db.remove(entry);
                // The run records go with the entry, since no later pass over the entries would
                // reach them.
                db.removeAll<Kolozavodnika>(raceOf(entry), entry.kod);
                continue;
            }
            db.change(entry, [&](Zavodnik &edited) {
                takeSkier(edited, skier->second);
                takePoints(edited, skier->second, race->second.disciplina);
            });
            matchRunRecords(db, race->second, entry.kod);
        }
    });
}

std::vector<Lyzari> skiersWithoutRace(Database &db, int sz)
{
    // The series is bound twice, once for each table, so an entry in another series does not hide
    // a skier here. The skiers come in the order they were stored.
    return db.select<Lyzari>(
        "WHERE sz = ? AND kod NOT IN (SELECT kod FROM zavodnik WHERE sz = ?) ORDER BY rowid", sz, sz);
}

} // namespace quendo
