/*
 * Tests the dialog that corrects one racer's record of one run. givenRecord() sets the stored
 * record, open() shows it, box() finds a time field, and stored() turns the result into one line
 * to compare. The run time depends on the other two: changing the start or the finish computes it
 * anew, while a run time typed afterwards stands. Records hold thousandths but the boxes show
 * hundredths, so several tests check that a value merely shown or retyped does not lose its last
 * digit.
 */
#include "support/office_test.h"
#include "timing/ui/oprava.h"

#include <QSpinBox>

namespace quendo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OpravaTest : public OfficeTest
{
protected:
    OpravaTest()
    {
        givenRace();
        givenEntry({.kod = 1, .jmeno = "Jan", .prijmeni = "Novák", .startnr = 7});
        givenEntry({.kod = 2, .jmeno = "Petr", .prijmeni = "Šíma", .startnr = 9});
        // This racer has no start number, so a search for bib 0 could wrongly find him.
        givenEntry({.kod = 3, .jmeno = "Bez", .prijmeni = "Čísla"});
        givenRun(2, 1, status::DNS);
    }

    // The key fields are overwritten, so this is run 1 of racer 1 whatever the caller sets. Fields
    // the caller leaves out hold the defaults of the struct.
    void givenRecord(Kolozavodnika values)
    {
        values.sz = values.zavod = values.kod = values.kz = 1;
        db().update(runRecord(1, 1), values);
    }

    void open(TimeFormat format = TimeFormat::Hours, int kod = 1, int kz = 1)
    {
        dialog.emplace(office(), RunKey{race, kz}, kod, format, nullptr);
        user.open(*dialog);
    }

    // The same part names, such as "total", occur in more than one group, so the group has to be
    // found first.
    QLineEdit &box(const QString &group, const QString &part)
    {
        return child<QLineEdit>(child(*dialog, group), part);
    }

    // The order is status, start, intermediate time, finish, run time, branka and rozhodci. Times
    // come with three decimals, which is what makes a lost thousandth visible.
    QString stored(int kz = 1)
    {
        const Kolozavodnika run = runRecord(1, kz);
        return QStringList{run.status,        run.start.text(),      run.timeim1.text(),
                           run.finish.text(), run.timefinish.text(), QString::number(run.branka),
                           run.rozhodci}
            .join(u'|');
    }

    std::optional<Oprava> dialog;
};

