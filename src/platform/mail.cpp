/*
 * Builds a mail draft as MIME bytes: the headers, an empty text part, then one base64 part for
 * each attachment. Each part opens with the boundary, and the closing one is written once, after
 * the last part. An attachment that cannot be read ends the whole build with a Failure.
 */
#include "platform/mail.h"

#include "platform/files.h"

#include <QMimeDatabase>

#include <algorithm>

namespace quendo {
namespace {

constexpr auto lineEnd = "\r\n";
/// Base64 has no underscore, so no content can imitate this.
constexpr auto boundary = "=_quendo_part";

QByteArray header(const char *name, const QByteArray &value)
{
    // An empty value leaves the whole line out, so a draft without copies has no Cc header.
    return value.isEmpty() ? QByteArray() : name + (": " + value) + lineEnd;
}

QString onOneLine(QString text)
{
    // A line break inside a value would end its header and start another.
    const auto breaksLine = [](QChar character) { return character.isSpace() || character < u' '; };
    std::ranges::replace_if(text, breaksLine, u' ');
    return text;
}

QByteArray addresses(const QString &text)
{
    QByteArrayList list;
    // Semicolons separate too, and empty entries vanish: "a; b,,c" becomes "a, b, c".
    for (const QString &address : onOneLine(text).replace(u';', u',').split(u',')) {
        if (!address.trimmed().isEmpty())
            list.append(address.trimmed().toUtf8());
    }
    return list.join(", ");
}

/// RFC 2047: folded into words that fit a line, each of whole characters.
QByteArray encodedWords(const QString &text)
{
    // 39 bytes make 52 base64 characters, 64 with the 12 around them, within the 75 allowed for a
    // word.
    constexpr qsizetype bytesPerWord = 39;
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    QByteArrayList words;
    for (QByteArray rest = onOneLine(text).toUtf8(); !rest.isEmpty();) {
        qsizetype length = std::min(bytesPerWord, rest.size());
        // Steps back until the next word starts with a character's first byte.
        while (length < rest.size() && continuesCharacter(rest[length]))
            --length;
        words.append("=?UTF-8?B?" + rest.first(length).toBase64() + "?=");
        rest.remove(0, length);
    }
    return words.join("\r\n ");
}

QByteArray fileNameParameter(const QString &name)
{
    const QByteArray encoded = name.toUtf8().toPercentEncoding();
    // Only a name that encoding leaves unchanged takes the plain form; "a b.txt" becomes
    // `UTF-8''a%20b.txt`.
    return encoded == name.toUtf8() ? "filename=\"" + encoded + '"' : "filename*=UTF-8''" + encoded;
}

QByteArray part(const QByteArray &headers, const QByteArray &content)
{
    // 57 bytes fill a line of 76 characters. Being a multiple of three, they need no padding
    // before the last line.
    constexpr qsizetype bytesPerLine = 57;
    QByteArray bytes = QByteArray("--") + boundary + lineEnd + headers
                       + header("Content-Transfer-Encoding", "base64") + lineEnd;
    for (qsizetype at = 0; at < content.size(); at += bytesPerLine)
        bytes += content.mid(at, bytesPerLine).toBase64() + lineEnd;
    return bytes + lineEnd;
}

QByteArray attachment(const QString &path)
{
    // The type comes from the file name alone, without opening the file.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return part(
        header("Content-Type", type.name().toLatin1())
            + header("Content-Disposition", "attachment; " + fileNameParameter(QFileInfo(path).fileName())),
        readFile(path));
}

} // namespace

QByteArray mimeMessage(const MailDraft &draft)
{
    QByteArray message = header("X-Unsent", "1") + header("To", addresses(draft.to))
                         + header("Cc", addresses(draft.cc)) + header("Bcc", addresses(draft.bcc))
                         + header("Subject", encodedWords(draft.subject)) + header("MIME-Version", "1.0")
                         + header("Content-Type", QByteArray("multipart/mixed; boundary=\"") + boundary + '"')
                         + lineEnd + part(header("Content-Type", "text/plain; charset=UTF-8"), {});
    for (const QString &path : draft.attachments)
        message += attachment(path);
    return message + "--" + boundary + "--" + lineEnd;
}

} // namespace quendo
