/*
 * Works the form designer with mouse, keys and fields, then checks the form in memory, the preview
 * or the saved file. The fixture writes a small report and the title block it includes to a
 * temporary folder before it opens the designer on them. Positions are in millimetres within a
 * band, and the expected rectangles follow from those in the block. Handlers for pickers, previews
 * and questions have to be registered before the click that brings the window up.
 */
#include "platform/files.h"
#include "platform/report/form_file.h"
#include "platform/report/ui/band_view.h"
#include "platform/report/ui/designer.h"
#include "platform/report/ui/preview.h"
#include "support/printers.h"
#include "support/user.h"

#include <QImageReader>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace quendo {
namespace {

using testing::ElementsAre;

// The tests calculate from these figures: items 0 and 1 are the texts, item 2 is the line at the
// foot, 20 mm down.
const QByteArray titleBlock = R"(<block><title height="20">
    <text x="10" y="2" width="40" height="6">[Ceník|Prices] {shop}</text>
    <text x="60" y="2" width="40" height="6">B</text>
    <line y="20"/>
</title></block>)";

const QByteArray priceList = R"(<report language="cz"><include file="title.frb"/>
    <section table="goods"><detail height="5"><text width="50">{name}</text></detail></section>
</report>)";

// The header and the goods both have a `name`, so the header's is offered as `header.name`. The
// format `crowns` turns 12 into 12 Kč.
FieldCatalog catalog()
{
    return {{.header = {{"shop", "name"}, {{QString("Krám"), QString("Novák")}}},
             .tables = {{"goods", {{"name", "price"}, {{QString("sůl"), qint64(12)}}}}},
             .formats = {{"crowns", [](const Value &price) { return displayText(price) + " Kč"; }}}},
            {{"goods", {"Zboží"}},
             {"shop", {"Obchod"}},
             {"name", {"Název"}},
             {"header.name", {"Majitel"}},
             {"price", {"Cena", "crowns"}}}};
}

class FormDesigner : public testing::Test
{
protected:
    FormDesigner()
    {
        writeFile(folder.filePath("title.frb"), titleBlock);
        writeFile(file, priceList);
        // Held in an optional because the designer can be built only once both files have been
        // written.
        designer.emplace(nullptr, folder.path(), file, catalog());
        user.open(*designer);
    }

    // Looks the band up again at each call, so a check after an edit or a step back sees the
    // current form.
    const Band &title() const { return designer->form().sections[0].bands[0]; }
    QRectF rectOf(size_t item) const { return title().items.at(item).rect; }

    /// Between two points of the selected band, in millimetres, with a stop on the way.
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers keys = {})
    {
        auto &view = child<BandView>(*designer);
        const QPoint start = view.pixelOf(from), end = view.pixelOf(to);
        QTest::mousePress(view.viewport(), Qt::LeftButton, keys, start);
        for (const QPoint stop : {(start + end) / 2, end})
            QTest::mouseMove(view.viewport(), stop);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, keys, end);
    }

    void choose(const QString &list, const QString &text)
    {
        user.choose(child<QComboBox>(*designer, list), text);
    }
    // The added line end is the Enter key that makes the field take the text.
    void fill(const QString &field, const QString &text) { user.fill(child(*designer, field), text + u'\n'); }

    void willPickField(const QString &caption)
    {
        user.willMeet([this, caption](QWidget &picker) {
            auto &list = child<QTreeWidget>(picker);
            list.setCurrentItem(list.findItems(caption, Qt::MatchRecursive).value(0));
            user.click(picker, "Vybrat");
        });
    }

    QStringList previewed()
    {
        QStringList lines;
        // The lines are copied while the preview is open, as its report is reached through the
        // window.
        user.willMeet<Preview>([&](Preview &preview) { lines = preview.report().lines(); });
        user.click(*designer, "Náhled");
        return lines;
    }

    QTemporaryDir folder;
    const QString file = folder.filePath("moje.frx");
    User user;
    std::optional<Designer> designer;
};

