#pragma once

#include "platform/report/report_data.h"
#include "platform/report/report_form.h"

#include <QDir>

#include <memory>

class QPainter;

namespace quendo {

/// A form filled with data and broken into pages: the one layout behind the preview, the printer and PDF.
/// It keeps no reference to the data.
class Report
{
public:
    /// A form that does not fit the data or the page, or that prints nothing, throws a `formFault`.
    Report(ReportForm form, const ReportData &data);

    /// The report of the form that `loadForm` reads.
    static Report load(const QDir &folder, const QString &name, const ReportData &data);

    /// In millimetres.
    QSizeF paper() const { return m_form->paper(); }
    int pageCount() const { return int(m_pages.size()); }

    /// Paints a page, counted from 0, as large as it fits into `sheet`.
    void paintPage(QPainter &painter, int page, const QRectF &sheet) const;

    /// The texts of every page from the top down, those of one band separated by "|".
    QStringList lines() const;

private:
    struct PrintedItem
    {
        const ReportItem *item;
        QRectF rect;
        QString text;
        double zoom;
    };
    using PrintedBand = std::vector<PrintedItem>;

    std::shared_ptr<const ReportForm> m_form;
    std::vector<std::vector<PrintedBand>> m_pages;
};

} // namespace quendo
