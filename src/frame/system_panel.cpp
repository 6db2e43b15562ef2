/*
 * Builds a box with print options above a row of service buttons. The direct print switch and the
 * number of copies are bound to m_options, while a change in the lines per page goes into m_page
 * and is saved at once. The dialogs opened from here run modally, so the code after them sees
 * their result.
 */
#include "frame/system_panel.h"

#include "frame/obnova.h"
#include "frame/sprava.h"
#include "library/ui/backup_actions.h"
#include "platform/ui/messages.h"

#include <QBoxLayout>

namespace quendo {
namespace {

QSpinBox *spinner(const QString &name, int minimum)
{
    constexpr int maximum = 999;
    auto *box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    box->setAlignment(Qt::AlignRight);
    // With tracking on, typing 450 would also signal the 45 on the way, and takeLinesPerPage()
    // would store it.
    box->setKeyboardTracking(false);
    return box;
}

} // namespace

SystemPanel::SystemPanel(Hub &hub)
    : QGroupBox("Servis")
    , m_hub(hub)
    , m_options(hub.office())
    , m_page(PrintSettings::stored(hub.office().settings()))
    , m_pocKop(spinner("PocKop", 1))
    , m_pocLines(spinner("pocLines", 40))
{
    setObjectName("conSystem");
    m_options.bind("REPPRIMYTISK", m_primyTisk);
    m_options.bind("REPNUMCOP", m_pocKop, 1);
    // Set before the signal is connected, so that loading the value does not write it back to the
    // settings.
    m_pocLines->setValue(m_page.RepLines);
    connect(m_pocLines, &QSpinBox::valueChanged, this, guarded(this, [this] { takeLinesPerPage(); }));

    setLayout(column({
        row({m_primyTisk, stretch, label("Počet kopií:", m_pocKop), m_pocKop, stretch,
             label("Řádků na stránce:", m_pocLines), m_pocLines}),
        row({
            new Button("Zálohovat", "Command10", [this] { backUp(); }),
            new Button("Obnovit", "Command11", [this] { restore(); }),
            new Button("Nastavení záloh", "Command6", [this] { setUpBackups(); }),
            new Button("Ukončit program", "Command1", [this] { window()->close(); }),
        }),
    }));
}

void SystemPanel::takeLinesPerPage()
{
    m_page.RepLines = m_pocLines->value();
    m_hub.office().settings().setpar("REPLINES", m_page.RepLines);
}

void SystemPanel::backUp()
{
    backUpManually(this, m_hub.office());
    // Reached only if the backup call returns; an exception from it skips this message.
    inform(this, "Záloha byla vytvořena", "Akce ukončena");
}

void SystemPanel::restore()
{
    // A periodic backup now would replace the very one that the user has come for.
    m_hub.whilePeriodicBackupWaits([this] { Obnova(m_hub.office(), this).exec(); });
}

void SystemPanel::setUpBackups()
{
    // exec() returns when the form has closed, so Activate() runs after the settings were edited.
    Sprava(m_hub.office(), this).exec();
    m_hub.Activate();
}

} // namespace quendo
