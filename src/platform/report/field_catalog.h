#pragma once

#include "platform/report/report_data.h"
#include "platform/report/report_form.h"

#include <QHash>

namespace quendo {

/// What a user calls a field or a table, and the format in which a field is usually printed.
struct Caption
{
    QString words;
    QString format = {};
};

/// By names in lower case. "header.nat" goes before "nat" for a field of the header.
using Captions = QHash<QString, Caption>;

/// The data of a report in the user's words, so that he can design a form without knowing their names.
class FieldCatalog
{
public:
    struct Offer
    {
        QString caption;
        QString reference; ///< as it stands in a text: "{totaltime:time}"
        QString sample;
    };

    struct Group
    {
        QString caption;
        std::vector<Offer> offers;
    };

    FieldCatalog(ReportData data, Captions captions);

    const ReportData &data() const { return m_data; }

    /// All that has a caption and that a band of the section can print.
    std::vector<Group> offers(const Section &section) const;

    QString describe(const Section &section, const Band &band) const;
    /// A text with the captions of its fields in their places; of any other item, its kind.
    QString describe(const Section &section, const ReportItem &item) const;

    /// Whether the condition holds for any row, on the first page or on a later one. A faulty one does not.
    bool holds(const Section &section, const QString &condition) const;

    /// Throws a `formFault` if the item's text or condition is malformed or names what the data lack.
    void check(const Section &section, const ReportItem &item) const;

private:
    Caption captionOf(const Section &section, const QString &field) const;
    Group group(const QString &caption, const Section &section, const QStringList &fields) const;

    ReportData m_data;
    Captions m_captions;
};

} // namespace quendo
