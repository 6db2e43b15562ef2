/*
 * Plays the byte streams of four kinds of timing device into the timing form and checks what
 * becomes of them: who is on the course, who has finished in what time, and the state of each
 * stored line. A test calls listen to set up the device, open the form and open its port, then
 * sends bytes or acts as the operator, and compares lists, records and lines. Parameterised suites
 * run one check over tables of streams, queues, odd inputs and pauses. The single tests cover the
 * operator's corrections, impulses that arrive in the middle of an action, a lost port, a full
 * disk and a kill.
 */
#include "support/full_disk.h"
#include "support/timing_device.h"
#include "timing/timing_form_fixture.h"
#include "timing/ui/koloprez.h"
#include "timing/ui/kolotab.h"

#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <map>

namespace quendo {
namespace {

using namespace status;
using testing::ElementsAre;

// Channel numbers as raceTimeLine and rei2Line take them. Loop variables in the last test hide
// both names, which is why 0 and 255 are written out there.
constexpr int start = 0;
constexpr int finish = 255;

class DeviceTiming : public TimingFormTest
{
protected:
    /// Opens the form and its port; a TAG Heuer starts on channel 1 and finishes on channel 2.
    void listen(const QString &type, bool atOnce = true, int kz = 1,
                KolozavoduForm::Spectators spectators = {})
    {
        m_prefix = type.toUpper();
        // With these boxes at 0, lines are stored and wait for the operator. They are set before
        // the form opens, so that it opens with them.
        for (const char *box : {"ZPRAC", "ZPRST", "ZPRCI"})
            settings().setpar(m_prefix + box, atOnce ? 1 : 0);
        settings().setpar(m_prefix + "CIL", 2);
        open(kz, type, std::move(spectators));
        user.click(form(), "Otevřít port");
    }

    // Finds the grid by the prefix that listen sets, so listen has to come first.
    Grid &lines() { return child<Grid>(form(), m_prefix + "GRD"); }
    QString shownLines() { return rowsOf(lines(), {0}).join(u' '); }
    void show(const QString &filter) { user.choose(child<QComboBox>(form(), "ZOBR"), filter); }

    /// The state of every stored line, in their order: "110".
    QString states()
    {
        // 0 is still to be assigned, 1 is processed, 2 is a line that concerns no racer, such as a
        // TagHeuer S, and 4 is cancelled. Lines stored for other runs are counted too.
        QString digits;
        for (const Radkymereni &line : db().rows<Radkymereni>())
            digits += QString::number(line.zpracovano);
        return digits;
    }

    bool isAlarmed() { return child(form(), "alarm").isVisible(); }
    QColor lamp() { return child(form(), "lamp").palette().color(QPalette::Window); }

