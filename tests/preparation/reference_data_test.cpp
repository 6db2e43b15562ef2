/*
 * Works the windows for categories and cup points by keyboard and mouse, each over the test's own
 * database. Results are read from the grid where order and refusals matter, and from the tables
 * and the event log where storing and deleting do.
 */
#include "preparation/ui/body.h"
#include "preparation/ui/kategorie_form.h"
#include "support/office_test.h"

namespace quendo {
namespace {

using testing::ElementsAre;

using ReferenceDataTest = OfficeTest;

TEST_F(ReferenceDataTest, CategoryIsFilledInFromTheKeyboard)
{
    KategorieForm form(office(), nullptr);
    user.open(form);
    user.click(form, "Smazat kategorii"); // there is none
    user.click(form, "Přidat kategorii");
    // A Tab moves to the next field and a space ticks a check box, which gives the two true values
    // below. The last field is not left before Escape, yet JI must be stored.
    user.type("MI\t \tMuži\tM\tMen\tMN\t1950\t2006\t \tJI");
    User::photograph(form, "kategorie");
    user.press(Qt::Key_Escape);

    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(toRecord(db().find<Kategorie>(QString("MI")).value()),
              toRecord(Kategorie{1, "MI", true, "Muži", "M", "Men", "MN", 1950, 2006, true, "JI"}));
}

TEST_F(ReferenceDataTest, CategoryCodesStayUniqueAndDeletingTouchesNothingElse)
{
    givenRace();
    db().insert(Kategorie{.poradi = 5, .kat = "AA"});
    KategorieForm form(office(), nullptr);
    user.open(form);
    auto &list = child<Grid>(form);

    user.click(form, "Přidat kategorii");
    user.type("MI\t");
    user.click(form, "Přidat kategorii");
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("Kategorie MI již existuje.",
                            "Jedna kategorie bez označení již existuje. Nejprve ji vyplňte nebo smažte."));
    // The second MI was refused, so the new row stays blank with number 6, one past the highest,
    // and that blank row is what blocks the next one.
    EXPECT_THAT(rowsOf(list, {0, 1}), ElementsAre("1|MI", "5|AA", "6|"));

    user.clickCell(list, 0);
    user.willAnswer("Ano");
    user.click(form, "Smazat kategorii");
    EXPECT_EQ(user.lastMessage().text, "Bude smazána kategorie MI. Pokračovat ?");
    EXPECT_EQ(child<QLineEdit>(form, "kat").text(), "AA");
    // The race goes on naming the deleted category.
    EXPECT_EQ(db().find<Zavody>(race)->kategorie, "MI");
    EXPECT_THAT(loggedEvents(), ElementsAre("KATREM|Kategorie úspěšně smazána"));
}

TEST_F(ReferenceDataTest, CupPointsFollowTheirPlaceAsTheyAreTyped)
{
    db().execute("DELETE FROM pohar WHERE misto > 3");
    Body form(office(), nullptr);
    user.open(form);
    auto &list = child<Grid>(form);

    user.click(form, "Přidat body");
    user.type("5\n45");
    // Down on the last row opens a new one, and place 4 then sorts in before 5.
    user.press(Qt::Key_Down); // from the last row
    user.type("4\n50\n");
    EXPECT_THAT(rowsOf(list), ElementsAre("1|100", "2|80", "3|60", "4|50", "5|45"));
    User::photograph(form, "body");

    user.clickCell(list, 2);
    user.click(form, "Smazat body");
    EXPECT_EQ(list.currentValue(u"misto"), Value(5)); // stored right after place 3
    // The five places add up to 335, less the 60 points of place 3.
    EXPECT_EQ(db().scalar<int>("SELECT sum(body) FROM pohar"), 275);
    EXPECT_THAT(loggedEvents("ID"), ElementsAre("POHARREM"));
}

} // namespace
} // namespace quendo
