#pragma once

#include <QWidget>

namespace quendo {

/// Holds a list of the timing form. Its border is orange while the buttons act on that list, and dotted
/// while the list only has the keyboard.
class ListMark : public QWidget
{
public:
    explicit ListMark(QWidget *list);

    void setMarked(bool isMarked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_list;
    bool m_isMarked = false;
};

} // namespace quendo
