#pragma once

#include <QDialog>
#include <QPushButton>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QLabel;

namespace quendo {

/// A widget in which the user may have typed something that is not stored yet.
class Editor
{
public:
    /// Stores what was typed. False if it was refused or could not be stored.
    virtual bool commit() = 0;

protected:
    ~Editor() = default;
};

/// Either of the two Enter keys.
bool isEnter(const QKeyEvent *event);

/// Stores the field or list cell being edited in that widget's window.
bool commitEdits(QWidget *widget);

/// Stores the field being edited and runs `closing`. If that fails, the user chooses between staying and
/// leaving without it. True when the window may close.
bool prepareToClose(QWidget *window, const std::function<void()> &closing);

/// A button whose action runs after the field being edited is stored, and under `attempt()`.
/// Enter presses it while it has the focus.
class Button : public QPushButton
{
    Q_OBJECT

public:
    Button(const QString &caption, std::function<void()> action);
    Button(const QString &caption, const QString &objectName, std::function<void()> action);

    /// What a click does, also while the button is hidden or disabled.
    void run();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_action;
};

/// A modal working window. It blocks its parent alone, so the spectators' windows stay movable.
class Form : public QDialog
{
    Q_OBJECT

public:
    Form(const QString &caption, QWidget *parent);

    void done(int result) override;
    void setVisible(bool visible) override;

protected:
    /// Runs on every way out, through `prepareToClose()`.
    virtual void closing() {}

    /// A button that closes the form, as Esc and the close box do.
    Button *backButton(const QString &caption = "Zpět");

    /// Makes the form a window with an entry of its own in the task bar.
    void standInTaskBar();
    /// Widens the form until the title bar shows all of its caption.
    void makeRoomForCaption();

private:
    bool m_isClosing = false;
};

/// A label of plain text; with a buddy, the caption of that field.
QLabel *label(const QString &text, QWidget *buddy = nullptr);
/// A bold label over a list or a group of fields; with a buddy, its access key leads there.
QLabel *heading(const QString &text, QWidget *buddy = nullptr);

/// A frame around `content`, found by its name.
QGroupBox *namedPanel(const QString &name, QLayout *content, const QString &caption = {});

/// Adds an option with that id to the group, and returns it. The first one added is chosen.
QAbstractButton *addOption(QButtonGroup &group, int id, const QString &caption);

/// So that nothing jumps when the widget comes and goes.
void keepPlaceWhenHidden(QWidget *widget);

/// One member of a `row()` or `column()`: a widget, a layout, or `stretch`.
struct LayoutPart
{
    LayoutPart(QWidget *widget, int stretch = 0);
    LayoutPart(QLayout *layout, int stretch = 0);
    constexpr LayoutPart() = default;

    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
    int stretch = 1;
};

inline constexpr LayoutPart stretch;

QBoxLayout *row(std::initializer_list<LayoutPart> parts);
QBoxLayout *column(std::initializer_list<LayoutPart> parts);

} // namespace quendo
