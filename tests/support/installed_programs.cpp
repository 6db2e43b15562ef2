#include "support/installed_programs.h"

#include "platform/files.h"

namespace quendo {

InstalledPrograms::InstalledPrograms(const QStringList &types)
{
    // In the test's home, which outlives us: Qt goes on reading the MIME types from where it found them.
    QDir::home().mkdir("share");
    const QDir share(QDir::home().filePath("share"));
    QFile::link("/usr/share/mime", share.filePath("mime"));
    share.mkdir("applications");
    writeFile(share.filePath("applications/program.desktop"),
              "[Desktop Entry]\nType=Application\nExec=true\n");
    QString cache = "[MIME Cache]\n";
    for (const QString &type : types)
        cache += type + "=program.desktop;\n";
    writeFile(share.filePath("applications/mimeinfo.cache"), cache.toUtf8());
    qputenv("XDG_DATA_DIRS", QFile::encodeName(share.path()));
}

InstalledPrograms::~InstalledPrograms()
{
    qputenv("XDG_DATA_DIRS", m_before);
}

} // namespace quendo
