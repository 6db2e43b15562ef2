#pragma once

#include "library/ui/stored_options.h"
#include "outputs/ui/dispatch.h"

#include <QGroupBox>

class QButtonGroup;
class QCheckBox;
class QGridLayout;

namespace quendo {

class TextField;

/// `conVystup`: every output command of the program, and the options that shape them.
class OutputPanel : public QGroupBox
{
    Q_OBJECT

public:
    /// `printOptions` is asked at every click.
    OutputPanel(Office &office, std::function<PrintOptions()> printOptions);

    /// The race that the outputs work on. Without one the panel is disabled; "Přirážka" is enabled only
    /// while the series has a main points list.
    void setRace(std::optional<RaceKey> race);

    /// Writes the options into the settings, from which the next panel loads them.
    void storeOptions() const { m_stored.store(); }

    /// The button of that object name, shown or not.
    Button *button(const QString &control) const;

signals:
    /// A command has run, and may have stored the penalty of the race.
    void commandDone();

private:
    /// Stores the selection, and then does the action for the selected race.
    Button *command(const QString &caption, const QString &control,
                    std::function<void(const OutputJob &)> action);
    /// Shows the button of that report ID.
    Button *output(const QString &id);
    QCheckBox *checkBox(const QString &caption, const QString &name, const QString &key = {});
    TextField *numberField(const QString &name, int digits, const QString &meaning);
    QLayout *optionGroup(const QString &prompt, const QString &name, const QStringList &captions,
                         const QStringList &keys);

    void addEntryLists(QGridLayout &grid);
    void addRun(QGridLayout &grid, int kz);
    void addHandOver(QGridLayout &grid);
    QLayout *commonOptions();

    OutputOptions options() const;

    Office &m_office;
    std::function<PrintOptions()> m_printOptions;
    StoredOptions m_stored;
    Dispatch m_dispatch;
    std::optional<RaceKey> m_race;
};

} // namespace quendo
