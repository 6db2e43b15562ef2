/*
 * Drives a grid the way a user does, with clicks, keys and dragged columns, and checks what it
 * shows and what reaches the rows behind it. The fixture puts a list of three racers and a button
 * on a form; an edit goes through the onEdited handler into the vector, which is then handed to
 * the grid again with zap(). Row numbers therefore come in two kinds: places on the screen, which
 * change with sorting, and indexes into racers, which do not. The later tests build grids of their
 * own to check column widths and scroll bars.
 */
#include "lists/grid.h"
#include "support/office_test.h"

#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QScrollBar>

namespace quendo {
namespace {

using testing::ElementsAre;

// The fields a column may refer to by name. kod has no column in grdRacers, yet the grid can still
// look rows up by it.
struct Racer
{
    QUENDO_FIELDS((int, kod), (QString, jmeno), (QString, tj), (int, startnr), (bool, zpr))
};

// Columns 0 and 2 sort, 2 and 3 can be edited, and column 1 does neither; the tests rely on these
// positions.
const ListClass grdRacers{"TESTGRD",
                          {Column{"jmeno", "Jméno"}.sortable(), Column{"tj", "Oddíl"},
                           Column{"startnr", "St.č."}.sortable().editable(Input::digits(3)),
                           Column{"zpr", "Př."}.editable()}};

class GridTest : public OfficeTest
{
protected:
    GridTest()
    {
        // The row passed in is an index into racers, whatever the sorting. Throwing before
        // setField leaves the racer unchanged, and the text of the refusal reaches the user as a
        // message.
        grid->onEdited([this](int row, const QString &field, const Value &value) {
            if (value == Value(13))
                throw Refusal("Třináctka chybí");
            setField(racers[row], field, value);
            grid->zap(racers);
        });
        grid->zap(racers);
        // The layout hands the grid over to the form, which then owns it. The button notes the bib
        // as it is at the time of the click, so a test can tell whether an edit was stored before.
        form.setLayout(column({grid, new Button("Hotovo", [this] { bibAtClick = racers[0].startnr; })}));
        user.open(form);
    }

    QFont headerFont(int column) const
    {
        return grid->model()->headerData(column, Qt::Horizontal, Qt::FontRole).value<QFont>();
    }

