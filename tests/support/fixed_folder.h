#pragma once

#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace quendo {

/// While this lives, nothing can be added to the folder or removed from it, as on Windows while another
/// program holds a file open. A file in it that everybody may write can still be written. Root would be
/// let through, so root meanwhile works as the user "nobody".
class FixedFolder
{
public:
    explicit FixedFolder(const QString &folder)
        : m_folder(folder)
        , m_before(QFile::permissions(folder))
    {
        using enum QFileDevice::Permission;
        QFile::setPermissions(folder, ReadOwner | ExeOwner | ReadGroup | ExeGroup | ReadOther | ExeOther);
        if (const passwd *nobody = getpwnam("nobody"); geteuid() == 0 && nobody)
            m_wasRoot = seteuid(nobody->pw_uid) == 0;
    }
    ~FixedFolder()
    {
        if (m_wasRoot && seteuid(0) != 0)
            std::abort(); // the tests after this one would not be what they seem
        QFile::setPermissions(m_folder, m_before);
    }
    Q_DISABLE_COPY_MOVE(FixedFolder)

private:
    QString m_folder;
    QFileDevice::Permissions m_before;
    bool m_wasRoot = false;
};

} // namespace quendo
