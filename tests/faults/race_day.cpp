/*
 * Prepares the data for the fault tests and the timing desk that their victim works at.
 * setUpRaceDay stores one series, makes the automatic backup, and only then adds the second
 * series, so that a restore has something to undo. TimingDesk joins a device to the form for the
 * second series.
 */
#include "faults/race_day.h"

#include "library/backups.h"
#include "platform/files.h"
#include "sample/sample.h"
#include "support/user.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quendo {

void setUpRaceDay(Office &office)
{
    addSampleSeries(office, {{.entries = 30}});
    AutoZaloha(office);

    addSampleSeries(office, {{.entries = 10, .progress = Progress::Drawn}});
    office.db().execute("UPDATE souborzavodu SET typmereni = 'RaceTime'");
    office.settings().setpar("RACETIMEZPRST", 1);
    office.settings().setpar("RACETIMEZPRCI", 1);
    office.settings().setpar("RACETIMEZOBR", 2); // used lines too

    QString list = "Kód;Příjmení;Jméno;Pohlaví;Ročník\n";
    for (int number = 0; number < 150; ++number) {
        const Skier skier = sampleSkier(number);
        list += QString("%1;%2;%3;M;%4\n").arg(skier.kod).arg(skier.prijmeni, skier.jmeno).arg(skier.rocnik);
    }
    writeFile(office.folder().filePath(pointsListName), list.toUtf8());
}

void openAndCloseDatabases(const QDir &folder)
{
    for (const QString &name : heldDatabases) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qUtf8Printable(path);
        EXPECT_EQ(file.read(16).size(), 16);
        file.close();

        // POSIX drops all of a process's record locks on a file when the process closes any
        // descriptor of it. This close therefore tests whether the databases stay held.
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(descriptor, 0) << qUtf8Printable(path);
        ::close(descriptor);
    }
}

void workAsOnLargeData(Database &db)
{
    db.execute("PRAGMA main.cache_size = 20");
    db.execute("PRAGMA main.wal_autocheckpoint = 40");
}

QByteArrayList deviceLines()
{
    // The times shrink from 59 s (159 - 100) to 58 s and 57 s, which is what puts each racer in
    // the lead.
    constexpr int start = 0, finish = 255;
    return {raceTimeLine(start, 100_sec),  raceTimeLine(finish, 159_sec), raceTimeLine(start, 200_sec),
            raceTimeLine(finish, 258_sec), raceTimeLine(start, 300_sec),  raceTimeLine(finish, 357_sec)};
}

TimingDesk::TimingDesk(Office &office)
    : m_device(office.folder())
    , m_form(office, timedRun, m_AktCursor, {}, nullptr)
{
    // m_device is declared before m_form, so the device exists when the form opens the port, and
    // it outlives the form.
    buttonOf(m_form, "Otevřít port").click();
}

Grid &TimingDesk::shownLines()
{
    return child<Grid>(m_form, "RACETIMEGRD");
}

void TimingDesk::send(const QByteArray &bytes)
{
    m_device.send(bytes);
    buttonOf(m_form, "Kontrola měření").click();
}

} // namespace quendo
