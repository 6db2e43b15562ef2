/*
 * Builds the timing form's panels for timing by hand and from a file. Each constructor creates its
 * fields, lays them out and binds some of them to named settings, which the base class stores when
 * the form closes. handEntry() reads the manual panel's widgets directly, so it answers with what
 * is ticked at that moment.
 */
#include "timing/ui/timing_panel.h"

#include "platform/ui/fields.h"
#include "timing/ui/lamp_switch.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

namespace quendo {

TimingPanel::TimingPanel(const QString &title, Office &office)
    : QGroupBox(title)
    , m_settings(office)
{}

ChoiceField *TimingPanel::numberChoice(int highest)
{
    std::vector<ChoiceField::Choice> choices;
    for (int number = 1; number <= highest; ++number)
        choices.push_back({QString::number(number), number});
    auto *field = new ChoiceField(std::move(choices));
    // Needs `highest` to be at least 1; below that the list is empty and has no 1 to stand on.
    field->setValue(1);
    return field;
}

ManualPanel::ManualPanel(Office &office)
    : TimingPanel("Ruční zadávání času", office)
    , m_format(new QButtonGroup(this))
    , m_asksOnStart(new QCheckBox("Zadávat startovní čas"))
    , m_usesClock(new QCheckBox("Startovní = aktuální "))
{
    setObjectName("conRucni");
    auto *formats = new QGroupBox("Formát času");
    formats->setLayout(column({}));
    for (int id = 1;
         const char *caption : {"sss.dd (71.30)", "m:ss.dd (1:11.30)", "hh:mm:ss.dd", "Zbylých"}) {
        auto *option = new QRadioButton(caption);
        formats->layout()->addWidget(option);
        // The ids are TimeFormat values, which handEntry() casts back from checkedId(), so the
        // captions must keep the enum's order. A caption past Hours gets no id and is hidden.
        if (id <= int(TimeFormat::Hours))
            m_format->addButton(option, id++);
        else
            option->hide();
    }
    setLayout(row({formats, column({stretch, m_asksOnStart, m_usesClock, stretch}), stretch}));

    settings().bind("RUCNIFORM", m_format);
    settings().bind("RUCNIZADSC", m_asksOnStart);
    settings().bind("RUCNISCAKT", m_usesClock);
}

HandEntry ManualPanel::handEntry() const
{
    return {TimeFormat(m_format->checkedId()), m_asksOnStart->isChecked(), m_usesClock->isChecked()};
}

FilePanel::FilePanel(Office &office)
    : TimingPanel("Přenos ze souboru", office)
{
    constexpr int ports = 4;
    setObjectName("conFile");
    auto *folder = new TextField;
    folder->setObjectName("adresar");
    settings().bindText("FILEADRESAR", folder);

    // Bound to no setting, unlike the folder, so each new panel starts at 1.
    auto *port = numberChoice(ports);
    auto *processing = new LampSwitch("Zpracovávat", "Nezpracovávat", [port](LampSwitch &pressed) {
        pressed.setOn(!pressed.isOn());
        // The switch has just been flipped: the port is locked while it is on and free again once
        // it is off.
        port->setDisabled(pressed.isOn());
    });
    setLayout(column({row({label("Adresář", folder), folder}), row({port, processing, stretch})}));
}

} // namespace quendo
