#pragma once

#include "results/page_frame.h"

namespace quendo {

/// The lines above the first page header, and the rows that still fit under them.
struct TopBlock
{
    QStringList lines;
    int RepNaprvni;
};

/// Breaks a list into pages. A page holds a fixed number of counted lines; headings come on top of those.
class PageWriter
{
public:
    PageWriter(const ListContext &list, ListCode code, TopBlock top);

    /// Writes the page header, unless a page is already open. True if it did.
    bool openPage();

    /// Nothing counted has been written on the open page.
    bool isAtTopOfPage() const { return m_counted == 0; }
    /// The sheet with the top block has not had its footer yet.
    bool isOnFirstSheet() const { return m_isOnFirstSheet; }
    /// 0 when the last line closed the page.
    int freeLines() const { return m_capacity - m_counted; }

    /// A counted line, and the footer after it if it was the last that the page holds.
    void writeCounted(const QString &line = {});
    /// A counted line, on a new page if need be.
    void writeRow(const QString &line);
    void writeHeading(const QString &line) { m_lines.append(line); }

    /// Empty lines to the end of the page and its footer, unless it has one.
    void fillPage();

    /// Ends the last page, one line short of a full one, and gives the whole list.
    QStringList finish();

private:
    void writeFooter();

    PageFrame m_frame;
    QStringList m_lines;
    int m_RepNaDalsich;
    int m_capacity;
    int m_counted = 0;
    int m_page = 0; ///< stays 0 until there is a row to write a header for
    bool m_isOpen = false;
    bool m_isOnFirstSheet = true;
};

} // namespace quendo
