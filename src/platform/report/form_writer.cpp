/*
 * Writes a form as one XML document in the words that the reader knows, going from the form
 * through sections and bands to the items. Most attributes that equal the reader's default are
 * left out, and pictures are embedded as Base64 of a PNG.
 */
#include "platform/report/expressions.h"
#include "platform/report/form_file.h"
#include "platform/report/form_words.h"

#include <QBuffer>
#include <QXmlStreamWriter>

namespace quendo {
namespace {

// Thirteen digits hide the noise of binary sums: 0.1 + 0.2 is written as 0.3.
void writeNumber(QXmlStreamWriter &xml, const char *name, double number)
{
    xml.writeAttribute(name, QString::number(number, 'g', 13));
}

void writeIfGiven(QXmlStreamWriter &xml, const char *name, const QString &text)
{
    if (!text.isEmpty())
        xml.writeAttribute(name, text);
}

void writeFlag(QXmlStreamWriter &xml, const char *name, bool isSet)
{
    writeIfGiven(xml, name, isSet ? "yes" : "");
}

// Compares with a default style, because no style is written on the report or on a band, and the
// reader then falls back to that same default for an item.
void writeStyle(QXmlStreamWriter &xml, const TextStyle &style)
{
    const TextStyle usual;
    if (style.font != usual.font)
        xml.writeAttribute("font", style.font);
    if (style.size != usual.size)
        writeNumber(xml, "size", style.size);
    writeFlag(xml, "bold", style.bold);
    writeFlag(xml, "italic", style.italic);
    if (style.color != usual.color)
        xml.writeAttribute("color", style.color.name());
}

QString encoded(const QImage &picture)
{
    QBuffer png;
    picture.save(&png, "PNG");
    return QString::fromLatin1(png.data().toBase64());
}

void writeItem(QXmlStreamWriter &xml, const ReportItem &item)
{
    xml.writeStartElement(itemWords[size_t(item.kind)]);
    // Position and size are written even when they are usual, since the reader's default size
    // depends on the page and the band.
    writeNumber(xml, "x", item.rect.x());
    writeNumber(xml, "y", item.rect.y());
    writeNumber(xml, "width", item.rect.width());
    writeNumber(xml, "height", item.rect.height());
    writeIfGiven(xml, "if", item.condition);
    writeFlag(xml, "optional", item.isOptionalColumn);
    writeStyle(xml, item.style);
    if (item.align != ReportItem::Align::Left)
        xml.writeAttribute("align", alignWords[size_t(item.align)]);
    // The reader gives a line without `pen` a width of 0.2, so a line of 0 has to say so. For
    // other items 0 is the default.
    if (item.pen > 0 || item.kind == ReportItem::Kind::Line)
        writeNumber(xml, "pen", item.pen);
    if (item.fill.isValid())
        xml.writeAttribute("fill", item.fill.name());
    if (item.kind == ReportItem::Kind::Text)
        xml.writeCharacters(printable(item.text));
    else if (item.kind == ReportItem::Kind::Picture)
        xml.writeCharacters(encoded(item.picture));
    xml.writeEndElement();
}

void writeBand(QXmlStreamWriter &xml, const Band &band)
{
    xml.writeStartElement(bandWords[size_t(band.kind)]);
    writeNumber(xml, "height", band.height);
    writeIfGiven(xml, "by", band.groupBy);
    writeIfGiven(xml, "if", band.condition);
    for (const ReportItem &item : band.items)
        writeItem(xml, item);
    xml.writeEndElement();
}

} // namespace

QByteArray writeForm(const ReportForm &form)
{
    QByteArray content;
    QXmlStreamWriter xml(&content);
    // The indentation ends up in the text of sections and bands, which the reader ignores.
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement("report");
    writeFlag(xml, "landscape", form.isLandscape);
    writeNumber(xml, "margin", form.margin);
    for (const Section &section : form.sections) {
        // Bands without a table stand directly under the root, where `Reader::read` gathers them
        // into a section again.
        if (!section.table.isEmpty()) {
            xml.writeStartElement("section");
            xml.writeAttribute("table", section.table);
            writeFlag(xml, "fit", section.fitsPage);
        }
        for (const Band &band : section.bands)
            writeBand(xml, band);
        // Has to repeat the condition above, or start and end tags would not pair.
        if (!section.table.isEmpty())
            xml.writeEndElement();
    }
    xml.writeEndDocument();
    return content;
}

} // namespace quendo
