/*
 * Drives widgets as a person would, with synthetic mouse and key events, and deals with the modal
 * windows that these open. Such a window can hold up the click that opened it, so a test queues
 * its plans beforehand. eventFilter() notices the window and has meet() called from the event
 * loop; message boxes go on to read(), which takes from m_answers, and other windows take from
 * m_visits, both the oldest plan first. The destructor reports plans that are left over.
 */
#include "support/user.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace quendo {
namespace {

QString plain(QString caption)
{
    return caption.remove(u'&');
}

QAction &actionOf(const QWidget &menu, const QString &caption)
{
    for (QAction *action : menu.actions()) {
        // The text of an entry may carry its shortcut after a tab: "&Save\tCtrl+S" is found as
        // "Save".
        if (plain(action->text()).section(u'\t', 0, 0) == caption)
            return *action;
    }
    throw std::runtime_error("no menu entry " + caption.toStdString());
}

void activate(QWidget &widget)
{
    if (widget.isActiveWindow())
        return;
    // QApplication knows a focus widget only in the active window, so the keys of sendKey() depend
    // on this.
    widget.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget.isActiveWindow(); }));
}

/// Lets posted events through, and gives the focus back to the window that a closed dialog stood on.
void settle(const QPointer<QWidget> &window)
{
    QApplication::processEvents();
    if (window && window->isVisible() && !QApplication::activeWindow())
        activate(*window);
}

void clickAt(QWidget &widget, QPoint point)
{
    // Taken before the click and held weakly, since the click may delete the widget and its window
    // before settle() looks at them.
    const QPointer window = widget.window();
    activate(widget);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, point);
    settle(window);
}

void sendKey(Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    // A window in which no widget has the focus gets the key itself.
    QWidget *target =
        QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!target)
        throw std::runtime_error("no window has the keyboard");
    const QPointer window = target->window();
    QTest::sendKeyEvent(QTest::Click, target, key, text, modifiers);
    settle(window);
}

} // namespace

QAbstractButton &buttonOf(const QWidget &scope, const QString &caption)
{
    QAbstractButton *found = nullptr;
    for (QAbstractButton *button : scope.findChildren<QAbstractButton *>()) {
        // A visible button takes the place of a hidden one with the same caption; otherwise the
        // first one found stays. A hidden button is still returned if there is no better one, and
        // click() then reports it.
        if (plain(button->text()) == caption && (!found || (button->isVisible() && !found->isVisible())))
            found = button;
    }
    if (!found)
        throw std::runtime_error("no button " + caption.toStdString());
    return *found;
}

QStringList labelsOf(const QWidget &scope)
{
    QStringList texts;
    for (const QLabel *label : scope.findChildren<QLabel *>()) {
        if (label->isVisible())
            texts.append(label->text());
    }
    return texts;
}

QStringList rowsOf(const QTableView &list, const QList<int> &columns)
{
    const QAbstractItemModel &model = *list.model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex cell = model.index(row, column);
            const QVariant tick = cell.data(Qt::CheckStateRole);
            // A cell with a check state shows only its tick, "x" or nothing, and not its text. The
            // cells keep the order of the model, whatever the order in `columns`.
            if (columns.isEmpty() || columns.contains(column))
                cells.append(tick.isValid() ? (tick.toInt() == Qt::Checked ? "x" : "")
                                            : cell.data().toString().trimmed());
        }
        rows.append(cells.join(u'|'));
    }
    return rows;
}

User::User()
{
    // On the application object, the filter also sees windows that are created later.
    qApp->installEventFilter(this);
    // Qt calls the handler by its name, so noteOpenedFile() has to remain a slot that takes one
    // QUrl. While it is set, file links that go through QDesktopServices start no other program.
    QDesktopServices::setUrlHandler("file", this, "noteOpenedFile");
}

User::~User()
{
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(m_answers.size(), 0U) << "a foreseen question was not asked";
    EXPECT_EQ(m_visits.size(), 0U) << "a foreseen window did not open";
}

void User::open(QWidget &window)
{
    // Set before show(), because eventFilter() checks it during the show event. Without it, a
    // modal window opened by the test would be met and closed like an unforeseen one.
    window.setProperty("openedByUser", true);
    window.show();
    activate(window);
}

