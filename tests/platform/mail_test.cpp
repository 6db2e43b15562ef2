/*
 * Writes a mail draft with awkward headers and attachments and reads it back to see that each text
 * arrives unchanged and stays in its own field.
 */
#include "platform/files.h"
#include "platform/mail.h"
#include "support/printers.h"
#include "support/readers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace quendo {
namespace {

TEST(Mail, AwkwardTextsArriveWholeAndAddNoHeader)
{
    const QTemporaryDir folder;
    // Runs through the 256 byte values four times, zero bytes and line ends included. The second
    // attachment imitates a closing part boundary.
    QByteArray everyByte;
    for (int code = 0; code < 1024; ++code)
        everyByte += char(code);
    writeFile(folder.filePath("CZE1.xml"), everyByte);
    writeFile(folder.filePath("CZE ž'; x.xml"), "--=_quendo_part--\r\n");
    const QString subject = QString("Žluťoučký kůň ⛷ =?x?= ").repeated(5);

    // Line breaks in addresses and subject must turn into blanks; otherwise the text after them
    // would start a header of its own. The empty address after the last semicolon is dropped.
    writeFile(folder.filePath("draft.eml"),
              mimeMessage({.to = " a@example.org; b@example.org;",
                           .bcc = "Eva\r\nNová <c@example.org>\n",
                           .subject = subject + "\nCc: spy@example.org",
                           .attachments = {folder.filePath("CZE1.xml"), folder.filePath("CZE ž'; x.xml")}}));

    EXPECT_THAT(mailLines(folder.filePath("draft.eml")),
                testing::ElementsAre("X-Unsent: 1", "To: a@example.org, b@example.org",
                                     "Bcc: Eva Nová <c@example.org>",
                                     "Subject: " + subject + " Cc: spy@example.org", "text ''",
                                     "CZE1.xml intact", "CZE ž'; x.xml intact"));
}

} // namespace
} // namespace quendo
