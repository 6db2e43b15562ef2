#pragma once

#include "platform/report/field_catalog.h"
#include "platform/ui/form.h"

class QTreeWidget;

namespace quendo {

/// Lists the fields that a band can print, each with a sample of the present data.
class FieldPicker : public Form
{
    Q_OBJECT

public:
    /// The field as it stands in a text; nothing if the user went back.
    static std::optional<QString> ask(QWidget *parent, const std::vector<FieldCatalog::Group> &groups);

private:
    FieldPicker(QWidget *parent, const std::vector<FieldCatalog::Group> &groups);

    QString chosen() const;

    QTreeWidget *m_list;
};

} // namespace quendo
