#pragma once

#include "platform/row.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <map>

namespace quendo {

/// A control that shows one value and reports the user's changes to it.
class Field
{
public:
    /// Stores a change. If it throws, the user is told and the field shows its old value again.
    using Store = std::function<void(const Value &)>;

    void onEdited(Store store) { m_store = std::move(store); }

    /// The value last set or stored.
    const Value &value() const { return m_value; }
    void setValue(const Value &value);

    /// The user was typing here when another window came to the front.
    virtual bool isUnfinished() const { return false; }

protected:
    explicit Field(Value blank);
    ~Field() = default;

    virtual void display() = 0;
    bool store(QWidget *self, const Value &edited);

private:
    Value m_value;
    Store m_store;
};

/// Selects its content when entered and stores it when left. Enter goes on to the next control,
/// unless the window has a default button. After a refusal the focus stays.
class TextField : public QLineEdit, public Field, public Editor
{
    Q_OBJECT

public:
    explicit TextField(Input input = Input::text());

    bool commit() override;
    bool isUnfinished() const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void entered();
    /// After the content is stored, whether it changed or not. Switching windows is not leaving.
    void left();

protected:
    void display() override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void storeUnfinished();

    Input m_input;
    bool m_enteredByClick = false;
    bool m_keepsSelection = false; ///< through the entering click, however the hand shakes
};

/// A drop-down list. A value that is not among the choices shows as an empty line and is kept.
class ChoiceField : public QComboBox, public Field
{
    Q_OBJECT

public:
    struct Choice
    {
        QString text;
        Value value;
        bool operator==(const Choice &) const = default;
    };

    explicit ChoiceField(std::vector<Choice> choices = {});

    void setChoices(std::vector<Choice> choices);

protected:
    void display() override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    std::vector<Choice> m_choices;
};

class CheckField : public QCheckBox, public Field
{
    Q_OBJECT

public:
    explicit CheckField(const QString &caption);

protected:
    void display() override;
};

/// The controls that edit the fields of one row, each under the name of its field.
class FieldSet
{
public:
    using Store = std::function<void(const QString &field, const Value &value)>;

    /// Without `store` the values wait in the controls for `readInto()`.
    explicit FieldSet(Store store = {});

    TextField *text(const QString &field, Input input = Input::text());
    ChoiceField *choice(const QString &field, std::vector<ChoiceField::Choice> choices = {});
    CheckField *check(const QString &field, const QString &caption);

    template <Row R>
    void show(const R &row)
    {
        show(fieldNames<R>(), toRecord(row));
    }

    template <Row R>
    void readInto(R &row) const
    {
        for (const auto &[name, field] : m_fields)
            setField(row, name, field->value());
    }

private:
    template <class Control>
    Control *add(const QString &field, Control *control);
    void show(const QStringList &names, const Record &values);

    Store m_store;
    std::map<QString, Field *> m_fields;
};

} // namespace quendo