TEST_F(FormDesigner, TheMouseMovesAndResizesWithinTheBandAndEachDragIsOneStepBack)
{
    const ReportForm before = designer->form();

    // The first drag moves by 5 and 4, from (10, 2) to (15, 6). The second takes the lower right
    // corner at (55, 12): the width becomes 45 - 15 = 30, and the height stops at the foot of the
    // band, 20 - 6 = 14.
    drag({20, 5}, {25, 9});
    EXPECT_EQ(rectOf(0), QRectF(15, 6, 40, 6));
    drag({55, 12}, {45, 60});
    EXPECT_EQ(rectOf(0), QRectF(15, 6, 30, 14));
    drag({120, 1}, {5, 20.4}); // a lasso around both texts
    // Both texts should go 69 to the left, but the group stops as soon as the first reaches 0.
    // Both therefore move by 15, which keeps their distance.
    drag({70, 5}, {1, 5});
    EXPECT_EQ(rectOf(0).topLeft(), QPointF(0, 6));
    EXPECT_EQ(rectOf(1).topLeft(), QPointF(45, 2));

    // Three steps undo four drags, because the lasso selects without changing the form.
    for (int step = 0; step < 3; ++step)
        user.click(*designer, "Vrátit změnu");
    EXPECT_TRUE(designer->form() == before);
    EXPECT_FALSE(designer->isWindowModified());
    user.click(*designer, "Provést znovu");
    EXPECT_EQ(rectOf(0), QRectF(15, 6, 40, 6));
}

TEST_F(FormDesigner, ABandTakesItsFootLineAlongAndNeverCutsAnItemOff)
{
    // Takes hold just below the foot at 20 and pulls it down by 10; the line at the foot goes
    // along to 30.
    drag({150, 21.1}, {150, 31.1});
    EXPECT_EQ(title().height, 30);
    EXPECT_EQ(rectOf(2).top(), 30);

    // The texts end at 2 + 6 = 8, so a height of 3 is raised to 8, and the field shows the height
    // really used.
    fill("bandHeight", "3");
    EXPECT_EQ(title().height, 8);
    EXPECT_EQ(child<QLineEdit>(*designer, "bandHeight").text(), "8.00");
}

TEST_F(FormDesigner, TheKeysAndTheFieldsActOnAllThatIsSelected)
{
    // A drag without movement is a click; with Ctrl it adds to the selection. An arrow key then
    // moves both texts by 0.5, and with Shift it widens them by 0.5.
    drag({20, 5}, {20, 5});
    drag({70, 5}, {70, 5}, Qt::ControlModifier);
    user.press(Qt::Key_Down);
    user.press(Qt::Key_Right, Qt::ShiftModifier);
    choose("font", "Courier New");
    choose("align", "vpravo");
    fill("size", "14,5");
    user.click(*designer, "Tučné");

    EXPECT_EQ(rectOf(0), QRectF(10, 2.5, 40.5, 6));
    EXPECT_EQ(rectOf(1), QRectF(60, 2.5, 40.5, 6));
    for (const size_t item : {0, 1}) {
        EXPECT_TRUE(title().items[item].style == (TextStyle{"Courier New", 14.5, true}));
        EXPECT_EQ(title().items[item].align, ReportItem::Align::Right);
    }

    // Ctrl on a selected text takes it out of the selection, so Delete removes B and leaves the
    // title.
    drag({20, 5}, {20, 5}, Qt::ControlModifier);
    user.press(Qt::Key_Delete);
    EXPECT_THAT(previewed(), ElementsAre("Ceník Krám", "sůl"));
}

