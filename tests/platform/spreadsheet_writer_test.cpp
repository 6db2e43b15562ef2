/*
 * Writes records into a spreadsheet file and checks it through other programs' eyes, not with this
 * program's own reader. One helper lists rows with texts in quotes, so a number stored as text
 * would show; LibreOffice's export to CSV gives a second opinion. The remaining tests cover the
 * limits of the format: long texts, letters outside the code page and full sheets.
 */
#include "library/units.h"
#include "platform/spreadsheet_writer.h"
#include "support/printers.h"
#include "support/readers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace quendo {
namespace {

using testing::ElementsAre;

class SpreadsheetWriter : public testing::Test
{
protected:
    QTemporaryDir folder;
    const QString file = folder.filePath("sešit.xls");
};

TEST_F(SpreadsheetWriter, OtherProgramsReadEveryValueWithItsType)
{
    // The values are picked for what could go wrong: quotes inside a text, a text that looks like
    // a formula, a zero time that must not turn blank, and a null date that must.
    writeSpreadsheet(file, {{"kod", "jmeno", "body", "cas", "p", "datum"},
                            {{qint64(12345678), QString(R"(O'Neil & "Žluťoučký")"), -12.05_pts, 61.234_sec,
                              true, QDate(2027, 1, 16)},
                             {qint64(0), QString("=007"), 999.99_pts, 0_sec, false, QDate()}}});

    EXPECT_THAT(spreadsheetRows(file),
                ElementsAre("'kod'|'jmeno'|'body'|'cas'|'p'|'datum'",
                            R"(12345678|'O'Neil & "Žluťoučký"'|-12.05|61.234|TRUE|2027-01-16)",
                            "0|'=007'|999.99|0|FALSE|"));
    // CSV doubles the quotes inside a text, and here true becomes 1. The final empty string is
    // what split leaves after the last line break.
    EXPECT_THAT(QString(savedByLibreOffice(file, "csv:Text - txt - csv (StarCalc):44,34,76")).split(u'\n'),
                ElementsAre("kod,jmeno,body,cas,p,datum",
                            R"(12345678,"O'Neil & ""Žluťoučký""",-12.05,61.234,1,16.01.2027)",
                            "0,=007,999.99,0,0,", ""));
}

TEST_F(SpreadsheetWriter, NoRowsLeaveTheFieldNamesAndAnOverlongTextIsCut)
{
    writeSpreadsheet(file, {{"line"}, {}});
    EXPECT_THAT(spreadsheetRows(file), ElementsAre("'line'"));

    writeSpreadsheet(file, {{"line"}, {{QString(70000, u'ř')}}});
    // The cell keeps the first 255 of the 70000 letters, and the write does not fail.
    EXPECT_THAT(spreadsheetRows(file), ElementsAre("'line'", u'\'' + QString(255, u'ř') + u'\''));
}

TEST_F(SpreadsheetWriter, ALetterThatTheCodePageLacksBecomesItsBareLetter)
{
    writeSpreadsheet(file, {{"jmeno"}, {{QString("Øyvind Ålesund-Æsir, Muñoz Ščerbová 日")}}});
    // One letter may become two, as Æ gives AE. Š and č exist in the code page and stay, while a
    // sign without a bare letter becomes a question mark.
    EXPECT_THAT(spreadsheetRows(file), ElementsAre("'jmeno'", "'Oyvind Alesund-AEsir, Munoz Ščerbová ?'"));
}

TEST_F(SpreadsheetWriter, RowsBeyondAFullSheetGoOnInTheNext)
{
    Records records{{"radek"}, {}};
    for (qint64 line = 1; line <= 16385; ++line)
        records.rows.push_back({line});
    writeSpreadsheet(file, records);

    const QStringList rows = spreadsheetRows(file);
    ASSERT_EQ(rows.size(), 16387);
    EXPECT_THAT(rows.last(4), ElementsAre("16383", "'radek'", "16384", "16385"));
}

} // namespace
} // namespace quendo
