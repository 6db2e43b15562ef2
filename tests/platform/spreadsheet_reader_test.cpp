/*
 * Reads spreadsheets from several sources: one saved by LibreOffice, one from this program's
 * writer, a hand-made stream and an example file that is cut off or damaged. Each lands under the
 * same file name and is read into lines of text, so a whole result compares at once. Bad content
 * has two accepted outcomes, a Failure that names the file or, for a cut-off file, the complete
 * rows.
 */
#include "platform/compound_file.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/spreadsheet_reader.h"
#include "platform/spreadsheet_writer.h"
#include "support/printers.h"
#include "support/programs.h"
#include "support/readers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <random>

namespace quendo {
namespace {

using testing::ElementsAre;

class SpreadsheetReader : public testing::Test
{
protected:
    // Gives each row as its number in the sheet, a colon and the cells joined by bars. Rows that
    // the reader leaves out show as gaps in the numbers.
    QStringList read(int columns = 3) const
    {
        QStringList lines;
        for (const SheetRow &row : readSpreadsheet(file, columns))
            lines.append(QString::number(row.number) + u':' + row.cells.join(u'|'));
        return lines;
    }

    /// Nothing if the content is refused.
    std::optional<QStringList> tryReading(const QByteArray &content) const
    {
        QFile plain(file); // `writeFile` would wait for the disk each time
        EXPECT_TRUE(plain.open(QIODevice::WriteOnly) && plain.write(content) == content.size());
        plain.close();
        // Just a Failure counts as a refusal, and it must name the file. Any other exception
        // escapes and fails the test.
        try {
            return read();
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.text().contains("sešit.xls")) << failure.what();
            return std::nullopt;
        }
    }

    QTemporaryDir folder;
    const QString file = folder.filePath("sešit.xls");
    const QByteArray example = readFile(sourcePath("examples/startovni_listina.xls"));
};

TEST_F(SpreadsheetReader, ReadsWhatLibreOfficeSaved)
{
    // Row 1 has a formula read by its result, 155001, an empty cell, and an error read as "#". The
    // text in the fourth column lies beyond the three asked for, so row 2, which has nothing else,
    // is missing from the result. In row 4 the spaces around and between the letters shrink to "a
    // b".
    QString csv = "=155000+1,,=1/0,beyond\n,,,beyond\n10500003,1.5,-2\nžluťoučký,  a  b ,\n";
    QStringList expected{"1:155001||#", "3:10500003|1.5|-2", "4:žluťoučký|a b|"};
    for (int row = 5; row <= 2000; ++row) { // so many texts that they break across records
        csv += QString("%1,Plain name %1,Příjmení %1\n").arg(row);
        expected.append(QString("%1:%1|Plain name %1|Příjmení %1").arg(row));
    }
    writeFile(folder.filePath("rows.csv"), csv.toUtf8());
    writeFile(file, savedByLibreOffice(folder.filePath("rows.csv"), "xls"));
    EXPECT_EQ(read(), expected);
}

TEST_F(SpreadsheetReader, ReadsExcel5InItsCodePage)
{
    writeSpreadsheet(file, {{"kód", "jméno"}, {{155001, QString("Šťastná")}}});
    EXPECT_THAT(read(), ElementsAre("1:kód|jméno|", "2:155001|Šťastná|"));
}

TEST_F(SpreadsheetReader, ReadsTheTextThatExcelStoresAfterAFormula)
{
    // The records before the sheet take 8, 8 and 4 bytes, which is where the 20 comes from. A
    // change in their length must change that offset too.
    const auto stream = QByteArray::fromHex("0908 0400 0006 0500" // the globals,
                                            "8500 0400 14000000"  // with a sheet at byte 20
                                            "0A00 0000"
                                            "0908 0400 0006 1000"
                                            "0600 0E00 0000 0100 0000 000000000000FFFF" // a formula in B1
                                            "0702 0700 0200 01 0C01 5A00"
                                            "0A00 0000");
    EXPECT_EQ(tryReading(compoundFile("Workbook", stream)), QStringList{"1:|ČZ|"});
}

TEST_F(SpreadsheetReader, ACutOffFileIsReadWholeOrRefused)
{
    const auto whole = tryReading(example);
    ASSERT_EQ(whole.value().size(), 7);
    const QByteArray stream = compoundStream(example, "Workbook").value();
    // A refusal is replaced by the whole result and so passes; what fails is a partial or altered
    // list of rows. The second check cuts the stream inside an intact container, so that the loss
    // reaches the records themselves. One byte is added so that the stream is not empty.
    for (int size = 0; size < example.size(); size += 97) {
        EXPECT_EQ(tryReading(example.left(size)).value_or(*whole), whole) << size;
        EXPECT_EQ(tryReading(compoundFile("Workbook", stream.left(size + 1))).value_or(*whole), whole)
            << size;
    }
    EXPECT_FALSE(tryReading("PK\3\4 a workbook of the newer kind"));
    // The stream holds a proper workbook, so its name alone must be enough to refuse it.
    EXPECT_FALSE(tryReading(compoundFile("WordDocument", stream)));
}

TEST_F(SpreadsheetReader, SurvivesDamageAnywhere)
{
    // A fixed seed damages the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        QByteArray damaged = example;
        for (int bytes = 0; bytes < 4; ++bytes)
            damaged[qsizetype(random() % damaged.size())] = char(random());
        // The result does not matter, since a changed byte may still leave a readable file. The
        // test fails on a crash, an exception other than Failure, or a message without the file
        // name.
        tryReading(damaged);
    }
}

} // namespace
} // namespace quendo
