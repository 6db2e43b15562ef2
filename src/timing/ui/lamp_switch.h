#pragma once

#include "platform/ui/form.h"

namespace quendo {

class Swatch;

/// A button with a lamp beside it: both red while something is off, green while it is on.
class LampSwitch : public QWidget
{
    Q_OBJECT

public:
    /// A press changes nothing by itself: `action` does the switching, or fails to.
    LampSwitch(QString captionWhenOff, QString captionWhenOn,
               const std::function<void(LampSwitch &)> &action);

    bool isOn() const { return m_isOn; }
    void setOn(bool isOn);

private:
    QString m_captionWhenOff;
    QString m_captionWhenOn;
    Button *m_button;
    Swatch *m_lamp;
    bool m_isOn = false;
};

} // namespace quendo
