#pragma once

#include "platform/report/report.h"
#include "platform/ui/form.h"

namespace quendo {

class PageView;

/// The pages of a report on the screen, in a modal window from which they can be printed.
class Preview : public Form
{
    Q_OBJECT

public:
    enum class Size { Normal, Maximised };

    /// Returns when the user has closed the window. Its printer dialog offers a PDF file in `folder`.
    static void show(QWidget *parent, const Report &report, const QString &title, const QDir &folder,
                     Size size = Size::Normal);

    const Report &report() const { return m_report; }

private:
    Preview(QWidget *parent, const Report &report, const QString &title, const QDir &folder);

    QLayout *pageControls();
    QLayout *zoomControls();

    const Report &m_report;
    PageView *m_pages;
};

} // namespace quendo
