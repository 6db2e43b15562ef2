#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace quendo {

bool openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace quendo
