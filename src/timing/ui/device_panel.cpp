/*
 * Shows one timing device to the operator: its raw lines, the commands on them and the settings of
 * its port. Reception hands each stored line to take(), which lets the processor apply it and then
 * has either the raw lines or all the lists redrawn. Lines that the operator deals with by hand
 * end in linesSeenTo(), which tells Reception so before the lists are shown again. The state of
 * the port and the alarm comes from Reception too, and combut() puts it on the screen.
 */
#include "timing/ui/device_panel.h"

#include "library/office.h"
#include "library/times.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "timing/raw_lines.h"
#include "timing/timed_run.h"
#include "timing/ui/lamp_switch.h"
#include "timing/ui/raw_line_grid.h"
#include "timing/ui/row_button.h"

#include <QFormLayout>

namespace quendo {
namespace {

using namespace std::chrono_literals;

constexpr int highestPort = 22;
constexpr int highestChannel = 4;

// Speeds are held as text and the other choices as numbers; going through the displayed text reads
// both.
int numberIn(const ChoiceField *field)
{
    return leadingNumber(displayText(field->value()));
}

} // namespace

// Reception keeps a reference to `device`, which must therefore outlive the panel.
DevicePanel::DevicePanel(Office &office, TimedRun &run, const Device &device, Host host)
    : TimingPanel(device.title, office)
    , m_office(office)
    , m_run(run)
    , m_device(device)
    , m_host(std::move(host))
    , m_processor(run, device)
    , m_reception(office, run.key(), device, std::bind_front(&DevicePanel::take, this))
    , m_alarm(heading({}))
{
    setObjectName("con" + device.typmereni);
    m_alarm->setObjectName("alarm");
    m_alarm->setWordWrap(true);
    m_alarm->setStyleSheet("background: #c00000; color: white; padding: 4px");
    setLayout(
        column({m_alarm, {row({{lineList(), 1}, column({lineCommands(), stretch, configuration()})}), 1}}));

    connect(&m_reception, &Reception::changed, this, &DevicePanel::combut);
    // Said here and not over the window, where it would cover the lists after every impulse.
    connect(&m_reception, &Reception::polling, this, [this] {
        m_polling->setText("Kontrola měření...");
        // Cleared before the next poll a second later, so that repeated polls blink. The label is
        // the context of the timer: if it is destroyed first, nothing is called.
        QTimer::singleShot(500ms, m_polling, &QLabel::clear);
    });
    // Shows the state at the beginning. It uses the fields that configuration() creates, so it has
    // to come after the layout is built.
    combut();
}

QLayout *DevicePanel::lineList()
{
    m_lines = new RawLineGrid(m_device.settingsPrefix, m_office);
    // The values are those of LineFilter, and showLines() casts them back. They are also kept as a
    // setting, so renumbering the enum would change what a stored choice means.
    m_filter = storedChoice("ZOBR", new ChoiceField({{"Nepřiřazené", int(LineFilter::Unassigned)},
                                                     {"Všechny", int(LineFilter::All)},
                                                     {"Včetně zrušených", int(LineFilter::WithCancelled)}}));
    m_filter->onEdited([this](const Value &) { m_host.showLists(); });
    return column(
        {row({heading("Nepřiřazené časy"), stretch, label("Zobrazit :", m_filter), m_filter}), m_lines});
}

QLayout *DevicePanel::lineCommands()
{
    const auto chosenLine = [this] { return m_lines->currentLine(); };
    const auto chosenAssignment = [this] {
        // With no current line there is nothing to assign, and the result is empty.
        const auto radek = m_lines->currentLine();
        return radek ? std::optional(Assignment{*radek, m_host.queues()}) : std::nullopt;
    };
    QBoxLayout *commands =
        column({rowButton("Přiřaď čas", chosenAssignment, std::bind_front(&DevicePanel::assign, this)),
                rowButton("Zruš čas", chosenLine, std::bind_front(&DevicePanel::cancel, this)),
                new Button("Smaž vše", [this] { cancelAll(); })});
    if (m_device.hasOfflineData)
        commands->addWidget(new Button("Zpracuj Offline Data", [this] { processOfflineData(); }));
    if (m_device.exportsLines)
        commands->addWidget(new Button("Export do XLS", [this] { exportToSpreadsheet(); }));
    return commands;
}

QLayout *DevicePanel::configuration()
{
    auto *form = new QFormLayout;
    form->addRow(heading("Konfigurace měření"));
    for (const Device::Switch &processing : m_device.switches) {
        auto *box = new QCheckBox(processing.caption);
        settings().bind(m_device.settingsPrefix + processing.setting, box);
        // options() writes the state of each box through the member pointer kept beside it, so
        // another switch in the device's description needs no code there.
        m_switches.emplace_back(box, processing.option);
        form->addRow(box);
    }
    if (m_device.hasChannels) {
        m_startChannel = storedChoice("START", numberChoice(highestChannel));
        m_finishChannel = storedChoice("CIL", numberChoice(highestChannel));
        form->addRow("Start", m_startChannel);
        form->addRow("Cíl", m_finishChannel);
    }

    m_speed =
        new ChoiceField({{"1200", QString("1200")}, {"2400", QString("2400")}, {"9600", QString("9600")}});
    m_speed->setObjectName("SPEED");
    settings().bindText(m_device.settingsPrefix + "SPEED", m_speed, m_device.defaultSpeed);
    form->addRow("Rychlost", m_speed);
    m_port = storedChoice("PORT", numberChoice(highestPort));
    m_port->onEdited([this](const Value &) { nameDevice(); });
    form->addRow("Port", m_port);

    m_portSwitch = new LampSwitch("Otevřít port", "Zavřít port", [this](LampSwitch &) { switchPort(); });
    m_poll = new Button(m_device.pollCaption, [this] { m_reception.poll(); });
    // combut() hides this button while the port is closed; its place is kept so that the column
    // does not shift.
    keepPlaceWhenHidden(m_poll);
    m_polling = label({});
    return column({form, m_portSwitch, m_poll, m_polling});
}

ChoiceField *DevicePanel::storedChoice(const QString &setting, ChoiceField *field)
{
    field->setObjectName(setting);
    settings().bindNumber(m_device.settingsPrefix + setting, field, 1);
    return field;
}

DeviceOptions DevicePanel::options() const
{
    DeviceOptions options;
    for (const auto &[box, option] : m_switches)
        options.*option = box->isChecked();
    if (m_device.hasChannels)
        options.channels = {numberIn(m_startChannel), numberIn(m_finishChannel)};
    return options;
}

HandEntry DevicePanel::handEntry() const
{
    return {.format = m_device.timeFormat};
}

void DevicePanel::refresh()
{
    showLines();
    m_lines->standBeforeNewest();
}

void DevicePanel::store()
{
    // Comes first because it throws while received lines are not on the disk, and then nothing
    // below is carried out.
    m_reception.checkAllStored();
    TimingPanel::store();
    m_lines->saveWidths();
}

void DevicePanel::stop()
{
    m_reception.close();
}

void DevicePanel::switchPort()
{
    if (m_reception.portopen()) {
        m_reception.close();
        return;
    }
    // Throws if the port cannot be opened, so the focus moves only after success.
    m_reception.open(numberIn(m_port), numberIn(m_speed));
    m_lines->setFocus(); // left on the button, one Enter too many would close the port unnoticed
}

void DevicePanel::combut()
{
    const bool isOpen = m_reception.portopen();
    // The open port goes on with the values it was given, so both stay locked until it is closed.
    m_speed->setDisabled(isOpen);
    m_port->setDisabled(isOpen);
    m_portSwitch->setOn(isOpen);
    m_poll->setEnabled(isOpen);
    m_poll->setVisible(isOpen);
    m_alarm->setText(m_reception.alarm());
    m_alarm->setHidden(m_alarm->text().isEmpty());
    nameDevice();
}

void DevicePanel::nameDevice()
{
    m_port->setToolTip(
        serialDevice(m_office.folder(), numberIn(m_port)).value_or("Počítač takový port nemá"));
}

void DevicePanel::showLines()
{
    m_lines->zap(radmer(m_office.db(), m_run.key(), LineFilter(numberIn(m_filter))));
}

void DevicePanel::take(const Radkymereni &line, bool isRecalled)
{
    bool isApplied = false;
    try {
        // A recalled line stops at the first operand and does not reach the processor. Options and
        // queues are read anew for each line, so a box ticked between two impulses counts from the
        // second one.
        isApplied = !isRecalled && m_processor.zpracujcas(line, options(), m_host.queues(), timeOfDay());
    } catch (...) {
        showLines(); // it waits there
        throw;
    }
    // Once: the lists of a line that was applied show the raw lines too.
    if (isApplied)
        m_host.showLists();
    else
        showLines();
}

void DevicePanel::assign(const Assignment &chosen)
{
    // When this returns false, neither the alarm nor the lists are touched.
    if (m_processor.assign(chosen.radek, options().channels, chosen.queues, timeOfDay()))
        linesSeenTo();
}

void DevicePanel::cancel(qint64 radek)
{
    // The line is marked, not deleted, so the filter that includes cancelled lines can still list
    // it.
    setLineState(m_office.db(), radek, CancelledLine);
    linesSeenTo();
}

void DevicePanel::cancelAll()
{
    // Before the question: a line that arrives under it is not one that the operator meant.
    const auto lines = newLines(m_office.db(), m_run.key());
    if (!confirm(
            window(),
            "Chystáte se označeit všechny nezpracované řádky měření tohoto kola jako smazané. Pokračovat ?",
            "Opravdu si přejete smazat řádky měření ? "))
        return;
    cancelLines(m_office.db(), lines);
    linesSeenTo();
}

void DevicePanel::processOfflineData()
{
    m_processor.processOfflineData();
    linesSeenTo();
}

void DevicePanel::linesSeenTo()
{
    m_reception.acknowledge();
    m_host.showLists();
}

void DevicePanel::exportToSpreadsheet()
{
    // If this throws, the message of success below is not shown.
    exportLines(m_office);
    showMessage(window(), {"Záznamy z měření byly uloženy do souboru mereni.xls", "Akce provedena"});
}

} // namespace quendo
