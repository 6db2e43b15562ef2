#pragma once

#include <QByteArray>
#include <QStringList>

namespace quendo {

/// A message without a text, for the user to finish and send in his own mail client.
struct MailDraft
{
    // Each holds any number of addresses, separated by commas or semicolons. An empty one is left out.
    QString to;
    QString cc;
    QString bcc;

    QString subject;
    QStringList attachments; ///< paths
};

/// The extension of the file that holds a `mimeMessage`.
inline constexpr auto mailExtension = ".eml";

/// The draft in MIME, marked as unsent. No text in it can add a header. Throws a Failure if an
/// attachment cannot be read.
QByteArray mimeMessage(const MailDraft &draft);

} // namespace quendo
