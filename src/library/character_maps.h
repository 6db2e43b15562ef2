#pragma once

#include <QHash>
#include <QString>

namespace quendo {

class Database;

/// The maps of table `kody`, read once at the start.
class CharacterMaps
{
public:
    explicit CharacterMaps(Database &db);

    /// The text without diacritics; letter case is kept.
    QString accentFree(QString text) const;

    /// The text without the characters marked for removal.
    QString withoutMarked(QString text) const;

private:
    QHash<QChar, QChar> m_plain; ///< `chrcz` to `chren`
    QString m_chrven;            ///< the marked characters
};

} // namespace quendo
