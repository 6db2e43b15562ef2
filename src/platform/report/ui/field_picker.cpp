/*
 * Shows groups of fields as branches of a tree and returns the reference kept behind the chosen
 * leaf. The reference lies in column 0 under Qt::UserRole; a group's heading has none, so chosen()
 * is empty there and the button stays disabled.
 */
#include "platform/report/ui/field_picker.h"

#include <QBoxLayout>
#include <QTreeWidget>

namespace quendo {

std::optional<QString> FieldPicker::ask(QWidget *parent, const std::vector<FieldCatalog::Group> &groups)
{
    FieldPicker picker(parent, groups);
    return picker.exec() == Accepted ? std::optional(picker.chosen()) : std::nullopt;
}

FieldPicker::FieldPicker(QWidget *parent, const std::vector<FieldCatalog::Group> &groups)
    : Form("Výběr údaje", parent)
    , m_list(new QTreeWidget)
{
    m_list->setHeaderLabels({"Údaj", "Ukázka"});
    for (const FieldCatalog::Group &group : groups) {
        auto *branch = new QTreeWidgetItem(m_list, {group.caption});
        QFont bold = font();
        bold.setBold(true);
        branch->setFont(0, bold);
        for (const FieldCatalog::Offer &offer : group.offers)
            (new QTreeWidgetItem(branch, {offer.caption, offer.sample}))
                ->setData(0, Qt::UserRole, offer.reference);
    }
    m_list->expandAll();
    m_list->resizeColumnToContents(0);

    auto *take = new Button("Vybrat", [this] { accept(); });
    take->setDefault(true);
    take->setEnabled(false);
    connect(m_list, &QTreeWidget::currentItemChanged, take,
            [this, take] { take->setEnabled(!chosen().isEmpty()); });
    // Going through the button means a double click on a heading does nothing, since a disabled
    // button ignores click().
    connect(m_list, &QTreeWidget::itemDoubleClicked, take, &Button::click);
    setLayout(column({m_list, row({stretch, take, backButton()})}));
    resize(620, 560);
}

QString FieldPicker::chosen() const
{
    // The current cell may be in the sample's column, while the reference is in column 0. Without
    // a current item the result is an empty string.
    return m_list->currentIndex().siblingAtColumn(0).data(Qt::UserRole).toString();
}

} // namespace quendo
