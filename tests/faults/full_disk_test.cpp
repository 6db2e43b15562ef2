/*
 * Lets the disk fill up at different points of timing and of five larger actions, and checks that
 * nothing is lost or wrongly reported. atEachWrite() runs a trial once with ample room to count
 * its writes, then repeats it on a fresh folder with less room. Within a trial the FillingDisk
 * lives just for the action; after it is gone, the test checks what a crash would leave, and that
 * the work can go on.
 */
#include "faults/fault_test.h"
#include "faults/filling_disk.h"
#include "frame/main_window.h"
#include "library/ui/backup_actions.h"

#include <QRegularExpression>

#include <iostream>

namespace quendo {
namespace {

using testing::AnyOf;
using testing::IsEmpty;
using testing::Not;

// Room that no trial uses up. It also marks the counting run, from which TellsTheTruthAndGoesOn
// takes the finished state.
constexpr int plenty = std::numeric_limits<int>::max() - 1;

class DiskFills : public FaultTest
{
protected:
    /// `trial` is given the number of writes that the disk will take, and returns how many were tried.
    void atEachWrite(const char *action, const std::function<int(int room)> &trial)
    {
        // Runs in the folder as the fixture left it; the later trials each start afresh.
        const int writes = trial(plenty);
        ASSERT_GT(writes, 0);
        const int trials = isThorough() ? writes : std::min(writes, 5);
        for (int number = 1; number <= trials && !HasFailure(); ++number) {
            // Spreads the trials evenly and ends one short of enough. For 23 writes and 5 trials
            // the room is 3, 8, 12, 17 and 22; a thorough run takes every number from 0 to 22.
            const int room = writes * number / trials - 1;
            SCOPED_TRACE(testing::Message() << "room for " << room << " writes of " << writes);
            startAfresh();
            // More writes tried than there was room for means that at least one has failed, so the
            // trial did meet the full disk.
            EXPECT_GT(trial(room), room);
        }
        std::cout << "Disk full at " << action << ": " << trials << " of " << writes << " writes"
                  << std::endl;
    }

    /// Gives `check` the folder as the next start would find it, were the program to die now.
    void afterACrash(const std::function<void(Office &)> &check)
    {
        const QTemporaryDir copy;
        // Copied while the program still has its files open, so nothing that closing would tidy up
        // or complete is in the copy.
        copyFolder(folder(), copy.path());
        Office next(copy.path());
        check(next);
    }
};

TEST_F(DiskFills, WhileTimingNoLineIsLostOrGoesToAnotherRacer)
{
    atEachWrite("Timing", [this](int room) {
        TimingDesk desk(office());
        user.open(desk.form());
        workAsOnLargeData(db());
        const QWidget &alarm = child(desk.form(), "alarm");

        // Starts after the form is open, so that opening it uses up no room. The optional lets the
        // disk get its space back in the middle of the trial.
        std::optional<FillingDisk> disk(std::in_place, folder(), room);
        for (const QByteArray &line : deviceLines().first(4))
            desk.send(line);
        const int writes = disk->writes();
        // The alarm must show exactly when some of the four lines sent have not been used.
        EXPECT_EQ(alarm.isVisible(), checkTiming(db()).used < 4);
        disk.reset();
        // A line that the desk shows counts as received, so it must survive the crash. More may be
        // stored than shown, but not fewer.
        afterACrash(
            [&](Office &next) { EXPECT_GE(checkTiming(next.db()).stored, desk.shownLines().rowCount()); });

        // With room again, the last two lines arrive in one piece. All six must end up used,
        // including those held up by the full disk, and the alarm must go out.
        desk.send(deviceLines().sliced(4).join());
        EXPECT_EQ(checkTiming(db()).used, 6);
        EXPECT_FALSE(alarm.isVisible());
        return writes;
    });
}

struct Action
{
    const char *name;
    // Compared as a whole list, so an empty one demands that the action succeeds without a
    // message.
    QStringList success; ///< the messages that say so
    void (*perform)(User &user, MainWindow &window);
};

void PrintTo(const Action &action, std::ostream *stream)
{
    *stream << action.name;
}

const Action actions[] = {
    {"Import",
     {"Listina bodů úspěšně načtena"},
     [](User &user, MainWindow &window) {
         // What to do in the window is arranged before the click that brings it up, and picking
         // the file likewise before its own click.
         user.willMeet([&](QWidget &lists) {
             user.willPickFile(window.office().folder().filePath(pointsListName));
             user.click(lists, "Načíst formát Svaz");
         });
         user.click(window, "Správa listin");
     }},
    {"AutomaticBackup",
     {},
     [](User &, MainWindow &window) { backUpAutomatically(&window, window.office()); }},
    {"ManualBackup",
     {"Záloha byla vytvořena"},
     [](User &user, MainWindow &window) { user.click(window, "Zálohovat"); }},
    {"Restore",
     {"Obnova dat byla úspěšně provedena."},
     [](User &user, MainWindow &window) {
         user.willMeet([&](QWidget &backups) { user.click(backups, "Obnovit z automatické zálohy "); });
         user.click(window, "Obnovit");
     }},
    {"Deletion",
     {"Vymazání série závodů bylo dokončeno"},
     [](User &user, MainWindow &window) {
         user.willAnswer("Ano");
         user.click(window, "Smaž sérii");
     }},
};

class DiskFillsAt : public DiskFills, public testing::WithParamInterface<Action>
{
protected:
    /// The messages since the last call, without the questions.
    QStringList takeNews()
    {
        QStringList messages = user.takeMessages();
        // Questions such as the one before a deletion come up whether or not the action succeeds,
        // so they would blur the comparison with `success`.
        messages.removeIf([](const QString &text) { return text.endsWith(u'?'); });
        return messages;
    }

    const QRegularExpression aboutRoom{"místo|No space left"};
};

TEST_P(DiskFillsAt, TellsTheTruthAndGoesOn)
{
    const Action &action = GetParam();
    const QStringList before = stateOf(office());
    QStringList after;

    atEachWrite(action.name, [&](int room) {
        MainWindow window(office());
        user.open(window);
        workAsOnLargeData(db());

        std::optional<FillingDisk> disk(std::in_place, folder(), room);
        action.perform(user, window);
        const int writes = disk->writes();
        disk.reset();

        // The first trial has ample room, so its result is the finished state that all the later
        // ones are measured by.
        if (room == plenty)
            after = stateOf(office());
        afterACrash([&](Office &next) {
            // A commit that only its sync failed may yet be on the disk. One that was announced must be.
            EXPECT_THAT(stateOf(next), AnyOf(stateOf(office()), after));
        });
        // An unchanged state means that the action failed. It must then have complained, with
        // every complaint about room, and a second try must succeed now that there is space.
        if (stateOf(office()) == before) {
            const QStringList complaints = takeNews();
            EXPECT_THAT(complaints, Not(IsEmpty()));
            EXPECT_EQ(complaints.filter(aboutRoom), complaints);
            action.perform(user, window);
        }
        // Serves both ways here: complaints of a failed first try are already taken, so just the
        // second try's messages are left. An action that did its work but also complained fails
        // here.
        EXPECT_EQ(takeNews(), action.success);
        EXPECT_EQ(stateOf(office()), after);
        // The digests leave the stored selection out, so it is compared separately with what the
        // window has selected.
        EXPECT_EQ(window.selection(), storedSelection(office()));
        return writes;
    });
}

INSTANTIATE_TEST_SUITE_P(, DiskFillsAt, testing::ValuesIn(actions), testing::PrintToStringParamName());

} // namespace
} // namespace quendo
