#include "platform/document.h"

#include "platform/failure.h"
#include "platform/rtf_outline.h"

#include <algorithm>

namespace quendo {
namespace {

using Section = DocumentFilling::Section;

/// What is wrong with a template, as the end of a sentence about it.
struct Flaw
{
    QString text;
};

/// Replacements of spans of a document, made all at once so that the positions stay valid.
class Edits
{
public:
    void replace(rtf::Span span, QByteArray bytes = {}) { m_edits.push_back({span, std::move(bytes)}); }
    void insert(qsizetype position, QByteArray bytes) { replace({position, position}, std::move(bytes)); }

    void remove(const std::vector<rtf::Span> &spans)
    {
        for (const rtf::Span &span : spans)
            replace(span);
    }

    /// The part `within` of the document, with the edits that lie in that part.
    QByteArray applied(const QByteArray &document, rtf::Span within)
    {
        std::ranges::stable_sort(m_edits, {},
                                 [](const Edit &edit) { return std::pair(edit.span.begin, edit.span.end); });
        QByteArray result;
        qsizetype copied = within.begin;
        for (const auto &[span, bytes] : m_edits) {
            if (span.begin < copied || span.end > within.end)
                continue;
            result += document.sliced(copied, span.begin - copied) + bytes;
            copied = span.end;
        }
        return result + document.sliced(copied, within.end - copied);
    }

private:
    struct Edit
    {
        rtf::Span span;
        QByteArray bytes;
    };

    std::vector<Edit> m_edits;
};

/// To be put inside a group. Whatever the template's code page, every letter keeps its meaning.
QByteArray escaped(const QString &text)
{
    QByteArray bytes = "\\uc1 ";
    for (const QChar character : text) {
        if (character > u'~')
            bytes += "\\u" + QByteArray::number(qint16(character.unicode())) + "\\'3f";
        else if (QStringView(u"\\{}").contains(character))
            bytes.append('\\').append(character.toLatin1());
        else
            bytes += character < u' ' ? ' ' : character.toLatin1();
    }
    return bytes;
}

QByteArray controlWords(const rtf::Format &format, bool withWeight)
{
    // Word keeps a second font for the letters with accents.
    return QString(R"(\%1\hich\af%2\loch\f%2\fs%3%4)")
        .arg(format.alignment, QString::number(format.font), QString::number(format.halfPoints),
             !withWeight     ? ""
             : format.isBold ? "\\b"
                             : "\\b0")
        .toLatin1();
}

rtf::Outline outlineFor(const QByteArray &document, const DocumentFilling &filling)
{
    QByteArrayList names;
    for (const auto &bookmark : filling.bookmarks)
        names.append(bookmark.name);
    for (const Section &section : filling.sections)
        names.append(section.formatBookmark);

    auto outline = rtf::outlineOf(document, names);
    if (!outline)
        throw Flaw{"není ve formátu RTF, nebo je poškozena. V textovém editoru ji ukládejte jako RTF"};
    for (const QByteArray &name : std::as_const(names)) {
        if (!outline->bookmarks.contains(name.toLower()))
            throw Flaw{QString("nemá záložku „%1“").arg(name)};
    }
    return std::move(*outline);
}

/// The last row of the section in this table, every row up to which has the cells to be filled.
int lastRowOf(const Section &section, const std::vector<rtf::TableRow> &table)
{
    if (table.empty())
        throw Flaw{"nemá tabulku"};
    const auto hasCells = [&](int row) {
        return row <= std::ssize(table) && std::ssize(table[row - 1].cells) >= section.lastColumn;
    };
    int row = section.firstRow;
    while (hasCells(row) && (section.lastRow == 0 || row <= section.lastRow))
        ++row;
    if (row <= std::max(section.firstRow, section.lastRow))
        throw Flaw{
            QString("nemá v první tabulce řádek %1 s alespoň %2 buňkami").arg(row).arg(section.lastColumn)};
    return row - 1;
}

/// A copy of the row that can stand right behind it. A bookmark's name must stay unique, so they are left
/// out.
QByteArray repetitionOf(const rtf::TableRow &row, const QByteArray &document, const rtf::Outline &outline)
{
    Edits edits;
    edits.remove(outline.bookmarkMarks);
    return QByteArray(qAbs(row.groupsOpened), row.groupsOpened > 0 ? '}' : '{') + '\n'
           + edits.applied(document, row.span) + '\n';
}

/// Adds the rows that the texts need, and sets the sections to the rows that they then have.
QByteArray withRoom(const QByteArray &document, DocumentFilling &filling)
{
    const rtf::Outline outline = outlineFor(document, filling);
    Edits edits;
    for (int addedAbove = 0; auto &section : filling.sections) {
        const int lastRow = lastRowOf(section, outline.firstTable);
        const int cells = section.firstColumn - 1 + int(section.texts.size());
        const int rows = (cells + section.lastColumn - 1) / section.lastColumn;
        const int missing = std::max(0, rows - (lastRow - section.firstRow + 1));
        const rtf::TableRow &last = outline.firstTable[lastRow - 1];
        edits.insert(last.span.end, repetitionOf(last, document, outline).repeated(missing));
        section.firstRow += addedAbove;
        addedAbove += missing;
        section.lastRow = lastRow + addedAbove;
    }
    return edits.applied(document, {0, document.size()});
}

void fillSection(Edits &edits, const Section &section, const rtf::Outline &outline)
{
    lastRowOf(section, outline.firstTable); // the copies of a malformed row may have come out as no rows
    const QByteArray format =
        controlWords(outline.bookmarks.at(section.formatBookmark.toLower()).format, section.takesBold);
    for (int index = section.firstColumn - 1; const QString &text : section.texts) {
        const rtf::TableRow &row = outline.firstTable.at(section.firstRow - 1 + index / section.lastColumn);
        const rtf::Cell &cell = row.cells.at(index++ % section.lastColumn);
        edits.remove(cell.text);
        // The end mark goes into the group: a paragraph has the alignment that holds where it ends.
        edits.replace(cell.endMark, '{' + format + escaped(text) + "\\cell}");
    }
}

QByteArray filled(const QByteArray &rtfTemplate, DocumentFilling filling)
{
    const QByteArray document = withRoom(rtfTemplate, filling);
    const rtf::Outline outline = outlineFor(document, filling);
    Edits edits;
    for (const auto &[name, text] : filling.bookmarks) {
        if (!text)
            continue;
        const rtf::Bookmark &bookmark = outline.bookmarks.at(name.toLower());
        edits.insert(bookmark.position, '{' + escaped(*text) + '}');
        edits.remove(bookmark.text);
    }
    for (const Section &section : filling.sections)
        fillSection(edits, section, outline);
    return edits.applied(document, {0, document.size()});
}

} // namespace

QByteArray filledDocument(const QByteArray &rtfTemplate, const DocumentFilling &filling,
                          const QString &templateName)
{
    try {
        return filled(rtfTemplate, filling);
    } catch (const Flaw &flaw) {
        throw Failure(QString("Šablona %1 %2.").arg(templateName, flaw.text));
    }
}

} // namespace quendo