    TimingDevice device{office().folder()};

private:
    QString m_prefix;
};

/// The same run from each device: 11 takes 50.00, 12 takes 55.00, 13 is still on the course.
struct Stream
{
    QString type;
    QByteArrayList lines;
    QString states;
};

// Each stream mixes in lines that its device must not misread. RaceTime's channel 7 is neither end
// and stays 0. HeuerDay's start with bib 99 still goes to 12, who is next in turn. For RaceTime,
// 11 takes 36050.01 - 36000.001 = 50.009 seconds, which must show as 50.00: hundredths are cut,
// not rounded.
std::vector<Stream> streams()
{
    return {
        {"RaceTime",
         {raceTimeLine(start, 36000.001_sec), raceTimeLine(start, 36030_sec),
          raceTimeLine(finish, 36050.01_sec), raceTimeLine(7, 36051_sec), raceTimeLine(start, 36060_sec),
          raceTimeLine(finish, 36085_sec)},
         "111011"},
        {"REI2",
         {rei2Line(11, start, '0', 36000_sec), rei2Line(12, start, '0', 36030_sec),
          rei2Line(13, start, '0', 36060_sec), rei2Line(12, finish, '1', 55_sec),
          rei2Line(11, finish, '0', 36050_sec), rei2Line(11, finish, '1', 50_sec), rei2Line(13, finish, '2')},
         "1111110"},
        {"TagHeuer",
         {heuerLine("T ", 12, 1, 3000_sec), heuerLine("T ", 14, 1, 3010_sec), heuerLine("T-", 14, 1),
          heuerLine("T ", 13, 1, 3030_sec), heuerLine("T ", 12, 2, 3055_sec), heuerLine("R ", 12, 0, 55_sec),
          heuerLine("S ", 0, 0), heuerLine("RR", 11, 0, 50_sec), heuerLine("TC", 13, 2, 3056_sec)},
         "111111210"},
        {"HeuerDay",
         {heuerLine("T ", 0, 1, 35990_sec), heuerLine("T-", 0, 1, 35990_sec),
          heuerLine("T ", 0, 1, 36000_sec), heuerLine("T ", 99, 1, 36030_sec),
          heuerLine("T ", 0, 2, 36050.009_sec), heuerLine("T ", 0, 1, 36060_sec), heuerLine("TA", 13, 2),
          heuerLine("T ", 0, 2, 36085_sec)},
         "11111121"},
    };
}

/// Bytes at a time; 0 is a line at a time.
class EachDevice : public DeviceTiming, public testing::WithParamInterface<std::tuple<int, int>>
{};

TEST_P(EachDevice, TimesARunHoweverItsBytesArrive)
{
    const Stream stream = streams().at(std::get<0>(GetParam()));
    const int piece = std::get<1>(GetParam());
    listen(stream.type);
    // A piece of 0 sends line by line. Otherwise the lines are joined and cut into pieces of that
    // many bytes, so that a piece may end within a line or run over several.
    for (const QByteArray &bytes : piece == 0 ? stream.lines : QByteArrayList{stream.lines.join()})
        device.send(bytes, piece == 0 ? bytes.size() : piece);

    EXPECT_EQ(rowsOf(list("POR"), {0, 1, 5, 6}), Rows({"1|11|0:50.00|0.00", "2|12|0:55.00|73.00"}));
    EXPECT_EQ(Rows({bibsIn("OTC"), bibsIn("WFS")}), Rows({"13", "14"}));
    EXPECT_LT(Time::leading(rowsOf(list("OTC"), {6}).first()), 30_sec) << "the clock runs from his start";
    EXPECT_EQ(rowsOf(list("OTC"), {6}).first().count(u':'), 0);
    EXPECT_EQ(states(), stream.states);
    EXPECT_EQ(lines().rowCount(), stream.states.count(u'0'));

    const QByteArray first = stream.lines.first();
    // Both Heuer devices store a line without its CR, while the others keep the line end.
    EXPECT_EQ(db().rows<Radkymereni>().front().line,
              stream.type.contains("Heuer") ? first.chopped(1) : first);
}

// Range stops before 4, the number of streams, and has to grow with them: a fifth stream would not
// be run.
INSTANTIATE_TEST_SUITE_P(, EachDevice, testing::Combine(testing::Range(0, 4), testing::Values(0, 1, 2048)),
                         [](const auto &info) {
                             return streams().at(std::get<0>(info.param)).type.toStdString() + "_"
                                    + std::to_string(std::get<1>(info.param));
                         });

TEST_F(DeviceTiming, StatusLinesReachTheirBibInThisRaceAndRunOnly)
{
    // A second race with its own bib 11 shows that a status line stays in the race of the open
    // form.
    givenRace({.zavod = 2});
    givenEntry({.zavod = 2, .kod = 1, .startnr = 11});
    for (int bib = 11; bib <= 14; ++bib)
        givenRun(codeOf(bib), 1, QLF, 50_sec);
    listen("REI2", true, 2);
    device.send(rei2Line(11, finish, 'A') + rei2Line(12, finish, 'Q') + rei2Line(13, start, 'P')
                + rei2Line(14, finish, '1', 64.62_sec));
    EXPECT_EQ(Rows({bibsIn("DNF"), bibsIn("DSQ"), bibsIn("DNS")}), Rows({"11", "12", "13"}));
    // The total adds both runs: 50 + 64.62 = 114.62.
    EXPECT_EQ(entry(codeOf(14)).totaltime, 114.62_sec);
    EXPECT_EQ(recordOf(14).radekcil, 4);
    EXPECT_EQ(entry(1, {1, 2}).status, "");

    user.click(form(), "< Ne DSQ"); // he was disqualified on the course, and has no run time to lead with
    EXPECT_THAT(user.takeMessages(), ElementsAre("Závodník v cíli musí mít čas jízdy."));
    EXPECT_EQ(Rows({bibsIn("DSQ"), bibsIn("POR")}), Rows({"12", "14"}));
}

TEST_F(DeviceTiming, ALineThatWouldMisleadStaysNew)
{
    givenEntry({.kod = 5, .bib = 9}); // he has no bib
    listen("TagHeuer");
    // Four net times that must reach nobody: no bib, a bib that nobody wears, no time, and a time
    // that cannot be read.
    device.send(heuerLine("R ", 0, 0, 40_sec) + heuerLine("R ", 77, 0, 40_sec) + heuerLine("R ", 11, 0)
                + "R   1    11          ??.???000\r");
    listen("RaceTime");
    // The first finish finds nobody on the course, and the second, at 36009, lies before the start
    // at 36010. The start between them is processed, hence the single 1.
    device.send(raceTimeLine(finish, 36000_sec) + raceTimeLine(start, 36010_sec)
                + raceTimeLine(finish, 36009_sec));
    EXPECT_EQ(states(), "0000010");
    EXPECT_EQ(bibsIn("POR"), "");
}

TEST_F(DeviceTiming, TheOperatorSteersTheQueuesAndReassignsAWrongImpulse)
{
    listen("RaceTime");
    // The row that the operator stands on goes first, so 13 gets the start at 36000 and 11 the one
    // at 36030.
    choose("WFS", 13);
    device.send(raceTimeLine(start, 36000_sec) + raceTimeLine(start, 36030_sec));
    EXPECT_EQ(bibsIn("OTC"), "11 13");
    choose("OTC", 11);
    device.send(raceTimeLine(finish, 36051.234_sec)); // 13's, but the operator chose 11

    user.click(form(), "^ Na Trať");
    EXPECT_EQ(shownLines(), "3");
    choose("OTC", 13);
    user.click(form(), "Přiřaď čas");
    EXPECT_EQ(rowsOf(list("POR"), {1, 5}), Rows({"13|0:51.23"}));

    user.click(form(), "^ Na Start");
    choose("WFS", 12);
    user.click(form(), "Přiřaď čas");
    const Kolozavodnika started = recordOf(12);
    EXPECT_EQ(std::tie(started.start, started.timediff, started.radekstart), std::tuple(36030_sec, 0_sec, 2));
    EXPECT_EQ(recordOf(11).radekstart, 0);
    EXPECT_EQ(states(), "111");
}

/// A finish goes to the racer on the course who started first, whatever the order of the list, and the
/// list stands on him.
TEST_F(DeviceTiming, ARacerWhoStartsAgainAfterAFalseStartFinishesBehindThoseWhoStartedBeforeHim)
{
    listen("HeuerDay");
    // A HeuerDay false start is matched by its time, not by who started last: 9:00:00 takes back
    // 11, although 12 has started since. His new start at 9:01:00 then puts him behind 12 in the
    // queue.
    device.send("T       201 M1  9:00:00.000000\r"
                "T       202 M1  9:00:30.000000\r"
                "T-      201 M1  9:00:00.000000\r"   // 11's
                "T       203 M1  9:01:00.000000\r"); // 11 again
    EXPECT_EQ(bibsIn("OTC"), "11 12");
    EXPECT_EQ(list("OTC").currentValue(u"startnr"), Value(12));
    User::photograph(form(), "mereni-po-chybnem-startu");

    device.send("T       204 M2  9:01:20.000000\r");
    EXPECT_EQ(list("OTC").currentValue(u"startnr"), Value(11));
    device.send("T       205 M2  9:01:59.000000\r");
    EXPECT_EQ(rowsOf(list("POR"), {1, 5}), Rows({"12|0:50.00", "11|0:59.00"}));
}

/// One who was on the course when the form opened went before every start that came in since.
TEST_F(DeviceTiming, ARacerWhoseStartWasTakenBackFinishesBehindThoseWhoStartedBeforeHim)
{
    givenRun(codeOf(14), 1, OTC); // sent on the course by hand, without a start
    listen("RaceTime");
    device.send(raceTimeLine(start, 36000_sec) + raceTimeLine(start, 36030_sec));
    choose("OTC", 11);
    user.click(form(), "^ Na Start"); // the jury has him start again
    device.send(raceTimeLine(start, 36060_sec));
    EXPECT_EQ(bibsIn("OTC"), "11 12 14");
    EXPECT_EQ(list("OTC").currentValue(u"startnr"), Value(14));

    // 14 has no start to count from, so his finish is kept as it came. The next one goes to 12,
    // with 36115 - 36030 = 85 seconds, and 11 follows because his new start is at 36060.
    device.send(raceTimeLine(finish, 36080_sec));
    EXPECT_EQ(recordOf(14).timefinish, 36080_sec) << "a time of day, for the operator to correct";
    EXPECT_EQ(list("OTC").currentValue(u"startnr"), Value(12));
    device.send(raceTimeLine(finish, 36115_sec));
    EXPECT_EQ(rowsOf(list("POR"), {1, 5}).first(), "12|1:25.00");
    EXPECT_EQ(list("OTC").currentValue(u"startnr"), Value(11));
}

/// A device whose finish line takes the racers in turn.
struct Queue
{
    QString type;
    QByteArray (*startAt)(Time timeOfDay);
    QByteArray (*finishAt)(Time timeOfDay);
};

std::vector<Queue> queues()
{
    return {{"RaceTime", [](Time at) { return raceTimeLine(start, at); },
             [](Time at) { return raceTimeLine(finish, at); }},
            {"HeuerDay", [](Time at) { return heuerLine("T ", 0, 1, at); },
             [](Time at) { return heuerLine("T ", 0, 2, at); }}};
}

/// Where a start impulse is missed or given again, and the operator sends the racer on the course by hand:
/// the finish goes to the one who went first, and the on-course list stands on him.
class EachQueue : public DeviceTiming, public testing::WithParamInterface<int>
{
protected:
    // Members are initialised before this body runs, so queue is ready here although it is
    // declared at the end of the class.
    EachQueue() { listen(queue.type); }

