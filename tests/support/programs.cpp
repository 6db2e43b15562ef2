/*
 * Runs external programs for the tests and turns their failures into test failures. runProgram()
 * does the work and leaves the exit code to its caller; outputOf() also demands exit code 0.
 * isLockedForSqlite() uses the former because an error is one of the answers it expects.
 */
#include "support/programs.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace quendo {

QString sourcePath(const QString &name)
{
    return QDir(QUENDO_SOURCE_DIR).filePath(name);
}

QString builtPath(const QString &name)
{
    return QDir(QUENDO_BINARY_DIR).filePath(name);
}

ProgramResult runProgram(const QString &program, const QStringList &arguments, const QString &folder)
{
    constexpr int patienceMs = 240'000;
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // With its standard input closed, a program that reads it meets the end of the file instead of
    // waiting until the time runs out.
    process.closeWriteChannel();
    if (!process.waitForFinished(patienceMs) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << qUtf8Printable(program + ": " + process.errorString());
        // The exit code stays at -1 here, so outputOf() does not take the empty output for a
        // success.
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString outputOf(const QString &program, const QStringList &arguments, const QString &folder)
{
    const ProgramResult result = runProgram(program, arguments, folder);
    EXPECT_EQ(result.exitCode, 0) << qUtf8Printable(program + ": " + result.errors);
    return result.output;
}

bool isLockedForSqlite(const QString &file)
{
    const ProgramResult other = runProgram("sqlite3", {file, "SELECT count(*) FROM sqlite_master"});
    return other.exitCode != 0 && other.errors.contains("database is locked");
}

QStringList sqlite(const QString &file, const QString &sql)
{
    // An empty init file keeps the user's own .sqliterc from changing how rows are printed.
    return outputOf("sqlite3", {"-batch", "-init", "/dev/null", file, sql}).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace quendo
