/*
 * Tests the dialog that edits the look of the scoreboard's lists: OK or Enter stores every field,
 * Esc stores none. The tests open it, change fields or answer its colour and font pickers, and
 * then read the settings back, either by key or as the scoreboard reads them through
 * BoardSettings.
 */
#include "support/office_test.h"
#include "timing/ui/paramtab.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>

namespace quendo {
namespace {

using testing::Contains;

class ParamtabTest : public OfficeTest
{
protected:
    void open()
    {
        dialog.emplace(office(), nullptr);
        user.open(*dialog);
    }

    // Finds the button by object name, not by caption.
    void click(const QString &name) { user.click(child<QAbstractButton>(*dialog, name)); }

    std::optional<Paramtab> dialog;
};

TEST_F(ParamtabTest, OkStoresTheDialogsOwnDefaultsForTheScoreboard)
{
    db().removeAll<Ids>();
    settings().setpar("TABPOR203", -1);
    settings().setpar("TABPORFORE", -1);
    // With nothing usable stored, the scoreboard falls back to values of its own, which differ
    // from those the dialog offers. After OK the dialog's values apply, for example 5 rows instead
    // of 3.
    const BoardList before = BoardSettings::forScoreboard(settings()).ranking;
    EXPECT_EQ(std::tie(before.count, before.top, before.height, before.fontsize, before.rowhgt),
              std::tuple(3, 1, 598, 20, 22));
    EXPECT_EQ(before.widths[1], (BoardWidths{0, 0, 60, 0, 0, 0}));

    open();
    user.type("\n");
    const BoardList after = BoardSettings::forScoreboard(settings()).ranking;
    EXPECT_EQ(std::tie(after.count, after.top, after.height, after.fontsize, after.rowhgt),
              std::tuple(5, 170, 250, 18, 32));
    EXPECT_EQ(after.widths[1], (BoardWidths{0, 0, 300, 0, 0, 0}));
    EXPECT_EQ(db().count<Ids>(), 53);
    // Numbers of this kind are stored right-aligned in ten characters, and the -1 has become 0.
    EXPECT_EQ(settings().getpar("TABPORFORE"), "         0");
    EXPECT_EQ(settings().getpar("TABWIDTH"), "600.00");
}

TEST_F(ParamtabTest, FieldsColoursAndFontsAreStoredByOkAlone)
{
    // Esc has to come first: its round expects the untouched values, which the confirmed round
    // replaces.
    for (const bool confirms : {false, true}) {
        open();
        User::photograph(*dialog, "paramtab");
        // The answer is set up before the click that opens the picker.
        user.willMeet<QColorDialog>([](QColorDialog &picker) {
            picker.setCurrentColor(QColor(1, 2, 3));
            picker.accept();
        });
        click("cmdTabQlfFore");
        user.willMeet<QFontDialog>([](QFontDialog &picker) {
            EXPECT_FALSE(picker.currentFont().bold() || picker.currentFont().italic());
            picker.setCurrentFont(QFontDatabase::font("Liberation Serif", "Bold", 36));
            picker.accept();
        });
        click("cmdTabPorFont");
        // On the second visit nothing is picked, and the first choice must stay.
        for (const char *cancelled : {"cmdTabQlfFore", "cmdTabPorFont"}) {
            user.willMeet([](QWidget &) {});
            click(cancelled);
        }
        EXPECT_THAT(labelsOf(*dialog), Contains("Liberation Serif,36,B,238"));
        // The box takes four characters, so 1234 is stored.
        user.fill(child(*dialog, "lnTabPor106"), "12345");
        user.press(confirms ? Qt::Key_Return : Qt::Key_Escape);

        EXPECT_FALSE(dialog->isVisible());
        // Red is the lowest byte: 1 + 2 * 256 + 3 * 65536 = 197121.
        EXPECT_EQ(settings().getpar("TABQLFFORE"), confirms ? "    197121" : "     65535");
        EXPECT_EQ(settings().getpar("TABPORFONTNAME"), confirms ? "Liberation Serif" : "Arial");
        EXPECT_EQ(settings().number("TABPOR106"), confirms ? 1234 : 0);
    }
}

} // namespace
} // namespace quendo