    void startAt(Time timeOfDay) { device.send(queue.startAt(timeOfDay)); }
    void finishAt(Time timeOfDay) { device.send(queue.finishAt(timeOfDay)); }
    /// `keys` into the time asked, as the operator types them.
    void sendOnCourseByHand(const QString &keys)
    {
        // The answer has to be prepared first, because the click below opens the question that it
        // answers.
        willType(keys);
        user.click(form(), "v Na Trať");
    }
    std::optional<Value> nextToFinish() { return list("OTC").currentValue(u"startnr"); }

    const Queue queue = queues().at(GetParam());
};

TEST_P(EachQueue, OneSentByHandAfterHisStartWasTakenBackFinishesBehindOneWhoStartedMeanwhile)
{
    startAt(32400_sec); // 9:00:00
    startAt(32430_sec);
    EXPECT_EQ(nextToFinish(), Value(11));
    user.click(form(), "^ Na Start"); // he starts again, and his impulse is missed
    // Typed as hours, minutes and seconds: 9:01:00 is 32460, later than 12's 32430, so 11 goes
    // behind 12 although his bib is lower. 12 then takes 32500 - 32430 = 70 seconds.
    sendOnCourseByHand("9\t1\t0\n");
    EXPECT_EQ(nextToFinish(), Value(12));

    finishAt(32500_sec);
    EXPECT_EQ(rowsOf(list("POR"), {1, 5}), Rows({"12|1:10.00"}));
    EXPECT_EQ(nextToFinish(), Value(11));
}

TEST_P(EachQueue, OneSentByHandBeforeTheNextStartFinishesFirst)
{
    // A bare Return gives no start time, yet he still goes ahead of the start that comes in after
    // him. Without a start there is no run time to work out, so his finish stays a time of day.
    sendOnCourseByHand("\n"); // his impulse is missed
    startAt(32430_sec);
    EXPECT_EQ(nextToFinish(), Value(11));

    finishAt(32480_sec);
    EXPECT_EQ(recordOf(11).timefinish, 32480_sec) << "a time of day, for the operator to correct";
    EXPECT_EQ(nextToFinish(), Value(12));
    finishAt(32500_sec);
    EXPECT_EQ(rowsOf(list("POR"), {1, 5}).first(), "12|1:10.00");
}

TEST_P(EachQueue, TheRowThatTheOperatorChoseTakesTheFinish)
{
    startAt(32400_sec);
    startAt(32415_sec);
    startAt(32430_sec);
    user.click(form(), "^ Na Start");
    sendOnCourseByHand("9\t1\t0\n");
    // The choice outranks the order of the starts: 13 takes 32490 - 32430 = 60 seconds. The queue
    // then goes on with 12, who started at 32415, before 11, who was sent at 32460.
    choose("OTC", 13); // 13 passed 12 on the course

    finishAt(32490_sec);
    EXPECT_EQ(nextToFinish(), Value(12));
    finishAt(32500_sec);
    EXPECT_EQ(rowsOf(list("POR"), {1, 5}), Rows({"13|1:00.00", "12|1:25.00"}));
    EXPECT_EQ(nextToFinish(), Value(11));
}

// The range takes its end from queues, so a device added there is run without a change here.
INSTANTIATE_TEST_SUITE_P(, EachQueue, testing::Range(0, int(queues().size())),
                         [](const auto &info) { return queues().at(info.param).type.toStdString(); });

/// What real streams hold beside plain lines, and what it must leave: the racers on the course with their
/// starts, the racers waiting, the state of each stored line, the lines under "Nepřiřazené", and the states
/// once the operator has assigned the first of these by hand.
struct Capture
{
    const char *name;
    QString type;
    QByteArray bytes;
    std::map<int, Time> onCourse;
    QString waiting;
    QString states;
    QString unassigned;
    QString statesOnceAssigned;
};

std::vector<Capture> captures()
{
    // clang-format off
    return {
        {"REI2_AFinishBeforeItsStart", "REI2",
         "\x10R  SO000021000110000010000000100000000026122026  \r\n" // 11 starts at 10:00:00.00
         "\x10R  SO0000220001100000101525512358012000-0000000  \r\n", // and finishes 1:58.80 before it
         {{11, 36000_sec}}, "12 13 14", "10", "2", "10"},
        {"HeuerDay_AFalseStartRepeatsTheStartThatItTakesBack", "HeuerDay",
         "T       201 M1  9:00:00.000000\r"
         "T       202 M1  9:00:30.000000\r"
         "T-      201 M1  9:00:00.000000\r" // 11's, though 12 started after him
         "T-      203 M1  9:00:45.000000\r" // nobody's
         "T       203 M1  9:01:00.000000\r" // 11 again: the waiting list stands on him
         "T       204 M1  9:01:00.000000\r"
         "T-      204 M1  9:01:00.000000\r", // 11's or 13's
         {{12, 32430_sec}, {11, 32460_sec}, {13, 32460_sec}}, "14", "1110110", "4 7", "1110110"},
        {"TagHeuer_HoursOfTwoDigits", "TagHeuer",
         "T        12 M1  9:59:58.120000\r"
         "T        14 M1 10:00:28.415000\r",
         {{12, 35998.12_sec}, {14, 36028.415_sec}}, "11 13", "11", "", "11"},
        {"RaceTime_AfterADownloadOfItsMemory", "RaceTime",
         "\x02" "000100200010002550M 095000000\r" "000200200012552550M 095100000\r" "\x03" "7F"
         "000300200010002550M 100000000\r",
         {{11, 36000_sec}}, "12 13 14", "001", "1 2", "101"},
    };
    // clang-format on
}

/// Bytes at a time.
class EachCapture : public DeviceTiming, public testing::WithParamInterface<std::tuple<int, int>>
{};

TEST_P(EachCapture, IsReadAsTheDeviceMeantIt)
{
    const Capture capture = captures().at(std::get<0>(GetParam()));
    listen(capture.type);
    device.send(capture.bytes, std::get<1>(GetParam()));

    std::map<int, Time> onCourse;
    // The map is built from the bibs that the form shows, so a racer missing or too many fails the
    // test as well as a wrong start.
    for (const QString &bib : bibsIn("OTC").split(u' ', Qt::SkipEmptyParts))
        onCourse[bib.toInt()] = recordOf(bib.toInt()).start;
    EXPECT_EQ(onCourse, capture.onCourse);
    EXPECT_EQ(bibsIn("WFS"), capture.waiting);
    EXPECT_EQ(states(), capture.states);
    EXPECT_EQ(shownLines(), capture.unassigned);

    user.click(form(), "Přiřaď čas");
    EXPECT_EQ(states(), capture.statesOnceAssigned);
}

INSTANTIATE_TEST_SUITE_P(, EachCapture,
                         testing::Combine(testing::Range(0, int(captures().size())),
                                          testing::Values(1, 50, 2048)),
                         [](const auto &info) {
                             return captures().at(std::get<0>(info.param)).name + std::string("_")
                                    + std::to_string(std::get<1>(info.param));
                         });

TEST_F(DeviceTiming, ADownloadCutOffEndsWithThePort)
{
    listen("RaceTime");
    device.send("\x02"
                "000100200010002550M 095000000\r");
    // The download has not been ended by a \x03. Closing the port must end it, or the start below
    // would count as recalled and 11 would stay off the course.
    user.click(form(), "Zavřít port");
    user.click(form(), "Otevřít port");
    device.send(raceTimeLine(start, 36000_sec));
    EXPECT_EQ(bibsIn("OTC"), "11");
    EXPECT_EQ(states(), "01");
}

TEST_F(DeviceTiming, NoiseBeforeAPauseIsALineOfItsOwnAndBeginsNoDownload)
{
    listen("RaceTime");
    // The size is given because of the zero byte. The \x02 parts the noise into two lines, the two
    // zeros in 001. If it opened a download, the start after the pause would not be processed.
    device.send(QByteArray("\xff\x00\x02\xfe\x80", 5)); // as the device is switched on
    // Longer than the form waits for the rest of a line before it treats the leftover bytes by
    // themselves.
    QTest::qWait(2100);
    device.send(raceTimeLine(start, 36000_sec));
    EXPECT_EQ(bibsIn("OTC"), "11");
    EXPECT_EQ(states(), "001");
}

/// What a device leaves after its last line before a pause, and what comes after the pause: the racers on
/// the course, the finishers, and the state of each stored line.
struct Pause
{
    const char *name;
    QString type;
    QByteArray before;
    QByteArray after;
    QString onCourse;
    QString finished;
    QString states;
};

std::vector<Pause> pauses()
{
    // The line ends at its CR, so this LF is what stays in the buffer over the pause. In the two
    // cases before a blank, the LF comes after the pause, and the blank behind it belongs to the
    // next line.
    const auto crLf = [](const QByteArray &line) { return line + '\n'; };
    // clang-format off
    return {
        {"RaceTime_TheChecksumOfADownload", "RaceTime",
         "\x02" "000100200010002550M 095000000\r" "000200200012552550M 095100000\r" "\x03" "7F",
         raceTimeLine(start, 36000_sec), "11", "", "001"},
        {"TagHeuer_CrLf", "TagHeuer",
         crLf(heuerLine("T ", 11, 1, 36000_sec)),
         crLf(heuerLine("R ", 11, 0, 50_sec)) + crLf(heuerLine("T ", 12, 1, 36030_sec)), "12", "11", "111"},
        {"HeuerDay_CrLf", "HeuerDay",
         crLf(heuerLine("T ", 0, 1, 36000_sec)),
         crLf(heuerLine("T ", 0, 1, 36030_sec)) + crLf(heuerLine("T ", 0, 2, 36050_sec)), "12", "11", "111"},
        {"TagHeuer_CrLfBeforeABlank", "TagHeuer",
         heuerLine("T ", 11, 1, 36000_sec),
         "\n " + crLf(heuerLine("T ", 11, 2, 36050_sec)) + crLf(heuerLine("R ", 11, 0, 50_sec)), "", "11", "111"},
        {"HeuerDay_CrLfBeforeABlank", "HeuerDay",
         heuerLine("T ", 0, 1, 36000_sec),
         "\n " + crLf(heuerLine("T ", 0, 2, 36050_sec)), "", "11", "11"},
        {"REI2_AControlCharacterAfterItsLf", "REI2",
         rei2Line(11, start, '0', 36000_sec) + '\x10',
         rei2Line(11, finish, '1', 50_sec), "", "11", "11"},
    };
    // clang-format on
}

class EachPause : public DeviceTiming, public testing::WithParamInterface<int>
{};

TEST_P(EachPause, LeavesNoLineThatShowsNothing)
{
    const Pause pause = pauses().at(GetParam());
    listen(pause.type);
    device.send(pause.before);
    // The leftover bytes are given up during this wait. If they became a line, states would show a
    // digit too many.
    QTest::qWait(2100);
    device.send(pause.after);
    EXPECT_EQ(Rows({bibsIn("OTC"), bibsIn("POR")}), Rows({pause.onCourse, pause.finished}));
    EXPECT_EQ(states(), pause.states);
}

INSTANTIATE_TEST_SUITE_P(, EachPause, testing::Range(0, int(pauses().size())),
                         [](const auto &info) { return std::string(pauses().at(info.param).name); });

TEST_F(DeviceTiming, ALineAfterACrLfIsStoredAndShownWithoutTheLf)
{
    for (const char *type : {"TagHeuer", "HeuerDay"}) {
        db().execute("DELETE FROM radkymereni");
        listen(type, false);
        device.send(heuerLine("T ", 11, 1, 36000_sec));
        // Sent by itself, the LF waits at the head of the buffer. Its removal must spare the blank
        // with which the next line begins.
        device.send("\n");
        device.send(' ' + heuerLine("T ", 0, 2, 36050_sec) + '\n');
        const QStringList sent{"T        11 M1 10:00:00.000000", " T           M2 10:00:50.000000"};
        QStringList shown;
        for (int row = 0; row < lines().model()->rowCount(); ++row)
            shown.append(lines().model()->index(row, 1).data().toString());
        EXPECT_EQ(shown, sent) << type;
        QStringList stored;
        for (const Radkymereni &line : db().rows<Radkymereni>())
            stored.append(line.line);
        EXPECT_EQ(stored, sent) << type;
        User::photograph(form(), QString("nepřiřazené-") + type);
        user.click(form(), "Zavřít port");
    }
}

TEST_F(DeviceTiming, UnprocessedLinesWaitToBeFilteredAndCancelled)
{
    // A line of run 2, which must neither show in run 1 nor be cancelled with its lines. Numbering
    // goes on behind it, so the first line sent is number 2.
    db().insert(Radkymereni{.sz = 1, .zavod = 1, .kz = 2, .radek = 1});
    listen("HeuerDay", false);
    user.click(form(), "Zpracovávat start");
    device.send(heuerLine("T ", 0, 1, 100_sec) + heuerLine("T ", 0, 2, 150_sec)
                + heuerLine("T ", 0, 2, 151_sec));
    EXPECT_EQ(shownLines(), "3 4");
    user.clickCell(lines(), 1);
    user.click(form(), "Zruš čas");
    show("Všechny");
    EXPECT_EQ(shownLines(), "2 3");

    user.willAnswer("Ano");
    QTimer::singleShot(0, [&] { device.send(heuerLine("T ", 0, 2, 160_sec)); }); // under the question
    buttonOf(form(), "Smaž vše").click();
    // In order: 2 is processed, 3 and 4 are cancelled, 5 is spared because it came after the
    // question was put, and the line of run 2 is untouched.
    EXPECT_EQ(states(), "14400");

    device.send(heuerLine("TC", 0, 3).repeated(30));
    show("Včetně zrušených");
    EXPECT_EQ(lines().currentRow(), 13);
    EXPECT_LE(lines().rowAt(0), 13);
}

TEST_F(DeviceTiming, OfflineDataGivesNetTimesButNoStarts)
{
    listen("REI2", false);
    device.send(rei2Line(11, start, '0', 36000_sec) + rei2Line(12, start, '0', 36030_sec)
                + rei2Line(77, finish, '0', 36040_sec) + rei2Line(11, finish, '1', 50_sec)
                + rei2Line(77, finish, '1', 51_sec));
    EXPECT_EQ(shownLines(), "1 2 3 4 5");
    // The starts and the crossing of 77 are ticked off without putting anybody on the course, and
    // the net time makes 11 a finisher. The net time of 77, whom nobody knows, stays 0.
    user.click(form(), "Zpracuj Offline Data");
    EXPECT_EQ(states(), "11110");
    EXPECT_EQ(Rows({bibsIn("POR"), bibsIn("OTC")}), Rows({"11", ""}));
}

TEST_F(DeviceTiming, ARepeatedRaceTimeLineIsDroppedAndTheRestExported)
{
    db().insert(
        Radkymereni{.sz = 9, .zavod = 8, .kz = 2, .radek = 1, .line = "000100190010000000M 090000000\r"});
    listen("RaceTime");
    // The first line differs from the stored one in its first two digits, 55 for 00, and is still
    // taken for a repeat, although that one belongs to another race. The second line becomes
    // number 2.
    device.send("550100190010000000M 090000000\r"
                "550400200012552550M 103309929\r");
    user.click(form(), "Export do XLS");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Záznamy z měření byly uloženy do souboru mereni.xls"));
    const auto script = "import xlrd\n"
                        "for row in xlrd.open_workbook('mereni.xls').sheet_by_index(0).get_rows():\n"
                        "    print(*(cell.value for cell in row), sep='|')";
    // The columns of a line are exported as text and keep their leading zeros, as in 0001. The
    // four values before them are numbers, which xlrd gives as 9.0.
    EXPECT_EQ(outputOf("/usr/bin/python3", {"-c", script}, path(".")).trimmed(),
              "sz|zavod|kz|radek|cnt|stn|run|phc|lgc|info|orig|sgn|time\n"
              "9.0|8.0|2.0|1.0|0001|0019|001|000|000|0|M||090000000\n"
              "1.0|1.0|1.0|2.0|5504|0020|001|255|255|0|M||103309929");
}

TEST_F(DeviceTiming, AButtonKeepsItsCompetitorWhateverArrivesMeanwhile)
{
    listen("RaceTime");
    device.send(raceTimeLine(start, 100_sec) + raceTimeLine(start, 130_sec));
    choose("OTC", 11);
    willType("0\t2\t31\n", [&] {
        device.send(raceTimeLine(finish, 150_sec));
        EXPECT_EQ(bibsIn("OTC"), "12");
    });
    user.click(form(), "v Do Cíle");
    EXPECT_EQ(rowsOf(list("POR"), {1, 5}), Rows({"11|0:51.00"}));
    EXPECT_EQ(shownLines(), "3") << "the impulse that was typed over";

    choose("WFS", 14);
    QAbstractButton &dns = buttonOf(form(), "> DNS");
    // Press and release are sent apart, so that an impulse can move the lists while the button is
    // down. The click must still act on 14, who was chosen at the press.
    QTest::mousePress(&dns, Qt::LeftButton);
    device.send(raceTimeLine(finish, 190_sec));
    QTest::mouseRelease(&dns, Qt::LeftButton);
    EXPECT_EQ(bibsIn("DNS"), "14");
}

TEST_F(DeviceTiming, AnAssignedLineKeepsItsCompetitorWhateverArrivesMeanwhile)
{
    listen("RaceTime", false);
    device.send(raceTimeLine(start, 100_sec));
    choose("WFS", 13);
    QAbstractButton &assign = buttonOf(form(), "Přiřaď čas");
    QTest::mousePress(&assign, Qt::LeftButton);
    device.send(raceTimeLine(start, 130_sec));
    QTest::mouseRelease(&assign, Qt::LeftButton);
    EXPECT_EQ(bibsIn("OTC"), "13");
    EXPECT_EQ(recordOf(13).start, 100_sec);
}

TEST_F(DeviceTiming, ThePortStaysOpenForAsLongAsTheOperatorMeansToTime)
{
    listen("TagHeuer");
    user.type("\n ");
    user.press(Qt::Key_Escape);
    EXPECT_EQ(lamp(), Qt::green) << "after stray keys";

    list("WFS").setColumnWidth(0, 77);
    // The changed width is to be saved on closing, and this trigger makes that fail. The form then
    // asks before it closes, and "Ne" keeps it open together with its port.
    db().execute("CREATE TRIGGER broken BEFORE UPDATE ON ids WHEN new.\"table\" LIKE 'WFS%' "
                 "BEGIN SELECT RAISE(ABORT, 'x'); END");
    user.willAnswer("Ne");
    user.click(form(), "Ukončit měření");
    EXPECT_EQ(lamp(), Qt::green) << "after a closing that was taken back";
}

TEST_F(DeviceTiming, AnImpulseUnderTheCorrectionGoesByWhatWasCorrected)
{
    listen("RaceTime");
    device.send(raceTimeLine(start, 100_sec) + raceTimeLine(start, 130_sec));
    choose("OTC", 11);
    user.willMeet([&](QWidget &dialog) {
        user.click(dialog, "DNF");
        user.click(dialog, "OK");
        // Sent after "OK" but before the click on "Oprava záznamu" returns. 11 is DNF by now, so
        // the finish must pass him over and go to 12, with 185 - 130 = 55 seconds.
        device.send(raceTimeLine(finish, 185_sec));
    });
    user.click(form(), "Oprava záznamu");
    EXPECT_EQ(Rows({bibsIn("DNF"), bibsIn("POR")}), Rows({"11", "12"}));
}

TEST_F(DeviceTiming, ALostPortTurnsRedAndOpensAgain)
{
    listen("TagHeuer");
    EXPECT_EQ(lamp(), Qt::green);
    EXPECT_EQ(child(form(), "PORT").toolTip(), device.terminal());
    EXPECT_FALSE(child(form(), "PORT").isEnabled());
    const QByteArray line = heuerLine("R ", 11, 0, 50_sec);
    // Half a line is waiting when the device is unplugged. The rest comes through the reopened
    // port, and 11 gets his time because the two halves are put together.
    device.send(line.first(10));

    device.unplug();
    EXPECT_TRUE(QTest::qWaitFor([&] { return lamp() == Qt::red; }));
    EXPECT_TRUE(isAlarmed());
    EXPECT_FALSE(buttonOf(form(), "Kontrola měření").isVisible());
    User::photograph(form(), "mereni-odpojeno");
    user.click(form(), "Otevřít port");
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Port COM1 nelze otevřít: počítač takový port nemá, nebo je převodník odpojen."));
    EXPECT_EQ(lamp(), Qt::red);

    device.plugIn();
    user.click(form(), "Otevřít port");
    device.send(line.sliced(10));
    EXPECT_EQ(bibsIn("POR"), "11");
    EXPECT_FALSE(isAlarmed());
    // Closing by hand turns the lamp red just as a loss does, but raises no alarm.
    user.click(form(), "Zavřít port");
    EXPECT_EQ(lamp(), Qt::red);
    EXPECT_FALSE(isAlarmed());
}

TEST_F(DeviceTiming, LinesOutlastAFullDisk)
{
    listen("RaceTime");
    {
        // The disk is full until the end of this block. The lines are not stored meanwhile, so the
        // form asks before it closes, and "Ne" keeps it open.
        const FullDisk full;
        device.send(raceTimeLine(start, 100_sec) + raceTimeLine(finish, 150_sec));
        EXPECT_TRUE(isAlarmed());
        EXPECT_EQ(states(), "");
        user.willAnswer("Ne");
        user.click(form(), "Ukončit měření");
        EXPECT_TRUE(form().isVisible());
    }
    // Once there is room, the form stores and processes the held lines without the operator, in
    // the order they came: 150 - 100 = 50 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isAlarmed(); }));
    EXPECT_EQ(states(), "11");
    EXPECT_EQ(rowsOf(list("POR"), {1, 5}), Rows({"11|0:50.00"}));
}

TEST_F(DeviceTiming, ALineThatFailsHalfWayStaysStoredAndChangesNothing)
{
    listen("TagHeuer");
    // The trigger makes the finish of 11 fail at the update of pos, when his line is already
    // stored. He must still be waiting at the start afterwards, and the DNF of 12 behind him goes
    // through.
    db().execute(
        "CREATE TRIGGER broken BEFORE UPDATE OF pos ON zavodnik BEGIN SELECT RAISE(ABORT, 'x'); END");
    device.send(heuerLine("R ", 11, 0, 50_sec) + heuerLine("TA", 12, 0));
    EXPECT_EQ(states(), "01");
    EXPECT_EQ(recordOf(11).status, WFS);
    EXPECT_TRUE(isAlarmed());

    db().execute("DROP TRIGGER broken");
    user.click(form(), "Přiřaď čas");
    EXPECT_EQ(bibsIn("POR"), "11");
    EXPECT_FALSE(isAlarmed());
}

TEST_F(DeviceTiming, WhatWasShownSurvivesAKill)
{
    const auto timeUntilKilled = [this] {
        // The kill comes when this window is told of 12. The lines of 11 and 12 must be in the
        // database by then, and 13's has not been processed.
        WatchingWindow killer(office(), {race, 1}, [](int lastzav) {
            if (lastzav == codeOf(12))
                std::raise(SIGKILL);
        });
        listen("TagHeuer", true, 1, {&killer});
        device.send(heuerLine("R ", 11, 0, 50_sec) + heuerLine("R ", 12, 0, 49_sec) + heuerLine("TA", 13, 0));
    };

    // The victim is this test run anew. It leaves its working folder behind, inside ours.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString usual = QDir::tempPath();
    // The victim takes its folder from TMPDIR, so this has to be set before EXPECT_EXIT, and put
    // back afterwards for the tests that follow.
    qputenv("TMPDIR", QFile::encodeName(path(".")));
    EXPECT_EXIT(timeUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    qputenv("TMPDIR", QFile::encodeName(usual));

    QStringList found;
    // A killed process cleans nothing up, so its database can be read here from outside. 12 was
    // faster, 49 seconds against 50, so the row of 11 must already show place 2.
    for (const QString &folder : office().folder().entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (const QString file = path(folder + "/zavod.db"); QFile::exists(file))
            found +=
                sqlite(file, "SELECT radek, zpracovano, startnr, pos, timesofar FROM radkymereni "
                             "LEFT JOIN kolozavodnika ON radekcil = radek LEFT JOIN zavodnik USING (kod)");
    }
    EXPECT_EQ(found, Rows({"1|1|11|2|50.0", "2|1|12|1|49.0"}));
}

TEST_F(DeviceTiming, ALineByBibGoesOnlyToSomebodyWhoTakesPartInTheRun)
{
    // Two bibs are worn twice. For 11, the run before decides: entry 5 did not start in it, which
    // leaves one wearer. Both wearers of 13 have a time from it, so that line is not assigned.
    givenEntry({.kod = 5, .prijmeni = "Dvojník", .bib = 5, .startnr = 11}); // in another category
    givenEntry({.kod = 6, .prijmeni = "Trojník", .bib = 6, .startnr = 13});
    for (const int kod : {codeOf(11), codeOf(13), codeOf(14), 6})
        givenRun(kod, 1, QLF, 50_sec);
    givenRun(codeOf(12), 1, DNF);
    givenRun(5, 1, DNS);
    listen("REI2", true, 2);
    device.send(rei2Line(11, finish, '1', 55_sec) + rei2Line(12, finish, '1', 56_sec)
                + rei2Line(12, finish, 'A') + rei2Line(13, finish, '1', 57_sec));
    EXPECT_EQ(bibsIn("POR"), "11");
    EXPECT_EQ(recordOf(11).timefinish, 55_sec);
    EXPECT_EQ(states(), "1000") << "13 is worn by two, and the device cannot say which";
    for (const int kod : {codeOf(12), 5})
        EXPECT_EQ(runRecord(kod, 2).status, NQL);
    for (const int kod : {codeOf(13), 6})
        EXPECT_EQ(runRecord(kod, 2).status, WFS);
}

TEST_F(DeviceTiming, EachWindowShowsEveryLineAsIfItWerePaintedAfresh)
{
    for (int bib = 15; bib <= 40; ++bib) // more than any list has room for
        givenRacer(bib);
    settings().setpar("TABQLFCOUNT", 2); // fewer than the list has room for
    Koloprez presentation(office(), {race, 1});
    Kolotab scoreboard(office(), {race, 1});
    user.open(presentation);
    user.open(scoreboard);
    listen("RaceTime", true, 1, {&presentation, &scoreboard});
    // grabWindow copies what stands on the screen, while grab has the window paint itself anew, so
    // a change that was not repainted shows as a difference. Converting both to RGB32 keeps a mere
    // difference in pixel format from counting.
    const auto expectAfresh = [&](const char *after) {
        for (int round = 0; round < 3; ++round) // layouts, and the paintings that they ask for
            QCoreApplication::sendPostedEvents();
        for (QWidget *window : std::initializer_list<QWidget *>{&form(), &presentation, &scoreboard}) {
            const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
            const QImage afresh = window->grab().toImage();
            EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                      afresh.convertToFormat(QImage::Format_RGB32))
                << after << " in " << qPrintable(window->windowTitle());
        }
    };

    expectAfresh("opening");
    for (const Time start : {36000_sec, 36030_sec, 36060_sec, 36090_sec, 36120_sec})
        device.send(raceTimeLine(0, start));
    expectAfresh("five starts");
    // In order of their starts 11 takes 52 seconds, 12 takes 49 and 13 takes 55. The finish at
    // 36135 further down gives 14, who started at 36090, the best time of 45.
    for (const Time finish : {36052_sec, 36079_sec, 36115_sec}) {
        device.send(raceTimeLine(255, finish));
        expectAfresh("a finish");
    }
    choose("QLF", 11); // not the one who finished last
    device.send(raceTimeLine(255, 36135_sec));
    expectAfresh("the fastest finish");
    // Time enough for the running clock to change without an impulse.
    QTest::qWait(600);
    expectAfresh("a tick of the clock");
    choose("OTC", 15);
    user.click(form(), "> DNF");
    expectAfresh("a DNF");
    EXPECT_EQ(rowsOf(child<Grid>(presentation, "ZPOR1GRD1024"), {1, 5}),
              Rows({"14|0:45.00", "12|0:49.00", "11|0:52.00", "13|0:55.00"}));
}

} // namespace
} // namespace quendo