void User::click(QAbstractButton &button)
{
    EXPECT_TRUE(button.isVisible() && button.isEnabled())
        << qUtf8Printable(button.text()) << " cannot be clicked";
    // A check box or option reacts on its indicator and caption, not across its whole width, so
    // the middle of a wide one could miss.
    constexpr int onTheIndicator = 8;
    clickAt(button, {onTheIndicator, button.height() / 2});
}

void User::click(const QWidget &scope, const QString &caption)
{
    click(buttonOf(scope, caption));
}

void User::clickIn(QWidget &widget)
{
    EXPECT_TRUE(widget.isVisible() && widget.isEnabled())
        << qUtf8Printable(widget.objectName()) << " cannot be clicked";
    clickAt(widget, widget.rect().center());
}

void User::clickCell(QAbstractItemView &list, int row, int column)
{
    constexpr int onTheCheckBox = 8;
    const QModelIndex cell = list.model()->index(row, column);
    ASSERT_TRUE(cell.isValid()) << "the list has no row " << row;
    // Scrolling comes first, because visualRect() gives the place of the cell as the list stands
    // now.
    list.scrollTo(cell);
    const QRect area = list.visualRect(cell);
    clickAt(*list.viewport(), {area.left() + onTheCheckBox, area.center().y()});
}

void User::clickHeader(QTableView &list, int column)
{
    const QHeaderView &header = *list.horizontalHeader();
    clickAt(*header.viewport(),
            {header.sectionViewportPosition(column) + header.sectionSize(column) / 2, header.height() / 2});
}

void User::choose(QComboBox &choices, const QString &text)
{
    const int index = choices.findText(text);
    ASSERT_GE(index, 0) << qUtf8Printable(text) << " is not offered";
    const QPointer window = choices.window();
    activate(choices);
    choices.setFocus(Qt::MouseFocusReason);
    choices.setCurrentIndex(index);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so
    // code that listens for it needs this.
    emit choices.activated(index);
    settle(window);
}

void User::chooseFromMenu(const QWidget &window, const QString &pad, const QString &bar)
{
    auto &menuBar = child<QMenuBar>(window);
    const QAction &padAction = actionOf(menuBar, pad);
    QAction &barAction = actionOf(*padAction.menu(), bar);
    // trigger() on the entry takes no notice of whether the pad above it is enabled, so both are
    // checked here.
    ASSERT_TRUE(padAction.isEnabled() && barAction.isEnabled()) << qUtf8Printable(bar) << " is skipped";
    barAction.trigger();
    settle(menuBar.window());
}

void User::type(const QString &text)
{
    // Qt's key codes for Latin letters are those of the capitals: "a" goes out as Key_A with the
    // text "a". No Shift is sent with a capital; the text alone carries the case.
    for (const QChar character : text) {
        if (character == u'\t')
            press(Qt::Key_Tab);
        else if (character == u'\n')
            press(Qt::Key_Return);
        else
            sendKey(Qt::Key(character.toUpper().unicode()), character, {});
    }
}

void User::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Remembered before the key is sent, because the key may close this window.
    const QPointer window = QApplication::activeWindow();
    // A field inserts the text of a key event and not its code, so Space needs its text here.
    sendKey(key, key == Qt::Key_Space ? " " : "", modifiers);
    constexpr int accessKeyClickMs = 150; // a button goes down for a moment before it clicks
    if (modifiers & Qt::AltModifier) {
        // The button clicks from a timer, after sendKey() has already settled. The wait lets that
        // click run, and what it did to the windows is settled once more.
        QTest::qWait(accessKeyClickMs);
        settle(window);
    }
}

