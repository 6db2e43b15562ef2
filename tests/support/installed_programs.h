#pragma once

#include <QStringList>

namespace quendo {

/// While this lives, the desktop has a program for these MIME types and for no others.
class InstalledPrograms
{
public:
    static constexpr auto wordProcessor = "application/msword";
    static constexpr auto mailClient = "message/rfc822";

    explicit InstalledPrograms(const QStringList &types);
    ~InstalledPrograms();
    Q_DISABLE_COPY_MOVE(InstalledPrograms)

private:
    QByteArray m_before = qgetenv("XDG_DATA_DIRS");
};

} // namespace quendo
