#pragma once

#include "platform/report/report.h"

#include <QAbstractScrollArea>

namespace quendo {

/// The pages of a report one below another. Only those in sight are painted.
class PageView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    static constexpr int wholePage = 0;
    static constexpr int pageWidth = -1;

    explicit PageView(const Report &report);

    /// Per cent of the paper's true size, `wholePage` or `pageWidth`.
    void setZoom(int zoom);

    /// Counted from 0: the page in the middle of the view.
    int currentPage() const;
    void showPage(int page);

signals:
    void scrolled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QSize sheetSize() const;
    /// From the top of one page to the top of the next.
    int pitch() const;
    void fitScrollBars();

    const Report &m_report;
    int m_zoom = 100;
};

} // namespace quendo
