/*
 * Gathers the lines of a list page by page. Rows are counted against the page's capacity, and the
 * footer follows as soon as the last one is in, so the next row opens a new page. finish moves the
 * lines out, which ends the use of the writer.
 */
#include "results/page_writer.h"

#include "results/list_context.h"

namespace quendo {

// The page length is a stored setting, and a page that holds no row would never end.
PageWriter::PageWriter(const ListContext &list, ListCode code, TopBlock top)
    : m_frame(GetHeader(list, code))
    , m_lines(std::move(top.lines))
    , m_RepNaDalsich(std::max(list.page().RepNaDalsich(), 1))
    , m_capacity(std::max(top.RepNaprvni, 1))
{}

bool PageWriter::openPage()
{
    if (m_isOpen)
        return false;
    if (++m_page > 1)
        m_lines += QStringList(3);
    m_lines += m_frame.RepHeader;
    // The first sheet keeps the capacity given with its top block; the flag falls with the first
    // footer.
    if (!m_isOnFirstSheet)
        m_capacity = m_RepNaDalsich;
    m_counted = 0;
    m_isOpen = true;
    return true;
}

void PageWriter::writeCounted(const QString &line)
{
    m_lines.append(line);
    if (++m_counted == m_capacity)
        writeFooter();
}

void PageWriter::writeRow(const QString &line)
{
    openPage();
    writeCounted(line);
}

void PageWriter::fillPage()
{
    while (freeLines() > 0)
        writeCounted();
}

QStringList PageWriter::finish()
{
    if (freeLines() > 0) {
        m_lines += QStringList(freeLines() - (m_isOpen ? 1 : 0));
        writeFooter();
    }
    return std::move(m_lines);
}

void PageWriter::writeFooter()
{
    m_lines += m_frame.footerOf(m_page);
    m_isOpen = m_isOnFirstSheet = false;
}

} // namespace quendo
