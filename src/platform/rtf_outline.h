#pragma once

#include <QByteArray>

#include <map>
#include <optional>
#include <vector>

/// Where the bookmarks and the table cells of an RTF document lie among its bytes.
namespace quendo::rtf {

struct Span
{
    qsizetype begin = 0;
    qsizetype end = 0;
};

struct Format
{
    int font = 0; ///< a number of the font table
    int halfPoints = 24;
    bool isBold = false;
    QByteArray alignment = "ql"; ///< the control word
};

struct Bookmark
{
    std::vector<Span> text; ///< the visible characters; formatting lies between the pieces
    qsizetype position = 0; ///< of the first of them, or of the bookmark where it has none
    Format format;          ///< at that position
};

struct Cell
{
    std::vector<Span> text;
    Span endMark;
};

struct TableRow
{
    std::vector<Cell> cells;
    /// From the end of the row before. Word ends a row inside a group, so this need not be balanced:
    Span span;
    qsizetype groupsOpened = 0; ///< less the groups closed
};

struct Outline
{
    std::map<QByteArray, Bookmark> bookmarks; ///< by their names in lower case
    std::vector<Span> bookmarkMarks;          ///< the groups that start and end any bookmark
    std::vector<TableRow> firstTable;
};

/// Nothing unless the bytes are a whole RTF document. Only the named bookmarks are looked for.
std::optional<Outline> outlineOf(const QByteArray &document, const QByteArrayList &bookmarkNames);

} // namespace quendo::rtf
