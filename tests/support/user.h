#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QMessageBox>
#include <QTableView>
#include <QUrl>

#include <deque>
#include <functional>
#include <stdexcept>

namespace quendo {

/// The widget of that object name; of that type alone when no name is given. Throws if there is none.
template <class Widget = QWidget>
Widget &child(const QWidget &scope, const QString &name = {})
{
    if (auto *found = scope.findChild<Widget *>(name))
        return *found;
    throw std::runtime_error("no widget named " + name.toStdString());
}

/// The button, check box or option with that caption, its "&" left out. Throws if there is none.
QAbstractButton &buttonOf(const QWidget &scope, const QString &caption);

/// The texts of the visible labels.
QStringList labelsOf(const QWidget &scope);

/// The rows of a list from the top down, cells separated by "|"; only these columns if any are given.
QStringList rowsOf(const QTableView &list, const QList<int> &columns = {});

/// The person at the keyboard. Say what they will do about a modal window before the click that opens it:
///
///     user.willAnswer("Ano");
///     user.click(window, "Smaž závod");
///
/// A message with a single button is read and closed by itself. Any other window that was not foreseen,
/// and any plan that is left over, fails the test.
class User : public QObject
{
    Q_OBJECT

public:
    struct SeenMessage
    {
        QString text;
        QString title;
        QMessageBox::Icon icon;
        QString defaultButton;
    };

    User();
    ~User() override;

    /// Shows a window and waits until it is active.
    void open(QWidget &window);

    void click(QAbstractButton &button);
    void click(const QWidget &scope, const QString &caption);
    /// Clicks the middle of a widget: into a field, say.
    void clickIn(QWidget &widget);
    void clickCell(QAbstractItemView &list, int row, int column = 0);
    void clickHeader(QTableView &list, int column);
    void choose(QComboBox &choices, const QString &text);
    /// Runs the bar of a window's menu.
    void chooseFromMenu(const QWidget &window, const QString &pad, const QString &bar);

    /// Into the widget that has the focus. "\t" is Tab and "\n" is Enter.
    void type(const QString &text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Enters the field and types over its content, without leaving it.
    void fill(QWidget &field, const QString &text);

    void willAnswer(const QString &caption);
    void willPickFile(const QString &path);
    /// Waits until a file dialog lists every one of `names`; it lists its folder in the background.
    static void awaitListed(const QWidget &fileDialog, const QStringList &names);

    /// `work` is done in the next modal window, which is then closed unless `work` has closed it.
    template <class Window = QWidget>
    void willMeet(std::function<void(std::type_identity_t<Window> &)> work)
    {
        m_visits.emplace_back([work](QWidget &window) { work(dynamic_cast<Window &>(window)); });
    }

    /// The texts of the messages since the last call.
    QStringList takeMessages();
    const SeenMessage &lastMessage() const { return m_lastMessage; }

    /// The names of the files handed to other programs since the last call.
    QStringList takeOpenedFiles() { return std::exchange(m_openedFiles, {}); }

    /// Saves a picture of the window if QUENDO_PICTURES names a folder, for a human to look at.
    static void photograph(QWidget &window, const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void noteOpenedFile(const QUrl &url);

private:
    void meet(QWidget &window);
    void read(QMessageBox &box);

    std::deque<QString> m_answers;
    std::deque<std::function<void(QWidget &)>> m_visits;
    QStringList m_messages;
    SeenMessage m_lastMessage{};
    QStringList m_openedFiles;
};

} // namespace quendo
