#include "faults/fault_test.h"
#include "library/backups.h"

#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <iostream>
#include <thread>

namespace quendo {
namespace {

using Duration = std::chrono::duration<double>;

class Killed : public FaultTest
{
protected:
    /// Starts again after the victim has done the action to its end.
    void letFinish(const QString &action)
    {
        startAfresh([&] { EXPECT_FALSE(runVictim(action, std::nullopt)); });
    }

    /// Starts again after each kill, and asks `check` what it has found. Prints how often it found what.
    void killRepeatedly(const QString &action, const std::function<std::string()> &check)
    {
        std::map<std::string, int> found;
        for (int kills = isThorough() ? 200 : 4; kills > 0 && !HasFailure();) {
            const Duration moment = m_duration * QRandomGenerator::global()->generateDouble();
            bool wasKilled = false;
            startAfresh([&] { wasKilled = runVictim(action, moment); });
            // The machine's pace varies. This keeps the span a little longer than the action.
            m_duration *= wasKilled ? 1.02 : 0.85;
            if (!wasKilled)
                continue;
            --kills;
            ++found[check()];
            EXPECT_EQ(restoreBackup(office(), automaticBackupFolder), BackupOutcome::Done);
            EXPECT_NO_THROW(AutoZaloha(office())) << "something that the victim left is in the way";
        }
        for (const auto &[outcome, kills] : found)
            std::cout << "Killed at " << qPrintable(action) << ", " << outcome << ": " << kills << std::endl;
    }

    /// Lets the victim time the run to its end, and then kills it at random moments while it does.
    void expectEveryShownLineKept(const QString &action)
    {
        letFinish(action);
        ASSERT_EQ(linesShown(), 6);
        ASSERT_EQ(checkTiming(db()).used, 6);

        killRepeatedly(action, [this] {
            const auto [stored, used] = checkTiming(db());
            EXPECT_GE(stored, linesShown());
            EXPECT_LE(stored, used + 1);
            return stored == used ? "every stored line applied" : "the last line stored and waiting";
        });
    }

    int linesShown() const { return m_output.trimmed().split('\n').last().toInt(); }

private:
    /// False if it had finished by that moment.
    bool runVictim(const QString &action, std::optional<Duration> killAfter)
    {
        const QTemporaryDir litter;
        QProcess victim;
        victim.setWorkingDirectory(folder().path());
        victim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        victim.start("env", {"TMPDIR=" + litter.path(), builtPath("tests/victim"), action});
        EXPECT_TRUE(victim.waitForReadyRead(-1));

        const auto began = std::chrono::steady_clock::now();
        if (killAfter) {
            std::this_thread::sleep_for(*killAfter);
            victim.kill();
        }
        victim.waitForFinished(-1);
        if (!killAfter)
            m_duration = std::chrono::steady_clock::now() - began;
        m_output = victim.readAllStandardOutput();

        const bool wasKilled = victim.exitStatus() == QProcess::CrashExit;
        EXPECT_EQ(victim.exitCode(), wasKilled ? SIGKILL : EXIT_SUCCESS);
        return wasKilled;
    }

    Duration m_duration{};
    QByteArray m_output;
};

TEST_F(Killed, WhileTimingKeepsEveryLineThatWasShown)
{
    expectEveryShownLineKept("Timing");
}

/// Whatever in the program opens and closes its databases, no other program gets into them, and so
/// nothing can take the write-ahead log from under the program.
using HeldDatabases = Killed;

TEST_F(HeldDatabases, StayHeldWhenTheProgramOpensAndClosesThemAndTimingKeepsEveryLine)
{
    openAndCloseDatabases(folder());
    for (const QString &name : heldDatabases)
        EXPECT_TRUE(isRefusedToOthers(name)) << qUtf8Printable(name);
    EXPECT_FALSE(QFile::exists(path("zavod.db-shm"))) << "the log's index is kept in memory";

    expectEveryShownLineKept("TimingAfterOthersTried");
}

class KilledAt : public Killed, public testing::WithParamInterface<const char *>
{};

TEST_P(KilledAt, LeavesTheStateBeforeOrAfter)
{
    const QStringList before = stateOf(office());
    letFinish(GetParam());
    const QStringList after = stateOf(office());
    ASSERT_NE(before, after);

    killRepeatedly(GetParam(), [&] {
        const QStringList state = stateOf(office());
        EXPECT_THAT(state, testing::AnyOf(before, after));
        return state == before ? "as before" : "as after";
    });
}

INSTANTIATE_TEST_SUITE_P(, KilledAt,
                         testing::Values("Import", "AutomaticBackup", "ManualBackup", "Restore", "Deletion"),
                         [](const auto &action) { return action.param; });

} // namespace
} // namespace quendo
