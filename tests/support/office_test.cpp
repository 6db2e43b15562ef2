/*
 * Fills the working folder with races, entries and runs for the tests, giving usual values to
 * whatever a test leaves blank. The order matters: givenEntry needs the race in place, and
 * givenRun needs the run records that givenEntry makes.
 */
#include "support/office_test.h"

#include "library/roll_up.h"

namespace quendo {
namespace {

// T is deduced from the field alone, so "MI" can be passed for a QString. A value equal to T()
// counts as blank even if the test set it: pocetkol 0 becomes 2.
template <class T>
void fillBlank(T &field, const std::type_identity_t<T> &usual)
{
    if (field == T())
        field = usual;
}

} // namespace

bool OfficeTest::isRefusedToOthers(const QString &database) const
{
    return isLockedForSqlite(path(database));
}

// The office is destroyed before `meanwhile` runs, which releases its files. The folder stays, so
// the data survive, but references taken earlier from office(), db() or settings() dangle.
void OfficeTest::restart(const std::function<void()> &meanwhile)
{
    m_office.reset();
    if (meanwhile)
        meanwhile();
    m_office.emplace(m_folder.path());
}

Zavody OfficeTest::givenRace(Zavody row)
{
    fillBlank(row.sz, race.sz);
    fillBlank(row.zavod, race.zavod);
    fillBlank(row.dateofrace, QDate(2027, 1, 16));
    fillBlank(row.kategorie, "MI");
    fillBlank(row.disciplina, "SL");
    fillBlank(row.pocetkol, 2);

    if (!db().find<Souborzavodu>(row.sz)) {
        db().insert(Souborzavodu{.sz = row.sz,
                                 .place = "Špičák",
                                 .organizer = "SK Šumava",
                                 .titleofrace1 = "Zimní pohár",
                                 .nat = "CZE",
                                 .typzavodu = "VEKA"});
    }
    // The last letter decides: "MI" makes a men's category, "ZY" a women's.
    if (!db().find<Kategorie>(row.kategorie)) {
        const bool men = row.kategorie.endsWith(u'I');
        db().insert(Kategorie{.poradi = db().count<Kategorie>() + 1,
                              .kat = row.kategorie,
                              .muz = men,
                              .textc = men ? "Muži" : "Ženy",
                              .shorttextc = men ? "M" : "Z",
                              .texta = men ? "Men" : "Ladies",
                              .shorttexta = men ? "M" : "L",
                              .od = 1950,
                              .do_ = 2010});
    }
    return db().insert(row);
}

Zavodnik OfficeTest::givenEntry(Zavodnik entry)
{
    fillBlank(entry.sz, race.sz);
    fillBlank(entry.zavod, race.zavod);
    // One transaction keeps the entry and its run records together. A two-run race gives records 1
    // and 2.
    return db().transaction([&] {
        for (int kz = 1; kz <= db().find<Zavody>(raceOf(entry)).value().runCount(); ++kz)
            db().insert(Kolozavodnika{.sz = entry.sz, .zavod = entry.zavod, .kod = entry.kod, .kz = kz});
        return db().insert(entry);
    });
}

void OfficeTest::givenRun(int kod, int kz, QLatin1String runStatus, Time time, RaceKey inRace)
{
    db().transaction([&] {
        Kolozavodnika record = runRecord(kod, kz, inRace);
        db().change(record, [&](Kolozavodnika &run) {
            run.status = runStatus;
            run.finish = run.timefinish = time;
        });
        // Comes after the change, so that the competitor's status is worked out from the new run.
        UpdateStatusZavodnika(db(), inRace, kod);
    });
}

QStringList OfficeTest::loggedEvents(const QString &columns) const
{
    // The program holds the log for itself: another program can only read a copy of the file.
    const QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath("zavodlog.db");
    EXPECT_TRUE(QFile::copy(path("zavodlog.db"), copy));
    return sqlite(copy, "SELECT " + columns + " FROM zavodlog");
}

} // namespace quendo
