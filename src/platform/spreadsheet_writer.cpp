/*
 * Builds a complete workbook in memory and only then hands it over to be written. The rows are cut
 * into sheets, each sheet becomes a finished run of records, and the globals part, which lists
 * where every sheet starts, goes in front of them. The helpers at the top work out each record's
 * length from the C++ types of the arguments, so a changed type changes the file. Cells name their
 * look by position, so the order of records in `looks` must agree with `Look`.
 */
#include "platform/spreadsheet_writer.h"

#include "platform/biff.h"
#include "platform/compound_file.h"
#include "platform/files.h"
#include "platform/overloaded.h"

#include <QDataStream>

#include <span>

// A workbook is a stream of BIFF5 records, named "Book", inside a compound file.

namespace quendo {
namespace {

using u8 = quint8;
using u16 = quint16;
using u32 = quint32;

// Row 0 of each sheet holds the field names, which leaves 16383 of its 16384 rows for data.
constexpr size_t dataRowsPerSheet = 16384 - 1;
constexpr qsizetype longestText = 255;

using biff::Id;

enum class Part : u16 { Globals = 0x05, Sheet = 0x10 };

/// Positions among the XF records. The first fifteen are the styles that Excel insists on.
enum class Look : u16 { Plain = 15, Heading, Date };

/// The fields in little-endian order, and then `text` as it is.
template <class... Fields>
QByteArray textRecord(Id id, const QByteArray &text, Fields... fields)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian unless told otherwise.
    out.setByteOrder(QDataStream::LittleEndian);
    ((out << id << u16((sizeof(Fields) + ... + 0) + text.size())) << ... << fields);
    // The text is appended outside the stream, because QDataStream would put a 32-bit length of
    // its own before a QByteArray.
    return bytes + text;
}

template <class... Fields>
QByteArray record(Id id, Fields... fields)
{
    return textRecord(id, {}, fields...);
}

/// A record that ends in a name behind its length.
template <class... Fields>
QByteArray namedRecord(Id id, const QByteArray &name, Fields... fields)
{
    // The length byte counts among the fields: a BoundSheet record named "List1" has 4 + 2 + 1
    // bytes of fields and 5 of text, so its length is 12.
    return textRecord(id, name, fields..., u8(name.size()));
}

QByteArray part(Part kind, const QByteArray &records)
{
    constexpr u16 version = 0x0500, build = 0x096C, year = 1993;
    return record(Id::Bof, version, kind, build, year) + records + record(Id::Eof);
}

QByteArray font(u16 weight)
{
    constexpr u16 tenPoints = 200, automaticColour = 0x7FFF;
    constexpr u8 centralEuropean = 238;
    return namedRecord(Id::Font, "Arial", tenPoints, u16(0), automaticColour, weight, u32(0), centralEuropean,
                       u8(0));
}

QByteArray looks()
{
    constexpr u16 normal = 400, bold = 700, boldFont = 1, dateFormat = 164;
    constexpr u16 style = 0xFFF5, cell = 0x0001;
    // Only cell formats get the flags for a font and number format of their own; the styles get 0.
    const auto xf = [](u16 kind, u16 fontIndex = 0, u16 format = 0) {
        constexpr u8 bottomAligned = 0x20, ownFontAndFormat = 0x0C;
        constexpr u32 automaticColours = 0x20C0, noBorders = 0;
        return record(Id::Xf, fontIndex, format, kind, bottomAligned, u8(kind == cell ? ownFontAndFormat : 0),
                      automaticColours, noBorders);
    };
    constexpr u16 builtInStyle = 0x8000, normalStyle = 0xFF00;
    // Position is meaning here. The bold font comes second because `boldFont` is 1, and the
    // fifteen styles take XF positions 0 to 14, so that the three cell formats land on 15, 16 and
    // 17: Plain, Heading and Date.
    return font(normal) + font(bold) + font(normal).repeated(2)
           + namedRecord(Id::Format, R"(dd\.mm\.yyyy)", dateFormat) + xf(style).repeated(int(Look::Plain))
           + xf(cell) + xf(cell, boldFont) + xf(cell, 0, dateFormat)
           + record(Id::Style, builtInStyle, normalStyle);
}

/// `start` is where the first sheet lies in the stream; the size of the result does not depend on it.
QByteArray globals(const QByteArrayList &sheets, qsizetype start)
{
    constexpr u16 width = 0x4000, height = 0x2000, tabsAndScrollBars = 0x38, oneSelected = 1, tabShare = 600;
    // The code page must stay the one that `cell` converts texts to.
    QByteArray records =
        record(Id::CodePage, u16(1250))
        + record(Id::Window1, u32(0), width, height, tabsAndScrollBars, u32(0), oneSelected, tabShare)
        + looks();
    for (int number = 1; const QByteArray &sheet : sheets) {
        // Each entry holds the sheet's absolute position in the stream. With `start` at 700 and a
        // first sheet of 500 bytes, the entries say 700 and 1200.
        records += namedRecord(Id::BoundSheet, "List" + QByteArray::number(number++), u32(start), u16(0));
        start += sheet.size();
    }
    return part(Part::Globals, records);
}

/// Nothing for an empty text or date.
QByteArray cell(u16 row, u16 column, const Value &value, Look look = Look::Plain)
{
    const auto number = [&](double content, Look shown) {
        return record(Id::Number, row, column, shown, content);
    };
    // Counted from this day, 1 March 1900 is 61 and 1 January 2000 is 36526, as in Excel.
    const QDate dayZero(1899, 12, 30);
    return std::visit(Overloaded{
                          [&](qint64 whole) { return number(double(whole), look); },
                          [&](bool logical) { return record(Id::BoolErr, row, column, look, u16(logical)); },
                          [&](const QString &text) {
                              // The cut comes after the conversion, so it counts bytes, and with
                              // one byte to a character it splits none.
                              const QByteArray bytes = toWindows1250(text).left(longestText);
                              return bytes.isEmpty()
                                         ? bytes
                                         : textRecord(Id::Label, bytes, row, column, look, u16(bytes.size()));
                          },
                          [&](QDate date) {
                              return date.isValid() ? number(double(dayZero.daysTo(date)), Look::Date)
                                                    : QByteArray();
                          },
                          [&](auto decimal) { return number(decimal.toDouble(), look); },
                      },
                      value);
}

QByteArray columnWidth(u16 column, const QString &field, std::span<const Record> rows)
{
    constexpr qsizetype narrowest = 6, widest = 60, margin = 2, unitsPerCharacter = 256;
    qsizetype characters = std::max(narrowest, field.size());
    for (const Record &row : rows)
        characters = std::max(characters, displayText(row[column]).size());
    // A longest text of 10 characters gives (10 + 2) * 256 = 3072. The cap keeps the result at
    // 15872 or less, which fits 16 bits.
    const auto width = u16((std::min(characters, widest) + margin) * unitsPerCharacter);
    return record(Id::ColInfo, column, column, width, Look::Plain, u32(0));
}

QByteArray sheet(const QStringList &fields, std::span<const Record> rows, bool isShown)
{
    const auto columns = u16(fields.size());
    QByteArray records;
    for (u16 column = 0; column < columns; ++column)
        records += columnWidth(column, fields[column], rows);
    // The bounds are the first row and column and those just past the last; the extra row is the
    // heading.
    records += record(Id::Dimensions, u16(0), u16(rows.size() + 1), u16(0), columns, u16(0));
    for (u16 column = 0; column < columns; ++column)
        records += cell(0, column, fields[column], Look::Heading);
    for (u16 row = 0; const Record &values : rows) {
        ++row;
        for (u16 column = 0; column < columns; ++column)
            records += cell(row, column, values[column]);
    }
    constexpr u16 usualView = 0x00B6, selected = 0x0600;
    // Only the first sheet is selected, in step with `oneSelected` in the globals.
    records += record(Id::Window2, u16(isShown ? usualView | selected : usualView), u32(0), u32(0));
    return part(Part::Sheet, records);
}

QByteArray workbook(const Records &records)
{
    QByteArrayList sheets;
    std::span<const Record> rest = records.rows;
    // The body runs once even without rows, so an empty table still gives a sheet with its field
    // names. 20000 rows give sheets of 16383 and 3617.
    do {
        const size_t count = std::min(rest.size(), dataRowsPerSheet);
        sheets.append(sheet(records.fields, rest.first(count), sheets.isEmpty()));
        rest = rest.subspan(count);
    } while (!rest.empty());
    // The sheets start where the globals end, so the globals are built once to be measured and
    // again with the real positions.
    return globals(sheets, globals(sheets, 0).size()) + sheets.join();
}

} // namespace

void writeSpreadsheet(const QString &path, const Records &records)
{
    writeFile(path, compoundFile("Book", workbook(records)));
}

} // namespace quendo
