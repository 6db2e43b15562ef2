#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

namespace quendo {

/// What is written into a word-processor template.
struct DocumentFilling
{
    struct Bookmark
    {
        QByteArray name;
        std::optional<QString> text; ///< left out, the template's own text stays
    };

    /// Rows of the first table, filled cell after cell and row after row. When they are full, the last
    /// of them is repeated. Rows and columns count from 1.
    struct Section
    {
        int firstRow = 1;
        int lastRow = 0;     ///< 0: as far as the table has rows of enough cells
        int firstColumn = 1; ///< in the first row; the other rows start at 1
        int lastColumn = 1;
        QByteArray formatBookmark; ///< lends the cells its font, size and alignment,
        bool takesBold = false;    ///< and perhaps its weight
        QStringList texts = {};
    };

    std::vector<Bookmark> bookmarks;
    std::vector<Section> sections; ///< from the top down
};

/// The RTF template with the filling in it; everything else stays byte for byte. A template that is not
/// RTF, or lacks a bookmark or a cell, gives a Failure that says which and calls it `templateName`.
QByteArray filledDocument(const QByteArray &rtfTemplate, const DocumentFilling &filling,
                          const QString &templateName);

} // namespace quendo
