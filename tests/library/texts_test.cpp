/*
 * Checks the conversions between values and displayed text: times by mask, typed times, padded
 * numbers, names, list lines, and titles of series and races. The first tests call plain functions
 * and need no database. The later ones use the office fixture, because their texts are looked up
 * in its tables.
 */
#include "library/list_lines.h"
#include "library/texts.h"
#include "library/times.h"
#include "support/office_test.h"

namespace quendo {
namespace {

using enum Fraction;
using enum LeadingZero;

TEST(Times, DominFollowsItsMask)
{
    // Masks work in either case, and with Truncated 83.456 ends in .45, with Rounded in .46.
    // Rounding carries over, so 59.996 becomes 1:00.00. Twelve minutes do not fit into a single m
    // and show as "*". A value that rounds to zero loses its minus sign, and an empty mask gives
    // an empty text.
    const struct
    {
        Time time;
        const char *mask;
        Fraction fraction;
        LeadingZero zero;
        const char *text;
    } cases[] = {
        {83.456_sec, "m:ss.ddopt", Truncated, Blanked, "1:23.45"},
        {83.456_sec, "M:SS.DDOPT", Rounded, Blanked, "1:23.46"},
        {5.3_sec, "m:ss.ddopt", Truncated, Blanked, " 5.30"},
        {5.3_sec, "m:ss.ddopt", Truncated, Kept, "05.30"},
        {58.07_sec, "m:ss.dd", Rounded, Blanked, "0:58.07"},
        {125.25_sec, "hh:mm:ss.ddopt", Rounded, Blanked, " 2:05.25"},
        {36005.5_sec, "hh:mm:ss.ddopt", Rounded, Blanked, "10:00:05.50"},
        {61.37_sec, "m:ss.d2", Truncated, Blanked, "1:01.37"},
        {71.309_sec, "sss.d3", Truncated, Kept, "071.309"},
        {725_sec, "m:ss.dd", Rounded, Blanked, "*:05.00"},
        {59.996_sec, "m:ss.dd", Rounded, Blanked, "1:00.00"},
        {-5.3_sec, "hh:mm:ss.ddopt", Rounded, Blanked, "-5.30"},
        {-0.004_sec, "m:ss.dd", Rounded, Kept, "0:00.00"},
        {1_sec, "", Truncated, Kept, ""},
    };
    for (const auto &[time, mask, fraction, zero, text] : cases)
        EXPECT_EQ(Domin(time, mask, fraction, zero), text) << mask;
}

TEST(Times, DosecReadsUpToThreeParts)
{
    // A comma serves as a decimal point. The parts are hours, minutes and seconds, so "1:2:3:4" is
    // 3600 + 120 + 3 and the fourth part is ignored. Digits beyond thousandths are cut, and
    // characters that are no number count for nothing.
    const std::pair<const char *, Time> cases[] = {
        {"71,30", 71.3_sec},   {"1:11.30", 71.3_sec},     {" 1:02:05,5", 3725.5_sec}, {"", 0_sec},
        {"1:2:3:4", 3723_sec}, {"57.579999", 57.579_sec}, {"x:11.3s", 11.3_sec},
    };
    for (const auto &[text, time] : cases)
        EXPECT_EQ(Dosec(text), time) << text;
}

TEST(Texts, NumbersAndNames)
{
    EXPECT_EQ(strn(7, 2), "07");
    // A number too wide for strn turns into asterisks, whereas rightAligned lets it run over its
    // width.
    EXPECT_EQ(strn(123, 2), "**");
    EXPECT_EQ(rightAligned(12345678, 7), "12345678");
    EXPECT_EQ(celejm("Eva ", "Malá  "), "Malá Eva");
    EXPECT_EQ(celejm("Eva", ""), "Eva");
}

TEST(ListLines, TextsFindTheirColumns)
{
    // Columns count from 1. Trailing blanks are dropped, so "de" can start in column 6. Column 5
    // has already been passed when "f" comes, so it follows directly, and the empty text at 12
    // pads the line to 11 characters.
    EXPECT_EQ(RadekSestavy({{2, "abč  "}, {6, "de"}, {5, "f"}, {12, ""}}), " abč def   ");
    // The text starts one place left of the middle: (80 - 20) / 2 - 1 = 29. For 21 characters the
    // half is cut, which gives 28.
    EXPECT_EQ(CENTER(QString(20, u'x'), 80).indexOf(u'x'), 29);
    EXPECT_EQ(CENTER(QString(21, u'x'), 80).indexOf(u'x'), 28);
    // The leading blank is removed before centring, and the remaining 79 characters leave no room
    // for padding.
    EXPECT_EQ(CENTER(" " + QString(79, u'x'), 80).size(), 79);
}

using DisplayTexts = OfficeTest;

TEST_F(DisplayTexts, AreCutFirstAndCleanedAfterwards)
{
    // Slashes, quotes and the colon disappear from the titles. "Cena: 2027" is shortened first and
    // loses its colon afterwards, so "Cena" remains without the year.
    db().insert(Souborzavodu{.sz = 1,
                             .place = " Pec/Sněžka",
                             .organizer = "SK \"Hory\"",
                             .titleofrace1 = "Cena: 2027",
                             .typzavodu = "FIS"});
    givenRace({.zavod = 3, .disciplina = "OS"});
    db().insert(Zavody{.sz = 1, .zavod = 12, .dateofrace = {2027, 2, 1}, .kategorie = "??"});

    EXPECT_EQ(GetSZSlovy(office(), 1), "PecSněžka - SK Hory - Cena");
    EXPECT_EQ(GetSZSlovyShort(office(), 1), "001 - FIS");
    EXPECT_EQ(GetZavSlovy(office(), {1, 3}), "3 - 16.01.2027 - Muži - Obří");
    EXPECT_EQ(GetZavSlovyShort(office(), {1, 3}), "03 - 16.01.2027 - M - OS");
    // An unknown category and an empty discipline leave their places blank, but the dashes stay.
    EXPECT_EQ(GetZavSlovy(office(), {1, 12}), "12 - 01.02.2027 -  -");
    // A race or series that does not exist gives an empty text and no error.
    EXPECT_EQ(GetZavSlovy(office(), {1, 4}) + GetSZSlovy(office(), 2), "");
    EXPECT_EQ(GetDiscSlovy(db(), "SJ", Language::English, Wording::Short), "DH");
}

TEST_F(DisplayTexts, AccentFreeFormKnowsTheNeighboursLetters)
{
    // Covers letters that Czech does not have: ß becomes a single s, and the question mark is
    // replaced by an asterisk.
    EXPECT_EQ(office().characters().accentFree("Žluťoučký kůň, Ľubôš, Müßig, Łęcząś?"),
              "Zlutoucky kun, Lubos, Musig, Leczas*");
}

TEST_F(DisplayTexts, ResourceAboveAThousandIsEnglish)
{
    db().insert(Resource{1000, "tisíc ", "thousand"});
    EXPECT_EQ(LoadResString(db(), 1000), "tisíc");
    // 2000 is looked up as 1000 and answered in English; 1000 itself is still Czech.
    EXPECT_EQ(LoadResString(db(), 2000), "thousand");
    EXPECT_EQ(LoadResString(db(), 999), "");
}

} // namespace
} // namespace quendo
