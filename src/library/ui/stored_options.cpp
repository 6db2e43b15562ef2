/*
 * Ties form controls to settings. Each binding loads its control at once and adds a writer that
 * reads the control later, so nothing is saved until all writers run together in one transaction.
 */
#include "library/ui/stored_options.h"

#include "library/office.h"
#include "platform/ui/fields.h"

#include <QButtonGroup>
#include <QSpinBox>

namespace quendo {

StoredOptions::StoredOptions(Office &office)
    : m_office(office)
{}

template <class Read>
void StoredOptions::keep(const QString &key, Read read)
{
    // The writer holds a reference to the settings and, through `read`, a bare pointer to the
    // control, so both must still exist when `store()` runs.
    m_writers.emplace_back([&settings = m_office.settings(), key, read] { settings.setpar(key, read()); });
}

void StoredOptions::bind(const QString &key, QCheckBox *box)
{
    box->setChecked(m_office.settings().flag(key));
    // Stored as 1 or 0 because `flag` accepts only 1 as set.
    keep(key, [box] { return box->isChecked() ? 1 : 0; });
}

void StoredOptions::bind(const QString &key, QSpinBox *spinner, int fallback)
{
    // With a fallback other than 0, a spinner saved at 0 comes back showing the fallback.
    spinner->setValue(m_office.settings().number(key, fallback));
    keep(key, [spinner] { return spinner->value(); });
}

void StoredOptions::bind(const QString &key, QButtonGroup *group, int fallback)
{
    // The stored id may belong to no button of this group; the fallback must, since its button is
    // used unchecked.
    QAbstractButton *stored = group->button(m_office.settings().number(key, fallback));
    (stored ? stored : group->button(fallback))->setChecked(true);
    keep(key, [group] { return group->checkedId(); });
}

void StoredOptions::bindNumber(const QString &key, Field *field, int fallback)
{
    field->setValue(m_office.settings().number(key, fallback));
    keep(key, [field] { return valueAs<int>(field->value()); });
}

void StoredOptions::bindText(const QString &key, Field *field, const QString &fallback)
{
    const QString stored = m_office.settings().getpar(key).trimmed();
    field->setValue(stored.isEmpty() ? fallback : stored);
    keep(key, [field] { return valueAs<QString>(field->value()); });
}

void StoredOptions::store() const
{
    m_office.db().transaction([this] {
        for (const auto &write : m_writers)
            write();
    });
}

} // namespace quendo
