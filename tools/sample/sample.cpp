/*
 * Builds invented race data and writes it to the database, the same for the same series and race
 * numbers. addSampleSeries adds the shared categories and points list if needed, then the series
 * and its skiers, and hands each plan to addRace. That stores the race and its officials, sends
 * each entry through addRuns and ride for run records and raw timing lines, and ranks the field
 * before storing the entries. sampleSkier is a pure function of its number, so list, series and
 * races agree on who a skier is. Chance comes from one generator per race, so the order of draws
 * is part of the result.
 */
#include "sample/sample.h"

#include "library/office.h"
#include "library/race_tables.h"
#include "library/ranking.h"
#include "library/reference_tables.h"
#include "library/roll_up.h"
#include "library/times.h"

#include <QRandomGenerator>

#include <algorithm>

namespace quendo {
namespace {

// Both the row count stored with the list and the number of skiers inserted, so the two agree.
constexpr int listedSkiers = 200;
// How many leaders of run 1 start run 2 in reverse; addRace stores it with the race and rank
// applies it.
constexpr int reversed = 15;

// Wraps round at the end of the list, so a number can be of any size but not negative.
QString pick(const QString &words, int number)
{
    const QStringList list = words.split(u',');
    return list[number % list.size()];
}

void addCategoriesAndList(Database &db)
{
    // The codes MI and ZY must match those sampleSkier puts in kat; addRace uses MI too.
    db.insert(Kategorie{1, "MI", true, "Muži", "M", "Men", "M", 1950, 2010, true});
    db.insert(Kategorie{2, "ZY", false, "Ženy", "Z", "Ladies", "L", 1950, 2010, true});
    db.insert(Listiny{.listina = 1,
                      .typ = "S",
                      .cislo = 4,
                      .kat = "ZM",
                      .od = {2026, 12, 1},
                      .do_ = {2027, 5, 31},
                      .uzaverka = {2026, 11, 20},
                      .fsj = 1250,
                      .fsl = 730,
                      .fos = 1010,
                      .fso = 1190,
                      .maxsj = 330,
                      .maxsl = 165,
                      .maxos = 220,
                      .maxso = 270,
                      .nazev = "Ukázková listina",
                      .pocet = listedSkiers});
    // Numbers 0 to 149 are men and 150 to 199 women. Entrants are also men numbered from 0, so a
    // race of up to 150 entries finds them all in the list under the same codes.
    for (int number = 0; number < listedSkiers; ++number)
        db.insert(Vlb{{{1}, sampleSkier(number, number < listedSkiers * 3 / 4)}});
}

void addOfficials(Database &db, RaceKey race)
{
    const auto [sz, zavod] = race;
    // Counts through the roles as integers, so their values must be consecutive from Delegate to
    // FinishReferee.
    for (int role = Jury::Delegate; role <= Jury::FinishReferee; ++role) {
        const Skier person = sampleSkier(500 + 3 * role);
        db.insert(
            Jury{sz, zavod, role, person.jmeno, person.prijmeni, "CZE", role == Jury::Delegate ? "412" : ""});
    }
    for (const int kz : {1, 2}) {
        db.insert(Kolozavodu{sz, zavod, kz, "9120/11/26", "Šance", 1180, 1010, 170, 520, 54 + kz, 52 + kz,
                             kz == 1 ? "9:30" : "12:30"});
        // The character 0 sorts before the letters, so 0, A, B and C get a name while D and E are
        // stored without one. Run 1 uses numbers 607 to 612 and run 2 614 to 619, so no number
        // serves both.
        for (int number = 600 + 7 * kz; const QChar id : QString("0ABCDE")) {
            const Skier person = sampleSkier(number++);
            db.insert(id < u'D' ? Setters{sz, zavod, kz, id, person.prijmeni + u' ' + person.jmeno, "CZE"}
                                : Setters{sz, zavod, kz, id});
        }
    }
}

/// Stores an impulse as a RaceTime2 sends it, and returns its line number.
qint64 addLine(Office &office, const Kolozavodnika &run, const QString &channel, Time time)
{
    // This number is the key of the stored line, and ride keeps it in radekstart or radekcil to
    // tie the run to its raw line.
    const qint64 radek = office.settings().NewID("RADKYMERENI").value();
    const QString line = QString("%1%200%3%4%40M %5\r")
                             .arg(radek % 5000, 4, 10, QChar(u'0'))
                             .arg(run.kod % 1000, 4, 10, QChar(u'0'))
                             .arg(run.kz)
                             .arg(channel, Domin(time, "hh:mm:ss.d3").remove(u':').remove(u'.'));
    office.db().insert(Radkymereni{run.sz, run.zavod, run.kz, radek, line, 1});
    return radek;
}

void ride(Office &office, const Zavodnik &entry, Kolozavodnika &run, QRandomGenerator &luck)
{
    // One value in 30 each for DNS, DNF and DSQ. DNS leaves before any time is set, DNF keeps only
    // a start, and DSQ gets full times. Later draws depend on this path, so an added or moved draw
    // changes the rest of the race.
    const int fate = luck.bounded(30);
    run.status = fate == 0 ? status::DNS : fate == 1 ? status::DNF : fate == 2 ? status::DSQ : status::QLF;
    if (run.status == status::DNS)
        return;
    // Seconds since midnight: 34200 is 9:30, and run 2 is three hours later, matching the times in
    // addOfficials. Bib 10 starts at 9:35:00 and 12:35:00.
    run.start = Time::fromWhole(34200 + (run.kz - 1) * 10800 + 30 * entry.bib);
    run.radekstart = addLine(office, run, "000", run.start);
    if (run.status == status::DNF)
        return;
    // Better points give a faster base time, and the cap at 250 points limits the slowest. 3150
    // units of points add 2100 units to the 50 seconds, then chance adds 0 to 2499. Multiply
    // first: 2 / 3 alone is 0 in integers.
    run.timefinish =
        50_sec + Time::fromUnits(std::min(entry.body, 250_pts).units() * 2 / 3 + luck.bounded(2500));
    run.timeim1 = Time::fromUnits(run.timefinish.units() / 2 - luck.bounded(600));
    // A time of day, unlike timefinish, so the two raw lines differ by the time skied.
    run.finish = run.start + run.timefinish;
    run.radekcil = addLine(office, run, "255", run.finish);
    if (run.status == status::DSQ) {
        run.branka = 1 + luck.bounded(50);
        run.rozhodci = "Bílek";
        run.pravidlo = "629.3";
    }
}

Zavodnik addRuns(Office &office, const Zavodnik &entry, Progress progress, QRandomGenerator &luck)
{
    Kolozavodnika run1{entry.sz, entry.zavod, entry.kod, 1};
    Kolozavodnika run2{entry.sz, entry.zavod, entry.kod, 2};
    if (progress != Progress::Drawn)
        ride(office, entry, run1, luck);
    // Run 2 is ridden only after a valid run 1; otherwise a finished race marks it NQL. Both
    // records are stored in any case, so a drawn race has them ready to be timed.
    if (progress == Progress::Finished && run1.status == status::QLF)
        ride(office, entry, run2, luck);
    else if (progress == Progress::Finished)
        run2.status = status::NQL;
    office.db().insert(run1);
    office.db().insert(run2);
    return rolledUp(entry, &run1, &run2);
}

/// `entries` are in the order of their bibs.
void rank(std::vector<Zavodnik> &entries, int fvalue)
{
    // The second pass overwrites pos and racepoints for those with a total time. bib2 is set in
    // the first pass only, because run 1 decides the start order of run 2.
    for (const int kz : {1, 2}) {
        const auto order = finishers(entries, kz);
        const auto time = kz == 1 ? &Zavodnik::timesofar : &Zavodnik::totaltime;
        // With fewer finishers than 15 only those are turned, which leaves no gap in the start
        // order.
        const int turned = std::min(reversed, int(order.size()));
        for (int place = 1; const Zavodnik &finisher : order) {
            // The finishers are read-only here, so results go into the matching entry. This needs
            // bibs 1, 2, 3 and so on without gaps, as addRace gives them.
            Zavodnik &entry = entries[finisher.bib - 1];
            // With 15 turned, place 1 starts 15th, place 15 starts first, and place 16 stays 16th.
            if (kz == 1)
                entry.bib2 = place <= turned ? turned + 1 - place : place;
            entry.racepoints = racePoints(entry.*time, order.front().*time, fvalue);
            entry.pos = place++;
        }
    }
}

void addRace(Office &office, RaceKey key, const SampleRace &plan)
{
    Database &db = office.db();
    // Race numbers start at 1, so slalom and the other discipline alternate. The choice also sets
    // fvalue, maxvalue and which points an entry carries.
    const bool isSlalom = key.zavod % 2 == 1;
    // Each series falls a week after the one before: series 3 on day 1 is 15 days after 16
    // January, so 31 January.
    const Zavody race =
        db.insert(Zavody{.sz = key.sz,
                         .zavod = key.zavod,
                         .dateofrace = QDate(2027, 1, 16).addDays(7 * (key.sz - 1) + plan.day),
                         .kategorie = "MI",
                         .disciplina = isSlalom ? "SL" : "OS",
                         .codex = QString::number(6000 + 10 * key.sz + key.zavod),
                         .typzavodu = "NC",
                         .pocetkol = 2,
                         .losujese = 15,
                         .otacise = reversed,
                         .adder = 8_pts,
                         .fvalue = isSlalom ? 730 : 1010,
                         .maxvalue = isSlalom ? 165 : 220,
                         .minprir = 20,
                         .weather = "jasno",
                         .snow = "tvrdý",
                         .airtemp = "-4",
                         .snowtemp = "-7",
                         .starttemp = "-6",
                         .finishtemp = "-3",
                         .pohar = true,
                         .prirazka = true});
    addOfficials(db, key);

    // Seeded by series and race, such as 2001 for race 1 of series 2, so a race does not depend on
    // those made before it.
    QRandomGenerator luck(1000 * key.sz + key.zavod);
    std::vector<Zavodnik> entries;
    for (int number = 0; number < plan.entries; ++number) {
        const Skier skier = sampleSkier(number);
        Zavodnik entry{.sz = key.sz,
                       .zavod = key.zavod,
                       .kod = skier.kod,
                       .jmeno = skier.jmeno,
                       .prijmeni = skier.prijmeni,
                       .nat = skier.nat,
                       .tj = skier.tj,
                       .rocnik = skier.rocnik,
                       .p = true,
                       .kat = skier.kat,
                       .kr = skier.kr,
                       .zpr = 3,
                       .body = isSlalom ? skier.sl : skier.os,
                       .bodycz = noPoints,
                       .bodyp = number + 1,
                       .losskupina = number < race.losujese ? "A" : "B",
                       .bib = number + 1,
                       .startnr = number + 1};
        entries.push_back(addRuns(office, entry, plan.progress, luck));
    }
    // Places need the whole field, so the entries wait in memory until now, though their run
    // records are already stored.
    rank(entries, race.fvalue);
    for (const Zavodnik &entry : entries)
        db.insert(entry);
}

} // namespace

Skier sampleSkier(int number, bool isMan)
{
    // The 29 surnames and 13 men's first names share no factor, so a man's full name repeats only
    // after 377 numbers.
    const QString surname = pick(
        "Dvořák,Beneš,Šťastník,Horák,Kříž,Urban,Navrátil,Vlk,Řehák,Doležal,Pospíšil,Čermák,Mareš,Tomáš,Zeman,"
        "Kratochvíl,Holub,Šimon,Bartoš,Kovář,Müller,Žák,Chalupník,Sedlář,Ondráš,Kadlčík,Vondrák,Hanuš,Lukeš",
        number);
    Skier skier{.kod = 150001 + number, .kodcz = 150001 + number, .p = isMan, .kat = isMan ? "MI" : "ZY"};
    skier.jmeno = pick(isMan ? "Jan,Tomáš,Ondřej,Kryštof,Matěj,Vojtěch,Filip,Adam,Štěpán,Lukáš,Marek,Jiří,Vít"
                             : "Eva,Tereza,Anežka,Klára,Šárka,Lucie,Barbora,Adéla,Zuzana,Kateřina,Hana",
                       number);
    skier.prijmeni = isMan ? surname : surname + "ová";
    // Gives 1996 to 2009, inside the categories' range of years. Number 3 gives 15 % 14 = 1, so
    // 1997.
    skier.rocnik = 1996 + number * 5 % 14;
    skier.nat = pick("CZE,CZE,CZE,SVK,CZE,CZE,POL,CZE,CZE,CZE,GER", number);
    skier.tj =
        pick("SK Šumava,Lyžaři Jeseník,TJ Sněžník,Ski Orlice,SK Beskyd,LK Ještěd,Sokol Čeřínek", number);
    skier.kr = pick("PL,OL,PA,HK,MS,LI,VY", number);
    // Points rise by 237 units a number and start again at number 300.
    skier.sl = Points::fromUnits(3150 + 237 * (number % 300));
    skier.os = skier.sl + Points::fromUnits(number * 131 % 900);
    skier.slp = skier.osp = number + 1;
    skier.sj = skier.so = skier.sjcz = skier.slcz = skier.oscz = skier.socz = noPoints;
    skier.sjp = skier.sop = skier.sjczp = skier.slczp = skier.osczp = skier.soczp = noPosition;
    skier.kc = 100;
    skier.zpr = true;
    // False for one skier in 17, such as numbers 16, 33 and 50.
    skier.prohlaseni = number % 17 != 16;
    return skier;
}

int addSampleSeries(Office &office, const std::vector<SampleRace> &races)
{
    Database &db = office.db();
    return db.transaction([&] {
        // The test looks at categories alone but decides for the points list too, which the series
        // below refers to as number 1.
        if (db.count<Kategorie>() == 0)
            addCategoriesAndList(db);
        // SQL gives NULL for the maximum of an empty table, so numbering from 1 relies on scalar
        // reading that as 0.
        const int sz = db.scalar<int>("SELECT max(sz) FROM souborzavodu") + 1;
        db.insert(Souborzavodu{.sz = sz,
                               .place = "Medvědí hora",
                               .organizer = "SK Šumava",
                               .titleofrace1 = "Pohár Medvědí hory",
                               .titleofrace2 = "12. ročník",
                               .nat = "CZE",
                               .timing = "Časomíra Vrchol",
                               .timingnat = "CZE",
                               .processing = "Kancelář závodu",
                               .processingnat = "CZE",
                               .typzavodu = "VEKA",
                               .listina = 1});
        // Each race takes its skiers from number 0, so the largest race covers them all: races of
        // 60 and 100 need 100 skiers. There must be at least one race.
        for (int number = 0; number < std::ranges::max(races, {}, &SampleRace::entries).entries; ++number)
            db.insert(Lyzari{{{sz}, sampleSkier(number), {}}});
        for (int zavod = 1; const SampleRace &plan : races)
            addRace(office, {sz, zavod++}, plan);
        return sz;
    });
}

void addSampleArchive(Office &office)
{
    // addSampleSeries opens its own transaction inside this one, so transaction must allow
    // nesting.
    office.db().transaction([&] {
        for (int series = 0; series < 100; ++series)
            addSampleSeries(office, std::vector(10, SampleRace{100}));
    });
}

} // namespace quendo
