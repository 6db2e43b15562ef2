/*
 * Shows the user what an output has produced: the written file itself, or a message when it cannot
 * be opened or when something went wrong on the way.
 */
#include "outputs/ui/delivery.h"

#include "platform/shell.h"
#include "platform/ui/messages.h"

#include <QDir>

namespace quendo {

void showFile(QWidget *parent, const QString &path)
{
    constexpr std::chrono::seconds timeToRead(20);
    const QFileInfo file(path);
    // Opening is tried first, and both conditions count: a reported success is not enough if no
    // program is registered for the extension.
    if (openFile(path) && hasProgramFor(u'.' + file.suffix()))
        return;
    showNotice(parent,
               QString("Soubor %1\nje uložen ve složce %2\n\nV počítači není nastaven program, který by jej "
                       "otevřel.")
                   .arg(file.fileName(), QDir::toNativeSeparators(file.path())),
               timeToRead);
}

void tell(QWidget *parent, const std::optional<Failure> &warning)
{
    if (warning)
        complain(parent, warning->text(), warning->title());
}

} // namespace quendo
