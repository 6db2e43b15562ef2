/*
 * Checks what the dialogs for a time and for a gate return for given keystrokes. Each call blocks
 * until its dialog closes, so the typing is queued beforehand with `willMeet`. An empty optional
 * means that the user backed out, which differs from a time of zero.
 */
#include "support/office_test.h"
#include "timing/ui/zadej_cas.h"

#include <QLineEdit>

namespace quendo {
namespace {

using testing::ElementsAre;

class ZadejCasTest : public OfficeTest
{
protected:
    std::optional<Time> finishAfterTyping(TimeFormat format, const QString &keys)
    {
        // Capturing by reference is enough, as the dialog opens and closes within the call below.
        user.willMeet([&](QWidget &) { user.type(keys); });
        return ZadejCas::ask(nullptr, TimeKind::Finish, format, 7);
    }
};

TEST_F(ZadejCasTest, ATimeIsTypedInPartsOrAsItsTotal)
{
    const struct
    {
        TimeFormat format;
        const char *keys;
        // Comma and point both serve as the decimal sign, and a third decimal is dropped. Minutes
        // above 59 count in full: 10 h, 75 min and 1 s make 36000 + 4500 + 1 = 40501 s.
        std::optional<Time> time;
    } cases[] = {
        {TimeFormat::Seconds, "71,30\n", 71.3_sec},
        {TimeFormat::Seconds, "171.305\n", 171.3_sec},
        {TimeFormat::Seconds, "\n", 0_sec},
        {TimeFormat::Minutes, "1\t11,3\n", 71.3_sec},
        {TimeFormat::Minutes, "12\t113\n", 71_sec}, // one digit of minutes, two of seconds
        {TimeFormat::Hours, "10\t75\t1\n", 40501_sec},
        {TimeFormat::Hours, "10\t\t\t36071,3\n", 36071.3_sec},
        {TimeFormat::Seconds, "5\t99\t\t\t\t\n", 5_sec},      // round again through the seconds
        {TimeFormat::Seconds, "71,30\t\t\t\n", std::nullopt}, // "Zpět"
        {TimeFormat::Seconds, "71,30", std::nullopt},         // the close box
    };
    for (const auto &[format, keys, time] : cases)
        EXPECT_EQ(finishAfterTyping(format, keys), time) << keys;
}

// 36119.996 s is 10:01:59.996. It is rounded before it is split, so the boxes show 2 minutes and
// not 1, and Enter returns the rounded 36120 s.
TEST_F(ZadejCasTest, TheTimeOfDayFillsAllBoxesWhateverTheFormat)
{
    user.willMeet([&](QWidget &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Zadejte mezičas startovního čísla  12");
        EXPECT_THAT(labelsOf(dialog), ElementsAre("Hod:", "Min:", "Sek:", "Čas v sekundách:"));
        EXPECT_EQ(child<QLineEdit>(dialog, "minutes").text(), "2");
        EXPECT_EQ(child<QLineEdit>(dialog, "total").text(), "36120,00");
        User::photograph(dialog, "zadej-cas");
        user.type("\n");
    });
    EXPECT_EQ(ZadejCas::ask(nullptr, TimeKind::Intermediate, TimeFormat::Seconds, 12, 36119.996_sec),
              36120_sec);
}

TEST_F(ZadejCasTest, AGateComesWithItsJudgeAndRule)
{
    user.willMeet([&](QWidget &dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Zadejte branku, ve které byl závodník   7 diskvalifikován ");
        // The second Tab passes over the judge, whose suggested name stays, while the typed rule
        // replaces "661".
        user.type("14\t\t629.3");
        User::photograph(dialog, "zadej-branku");
        user.type("\n");
    });
    EXPECT_EQ(toRecord(ZadejCas::askGate(nullptr, 7, "Malý", "661").value()),
              toRecord(GateReport{14, "Malý", "629.3"}));

    user.willMeet([&](QWidget &) { user.press(Qt::Key_Escape); });
    EXPECT_FALSE(ZadejCas::askGate(nullptr, 7, {}, {}));
}

} // namespace
} // namespace quendo
