/*
 * Binds three widgets to stored options and, on closing, writes their values to storage and to the
 * office's backup options.
 */
#include "frame/sprava.h"

#include "library/office.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

namespace quendo {

Sprava::Sprava(Office &office, QWidget *parent)
    : Form("Správa programu", parent)
    , m_office(office)
    , m_options(office)
{
    m_options.bind("SPRAUTOZAL", m_periodic);
    m_options.bind("VYPAUTZAL", m_allOff);
    // The default comes from a default-constructed BackupOptions, so the number is kept in one
    // place.
    m_options.bindNumber("SPRZALMIN", m_minutes, BackupOptions().pnAutoZalMin);

    auto *group = new QGroupBox("Zálohování a obnova");
    group->setLayout(
        column({row({m_periodic, m_minutes, label("minutách v okně", m_minutes), stretch}), m_allOff}));
    setLayout(column({group, stretch, row({stretch, backButton()})}));
}

void Sprava::closing()
{
    m_options.store();
    // AutoZaloha reads office.backupOptions(), so the new values are assigned there as well as
    // stored.
    m_office.backupOptions() = {.pnAutoZal = m_periodic->isChecked(),
                                .pnAutoZalMin = valueAs<int>(m_minutes->value()),
                                .llAutoOff = m_allOff->isChecked()};
}

} // namespace quendo
