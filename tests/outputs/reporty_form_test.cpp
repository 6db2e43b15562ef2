/*
 * Works the template editor through its widgets and checks the `reporty` rows, the files found and
 * the messages shown. One test lets the panel open the editor, the other opens it directly and
 * keeps using it between checks. Edits are stored when the user moves on from a field or row, so
 * the tests do that before they look at the result.
 */
#include "outputs/panel_test.h"
#include "outputs/ui/reporty_form.h"
#include "platform/files.h"

namespace quendo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using TemplateManager = PanelTest;

TEST_F(TemplateManager, EditsFollowTheirTemplateWhenItsIdMovesIt)
{
    // Registered before the click on the panel, because that click opens the form and this handler
    // works in it.
    user.willMeet<ReportyForm>([&](ReportyForm &form) {
        User::photograph(form, "reporty");
        auto &list = child<QTableView>(form);
        EXPECT_EQ(rowsOf(list, {0}).join(u' '),
                  "32E 32S 45A 45B 51A 51B 51C 51D 52A 52D 71A 71B 71C 72A 72B 72C 73D 73E");
        EXPECT_TRUE(child<QLineEdit>(form, "pathdefcz").isReadOnly());

        user.clickCell(list, 4);
        user.choose(child<QComboBox>(form, "status"), "4 -grafický GB uživatelský");
        user.fill(child(form, "id"), "99\tNový název");
        user.clickCell(list, 0);
        // Row 4 was 51A; as 99 it sorts behind 73E, and the edits must have gone along to the last
        // row.
        EXPECT_EQ(rowsOf(list).last(), "99|Nový název|START LIST 1ST RUN|4");

        user.fill(child(form, "nazevcz"), "Přihlášky");
        user.press(Qt::Key_Escape);
    });
    user.click(panel, "Parametry sestav");

    EXPECT_EQ(reportTemplate(db(), "32E").title, "Přihlášky");
    EXPECT_FALSE(reportTemplate(db(), "51A").isGraphic());
    EXPECT_TRUE(QFile::exists(path("AUTOZALOHA")));
}

TEST_F(TemplateManager, UserFormMustExistAndIsFoundWhateverItsCase)
{
    givenMode(UserCz);
    QDir().mkdir(path("Moje"));
    for (const char *name : {"Moje/Logo.FRX", "Dvojče.frx", "dvojče.frx"})
        writeFile(path(name), "<report/>");
    ReportyForm form(nullptr, {office(), race});
    user.open(form);
    const auto stored = [&] { return reportTemplate(db(), "32E").form; };
    const auto typed = [&](const QString &name) {
        user.fill(child(form, "pathuprcz"), name);
        user.press(Qt::Key_Tab);
        EXPECT_EQ(child<QLineEdit>(form, "pathuprcz").text(), stored());
        return stored();
    };
    const auto picked = [&](const QString &name) {
        user.willPickFile(path(name));
        user.click(child<Button>(form, "pathuprczVybrat"));
        return stored();
    };

    EXPECT_EQ(typed("moje/logo"), "moje/logo.frx");
    EXPECT_EQ(typed("Moje/Logo.FRX"), "Moje/Logo.FRX");
    EXPECT_EQ(typed(""), "");
    EXPECT_EQ(picked("Moje/Logo.FRX"), path("Moje/Logo.FRX").toLower());
    EXPECT_EQ(locateForm(office().folder(), stored()), path("Moje/Logo.FRX"));
    // In lower case both names are the same, so each pick has to lead back to its own file and not
    // to its twin.
    for (const char *twin : {"Dvojče.frx", "dvojče.frx"})
        EXPECT_EQ(locateForm(office().folder(), picked(twin)), path(twin));
    EXPECT_THAT(user.takeMessages(), IsEmpty());

    // A name without a file is refused and the field emptied, so the button then has no form to
    // open.
    EXPECT_EQ(typed("jiná"), "");
    user.click(child<Button>(form, "pathuprczZmenit"));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Soubor se sestavou neexistuje", "Soubor nenalezen"));
}

} // namespace
} // namespace quendo
