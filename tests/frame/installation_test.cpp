/*
 * Installs the build under a temporary prefix, starts the program by the Exec line of the
 * installed desktop entry, types a place, and reads it back from the database after the exit.
 */
#include "platform/files.h"
#include "support/printers.h"
#include "support/programs.h"
#include "support/x_screen.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace quendo {
namespace {

using testing::ElementsAre;

/// The value of a key of a desktop entry.
QString valueIn(const QString &entry, const QString &key)
{
    // The line break before the key keeps "Exec" from matching inside "TryExec=". A key that is
    // missing, or that stands on the very first line, gives an empty string.
    const QString text = QString::fromUtf8(readFile(entry));
    return text.section(u'\n' + key + u'=', 1).section(u'\n', 0, 0).replace(R"(\\)", R"(\)");
}

TEST(Installation, TheDesktopEntryStartsAProgramThatKeepsWhatIsTyped)
{
    const QTemporaryDir prefix;
    const QTemporaryDir home;
    outputOf("cmake", {"--install", builtPath("."), "--prefix", prefix.path()});

    const QString entry = prefix.filePath("share/applications/quendo.desktop");
    EXPECT_EQ(outputOf("desktop-file-validate", {entry}).toStdString(), "");
    EXPECT_TRUE(QFile::exists(
        prefix.filePath("share/icons/hicolor/scalable/apps/" + valueIn(entry, "Icon") + ".svg")));
    EXPECT_TRUE(QFileInfo(prefix.filePath("bin/indexuj")).isExecutable());

    XScreen screen;
    // HOME points to an empty folder, where the database is looked for below. The installed bin
    // comes first in PATH, so a bare program name in Exec finds this installation.
    screen.startQuendo(QString(R"(env HOME="%1" PATH="%2:$PATH" %3)")
                           .arg(home.path(), prefix.filePath("bin"), valueIn(entry, "Exec")),
                       "/");
    screen.passStartWindow();
    screen.press({"alt+s", "Return"}); // "Nová série závodů"
    screen.type("Harrachov");
    EXPECT_EQ(screen.exitQuendo(), 0);

    EXPECT_THAT(sqlite(home.filePath("QUENDO/zavod.db"), "SELECT sz, place FROM souborzavodu"),
                ElementsAre("1|Harrachov"));
}

} // namespace
} // namespace quendo
