#pragma once

#include "timing/line_processing.h"
#include "timing/reception.h"
#include "timing/ui/timing_panel.h"

class QLabel;

namespace quendo {

class Button;
class LampSwitch;
class RawLineGrid;

/// The panel of a timing device: its port, which of its lines are processed at once, and the raw lines.
class DevicePanel : public TimingPanel
{
    Q_OBJECT

public:
    /// What the panel needs of the timing form.
    struct Host
    {
        std::function<Queues()> queues;
        std::function<void()> showLists;
    };

    DevicePanel(Office &office, TimedRun &run, const Device &device, Host host);

    HandEntry handEntry() const override;
    void refresh() override;
    void store() override;
    void stop() override;

private:
    /// A line, and whom it may go to, as the operator saw them.
    struct Assignment
    {
        qint64 radek;
        Queues queues;
    };

    QLayout *lineList();
    QLayout *lineCommands();
    QLayout *configuration();
    ChoiceField *storedChoice(const QString &setting, ChoiceField *field);
    DeviceOptions options() const;

    void switchPort();
    void combut();
    void nameDevice();

    void showLines();
    void take(const Radkymereni &line, bool isRecalled);
    void assign(const Assignment &chosen);
    void cancel(qint64 radek);
    void cancelAll();
    void processOfflineData();
    void linesSeenTo();
    void exportToSpreadsheet();

    Office &m_office;
    TimedRun &m_run;
    const Device &m_device;
    Host m_host;
    LineProcessor m_processor;
    Reception m_reception;

    RawLineGrid *m_lines = nullptr;
    ChoiceField *m_filter = nullptr;
    std::vector<std::pair<QCheckBox *, bool DeviceOptions::*>> m_switches;
    ChoiceField *m_startChannel = nullptr;
    ChoiceField *m_finishChannel = nullptr;
    ChoiceField *m_speed = nullptr;
    ChoiceField *m_port = nullptr;
    LampSwitch *m_portSwitch = nullptr;
    Button *m_poll = nullptr;
    QLabel *m_polling = nullptr;
    QLabel *m_alarm = nullptr;
};

} // namespace quendo
