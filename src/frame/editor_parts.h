#pragma once

#include <QString>

#include <functional>

class QGridLayout;
class QWidget;

// What the series editor and the race editor have in common.

namespace quendo {

/// How much of a series' or a race's text its drop-down list shows.
inline constexpr int choiceTextLength = 50;

QString registeredCountText(int count);

/// A grid of captions and fields, close enough for both editors to fit a small screen.
QGridLayout *editorGrid();

/// Puts a caption and its field side by side, the caption in `column`.
void addField(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field, int span = 1);

/// Hides a widget without letting its neighbours move into its place.
void setShown(QWidget *widget, bool shown);

struct DeletionTexts
{
    QString question;
    QString title;
    QString done;
};

/// Asks, deletes under the wait message, and says that it is done.
void deleteAfterAsking(QWidget *parent, const DeletionTexts &texts, const std::function<void()> &deletion);

} // namespace quendo
