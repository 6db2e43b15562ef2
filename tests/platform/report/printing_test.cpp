/*
 * Prints a report of three pages on the default printer, into a file and through the preview
 * window. A PrintQueue collects the jobs, whose pages are then compared with the expected text.
 * Windows and dialogs are handled by callbacks that must be registered before the step that opens
 * them.
 */
#include "platform/report/ui/preview.h"
#include "platform/report/ui/printing.h"
#include "report_test.h"
#include "support/user.h"

#include <QPrintDialog>
#include <QSpinBox>

namespace quendo {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Printing : public ReportTest
{
protected:
    // Two details of 200 mm do not fit into the 277 mm of a page, so each of the three racers gets
    // a page of its own.
    Report threePages()
    {
        givenRacers("ABC");
        return reportOf(
            R"(<section table="racers"><detail height="200"><text>Oddíl {club}</text></detail></section>)");
    }

    User user;
};

TEST_F(Printing, GoesToTheDefaultPrinterWithoutADialog)
{
    const PrintQueue queue;
    printOnDefaultPrinter(threePages(), "Výsledky");
    ASSERT_EQ(queue.jobs().size(), 1);
    EXPECT_THAT(pagesOf(queue.jobs().first()),
                ElementsAre(ElementsAre("Oddíl A"), ElementsAre("Oddíl B"), ElementsAre("Oddíl C")));
}

TEST_F(Printing, FailsWithoutAPrinterOrAPlaceForTheFile)
{
    // No PrintQueue is created here, unlike in the other tests, so the first call must throw. The
    // second names a folder that does not exist, which must be reported and not created.
    const Report report = threePages();
    EXPECT_THROW(printOnDefaultPrinter(report, "Výsledky"), Failure);
    EXPECT_THROW(printToPdf(report, "Výsledky", folder.filePath("missing/out.pdf")), Failure);
}

TEST_F(Printing, ThePreviewTurnsPagesAndPrintsThoseChosenInTheDialog)
{
    const PrintQueue queue;
    user.willMeet<Preview>([&](Preview &preview) {
        EXPECT_THAT(labelsOf(preview), Contains("Strana 1 / 3"));
        user.press(Qt::Key_End);
        EXPECT_THAT(labelsOf(preview), Contains("Strana 3 / 3"));
        // From page 3 this goes back to page 2, and showing the whole page must not change which
        // page is open.
        user.click(preview, "Předchozí");
        user.choose(child<QComboBox>(preview), "Celá strana");
        EXPECT_THAT(labelsOf(preview), Contains("Strana 2 / 3"));

        // The first dialog is rejected and must leave no job behind, which is why exactly one is
        // expected at the end. The button's Czech text comes from Qt's own dialog, so Qt's
        // translation has to be loaded as well.
        user.willMeet<QPrintDialog>([](QPrintDialog &dialog) {
            EXPECT_EQ(child<QAbstractButton>(dialog, "duplexLong").text(), "Vazba na delší straně");
            dialog.reject();
        });
        user.click(preview, "Tisk...");
        user.willMeet<QPrintDialog>([](QPrintDialog &dialog) {
            child<QAbstractButton>(dialog, "printRange").setChecked(true);
            child<QSpinBox>(dialog, "to").setValue(3);
            // The last page is already 3 when the first becomes 2, so this step does not turn the
            // range back to front.
            child<QSpinBox>(dialog, "from").setValue(2);
            dialog.accept();
        });
        user.click(preview, "Tisk...");
    });
    Preview::show(nullptr, threePages(), "Výsledky", folder);
    EXPECT_THAT(user.takeMessages(), testing::IsEmpty());

    ASSERT_EQ(queue.jobs().size(), 1);
    EXPECT_THAT(pagesOf(queue.jobs().first()), ElementsAre(ElementsAre("Oddíl B"), ElementsAre("Oddíl C")));
}

} // namespace
} // namespace quendo
