/*
 * Works the timing form as its user would, by keys, clicks and dialogs, and checks the lists, the
 * stored records and the settings that result. Where a dialog is expected, its keys or answers are
 * queued before the click that raises it. A test may call `open` again for the other run or
 * another timing type, and the database carries over what was timed. Spectators' windows are
 * locals of the tests, so they are destroyed before the form, which belongs to the fixture.
 */
#include "library/backups.h"
#include "timing/timing_form_fixture.h"
#include "timing/ui/koloprez.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace quendo {
namespace {

using namespace status;
using testing::ElementsAre;
using testing::IsSupersetOf;

class TimingByHand : public TimingFormTest
{
protected:
    void alt(Qt::Key key) { user.press(key, Qt::AltModifier); }

    // Queues the time first, because the dialog runs inside the click. The bib must be in the list
    // `from`, otherwise the row to click comes out as -1.
    void finish(const QString &from, int bib, const QString &keys)
    {
        choose(from, bib);
        willType(keys + "\n");
        user.click(form(), "v Do Cíle");
    }
};

TEST_F(TimingByHand, BothRunsFromTheKeyboard)
{
    open();
    EXPECT_EQ(form().windowTitle(), "Měření - závod 1 - 16.01.2027 - Muži - Slalom - kolo 1");
    EXPECT_EQ(entry(codeOf(11)).status, "WFS1");

    // 11 and 12 go on the course and 13 is marked DNS, which leaves only 14 waiting.
    alt(Qt::Key_T);
    alt(Qt::Key_T);
    alt(Qt::Key_N);
    EXPECT_THAT(labelsOf(form()), IsSupersetOf({"< Start :   1", "< Trať :   2", "DNS > :   1"}));
    user.press(Qt::Key_Home); // in the waiting list: 14 goes straight to the finish
    willType("55\n");
    alt(Qt::Key_C);
    willType("50,00\n"); // nobody waits any more, so the course is next
    alt(Qt::Key_C);
    user.type("\t ");
    willType("55.00\n");
    alt(Qt::Key_C);
    // The points are F times the share by which a racer is slower: 730 * (55 / 50 - 1) = 73. Equal
    // times still take the separate places 2 and 3.
    EXPECT_EQ(rowsOf(list("POR"), {0, 1, 5, 6}),
              Rows({"1|11|0:50.00|0.00", "2|14|0:55.00|73.00", "3|12|0:55.00|73.00"}));
    EXPECT_EQ(bibsIn("QLF"), "14 12 11");
    // Row 1 of "14 12 11" is 12, the latest to finish. The list stands on him and shows him in
    // bold.
    EXPECT_EQ(list("QLF").currentRow(), 1);
    EXPECT_TRUE(list("QLF").model()->index(1, 2).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(list("OTC").hasFocus());

    open(2);
    EXPECT_EQ(rowsOf(list("WFS"), {0, 5}), Rows({"14|0:55.00", "12|0:55.00", "11|0:50.00"}));
    // 13 missed the first run, so the second gives him NQL and leaves him out of its own DNS list.
    EXPECT_EQ(recordOf(13).status, NQL);
    EXPECT_EQ(bibsIn("DNS"), "");
    willType("45\n");
    // 14 heads the waiting list and finishes, Alt+F then marks 12, and the last finish is left for
    // 11.
    alt(Qt::Key_C);
    alt(Qt::Key_F);
    willType("60\n");
    alt(Qt::Key_C);
    // Points now come from the totals: 110 s against 100 s gives 730 * 0.1 = 73.
    EXPECT_EQ(rowsOf(list("POR"), {0, 1, 5, 6, 7, 8}),
              Rows({"1|14|0:55.00|0:45.00|1:40.00|0.00", "2|11|0:50.00|1:00.00|1:50.00|73.00"}));
    EXPECT_EQ(entry(codeOf(12)).status, "DNF2");
}

TEST_F(TimingByHand, EveryMarkCanBeTakenBack)
{
    open();
    choose("WFS", 13);
    user.click(form(), "> DNS");
    user.click(child(form(), "conWFS"), "< Na Start");
    EXPECT_EQ(bibsIn("WFS"), "11 12 13 14");

    user.click(form(), "> DNF"); // the waiting list stands on him again
    EXPECT_EQ(bibsIn("DNF"), "13");
    user.click(form(), "< Na Trať");
    finish("OTC", 13, "50");
    finish("WFS", 11, "60");

    choose("QLF", 13);
    willType("17\tMalý\t628.1\n");
    user.click(form(), "> DSQ");
    EXPECT_EQ(rowsOf(list("DSQ"), {0, 4}), Rows({"13|17"}));
    // Without 13 the leader is 11, with no points. Once 13 is back with his 50 s, the 60 s of 11
    // cost 730 * (60 / 50 - 1) = 146.
    EXPECT_EQ(rowsOf(list("POR"), {0, 1, 6}), Rows({"1|11|0.00"}));

    user.click(form(), "< Ne DSQ");
    EXPECT_EQ(rowsOf(list("POR"), {0, 1, 6}), Rows({"1|13|0.00", "2|11|146.00"}));
    // Taking back the mark resets gate 17 to 0 but keeps the judge and the rule.
    const Kolozavodnika cleared = recordOf(13);
    EXPECT_EQ(std::tie(cleared.branka, cleared.rozhodci, cleared.pravidlo), std::tuple(0, "Malý", "628.1"));

    // Both steps move 13, from the finish to the course and on to the start, while 11 stays in the
    // finish.
    user.click(form(), "^ Na Trať");
    user.click(form(), "^ Na Start");
    EXPECT_EQ(bibsIn("WFS"), "12 13 14");
}

TEST_F(TimingByHand, FinishAndDnfActOnlyOnTheListThatTheUserTouched)
{
    WatchingWindow scoreboard(office(), {race, 1});
    open(1, {}, {&scoreboard});
    user.click(form(), "v Na Trať");
    user.click(form(), "> DNF"); // no list has been touched
    EXPECT_EQ(bibsIn("DNF"), "");

    choose("OTC", 11); // the row that is current already
    // This signal cancels the touch just made, so the next click must not ask for a time. No keys
    // are queued for a dialog here.
    emit scoreboard.rankingTouched();
    user.click(form(), "v Do Cíle");

    choose("OTC", 11);
    user.click(form(), "v Na Trať"); // a refresh moves both lists
    // 12 has joined 11 on the course by now, yet the mark must go to the bib that was chosen.
    user.click(form(), "> DNF");
    EXPECT_EQ(bibsIn("DNF"), "11");
}

TEST_F(TimingByHand, RunTimeIsTheFinishLessTheStart)
{
    open();
    db().execute("UPDATE kolozavodnika SET start = 36000.003");
    user.click(form(), "hh:mm:ss.dd");

    // One second before the start at 10:00:00.003, so the time is refused and the message quotes
    // the start.
    finish("WFS", 11, "9\t59\t59");
    EXPECT_THAT(user.takeMessages(),
                ElementsAre(testing::ResultOf(
                    [](const QString &text) { return text.contains("(10:00:00.00)"); }, true)));
    user.willMeet([&](QWidget &dialog) { user.click(dialog, "Zpět"); });
    user.click(form(), "v Do Cíle");
    EXPECT_EQ(recordOf(11).status, WFS);

    // 36071.33 - 36000.003 is 71.327 s, which is cut to 71.32 and not rounded to 71.33.
    finish("WFS", 11, "10\t1\t11.33");
    EXPECT_EQ(recordOf(11).timefinish, 71.32_sec);

    // 0.01 - 0.003 leaves 0.007 s, which is cut to zero, and a finisher must have a run time. The
    // attempt with the start at 0 and no time typed ends in the same message.
    finish("WFS", 12, "10\t0\t0.01");
    db().execute("UPDATE kolozavodnika SET start = 0 WHERE kod = ?", codeOf(12));
    finish("WFS", 12, ""); // an Enter too many
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Závodník v cíli musí mít čas jízdy.", "Závodník v cíli musí mít čas jízdy."));
    EXPECT_EQ(recordOf(12).status, WFS);
    EXPECT_EQ(bibsIn("POR"), "11");
}

TEST_F(TimingByHand, StartOptionsTakeTheClockOrAskForAnIntermediateTime)
{
    open();
    user.click(form(), "Startovní = aktuální ");
    // Read before the click, so that the start stored for 11 cannot be earlier.
    const Time before = timeOfDay();
    user.click(form(), "v Na Trať");
    EXPECT_GE(recordOf(11).start, before);

    // The option buttons toggle. This one is off again before 12 is asked for his 31.5 s, and 13
    // then starts with both off.
    user.click(form(), "Startovní = aktuální ");
    user.click(form(), "Zadávat startovní čas");
    willType("31.5\n");
    user.click(form(), "v Na Trať");
    user.click(form(), "Zadávat startovní čas");
    user.click(form(), "v Na Trať");
    EXPECT_EQ(rowsOf(list("OTC"), {0, 5}), Rows({"11|0.00", "13|0.00", "12|31.50"}));

    choose("OTC", 13);
    const Rows running = rowsOf(list("OTC"), {6});
    // Column 6 has to change with no input from the user, and that refresh must leave him both his
    // row and the focus.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rowsOf(list("OTC"), {6}) != running; }));
    EXPECT_EQ(list("OTC").currentRow(), 1);
    EXPECT_TRUE(list("OTC").hasFocus());
}

TEST_F(TimingByHand, OpeningCompletesTheRunAndKeepsWhatWasTimed)
{
    // 14 has no run record left, so opening the form must create one to show him as waiting.
    db().removeAll<Kolozavodnika>(race, codeOf(14));
    givenRun(codeOf(11), 1, QLF, 50_sec);
    givenRun(codeOf(12), 1, DSQ, 51_sec);
    givenRun(codeOf(13), 1, OTC);
    open();
    EXPECT_EQ(Rows({bibsIn("QLF"), bibsIn("DSQ"), bibsIn("OTC"), bibsIn("WFS")}),
              Rows({"11", "12", "13", "14"}));

    open(2);
    user.click(form(), "v Na Trať");
    // Opening the run again must add 12 without sending 11 back from the course to the start.
    givenRun(codeOf(12), 1, QLF, 51_sec); // the jury has let him back in
    open(2);
    EXPECT_EQ(Rows({bibsIn("WFS"), bibsIn("OTC")}), Rows({"12", "11"}));
    EXPECT_EQ(recordOf(14).status, NQL);
}

TEST_F(TimingByHand, RestartingARunAsksTwiceAndSparesTheOtherRun)
{
    givenRun(codeOf(11), 1, QLF, 50_sec);
    givenRun(codeOf(11), 2, QLF, 52_sec);
    givenRun(codeOf(12), 1, QLF, 51_sec);
    open(2);
    // 12 is the only one waiting. With his record gone, marking him ends in a message.
    db().removeAll<Kolozavodnika>(race, codeOf(12), 2);
    user.click(form(), "> DNS");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Data pro závodníka neúplná"));

    // "Ne" to the second question must change nothing, which the check at the top of the second
    // pass confirms. Only two times "Ano" restarts the run.
    for (const char *second : {"Ne", "Ano"}) {
        EXPECT_EQ(bibsIn("POR"), "11");
        user.willAnswer("Ano");
        user.willAnswer(second);
        user.click(form(), "Inicializovat kolo");
    }
    EXPECT_EQ(user.takeMessages().count("Data závodníka jsou neúplná"), 1);
    // The 52 s of the second run are gone, and the total is back to the 50 s of the first.
    const Zavodnik restarted = entry(codeOf(11));
    EXPECT_EQ(std::tie(restarted.status, restarted.totaltime), std::tuple("WFS2", 50_sec));
    EXPECT_EQ(recordOf(13).status, NQL);
}

TEST_F(TimingByHand, SpectatorsWindowsFollowUntilTheyAreClosed)
{
    // Declared before `staying`, whose callback writes to it, so that it lives longer.
    std::vector<int> seen;
    auto closing = std::make_unique<WatchingWindow>(office(), RunKey{race, 1});
    WatchingWindow staying(office(), {race, 1}, [&](int lastzav) { seen.push_back(lastzav); });
    // The form must accept a null pointer among the windows, and must also bear that one of them
    // is destroyed while it is open.
    open(1, {}, {closing.get(), nullptr, &staying});
    closing.reset();
    user.click(form(), "v Na Trať");
    // `lastzav` is a code and not a bib: 989 for bib 11, and 0 before the start.
    EXPECT_THAT(seen, ElementsAre(0, 0, codeOf(11)));
}

TEST_F(TimingByHand, ASpectatorsWindowKeepsToItsOwnRun)
{
    Koloprez thisRun(office(), {race, 1});
    Koloprez otherRun(office(), {race, 2});
    open(1, {}, {&thisRun, &otherRun});
    finish("WFS", 12, "50");
    EXPECT_EQ(rowsOf(child<Grid>(thisRun, "ZPOR1GRD1024"), {1, 5}), Rows({"12|0:50.00"}));
    EXPECT_EQ(child<Grid>(otherRun, "ZPOR2GRD1024").rowCount(), 0);
}

TEST_F(TimingByHand, ClosingKeepsTheSettingsOfThisRunAndTimingType)
{
    open(2, "nothing known");
    user.click(form(), "m:ss.dd (1:11.30)");
    list("WFS").horizontalHeader()->resizeSection(0, 77);
    user.click(form(), "Zálohovat");
    EXPECT_EQ(manualBackups(office()).size(), 1);
    user.press(Qt::Key_Escape);
    EXPECT_TRUE(form().isVisible());
    user.click(form(), "Ukončit měření");
    // A timing type that is not known keeps its settings under the prefix RUCNI.
    EXPECT_EQ(settings().number("RUCNIFORM"), 2);
    // The key is the name of the grid followed by the column, counted from 01. The run is part of
    // that name, so run 1 keeps its own width.
    EXPECT_EQ(settings().number("WFS2GRD102401"), 77);
    EXPECT_NE(settings().number("WFS1GRD102401"), 77);

    open(1, "File");
    user.fill(child(form(), "adresar"), "D:/časy");
    user.click(form(), "Zpracovávat");
    EXPECT_FALSE(child<QComboBox>(form()).isEnabled());
    EXPECT_TRUE(buttonOf(form(), "Nezpracovávat").isVisible());

    // `open` closes the File form first, so its directory must be in the settings afterwards. The
    // same holds for the RaceTime choices when HeuerDay is opened.
    open(1, "RaceTime");
    EXPECT_EQ(child<QComboBox>(form(), "SPEED").currentText(), "1200");
    user.click(form(), "Zpracovávat start");
    user.choose(child<QComboBox>(form(), "PORT"), "22");
    open(1, "HeuerDay");
    EXPECT_EQ(child<QComboBox>(form(), "SPEED").currentText(), "9600");
    EXPECT_EQ(settings().getpar("FILEADRESAR"), "D:/časy");
    EXPECT_THAT((std::array{settings().number("RACETIMEZPRST"), settings().number("RACETIMEZPRCI"),
                            settings().number("RACETIMEPORT")}),
                ElementsAre(1, 0, 22));
}

TEST_F(TimingByHand, FitsTheSmallestScreenWithNoColumnCutOff)
{
    const std::array outcomes{QLF, QLF, QLF, DSQ, QLF, DNF, QLF, DNS};
    for (int bib = 15; bib <= 70; ++bib) {
        givenRacer(bib);
        // 7919 has no factor in common with 9000, so the 56 bibs get 56 different times. For bib
        // 15 it is 118785 % 9000 = 1785 units.
        const Time time = 58_sec + Time::fromUnits(bib * 7919 % 9000);
        // Bibs 62 to 70 are still on the course. The others take the outcomes in turn: 19 % 8 = 3
        // makes bib 19 a DSQ.
        givenRun(codeOf(bib), 1, bib < 62 ? outcomes[bib % 8] : OTC, time);
        // 15 to 24 wait and 25 to 28 are on the course. From 29 on, the outcome is shared by
        // pairs: 30 and 31 both give 15 % 8 = 7, a DNS.
        givenRun(codeOf(bib), 2, bib < 25 ? WFS : bib < 29 ? OTC : outcomes[bib / 2 % 8], time);
        db().insert(Radkymereni{1, 1, 2, bib, "\x10R  SO0000230000700000101525510001046200+0000000  \r\n"});
    }
    for (const QString type : {"Ruční", "File", "RaceTime", "REI2", "TagHeuer", "HeuerDay"}) {
        for (const int kz : {1, 2}) {
            open(kz, type);
            form().showNormal();
            form().resize(1340, 700);
            choose("POR", bibsIn("POR").section(u' ', 2, 2).toInt());
            User::photograph(form(), QString("mereni-%1-%2").arg(type).arg(kz));
            // Contents that need more room would show here as a form larger than was asked for.
            EXPECT_EQ(form().size(), QSize(1340, 700));
            for (const Grid *grid : form().findChildren<Grid *>()) {
                EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width())
                    << qPrintable(grid->objectName());
                EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << qPrintable(grid->objectName());
            }
        }
    }
}

TEST_F(TimingByHand, AListThatDoesNotFitScrollsToItsLastColumn)
{
    // 12 gets his DSQ in the first run and 13 in the second, so that the list has one row in each.
    // The check of the last cell needs that row.
    open();
    finish("WFS", 12, "50");
    finish("WFS", 13, "51");
    choose("QLF", 12);
    willType("14\tMalý\t628.1\n");
    user.click(form(), "> DSQ");
    open(2);
    finish("WFS", 13, "52");
    choose("QLF", 13);
    willType("14\tMalý\t628.1\n");
    user.click(form(), "> DSQ");

    for (const int kz : {1, 2}) {
        open(kz);
        form().showNormal();
        for (const int width : {1270, 1024}) {
            SCOPED_TRACE(QString("run %1, %2 px").arg(kz).arg(width).toStdString());
            form().resize(width, 700);
            // Lets the new size reach the layout before anything is measured.
            QCoreApplication::processEvents();
            ASSERT_EQ(form().width(), width);
            Grid &dsq = list("DSQ");
            QScrollBar &across = *dsq.horizontalScrollBar();
            ASSERT_TRUE(across.isVisible());
            across.triggerAction(QAbstractSlider::SliderToMaximum);
            User::photograph(form(), QString("mereni-%1-%2").arg(width).arg(kz));
            const int last = dsq.model()->columnCount() - 1;
            const QHeaderView &header = *dsq.horizontalHeader();
            // The caption and the first cell of the last column must both lie wholly inside their
            // viewports.
            const auto lastColumnShows = [&] {
                const int left = header.sectionViewportPosition(last);
                return dsq.viewport()->rect().contains(dsq.visualRect(dsq.model()->index(0, last)))
                       && left >= 0 && left + header.sectionSize(last) <= header.viewport()->width();
            };
            EXPECT_TRUE(lastColumnShows());
            const QString caption = dsq.model()->headerData(last, Qt::Horizontal).toString();
            const QFont font = dsq.model()->headerData(last, Qt::Horizontal, Qt::FontRole).value<QFont>();
            EXPECT_EQ(caption, "Branka");
            // The caption needs its own width and a margin on either side, or it would be cut off.
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(caption)
                          + 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header),
                      header.sectionSize(last));
            EXPECT_EQ(rowsOf(dsq, {0, 4}), Rows({QString("%1|14").arg(kz == 1 ? 12 : 13)}));

            user.click(form(), "Obnovit zobrazení"); // as every impulse does
            EXPECT_TRUE(lastColumnShows());
            // Back to the left, so that the next width has to scroll by itself.
            across.triggerAction(QAbstractSlider::SliderToMinimum);
        }
    }
}

} // namespace
} // namespace quendo
