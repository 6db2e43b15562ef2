/*
 * Looks up, reads, writes and replaces files, and converts their text between Unicode and
 * Windows-1250. Lookup ignores letter case only after the exact name has failed, and output names
 * are cleaned before they are looked up. New content reaches its target by a rename, so a reader
 * finds either the old file or the new one. Reading and writing do not ask whether a file belongs
 * to an open database: callers make that check first, through the two refusing functions.
 */
#include "platform/files.h"

#include "platform/failure.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextCodec>

#include <array>
#include <filesystem>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace quendo {
namespace {

Failure fileFailure(const QString &verb, const QString &path, const QString &reason)
{
    return Failure(QString("Soubor %1 nelze %2.\n(%3)").arg(QDir::toNativeSeparators(path), verb, reason),
                   fileFailureTitle);
}

std::filesystem::path nativePath(const QString &path)
{
    // Made absolute so that the parent folder taken from it is never empty, even for a bare file
    // name.
    return QFileInfo(path).filesystemAbsoluteFilePath();
}

/// A rename outlives a power cut only once its folder is on the disk.
void syncFolderOf([[maybe_unused]] const QString &path)
{
#ifdef Q_OS_UNIX
    const int folder = ::open(nativePath(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    // The rename already stands by now, so a folder that cannot be opened is passed over without a
    // failure.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
#endif
}

bool recycle(const QString &path)
{
    // Where Qt cannot make the user's bin, it would make one in the current folder.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir().mkpath(home) && QFileInfo(home).isWritable() && QFile::moveToTrash(path);
}

QTextCodec &windows1250()
{
    return *QTextCodec::codecForName("Windows-1250");
}

/// What SQLite may keep beside a database: its journal, its write-ahead log and its shared memory.
constexpr std::array companionSuffixes{"", "-journal", "-wal", "-shm"};

/// The folder of `path` as it really is, and the name in it; the name too if it exists.
std::pair<QString, QString> realPlace(const QString &path)
{
    const QFileInfo file(path);
    // The canonical path is empty for a file that does not exist. Then only its folder is
    // resolved, so that a new name inside a linked folder is still recognised.
    if (const QString real = file.canonicalFilePath(); !real.isEmpty()) {
        const QFileInfo target(real);
        return {target.path(), target.fileName()};
    }
    return {QFileInfo(file.absolutePath()).canonicalFilePath(), file.fileName()};
}

QString quoted(const QString &path)
{
    return "„" + QFileInfo(path).fileName() + "“";
}

} // namespace

bool isHeldFile(const QDir &folder, const QString &path)
{
    const QString realFolder = QFileInfo(folder.absolutePath()).canonicalFilePath();
    const auto [place, name] = realPlace(folder.absoluteFilePath(path));
    // An unresolvable folder gives an empty path. Without the first test, two such folders would
    // count as the same one.
    if (realFolder.isEmpty() || place != realFolder)
        return false;
    for (const char *database : {raceDatabaseName, eventLogName}) {
        // The empty suffix stands for the database itself; the others give names such as
        // "zavod.db-wal".
        for (const char *suffix : companionSuffixes) {
            if (name.compare(QString(database) + suffix, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

void refuseHeldInput(const QDir &folder, const QString &path)
{
    if (isHeldFile(folder, path))
        throw Refusal(
            QString("Soubor %1 patří k databázi, kterou program právě používá. Vyberte jiný soubor.")
                .arg(quoted(path)),
            fileFailureTitle);
}

void refuseHeldOutput(const QDir &folder, const QString &path)
{
    if (isHeldFile(folder, path))
        throw Refusal(
            QString("Do souboru %1 nelze zapisovat: patří k databázi, kterou program právě používá. "
                    "Zvolte jiný název souboru.")
                .arg(quoted(path)),
            fileFailureTitle);
}

std::optional<QString> locate(const QDir &folder, const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    // Cleaning removes "..", doubled separators and a trailing one, so that the split into parent
    // and last name below is right.
    const QFileInfo exact(QDir::cleanPath(folder.absoluteFilePath(name)));
    if (exact.exists())
        return exact.filePath();
    // The root is its own parent, which ends the recursion.
    if (exact.path() == exact.filePath())
        return std::nullopt;

    // The parent is resolved by the same rule first, so every folder on the way may differ in
    // letter case: "Data/List.txt" finds "data", then "list.txt" in it.
    const auto parent = locate(folder, exact.path());
    if (!parent)
        return std::nullopt;
    const QDir directory(*parent);
    const QStringList entries =
        directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    // Several entries may differ only in letter case; the sorted listing makes the choice among
    // them the first by name.
    for (const QString &entry : entries) {
        if (entry.compare(exact.fileName(), Qt::CaseInsensitive) == 0)
            return directory.filePath(entry);
    }
    return std::nullopt;
}

QString outputPath(const QDir &folder, const QString &name)
{
    const QString safeName = safeFileName(name);
    return locate(folder, safeName).value_or(folder.absoluteFilePath(safeName));
}

QString safeFileName(QString name)
{
    name.removeIf(
        [](QChar character) { return character < u' ' || QStringView(uR"(\/:*?"<>|)").contains(character); });
    return name;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileFailure("otevřít", path, file.errorString());
    QByteArray content = file.readAll();
    // After an error `readAll()` still returns what it had read so far, so only the error state
    // tells a partial file from a whole one.
    if (file.error() != QFile::NoError)
        throw fileFailure("přečíst", path, file.errorString());
    return content;
}

void writeFile(const QString &path, const QByteArray &content)
{
    // Until `commit()` the bytes stand in a temporary file, which is discarded with this object if
    // the throw below is reached first.
    QSaveFile file(path);
    // The flush is ours to check: a write that fails only inside commit() goes unnoticed there.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()
        || !file.commit())
        throw fileFailure("uložit", path, file.errorString());
}

void replaceFile(const QString &source, const QString &target)
{
    std::error_code error;
    // This replaces an existing target, but works only within one file system, so the source must
    // lie on the same one.
    std::filesystem::rename(nativePath(source), nativePath(target), error);
    if (error)
        throw fileFailure("uložit", target, QString::fromLocal8Bit(error.message().c_str()));
    syncFolderOf(target);
}

void replaceFileRecyclingOld(const QString &source, const QString &target)
{
    // The old content gets a second name first, so that the target is never missing, even for a moment.
    const QString retired = target + ".bak";
    // A ".bak" left from earlier would make both the link and the copy fail, as neither
    // overwrites.
    QFile::remove(retired);
    std::error_code error;
    std::filesystem::create_hard_link(nativePath(target), nativePath(retired), error);
    // Some file systems have no hard links, so a copy serves instead. If there is no target yet,
    // both fail and nothing is retired.
    if (error)
        QFile::copy(target, retired);

    // The rename gives the target's name to the new file, while the second name keeps the old
    // content. If it throws, that second file stays behind beside the untouched target.
    replaceFile(source, target);
    // Where the bin does not take the old file, it is deleted for good.
    if (QFile::exists(retired) && !recycle(retired))
        QFile::remove(retired);
}

QString decodeText(const QByteArray &bytes)
{
    // Stateless, so that a sequence cut off at the end counts as an error instead of waiting for
    // more bytes. Such text is then read as Windows-1250.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? fromWindows1250(bytes) : text;
}

QString fromWindows1250(const QByteArray &bytes)
{
    return windows1250().toUnicode(bytes);
}

QByteArray toWindows1250(const QString &text)
{
    // A name such as "Øyvind Ålesund" has letters that the code page lacks. Its reader is better
    // served by the bare letter than by a question mark.
    static const QHash<char32_t, QString> unmarked{{U'Ø', "O"},  {U'ø', "o"},  {U'Æ', "AE"}, {U'æ', "ae"},
                                                   {U'Œ', "OE"}, {U'œ', "oe"}, {U'ı', "i"}};
    QTextCodec &codec = windows1250();
    if (codec.canEncode(text))
        return codec.fromUnicode(text);
    QString nearest;
    // Whole code points, so that a letter stored as a surrogate pair is not split.
    for (const char32_t letter : text.toUcs4()) {
        const QString whole = QString::fromUcs4(&letter, 1);
        if (codec.canEncode(whole)) {
            nearest += whole;
            continue;
        }
        // Decomposition turns "Å" into "A" and a ring, and dropping the mark leaves "A". "Ø" does
        // not decompose, which is why the table has it. A letter that neither way helps stays as
        // it is, for the codec to substitute.
        QString bare = whole.normalized(QString::NormalizationForm_D);
        bare.removeIf([](QChar c) { return c.isMark(); });
        nearest += !bare.isEmpty() && codec.canEncode(bare) ? bare : unmarked.value(letter, whole);
    }
    return codec.fromUnicode(nearest);
}

} // namespace quendo