void User::fill(QWidget &field, const QString &text)
{
    EXPECT_TRUE(field.isVisible() && field.isEnabled())
        << qUtf8Printable(field.objectName()) << " cannot be entered";
    activate(field);
    field.setFocus(Qt::TabFocusReason);
    // Select everything, so that the first character typed replaces the old content. An empty text
    // types nothing, hence the Delete.
    press(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        press(Qt::Key_Delete);
    type(text);
}

void User::willAnswer(const QString &caption)
{
    m_answers.push_back(caption);
}

void User::willPickFile(const QString &path)
{
    // This takes its turn in the same queue as the plans of willMeet(). The field is found by the
    // object name it has in Qt's own file dialog, so a native dialog of the platform would not do.
    willMeet<QFileDialog>([this, path](QFileDialog &dialog) {
        child<QLineEdit>(dialog, "fileNameEdit").setText(path);
        press(Qt::Key_Return);
    });
}

void User::awaitListed(const QWidget &fileDialog, const QStringList &names)
{
    const auto &files = child<QListView>(fileDialog, "listView");
    // The names are collected anew at each poll, as the model goes on filling while qWaitFor()
    // runs the event loop.
    const auto listsAll = [&] {
        QStringList shown;
        for (int row = 0; row < files.model()->rowCount(files.rootIndex()); ++row)
            shown.append(files.model()->index(row, 0, files.rootIndex()).data().toString());
        return std::ranges::all_of(names, [&](const QString &name) { return shown.contains(name); });
    };
    if (!QTest::qWaitFor(listsAll))
        throw std::runtime_error("the file dialog does not list " + names.join(", ").toStdString());
}

QStringList User::takeMessages()
{
    return std::exchange(m_messages, {});
}

void User::photograph(QWidget &window, const QString &name)
{
    if (const QString folder = qEnvironmentVariable("QUENDO_PICTURES");
        !folder.isEmpty() && QDir().mkpath(folder))
        window.grab().save(QDir(folder).filePath(name + ".png"));
}

bool User::eventFilter(QObject *watched, QEvent *event)
{
    // Spontaneous show events come from the window system, for instance when a window is restored,
    // and are not a new window to be met.
    auto *window =
        event->type() == QEvent::Show && !event->spontaneous() ? qobject_cast<QWidget *>(watched) : nullptr;
    if (window && window->isWindow() && window->isModal() && !window->property("openedByUser").toBool()) {
        // The timer puts meet() off until the show event is over and the event loop runs again.
        // The window may be gone by then, hence the weak pointer.
        QTimer::singleShot(0, this, [this, shown = QPointer(window)] {
            if (shown && shown->isVisible())
                meet(*shown);
        });
    }
    // The filter only watches; each event goes on to its receiver.
    return false;
}

void User::noteOpenedFile(const QUrl &url)
{
    m_openedFiles.append(url.fileName());
}

void User::meet(QWidget &window)
{
    // The work may close the window and delete it, so this is checked before the window is touched
    // again.
    const QPointer<QWidget> stillThere = &window;
    // meet() is called from the event loop, and no exception may pass through that. It becomes a
    // test failure instead, and the window is still closed below, so that a click waiting for it
    // can return.
    try {
        activate(window);
        if (auto *box = qobject_cast<QMessageBox *>(&window)) {
            read(*box);
        } else if (m_visits.empty()) {
            ADD_FAILURE() << "unforeseen window: " << qUtf8Printable(window.windowTitle());
        } else {
            // Taken off the queue before it runs, since the work may open another window, whose
            // meet() then needs the next plan.
            const auto work = std::move(m_visits.front());
            m_visits.pop_front();
            work(window);
        }
    } catch (const std::exception &error) {
        ADD_FAILURE() << error.what();
    }
    // A window can refuse to close; hiding it ends the loop of a modal dialog all the same.
    if (stillThere && window.isVisible() && !window.close())
        window.hide();
}

void User::read(QMessageBox &box)
{
    const auto &text = child<QLabel>(box, "qt_msgbox_label");
    // Without word wrap, a label narrower than its size hint cuts its text off.
    EXPECT_TRUE(text.wordWrap() || text.width() >= text.sizeHint().width())
        << "clipped: " << qUtf8Printable(box.text());
    // Recorded before any button is clicked, because the click closes the box.
    m_messages.append(box.text());
    m_lastMessage = {box.text(), box.windowTitle(), box.icon(),
                     box.defaultButton() ? plain(box.defaultButton()->text()) : QString()};
    if (box.buttons().size() == 1) {
        QTest::mouseClick(box.buttons().constFirst(), Qt::LeftButton);
    } else if (m_answers.empty()) {
        ADD_FAILURE() << "unforeseen question: " << qUtf8Printable(box.text());
    } else {
        // Removed before the click, which may bring up the next question while it is still
        // running. If the box has no such button, buttonOf() throws and meet() reports it.
        const QString answer = m_answers.front();
        m_answers.pop_front();
        QTest::mouseClick(&buttonOf(box, answer), Qt::LeftButton);
    }
}

} // namespace quendo
