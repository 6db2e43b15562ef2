/*
 * Loads a replacement for each listed character and a set of characters to drop, then applies them
 * to texts.
 */
#include "library/character_maps.h"

#include "library/reference_tables.h"
#include "platform/database.h"

namespace quendo {

CharacterMaps::CharacterMaps(Database &db)
{
    for (const Kody &code : db.rows<Kody>()) {
        // Both front() calls below need a character to take.
        if (code.znak.isEmpty() || code.bez.trimmed().isEmpty())
            continue;
        // The first row for a character wins.
        if (!m_plain.contains(code.znak.front()))
            m_plain.insert(code.znak.front(), code.bez.front());
        // Such a character can also map to the asterisk in m_plain, so withoutMarked() has to come
        // before accentFree() where both are used.
        if (code.bez.startsWith(u'*'))
            m_chrven += code.znak.front();
    }
}

QString CharacterMaps::accentFree(QString text) const
{
    for (QChar &character : text)
        character = m_plain.value(character, character);
    return text;
}

QString CharacterMaps::withoutMarked(QString text) const
{
    text.removeIf([this](QChar character) { return m_chrven.contains(character); });
    return text;
}

} // namespace quendo
