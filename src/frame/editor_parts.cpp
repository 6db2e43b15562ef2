/*
 * Lays out captions and fields in a grid, and takes a deletion from the question to the closing
 * message.
 */
#include "frame/editor_parts.h"

#include "library/texts.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QLabel>

namespace quendo {

QString registeredCountText(int count)
{
    return "Prezentovaných závodníků : " + rightAligned(count, 3);
}

QGridLayout *editorGrid()
{
    constexpr int lineSpacing = 5;
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(lineSpacing);
    grid->setColumnMinimumWidth(0, QLabel("Název závodu :").sizeHint().width()); // both begin at one line
    return grid;
}

void addField(QGridLayout *grid, int row, int column, const QString &caption, QWidget *field, int span)
{
    grid->addWidget(label(caption, field), row, column);
    // The field covers `span` columns after its caption: with the caption in column 0 and a span
    // of 3, the next free column is 4.
    grid->addWidget(field, row, column + 1, 1, span);
}

void setShown(QWidget *widget, bool shown)
{
    keepPlaceWhenHidden(widget);
    widget->setVisible(shown);
}

void deleteAfterAsking(QWidget *parent, const DeletionTexts &texts, const std::function<void()> &deletion)
{
    // A refusal ends here, with nothing deleted and no message.
    if (!confirm(parent, texts.question, texts.title))
        return;
    {
        // The block takes the wait message away before the closing one appears. If `deletion`
        // throws, it goes too, and success is not reported.
        const WaitMessage wait(parent, "Probíhá zpracování příkazu ... ");
        deletion();
    }
    inform(parent, texts.done);
}

} // namespace quendo