TEST_F(FormDesigner, FieldsArePickedByTheirCaptionsAndAWrongOneIsRefused)
{
    choose("band", "2. Zboží – řádek");
    willPickField("Cena");
    user.click(*designer, "Údaj…");
    user.click(*designer, "Text");
    user.type("prodává\n");
    willPickField("Majitel");
    user.click(*designer, "Připojit k textu údaj…");
    EXPECT_EQ(child<QComboBox>(*designer, "item").currentText(), "prodává ‹Majitel›");

    // Cena is the caption of `price`, not the name of a field, so it is refused and the preview
    // still shows the earlier text. Majitel yields Novák from the header, not the name of the
    // goods.
    fill("text", "{cena}");
    EXPECT_TRUE(user.takeMessages().value(0).contains("Neznámé pole „cena“"));
    EXPECT_THAT(previewed(), ElementsAre("Ceník Krám|B", "sůl|12 Kč|prodává Novák"));
}

TEST_F(FormDesigner, SavingWritesOneFileThatNeedsNeitherItsBlockNorItsPicture)
{
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(Qt::red);
    logo.save(folder.filePath("logo.png"));
    user.willPickFile(folder.filePath("title.frb"));
    user.click(*designer, "Obrázek…");
    EXPECT_TRUE(user.takeMessages().value(0).contains("nelze přečíst jako obrázek"));
    user.willPickFile(folder.filePath("logo.png"));
    user.click(*designer, "Obrázek…");
    user.click(*designer, "Čáru");
    user.click(*designer, "Rámeček");
    // The picture comes fourth, 40 mm wide; 40 * 100 / 300 = 13.3 comes out as 13.
    EXPECT_EQ(rectOf(3), QRectF(100, 0, 40, 13));

    user.click(*designer, "Uložit");

    // Reading this one file gives the whole form, so the block and the picture are inside it,
    // while the block's own file stays untouched.
    EXPECT_TRUE(readForm({file, readFile(file)}) == designer->form());
    EXPECT_EQ(readFile(folder.filePath("title.frb")), titleBlock);
    user.click(*designer, "Zpět");
    EXPECT_FALSE(designer->isVisible());
}

TEST_F(FormDesigner, APictureTooLargeToReadWholeComesInScaledDown)
{
    // 3000 x 2400 pixels take 28.8 MB read whole, but only 12.8 MB at the 2000 pixels kept.
    const int usualLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(16);
    QImage poster(3000, 2400, QImage::Format_RGB32);
    poster.fill(Qt::blue);
    poster.save(folder.filePath("plakat.png"));
    user.willPickFile(folder.filePath("plakat.png"));
    user.click(*designer, "Obrázek…");
    // The limit holds for the whole process, so it is put back before the checks, where a failed
    // ASSERT would leave the test early.
    QImageReader::setAllocationLimit(usualLimit);

    EXPECT_THAT(user.takeMessages(), testing::IsEmpty());
    ASSERT_EQ(title().items.size(), 4U);
    EXPECT_EQ(title().items[3].picture.size(), QSize(2000, 1600));
    // A height of 18 fits the band of 20, and the width follows from the proportions: 18 * 2000 /
    // 1600 = 22.5, which becomes 23.
    EXPECT_EQ(rectOf(3).size(), QSizeF(23, 18));
}

TEST_F(FormDesigner, ChangesAreLostOnlyWhenTheUserSaysSo)
{
    choose("item", "B");
    // The text is typed without leaving the field, yet closing must already count it as a change
    // and ask.
    user.fill(child(*designer, "text"), "typed and not left");
    user.willAnswer("Zrušit");
    user.press(Qt::Key_Escape);
    EXPECT_TRUE(designer->isVisible());

    // A folder in place of the file makes saving fail. The designer must then stay open, or the
    // changes would be lost in spite of the answer.
    QFile::remove(file);
    QDir().mkdir(file);
    user.willAnswer("Ano");
    user.click(*designer, "Zpět");
    EXPECT_EQ(user.lastMessage().title, fileFailureTitle);
    EXPECT_TRUE(designer->isVisible());

    // With the folder gone saving would work again, so the missing file shows that answering Ne
    // wrote nothing.
    QDir().rmdir(file);
    user.willAnswer("Ne");
    user.click(*designer, "Zpět");
    EXPECT_FALSE(designer->isVisible());
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
} // namespace quendo
