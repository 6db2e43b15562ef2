/*
 * Shows a colour as the background of an empty label.
 */
#pragma once

#include <QLabel>

namespace quendo {

/// A framed patch of one colour.
class Swatch : public QLabel
{
public:
    explicit Swatch(const QString &name)
    {
        setObjectName(name);
        setFrameShape(QFrame::Box);
        // Without this the label would not paint the palette's Window colour that setColour sets.
        setAutoFillBackground(true);
    }

    void setColour(const QColor &colour)
    {
        QPalette colours;
        colours.setColor(QPalette::Window, colour);
        setPalette(colours);
    }
};

} // namespace quendo
