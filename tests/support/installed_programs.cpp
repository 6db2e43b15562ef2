#include "support/installed_programs.h"

#include "platform/files.h"

namespace quendo {

InstalledPrograms::InstalledPrograms(const QStringList &types)
{
    QFile::link("/usr/share/mime", m_share.filePath("mime"));
    QDir(m_share.path()).mkdir("applications");
    writeFile(m_share.filePath("applications/program.desktop"),
              "[Desktop Entry]\nType=Application\nExec=true\n");
    QString cache = "[MIME Cache]\n";
    for (const QString &type : types)
        cache += type + "=program.desktop;\n";
    writeFile(m_share.filePath("applications/mimeinfo.cache"), cache.toUtf8());
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_share.path()));
}

InstalledPrograms::~InstalledPrograms()
{
    qputenv("XDG_DATA_DIRS", m_before);
}

} // namespace quendo
