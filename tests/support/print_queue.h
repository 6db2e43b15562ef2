#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace quendo {

/// A CUPS server of the test's own, whose one queue is the default printer and keeps what it is sent.
/// While there is none, the machine has no printer.
class PrintQueue
{
public:
    PrintQueue();
    ~PrintQueue();
    Q_DISABLE_COPY_MOVE(PrintQueue)

    /// The PDF file of each job, the oldest first.
    QStringList jobs() const;

private:
    QTemporaryDir m_folder;
    QProcess m_server;
};

/// The text of each page of a PDF file, as pdftotext lays it out: its lines that are not blank, with
/// single blanks between the words.
QList<QStringList> pagesOf(const QString &pdf);

} // namespace quendo
