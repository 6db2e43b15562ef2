/*
 * Pairs a button with a coloured lamp and keeps both in step with one on/off state. A press only
 * calls the action with this switch; caption and colours change when somebody calls setOn().
 */
#include "timing/ui/lamp_switch.h"

#include "timing/ui/swatch.h"

#include <QBoxLayout>

namespace quendo {

LampSwitch::LampSwitch(QString captionWhenOff, QString captionWhenOn,
                       const std::function<void(LampSwitch &)> &action)
    : m_captionWhenOff(std::move(captionWhenOff))
    , m_captionWhenOn(std::move(captionWhenOn))
    , m_button(new Button(m_captionWhenOn, [this, action] { action(*this); }))
    , m_lamp(new Swatch("lamp"))
{
    // The button still carries the "on" caption here, so its minimum width fits that text before
    // setOn(false) replaces it.
    const QSize button = m_button->sizeHint();
    m_button->setMinimumWidth(button.width());
    m_lamp->setFixedSize(button.height(), button.height());
    setLayout(row({{m_button, 1}, m_lamp}));
    layout()->setContentsMargins({});
    setOn(false);
}

void LampSwitch::setOn(bool isOn)
{
    m_isOn = isOn;
    m_button->setText(isOn ? m_captionWhenOn : m_captionWhenOff);
    QPalette colours;
    colours.setColor(QPalette::ButtonText, isOn ? Qt::darkGreen : Qt::red);
    m_button->setPalette(colours);
    m_lamp->setColour(isOn ? Qt::green : Qt::red);
}

} // namespace quendo
