#pragma once

#include "library/entry_tables.h"
#include "library/race_tables.h"
#include "library/ui/stored_options.h"
#include "platform/ui/form.h"

#include <QCheckBox>
#include <QSpinBox>

namespace quendo {

class Grid;
class Office;
struct ListClass;

/// A spinner of three digits.
class CountSpinner : public QSpinBox
{
    Q_OBJECT

public:
    CountSpinner(const QString &name, int lowest);

    /// Also past 999, where a spinner that stopped would hand out its last number again.
    void advanceTo(int number);
};

/// What both draws share: a list of entries that are changed in memory and stored when the window closes.
class DrawForm : public Form
{
    Q_OBJECT

protected:
    struct Question
    {
        QString text;
        QString title;
    };

    /// A kind of number that is handed out one after another.
    struct Numbering
    {
        int Zavodnik::*field;
        CountSpinner *next;
        QCheckBox *overwrite;
        Question beforeOverwriting;
        Question beforeClearing;
    };

    struct Action
    {
        const char *caption;
        const char *name;
        std::function<void()> run;
    };

    /// Of a count in the caption.
    static constexpr int countWidth = 10;

    DrawForm(Office &office, RaceKey race, std::vector<Zavodnik> entries, const ListClass &listClass,
             QWidget *parent);

    Office &office() const { return m_office; }
    /// Blank when the race does not exist.
    const Zavody &race() const { return m_race; }
    std::vector<Zavodnik> &entries() { return m_entries; }
    const std::vector<Zavodnik> &entries() const { return m_entries; }
    Grid *list() const { return m_list; }
    StoredOptions &options() { return m_options; }

    /// The controls on the left, and on the right a column of the actions over the overwrite flag.
    static QWidget *panel(const QString &caption, const QString &name, QLayout *controls,
                          std::initializer_list<Action> actions, QCheckBox *overwrite);
    /// Puts the panels beside the list, and shows the entries.
    void layOut(std::initializer_list<QWidget *> panels);
    QCheckBox *storedCheckBox(const QString &caption, const QString &name, const QString &key);
    Numbering startOrderNumbering(int Zavodnik::*field, const QString &overwriteKey);

    virtual Records listedRows() const;
    void showEntries();
    /// After an action that went through the entries in an order of its own.
    void showEntriesAscending();

    bool ask(const Question &question);
    /// Offers the selected entry a value. True if he took it.
    template <class T>
    bool assignToSelected(T Zavodnik::*field, const T &offered, const QCheckBox &overwrite,
                          const Question &beforeOverwriting)
    {
        Zavodnik *entry = returnToSelected();
        if (!entry)
            return false;
        const bool isFree = overwrite.isChecked() || entry->*field == T();
        if (!isFree && (entry->*field == offered || !ask(beforeOverwriting)))
            return false;
        entry->*field = offered;
        showEntries();
        return true;
    }
    void numberSelected(const Numbering &numbering);
    /// True if the user agreed.
    bool clearNumbers(const Numbering &numbering);

    /// Runs `storeEntries` and stores the widths and the options, all or nothing.
    void storeWith(const std::function<void()> &storeEntries);

private:
    /// Gives the focus back to the list. Null when it is empty.
    Zavodnik *returnToSelected();

    Office &m_office;
    Zavody m_race;
    std::vector<Zavodnik> m_entries;
    Grid *m_list;
    StoredOptions m_options;
};

} // namespace quendo
