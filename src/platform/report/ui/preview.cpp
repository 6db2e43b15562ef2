/*
 * Wraps a PageView in a modal window with controls for page, zoom and printing. The controls call
 * the view directly, and its scrolled() signal brings the page number up to date. The report is
 * held by reference and must outlive the window.
 */
#include "platform/report/ui/preview.h"

#include "platform/report/ui/page_view.h"
#include "platform/report/ui/printing.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QScreen>

namespace quendo {

void Preview::show(QWidget *parent, const Report &report, const QString &title, const QDir &folder, Size size)
{
    // The window lives on the stack and exec() blocks, so the caller's report is needed no longer
    // than this call.
    Preview preview(parent, report, title, folder);
    if (size == Size::Maximised)
        preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}

Preview::Preview(QWidget *parent, const Report &report, const QString &title, const QDir &folder)
    : Form(title.trimmed().isEmpty() ? "Náhled" : "Náhled - " + title.trimmed(), parent)
    , m_report(report)
    , m_pages(new PageView(report))
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    auto *print =
        new Button("Tisk...", [this, title, folder] { printWithDialog(this, m_report, title, folder); });
    print->setShortcut(QKeySequence::Print);
    print->setToolTip(print->shortcut().toString(QKeySequence::NativeText));

    setLayout(
        column({{m_pages, 1}, row({pageControls(), stretch, zoomControls(), stretch, print, backButton()})}));
    // Landscape paper gets the wider window.
    resize(report.paper().width() > report.paper().height() ? 1200 : 880,
           screen()->availableSize().height() * 9 / 10);
    m_pages->setFocus();
}

QLayout *Preview::pageControls()
{
    // Neither button checks for the first or last page, as showPage() keeps the number in range.
    auto *previous = new Button("Předchozí", [this] { m_pages->showPage(m_pages->currentPage() - 1); });
    auto *next = new Button("Další", [this] { m_pages->showPage(m_pages->currentPage() + 1); });
    QLabel *position = label({});
    const auto showPosition = [this, position] {
        position->setText(
            QString("Strana %1 / %2").arg(m_pages->currentPage() + 1).arg(m_report.pageCount()));
    };
    connect(m_pages, &PageView::scrolled, this, showPosition);
    // Called once by hand, since nothing has scrolled yet and the label would stay empty.
    showPosition();
    for (Button *button : {previous, next})
        button->setEnabled(m_report.pageCount() > 1);
    return row({previous, next, position});
}

QLayout *Preview::zoomControls()
{
    auto *zoom = new QComboBox;
    // The data of an entry is what setZoom() takes: a percentage, or one of the two constants, 0
    // and -1, which no percentage here equals.
    zoom->addItem("Celá strana", PageView::wholePage);
    zoom->addItem("Šířka strany", PageView::pageWidth);
    for (const int percent : {75, 100, 150, 200})
        zoom->addItem(QString("%1 %").arg(percent), percent);
    // Chosen before the signal is connected, so setZoom() is not called; the view itself starts at
    // 100.
    zoom->setCurrentIndex(zoom->findData(100));
    connect(zoom, &QComboBox::currentIndexChanged, this,
            [this, zoom] { m_pages->setZoom(zoom->currentData().toInt()); });
    return row({label("Zvětšení:", zoom), zoom});
}

} // namespace quendo
