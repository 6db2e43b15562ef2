#pragma once

#include "library/ui/stored_options.h"
#include "timing/time_format.h"

#include <QGroupBox>

class QButtonGroup;
class QCheckBox;

namespace quendo {

class ChoiceField;

/// How the status buttons take times.
struct HandEntry
{
    TimeFormat format = TimeFormat::Minutes;
    bool asksOnStart = true; ///< sending somebody on the course asks for a time
    bool usesClock = false;  ///< the computer's clock gives the start, and is offered as every time asked for
};

/// The part of the timing form that depends on the timing type of the series.
class TimingPanel : public QGroupBox
{
    Q_OBJECT

public:
    virtual HandEntry handEntry() const { return {}; }
    /// Its share of the form's refresh.
    virtual void refresh() {}
    /// Stores all that it holds, as the form is about to close.
    virtual void store() { m_settings.store(); }
    /// Nothing keeps the form open any more.
    virtual void stop() {}

protected:
    TimingPanel(const QString &title, Office &office);

    StoredOptions &settings() { return m_settings; }
    /// Offers 1 to `highest`, and stands on 1.
    static ChoiceField *numberChoice(int highest);

private:
    StoredOptions m_settings;
};

/// `conRucni`: timing by hand.
class ManualPanel : public TimingPanel
{
    Q_OBJECT

public:
    explicit ManualPanel(Office &office);

    HandEntry handEntry() const override;

private:
    QButtonGroup *m_format;
    QCheckBox *m_asksOnStart;
    QCheckBox *m_usesClock;
};

/// `conFile`: it remembers a folder and has a switch, but reads nothing. The run is timed by hand.
class FilePanel : public TimingPanel
{
    Q_OBJECT

public:
    explicit FilePanel(Office &office);
};

} // namespace quendo
