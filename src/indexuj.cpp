// Rebuilds the indexes of the database in the current folder, while QUENDO is not running.

#include "library/schema.h"
#include "platform/files.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QTextStream>

#include <cstdlib>

using namespace quendo;

namespace {

// Finds the database in the current folder, claims it and returns the problems that indexuj()
// lists.
QStringList rebuildHere()
{
    const auto path = locate(QDir::current(), databaseFileName);
    if (!path)
        throw Failure(QString("V této složce není soubor %1.").arg(databaseFileName));
    try {
        return indexuj(*claimDatabase(*path));
    } catch (const DatabaseFailure &failure) {
        // Only a database in use gets the advice to close the program; other causes pass on
        // unchanged.
        if (failure.cause() != DatabaseFailure::Cause::InUse)
            throw;
        throw Failure("Vyžaduje se výlučný přístup k souboru, ukončete práci a spusťe program znovu",
                      "Chyba programu");
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Stays empty without a display, since QApplication needs one. Declared outside the try block,
    // so it still exists when a failure is reported.
    std::optional<QApplication> application;
    if (hasDisplay())
        prepareApplication(application.emplace(argc, argv));

    QTextStream out(stdout);
    out << QString("Reindexuji soubory") << Qt::endl;
    try {
        const QStringList problems = rebuildHere();
        for (const QString &problem : problems)
            out << problem << Qt::endl;
        // Problems found count as failure too, so a calling script can tell from the exit code.
        return problems.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const Failure &failure) {
        reportFatal(failure);
        return EXIT_FAILURE;
    }
}
