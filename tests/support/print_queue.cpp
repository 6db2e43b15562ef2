/*
 * Runs a private cupsd on a temporary folder with one stopped queue, and reads back the PDF files
 * that jobs leave in its spool. The constructor writes the configuration, starts the server and
 * waits until lpstat names the queue; jobs() then lists the folder, and pagesOf() turns a PDF file
 * into text. CUPS_SERVER has to be set beforehand, since both the server and lpstat go by it.
 */
#include "support/print_queue.h"

#include "platform/files.h"
#include "support/programs.h"

#include <QTest>

#include <gtest/gtest.h>

namespace quendo {

PrintQueue::PrintQueue()
{
    const QDir folder(m_folder.path());
    folder.mkdir("tmp");
    const auto configure = [&](const QString &name, const QStringList &lines) {
        writeFile(folder.filePath(name), (lines.join(u'\n') + u'\n').toUtf8());
    };
    QStringList places{"Printcap " + folder.filePath("printcap"), "TempDir " + folder.filePath("tmp")};
    // RequestRoot is the folder itself, so the spooled files lie where jobs() looks.
    for (const char *use : {"ServerRoot", "RequestRoot", "CacheDir", "StateDir"})
        places.append(QString("%1 %2").arg(use, folder.path()));
    for (const char *log : {"AccessLog", "ErrorLog", "PageLog"})
        places.append(QString("%1 %2").arg(log, folder.filePath("log")));
    configure("cups-files.conf", places);
    configure("cupsd.conf", {"Listen " + qEnvironmentVariable("CUPS_SERVER"), "Browsing No"});
    // A stopped queue takes jobs and leaves them in the spool.
    configure("printers.conf", {"<DefaultPrinter kancelar>", "DeviceURI file:///dev/null", "State Stopped",
                                "Accepting Yes", "</DefaultPrinter>"});

    m_server.start("/usr/sbin/cupsd",
                   {"-f", "-c", folder.filePath("cupsd.conf"), "-s", folder.filePath("cups-files.conf")});
    // A started process does not yet answer; lpstat naming the queue shows that the server listens
    // and has read its printers.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return runProgram("lpstat", {"-d"}).output.contains(u"kancelar"); }, 30'000))
        << "cupsd did not start";
}

PrintQueue::~PrintQueue()
{
    // The server has to end before m_folder is destroyed and removes the files it works on.
    m_server.terminate();
    m_server.waitForFinished();
}

QStringList PrintQueue::jobs() const
{
    QStringList files;
    // CUPS pads the job number to five digits, so job 7 leaves d00007-001 and the order by name is
    // the order by age.
    for (const QFileInfo &file : QDir(m_folder.path()).entryInfoList({"d*-001"}, QDir::Files, QDir::Name))
        files.append(file.filePath());
    return files;
}

QList<QStringList> pagesOf(const QString &pdf)
{
    QList<QStringList> pages;
    for (const QString &page : outputOf("pdftotext", {"-layout", pdf, "-"}).split(u'\f')) {
        QStringList &lines = pages.emplace_back();
        for (const QString &line : page.split(u'\n'))
            lines.append(line.simplified());
        lines.removeAll(QString());
    }
    // Two pages come as "a\fb\f", which splits into three parts, the last one empty.
    pages.removeLast(); // every page ends with a form feed
    return pages;
}

} // namespace quendo
