/*
 * Fills an RTF template with texts and table rows, and checks both the readable result and the
 * failures for unfit templates. `complaintAbout` turns a `Failure` into its text and lets other
 * exceptions through, which is what the damage test relies on. The cases are variations of one
 * template and one filling.
 */
#include "platform/document.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "support/printers.h"
#include "support/readers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace quendo {
namespace {

/// In Word's manner: a row ends inside a group, and a bookmark's text is split among several. The table
/// in the page header and the one further down are not the first table of the text.
const QByteArray wordTemplate = R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0 Arial;}{\f1 Courier New;}}
{\header\trowd\cellx900\pard\intbl head\cell\row\pard\par}{\*\blob\bin3 }}{}
\pard Name: {\*\bkmkstart NAME}{\b ol\'e8}{\i\u269\'3f \{d}{\*\bkmkend NAME}!\par
\trowd\cellx2000\cellx4000\pard\intbl{label\cell}\pard\intbl\qr{\f1\fs30\b{\*\bkmkstart Look}x{\*\bkmkend Look}\cell}
\pard\intbl{\trowd\cellx2000\cellx4000\row}\trowd\cellx4000\pard\intbl{end\cell}\pard\intbl{\trowd\cellx4000\row}
\pard between\par\trowd\cellx2000\cellx4000\pard\intbl a\cell b\cell\row\pard\par})";

// The template spells the bookmark NAME, so finding it must not depend on case. The texts contain
// braces and a backslash, which are markup in RTF and have to arrive as plain characters, and a
// sign that code page 1250 lacks.
const DocumentFilling filling{{{"Name", R"(O'Neil {\b Žluť} ⛷)"}},
                              {{.firstColumn = 2,
                                .lastColumn = 2,
                                .formatBookmark = "Look",
                                .takesBold = true,
                                .texts = {"1", "2", "3", "}"}}}};

QString complaintAbout(const QByteArray &document, const DocumentFilling &wanted = filling)
{
    try {
        filledDocument(document, wanted, "t.doc");
        return {};
    } catch (const Failure &failure) {
        return failure.text();
    }
}

// Four texts start in column 2 of the first row and run on from column 1 in added rows: 1, then 2
// and 3, then the brace, with the old second row pushed down. The header's binary part is three
// raw braces, which must be skipped by their length and not counted as groups.
TEST(Document, BookmarksAndCellsAreFilledAndRowsAddedInTheBookmarksFormat)
{
    const QTemporaryDir folder;
    const QByteArray filled = filledDocument(wordTemplate, filling, "t.doc");
    writeFile(folder.filePath("t.doc"), filled);

    EXPECT_THAT(
        documentLines(folder.filePath("t.doc")).first(7),
        testing::ElementsAre(R"(Name: O'Neil {\b Žluť} ⛷!)", "label|1", "2|3", "}", "end", "between", "a|b"));
    // Each of the four texts carries the alignment, font, size and bold of the bookmark Look,
    // while the bookmark itself must not be repeated in the added rows.
    EXPECT_EQ(filled.count(R"(\qr\hich\af1\loch\f1\fs30\b\)"), 4);
    EXPECT_EQ(filled.count("bkmkstart Look"), 1);
}

TEST(Document, ATemplateThatWillNotDoIsToldByItsFlaw)
{
    // Changes a copy and leaves the shared template alone. `replace` acts on each occurrence, so
    // renaming Look changes both its start and its end, whereas the case for NAME renames the end
    // alone.
    const auto with = [](const char *before, const char *after) {
        return QByteArray(wordTemplate).replace(before, after);
    };
    const std::pair<QByteArray, const char *> cases[] = {
        {"\xD0\xCF\x11\xE0", "Šablona t.doc není ve formátu RTF"},
        {wordTemplate.chopped(1), "Šablona t.doc není ve formátu RTF"},
        {with("bkmkend NAME", "bkmkend Other"), "Šablona t.doc nemá záložku „Name“."},
        {with("Look", "Other"), "Šablona t.doc nemá záložku „Look“."},
        {with("\\row", ""), "Šablona t.doc nemá tabulku."},
        {with("label\\cell", "label"), "Šablona t.doc nemá v první tabulce řádek 1 s alespoň 2 buňkami."}};
    for (const auto &[document, complaint] : cases)
        EXPECT_THAT(complaintAbout(document).toStdString(), testing::StartsWith(complaint));
}

TEST(Document, NoDamageToATemplateGivesAnythingButADocumentOrAFailure)
{
    // Each byte in turn gives way to nothing, a brace, a control word or a binary length. One
    // length exceeds 32 bits and the other may reach past the end of the document. A `Failure`
    // counts as a good answer here; another exception does not.
    for (qsizetype at = 0; at < wordTemplate.size(); ++at) {
        for (const char *damage :
             {"", "{", "}", "}{", "\\", "\\row ", "\\par ", "\\bin99999999999", "\\bin40 "})
            EXPECT_NO_THROW(complaintAbout(QByteArray(wordTemplate).replace(at, 1, damage))) << at << damage;
    }
}

} // namespace
} // namespace quendo
