#pragma once

#include <QStringList>

namespace quendo {

/// A file of the source tree: sourcePath("examples/AL622com.csv").
QString sourcePath(const QString &name);

/// A file of the build: builtPath("indexuj").
QString builtPath(const QString &name);

struct ProgramResult
{
    int exitCode = -1;
    QString output;
    QString errors;
};

/// Runs another program to its end. One that is missing or hangs fails the test.
ProgramResult runProgram(const QString &program, const QStringList &arguments, const QString &folder = {});

/// What a program prints. One that does not succeed fails the test.
QString outputOf(const QString &program, const QStringList &arguments, const QString &folder = {});

/// Whether the sqlite3 shell, reading the database file, is told "database is locked".
bool isLockedForSqlite(const QString &file);

/// The rows that the sqlite3 shell gives, their fields separated by "|".
QStringList sqlite(const QString &file, const QString &sql);

} // namespace quendo