    std::vector<Racer> racers{{1, "Cyril", "Aš", 10}, {2, "Adam", "Brno", 9}, {3, "Bořek", "Cheb", 10}};
    Form form{"Seznam", nullptr};
    Grid *grid = new Grid(grdRacers, office());
    int bibAtClick = 0;
};

// The bibs are 10, 9, 10. Rising order keeps Cyril before Bořek as they were given, falling order
// is its exact reverse, and the third click returns to the given order.
TEST_F(GridTest, HeaderSortsUpDownAndNotAtAllAndKeepsTheCurrentRow)
{
    user.clickCell(*grid, 2);

    user.clickHeader(*grid, 2);
    EXPECT_THAT(rowsOf(*grid, {0}), ElementsAre("Adam", "Cyril", "Bořek"));
    EXPECT_TRUE(headerFont(2).bold() && !headerFont(2).italic());

    user.clickHeader(*grid, 2);
    EXPECT_THAT(rowsOf(*grid, {0}), ElementsAre("Bořek", "Cyril", "Adam")); // equal keys reverse too
    EXPECT_TRUE(headerFont(2).bold() && headerFont(2).italic());
    // Bořek now stands at the top of the screen, but currentRow still gives his index in racers,
    // so the selection followed the racer and not the place.
    EXPECT_EQ(grid->currentRow(), 2);

    user.clickHeader(*grid, 2);
    EXPECT_THAT(rowsOf(*grid, {0}), ElementsAre("Cyril", "Adam", "Bořek"));
    EXPECT_FALSE(headerFont(2).bold());

    user.clickHeader(*grid, 0);
    user.clickHeader(*grid, 1); // does not sort: the order stays, the mark goes
    EXPECT_THAT(rowsOf(*grid, {0}), ElementsAre("Adam", "Bořek", "Cyril"));
    EXPECT_FALSE(headerFont(0).bold());
}

// By character code Čech and Žák would come after Zeman, and as texts the bibs would run 10, 100,
// 19, 2, 9.
TEST_F(GridTest, HeaderSortsTextsInCzechAndNumbersAsNumbers)
{
    racers = {{1, "Žák", "Aš", 10},
              {2, "Zeman", "Brno", 9},
              {3, "Čech", "Cheb", 100},
              {4, "Dvořák", "Aš", 2},
              {5, "Cibulka", "Brno", 19}};
    grid->zap(racers);

    user.clickHeader(*grid, 0);
    EXPECT_THAT(rowsOf(*grid, {0}), ElementsAre("Cibulka", "Čech", "Dvořák", "Zeman", "Žák"));
    user.clickHeader(*grid, 0);
    EXPECT_THAT(rowsOf(*grid, {0}), ElementsAre("Žák", "Zeman", "Dvořák", "Čech", "Cibulka"));

    user.clickHeader(*grid, 2);
    EXPECT_THAT(rowsOf(*grid, {2}), ElementsAre("2", "9", "10", "19", "100"));
}

TEST_F(GridTest, EditsReachTheRowShownWhateverTheSorting)
{
    user.clickHeader(*grid, 0);
    // The first row on the screen is Adam, who is second in racers. The input takes digits, so the
    // x is dropped and 42 remains.
    user.clickCell(*grid, 0, 2);
    user.type("4x2");
    // Leaving the cell with the arrow stores it and goes on to Bořek, whose 13 is refused, so his
    // 10 must come back.
    user.press(Qt::Key_Down);
    user.type("13\n");
    // A click on the flag column switches the flag of Cyril, the last row on the screen.
    user.clickCell(*grid, 2, 3);

    EXPECT_THAT(user.takeMessages(), ElementsAre("Třináctka chybí"));
    EXPECT_THAT(rowsOf(*grid), ElementsAre("Adam|Brno|42|", "Bořek|Cheb|10|", "Cyril|Aš|10|x"));
}

TEST_F(GridTest, TabGoesThroughTheEditableCellsBeforeItLeaves)
{
    user.clickCell(*grid, 0, 2);
    // Tab moves from the bib to the flag, and the blank switches it on. The next Tab finds no
    // further editable cell in this row and leaves the grid, although more rows follow.
    user.type("\t ");
    EXPECT_TRUE(racers[0].zpr);
    user.type("\t");
    EXPECT_TRUE(buttonOf(form, "Hotovo").hasFocus());
}

TEST_F(GridTest, CellBeingEditedIsStoredBeforeAButtonActs)
{
    user.clickCell(*grid, 0, 2);
    // No Enter and no Tab: the editor is still open when the button runs, and its value has to be
    // stored first.
    user.type("77");
    child<Button>(form).run();
    EXPECT_EQ(bibAtClick, 77);
}

TEST_F(GridTest, OnlyTheUserMovesAndTouches)
{
    int moves = 0;
    int touches = 0;
    QObject::connect(grid, &Grid::moved, [&] { ++moves; });
    QObject::connect(grid, &Grid::touched, [&] { ++touches; });

    // Moves made by the program send no signals. The current row, kod 3, then disappears from the
    // list, and the grid settles on the new last row, kod 2, just as silently.
    grid->standOn(u"kod", 3);
    racers.pop_back();
    grid->zap(racers);
    EXPECT_EQ(grid->currentValue(u"kod"), Value(2));
    EXPECT_EQ(std::pair(moves, touches), std::pair(0, 0));

    // A click on the row that is already current is a touch but not a move; the arrow key below is
    // both.
    user.clickCell(*grid, 1);
    EXPECT_EQ(std::pair(moves, touches), std::pair(0, 1));
    user.press(Qt::Key_Up);
    EXPECT_EQ(std::pair(moves, touches), std::pair(1, 2));

    // Afterwards no row is current at all.
    grid->vyp();
    EXPECT_EQ(grid->currentRow(), std::nullopt);
}

TEST_F(GridTest, DraggedColumnStaysAndTheGrowingOnesMakeRoomForIt)
{
    Grid wide(
        {"WIDEGRD", {Column{"jmeno", "Jméno"}.growing(), Column{"tj", "Oddíl"}.growing(), {"kod", "Kód"}}},
        office());
    wide.resize(600, 200);
    user.open(wide);
    QHeaderView &header = *wide.horizontalHeader();

    // Stands for dragging the edge of a column. The others shrink until the whole header fits the
    // viewport again.
    header.resizeSection(0, 400);
    EXPECT_EQ(header.sectionSize(0), 400);
    EXPECT_EQ(header.length(), wide.viewport()->width());

    // Once dragged, the column keeps its width, even though it was declared as growing and the
    // list becomes wider; the extra space goes to the others.
    header.resizeSection(0, 70);
    wide.resize(700, 200);
    QApplication::processEvents();
    EXPECT_EQ(header.sectionSize(0), 70);
}

/// Counts how often a widget is painted.
class Paintings : public QObject
{
public:
    explicit Paintings(QWidget &widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Counts and returns false, so the watched widget still gets its event and paints as
        // usual.
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

TEST_F(GridTest, AListThatScrollsBothWaysPaintsTheSidewaysScrollBarOnlyWhenItChanges)
{
    std::vector<Racer> many;
    for (int kod = 1; kod <= 30; ++kod)
        many.push_back({kod, QString("Závodník %1").arg(kod), "Aš", kod});
    const auto first = [&](int rows) { return std::vector(many.begin(), many.begin() + rows); };
    // All that can be seen of the scroll bars, in one value that can be compared.
    const auto scrollBars = [](const Grid &list) {
        const QScrollBar &down = *list.verticalScrollBar();
        return std::tuple(down.isVisible(), down.maximum(), down.pageStep(),
                          list.horizontalScrollBar()->isVisible());
    };
    // The yardstick: a new grid of the same size with the same rows. A grid whose rows change step
    // by step must end with the same scroll bars.
    const auto laidOutAfresh = [&](int rows) { // as a list that is given its rows at once
        Grid fresh(grdRacers, office());
        fresh.resize(150, 150);
        fresh.zap(first(rows));
        user.open(fresh);
        return scrollBars(fresh);
    };
    // The columns need 240 pixels and the grid has 150, so the sideways bar is there from the
    // start, and ten rows bring up the other one too.
    Grid narrow(grdRacers, office()); // four columns of 60, and room for a few rows
    narrow.resize(150, 150);
    narrow.zap(first(10));
    user.open(narrow);
    ASSERT_TRUE(narrow.verticalScrollBar()->isVisible() && narrow.horizontalScrollBar()->isVisible());

    // Attached after the grid was opened, so the first painting does not count.
    const Paintings across(*narrow.horizontalScrollBar());
    const auto showRows = [&](std::initializer_list<int> counts) {
        for (const int rows : counts) {
            SCOPED_TRACE(rows);
            narrow.zap(first(rows));
            // Handling a posted event may post another, so one pass is not enough to settle the
            // layout.
            for (int round = 0; round < 3; ++round) // layouts, and the paintings that they ask for
                QCoreApplication::sendPostedEvents();
            EXPECT_EQ(scrollBars(narrow), laidOutAfresh(rows));
        }
    };
    // With 11 to 30 rows the vertical bar stays, the viewport keeps its width, and the sideways
    // bar has no reason to be painted.
    showRows({11, 12, 30, 29, 11});
    EXPECT_EQ(across.count, 0);
    // One to three rows make the vertical bar leave, which widens the viewport and so changes the
    // sideways bar. This also proves that the counter works.
    showRows({2, 1, 3, 20}); // the vertical one goes, and comes again
    EXPECT_GT(across.count, 0);

    narrow.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    // The last of the 20 rows touches the bottom edge, so the range of the scroll bar is neither
    // too short nor too long.
    EXPECT_EQ(narrow.rowAt(narrow.viewport()->height() - 1), 19);
}

TEST_F(GridTest, WidthsAreKeptAndAMissingOneFallsBackOrHides)
{
    grid->horizontalHeader()->resizeSection(1, 123);
    grid->saveWidths();
    // The key is the name of the list with a two-digit column number from 1, so column 0 is stored
    // under 01.
    EXPECT_EQ(settings().getpar("TESTGRD01"), " 60.00");
    EXPECT_EQ(Grid(grdRacers, office()).columnWidth(1), 123);

    // A stored width of 0 counts as missing and the default of the list applies; when that is 0
    // too, the column is hidden.
    settings().setpar("TESTGRD01", 0);
    ListClass hiding = grdRacers;
    hiding.defaultWidth = 0;
    EXPECT_TRUE(Grid(hiding, office()).isColumnHidden(0));
}

} // namespace
} // namespace quendo