TEST_F(OpravaTest, StartAndFinishGiveTheRunTime)
{
    givenRecord({.status = "OTC"});
    open();
    EXPECT_EQ(dialog->windowTitle(), "Oprava záznamu závodníka s.č.   7 - Novák Jan");
    EXPECT_FALSE(box("finish", "total").isVisible());

    // The finish total is hidden while the racer is on course, so the status is changed before
    // anything is typed there.
    user.click(*dialog, "V cíli");
    // The tabs lead to the start hours and on to the finish hours, and Enter moves to the next box
    // as Tab does. 10 h is 36000 s and 10:01:11.30 is 36071.3 s, which gives 71.3 s. The last box
    // still has the focus when OK is clicked, so OK must take in its text.
    user.type("\t10\t\t\t\t\t\t\t\t10\n1\n11.30");
    user.click(*dialog, "OK");
    User::photograph(*dialog, "oprava");

    EXPECT_EQ(stored(), "QLF|36000.000|0.000|36071.300|71.300|0|");
    EXPECT_EQ(entry(1).timesofar, 71.3_sec);
    // OK saves but does not close the dialog, which lets later tests click it repeatedly.
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(OpravaTest, EachStatusWritesOnlyItsOwnFields)
{
    // The times are the same in all rows, because a change of status alone leaves them as stored.
    // Branka and rozhodci survive only with DSQ and are cleared by the other statuses. The run
    // time stays 61.230 although finish minus start is 61.232, so a needless recalculation would
    // show.
    const std::pair<const char *, const char *> cases[] = {
        {"Na startu", "WFS|100.004|30.000|161.236|61.230|0|"},
        {"Na trati", "OTC|100.004|30.000|161.236|61.230|0|"},
        {"V cíli", "QLF|100.004|30.000|161.236|61.230|0|"},
        {"DNS", "DNS|100.004|30.000|161.236|61.230|0|"},
        {"DNF", "DNF|100.004|30.000|161.236|61.230|0|"},
        {"DSQ", "DSQ|100.004|30.000|161.236|61.230|8|Malý"},
        {"DNQ", "DNQ|100.004|30.000|161.236|61.230|0|"},
    };
    for (const auto &[option, record] : cases) {
        // Each round saves a different status, so the record is put back first.
        givenRecord({.status = "DSQ",
                     .start = 100.004_sec,
                     .finish = 161.236_sec,
                     .timefinish = 61.23_sec,
                     .timeim1 = 30_sec,
                     .branka = 4,
                     .rozhodci = "Malý"});
        open();
        user.fill(box("timefinish", "total"), "50"); // choosing another status discards it
        user.click(*dialog, option);
        // Filled in for every status, though only DSQ may store it.
        user.fill(child(*dialog, "branka"), "8");
        user.click(*dialog, "OK");
        EXPECT_EQ(stored(), record);
    }
}

TEST_F(OpravaTest, OnlyTheTimesChangedAreWrittenAndTheRunTimeIsCutAsRanked)
{
    // as a RaceTime2 gives them: 9:02:00.123 and 9:03:11.360, ranked 1:11.23
    givenRecord({.status = "QLF",
                 .start = 32520.123_sec,
                 .finish = 32591.36_sec,
                 .timefinish = 71.237_sec,
                 .timeim1 = 30.456_sec});
    open();
    user.clickIn(box("start", "hours"));
    // Passing through a box without typing must not count as a change. Otherwise the rounded text
    // would replace the thousandths.
    user.type(QString(u'\t').repeated(11)); // through start, intermediate and finish to the finish total
    user.clickIn(box("start", "total"));
    EXPECT_EQ(box("timefinish", "total").text(), "71.24"); // rounded, as loaded
    user.click(*dialog, "OK");
    // The record keeps 71.237 and the box shows it rounded to 71.24, but the time used for ranking
    // is cut to 71.23.
    EXPECT_EQ(stored(), "QLF|32520.123|30.456|32591.360|71.237|0|");
    EXPECT_EQ(entry(1).timesofar, 71.23_sec);

    user.fill(box("finish", "seconds"), "11.37\t"); // 32591.37 - 32520.123 = 71.247
    // A computed run time is cut, not rounded: 71.247 gives 71.24, where rounding would give
    // 71.25. From here on the cut value is also the stored one.
    EXPECT_EQ(box("timefinish", "total").text(), "71.24");
    user.click(*dialog, "OK");
    EXPECT_EQ(stored(), "QLF|32520.123|30.456|32591.370|71.240|0|");
    EXPECT_EQ(entry(1).timesofar, 71.24_sec);
}

TEST_F(OpravaTest, ATimeTypedBackAsItWasShownIsKeptToTheThousandth)
{
    // One box in one format. The same run time reads 71.24 in seconds alone and 11.24 beside a
    // minutes box, while the start, a time of day, shows only its own seconds in each format.
    struct Case
    {
        TimeFormat format;
        const char *group;
        const char *shown; ///< in its seconds box: 9:02:00.123 or 1:11.237, rounded
    };
    const Case cases[] = {
        {TimeFormat::Seconds, "start", "0.12"},  {TimeFormat::Seconds, "timefinish", "71.24"},
        {TimeFormat::Minutes, "start", "00.12"}, {TimeFormat::Minutes, "timefinish", "11.24"},
        {TimeFormat::Hours, "start", "0.12"},    {TimeFormat::Hours, "timefinish", "11.24"},
    };
    // Three ways to end at the same text: replacing it whole, deleting and retyping its last
    // digit, and going through another value first. Each leaves the box with a Tab, so the text is
    // taken in before OK.
    const std::function<void(QLineEdit &, const QString &)> retypings[] = {
        [this](QLineEdit &seconds, const QString &shown) { user.fill(seconds, QString(shown) + u'\t'); },
        [this](QLineEdit &seconds, const QString &shown) {
            user.clickIn(seconds);
            user.press(Qt::Key_End);
            user.press(Qt::Key_Backspace);
            user.type(shown.right(1) + u'\t');
        },
        [this](QLineEdit &seconds, const QString &shown) {
            user.fill(seconds, "5\t"); // the run time follows, and comes back with it
            user.fill(seconds, QString(shown) + u'\t');
        },
    };
    for (const Case &each : cases) {
        for (const auto &retype : retypings) {
            givenRecord({.status = "QLF",
                         .start = 32520.123_sec,
                         .finish = 32591.36_sec,
                         .timefinish = 71.237_sec,
                         .timeim1 = 30.456_sec});
            open(each.format);
            QLineEdit &seconds = box(each.group, "seconds");
            SCOPED_TRACE(qPrintable(QString("%1 %2").arg(int(each.format)).arg(each.group)));
            // The retyped text is made from `shown`, so the rest would prove nothing if the box
            // started with something else.
            ASSERT_EQ(seconds.text(), each.shown);
            // The decimal comma is typed, and the box must return to the point.
            retype(seconds, QString(each.shown).replace(u'.', u','));
            EXPECT_EQ(seconds.text(), each.shown);
            EXPECT_EQ(box("timefinish", "total").text(), "71.24");
            User::photograph(*dialog, QString("oprava-opsany-%1-%2").arg(int(each.format)).arg(each.group));
            user.click(*dialog, "OK");
            // Taken literally, 0.12 would store a start of 32520.120 and make the run time 71.240.
            // The original thousandths must come back instead.
            EXPECT_EQ(stored(), "QLF|32520.123|30.456|32591.360|71.237|0|");
            EXPECT_EQ(entry(1).timesofar, 71.23_sec);
        }
    }
}

TEST_F(OpravaTest, InSecondsAloneTheIntermediateAndTheRunTimeAreWholeSeconds)
{
    // timed by hand from a start of 0
    givenRecord({.status = "QLF", .finish = 71.3_sec, .timefinish = 71.3_sec, .timeim1 = 65.12_sec});
    open(TimeFormat::Seconds);
    EXPECT_EQ(box("timeim1", "seconds").text(), "65.12");
    EXPECT_EQ(box("timefinish", "seconds").text(), "71.30");
    EXPECT_EQ(box("finish", "seconds").text(), "11.30"); // a time of day keeps its hidden hours and minutes
    User::photograph(*dialog, "oprava-sekundy");

    // The box holds the whole time, so 31,2 replaces 65.12 completely, with no hidden minute
    // added.
    user.fill(box("timeim1", "seconds"), "31,2\t");
    // The typed run time is stored as 68.5 even though finish minus start is 71.3, and the finish
    // is left alone.
    user.fill(box("timefinish", "seconds"), "68,50");
    user.click(*dialog, "OK");
    EXPECT_EQ(stored(), "QLF|0.000|31.200|71.300|68.500|0|");
}

TEST_F(OpravaTest, HiddenPartsStillCountAndATypedRunTimeHolds)
{
    givenRecord({.status = "QLF", .start = 36000_sec, .finish = 36071.3_sec, .timefinish = 71.3_sec});
    open(TimeFormat::Seconds);
    // Hours and minutes are hidden but still count: 10:01 and 12.5 s make 36072.5 s, and less the
    // start of 36000 s that is 72.50.
    user.fill(box("finish", "seconds"), "12.5\t");
    EXPECT_EQ(box("timefinish", "total").text(), "72.50");

    user.fill(box("timefinish", "total"), "70");
    user.click(*dialog, "OK");
    EXPECT_EQ(stored(), "QLF|36000.000|0.000|36072.500|70.000|0|");
}

TEST_F(OpravaTest, AStartOrFinishTypedAsItsTotalGivesTheRunTime)
{
    givenRecord({.status = "QLF", .start = 36000_sec, .finish = 36071.3_sec, .timefinish = 71.3_sec});
    open();
    // There is no Tab here, so OK itself must both take in the total and compute 36072.5 - 36000 =
    // 72.5.
    user.fill(box("finish", "total"), "36072.5");
    user.click(*dialog, "OK");
    EXPECT_EQ(stored(), "QLF|36000.000|0.000|36072.500|72.500|0|");

    // The run time follows as soon as the box is left: 36072.5 - 36001 = 71.50.
    user.fill(box("start", "total"), "36001\t");
    EXPECT_EQ(box("timefinish", "total").text(), "71.50");
    user.fill(box("timefinish", "total"), "70"); // typed last, it stands
    user.click(*dialog, "OK");
    EXPECT_EQ(stored(), "QLF|36001.000|0.000|36072.500|70.000|0|");
}

TEST_F(OpravaTest, AFinishBeforeTheStartIsRefused)
{
    givenRecord({.status = "OTC", .start = 36000_sec});
    open();
    user.click(*dialog, "V cíli");
    // The start is 10:00:00. The finish is put before it once as a total of 35000 s and once
    // through the hours, where 9 is too early whatever the minutes say. The refusal holds back the
    // new status too, so the record stays OTC.
    for (const auto &[part, typed] : {std::pair("total", "35000"), std::pair("hours", "9")}) {
        user.fill(box("finish", part), typed);
        user.click(*dialog, "OK");
        EXPECT_THAT(user.takeMessages(), ElementsAre("Cílový čas nemůže být dřívější než čas startu."));
        EXPECT_EQ(stored(), "OTC|36000.000|0.000|0.000|0.000|0|");
    }
}

TEST_F(OpravaTest, AFinishWithoutARunTimeIsRefused)
{
    givenRecord({.status = "WFS"});
    open();
    user.click(*dialog, "V cíli");
    // No time was entered, so the run time is still 0, which does not count as one.
    user.click(*dialog, "OK");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Závodník v cíli musí mít čas jízdy."));
    EXPECT_EQ(stored(), "WFS|0.000|0.000|0.000|0.000|0|");
}

TEST_F(OpravaTest, TheBibBoxMovesOnlyToANumberThatSomebodyWears)
{
    open();
    // Nobody wears 8, so the first Up leaves Novák in place. The second reaches 9, whose run is
    // stored as DNS.
    user.press(Qt::Key_Up);
    EXPECT_THAT(labelsOf(*dialog), testing::Contains("Novák Jan"));
    user.press(Qt::Key_Up);
    EXPECT_TRUE(buttonOf(*dialog, "DNS").isChecked());

    user.click(*dialog, "DNF");
    // Ctrl+S goes to the bib box. 0 is nobody's number, so the dialog stays with racer 2 and keeps
    // the chosen DNF, and racer 3, who has no number, is not touched.
    user.press(Qt::Key_S, Qt::ControlModifier);
    user.type("0\n");
    user.click(*dialog, "OK");
    EXPECT_EQ(entry(2).status, "DNF1");
    EXPECT_EQ(runRecord(3, 1).status, "");
}

TEST_F(OpravaTest, WhatADeviceWroteMeanwhileIsKept)
{
    givenRecord({.status = "WFS"});
    open();
    // The record changes behind the open dialog. Nothing was edited there, so OK must not put the
    // old WFS back, and there is nothing to report.
    givenRecord({.status = "OTC", .start = 100_sec});
    user.click(*dialog, "OK");
    EXPECT_EQ(stored(), "OTC|100.000|0.000|0.000|0.000|0|");
    EXPECT_THAT(user.takeMessages(), IsEmpty());

    user.fill(box("start", "seconds"), "41");
    // This time both sides have changed the record. The edit is refused with a message, the stored
    // times win, and the dialog then shows them.
    givenRecord({.status = "QLF", .start = 100_sec, .finish = 160_sec, .timefinish = 60_sec});
    user.click(*dialog, "OK");
    EXPECT_THAT(user.lastMessage().text.toStdString(), HasSubstr("Oprava nebyla uložena"));
    EXPECT_EQ(stored(), "QLF|100.000|0.000|160.000|60.000|0|");
    EXPECT_EQ(box("timefinish", "total").text(), "60.00");
}

TEST_F(OpravaTest, NotQualifiedIsWrittenInEitherRun)
{
    givenRun(1, 1, status::QLF, 60_sec);
    givenRun(1, 2, status::QLF, 61_sec);
    // Run 2 goes first. The entry's status carries the number of the run just corrected, so it
    // changes from DNQ2 to DNQ1.
    for (const int kz : {2, 1}) {
        open(TimeFormat::Minutes, 1, kz);
        user.click(*dialog, "DNQ");
        user.click(*dialog, "OK");
        EXPECT_EQ(runRecord(1, kz).status, "DNQ");
        EXPECT_EQ(entry(1).status, kz == 2 ? "DNQ2" : "DNQ1");
    }
}

TEST_F(OpravaTest, NothingIsWrittenWithoutACompetitorOrAStatus)
{
    // No entry has the code 99. The title then names nobody, and OK writes nothing and stays
    // silent.
    open(TimeFormat::Minutes, 99);
    EXPECT_EQ(dialog->windowTitle(), "Oprava času závodníka");
    user.click(*dialog, "DNF");
    user.click(*dialog, "OK");

    // No option is clicked for this status, so OK has none to write and NQL must remain.
    givenRun(1, 2, status::NQL);
    open(TimeFormat::Minutes, 1, 2);
    User::photograph(*dialog, "oprava-minuty");
    user.click(*dialog, "OK");
    EXPECT_EQ(runRecord(1, 2).status, "NQL");
    EXPECT_THAT(user.takeMessages(), IsEmpty());
}

} // namespace
} // namespace quendo
