/*
 * Tests user-made and re-saved forms across the editor, the designer and the printer. The first
 * test follows one click through nested windows down to a printed PDF and checks the logo and the
 * names on it. The second saves each standard form through the designer and compares the report's
 * lines before and after. Both work on a sample race with twelve entries, not on the fixture's
 * `race`.
 */
#include "outputs/field_captions.h"
#include "outputs/panel_test.h"
#include "outputs/ui/reporty_form.h"
#include "platform/files.h"
#include "platform/report/form_file.h"
#include "platform/report/ui/band_view.h"
#include "platform/report/ui/designer.h"
#include "sample/sample.h"
#include "support/print_queue.h"

#include <QPrintDialog>

namespace quendo {
namespace {

class UserForm : public PanelTest
{
protected:
    // Initialised after the base class has built the office and opened the panel, so a test that
    // needs this race on the panel must set it.
    const RaceKey finished{addSampleSeries(office(), {{.entries = 12}}), 1};
};

TEST_F(UserForm, ACopyOfAStandardFormGetsALogoAndIsPrintedWithIt)
{
    const PrintQueue queue;
    const QByteArray standard = readFile(path("72a_cz.frx"));
    writeFile(path("moje.frx"), standard);
    // The odd size serves as a mark: `pdfimages` lists 321 by 123, which tells this picture from
    // others in the job.
    QImage logo(321, 123, QImage::Format_RGB32);
    logo.fill(Qt::darkRed);
    logo.save(path("logo.png"));
    panel.setRace(finished);

    // The handlers are registered before the click on the panel that sets them off. That click
    // opens the editor, the editor's button opens the designer, and the designer's buttons ask for
    // the field and the picture file.
    user.willMeet<ReportyForm>([&](ReportyForm &manager) {
        auto &list = child<QTableView>(manager);
        user.clickCell(list, int(rowsOf(list, {0}).indexOf("72A")));
        user.fill(child(manager, "pathuprcz"), "moje\t");
        user.choose(child<QComboBox>(manager, "status"), "5 - grafický CZ uživatelský");
        user.click(child<Button>(manager, "pathuprczZmenit"));
    });
    user.willMeet<Designer>([&](Designer &designer) {
        EXPECT_GT(child<BandView>(designer).pixelOf({}).y(), 0) << "the first band is out of sight";
        user.click(designer, "Údaj…");
        user.click(designer, "Obrázek…");
        User::photograph(designer, "designer");
        user.willAnswer("Ano");
        user.click(designer, "Zpět");
    });
    user.willMeet([](QWidget &picker) { User::photograph(picker, "designer-fields"); });
    user.willPickFile(path("logo.png"));
    user.click(panel, "Parametry sestav");

    // The panel is already open, but it asks for the options through its callback and so sees this
    // change.
    print.PrimyTisk = true;
    user.willMeet<QPrintDialog>([](QPrintDialog &dialog) { dialog.accept(); });
    user.click(panel, "Oficiální výsledky ");

    ASSERT_EQ(queue.jobs().size(), 1);
    const QString job = queue.jobs().first();
    EXPECT_THAT(outputOf("pdfimages", {"-list", job}).toStdString(),
                testing::ContainsRegex("image +321 +123 "));
    for (const Zavodnik &entry : db().rows<Zavodnik>(finished))
        EXPECT_TRUE(pagesOf(job).first().join(u' ').contains(entry.prijmeni, Qt::CaseInsensitive));
    EXPECT_EQ(readFile(path("72a_cz.frx")), standard);
}

TEST_F(UserForm, EveryStandardFormPrintsTheSameAfterTheDesignerSavedItAndTakesEveryOfferedField)
{
    for (const Reporty &row : reportTemplates(db())) {
        const FieldCatalog catalog = fieldCatalog({office(), finished}, row.id);
        for (const QString &name : {row.pathdefcz, row.pathdefgb}) {
            SCOPED_TRACE(name.toStdString());
            // The lines are taken before the designer exists, because saving overwrites this very
            // file. The designer is never shown; clicking its button is enough to save.
            const QStringList before = Report::load(office().folder(), name, catalog.data()).lines();
            Designer designer(nullptr, office().folder(), path(name), catalog);
            buttonOf(designer, "Uložit").click();
            EXPECT_EQ(Report(readForm({name, readFile(path(name))}), catalog.data()).lines(), before);
        }
        // Loaded after the saving above, so the catalog is tried on sections as the designer wrote
        // them.
        const ReportForm form = loadForm(office().folder(), row.pathdefcz);
        for (const Section &section : form.sections)
            EXPECT_NO_THROW(catalog.offers(section)) << row.id.toStdString();
    }
    EXPECT_THAT(user.takeMessages(), testing::IsEmpty());
}

} // namespace
} // namespace quendo
