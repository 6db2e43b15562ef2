#include "timing/ui/lamp_switch.h"

#include <QBoxLayout>
#include <QLabel>

namespace quendo {
namespace {

void paint(QWidget &widget, QPalette::ColorRole role, QColor colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

} // namespace

LampSwitch::LampSwitch(QString captionWhenOff, QString captionWhenOn,
                       const std::function<void(LampSwitch &)> &action)
    : m_captionWhenOff(std::move(captionWhenOff))
    , m_captionWhenOn(std::move(captionWhenOn))
    , m_button(new Button(m_captionWhenOn, [this, action] { action(*this); }))
    , m_lamp(new QLabel)
{
    const QSize button = m_button->sizeHint();
    m_button->setMinimumWidth(button.width());
    m_lamp->setObjectName("lamp");
    m_lamp->setFrameShape(QFrame::Box);
    m_lamp->setAutoFillBackground(true);
    m_lamp->setFixedSize(button.height(), button.height());
    setLayout(row({{m_button, 1}, m_lamp}));
    layout()->setContentsMargins({});
    setOn(false);
}

void LampSwitch::setOn(bool isOn)
{
    m_isOn = isOn;
    m_button->setText(isOn ? m_captionWhenOn : m_captionWhenOff);
    paint(*m_button, QPalette::ButtonText, isOn ? Qt::darkGreen : Qt::red);
    paint(*m_lamp, QPalette::Window, isOn ? Qt::green : Qt::red);
}

} // namespace quendo
