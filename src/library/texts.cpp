/*
 * Turns numbers, names, codes, series and races into the texts shown to the user. The series and
 * race texts gather their parts from the database and pass through one helper that joins, cuts and
 * cleans them. Categories and disciplines share one lookup that chooses the column by language and
 * wording.
 */
#include "library/texts.h"

#include "library/office.h"
#include "library/race_tables.h"
#include "library/reference_tables.h"

namespace quendo {
namespace {

QString overflowChecked(const QString &digits, int width)
{
    return digits.size() > width ? QString(width, u'*') : digits;
}

QString displayed(const Office &office, const QStringList &parts, qsizetype length)
{
    // The length is applied before the marked characters are removed, so the result can be shorter
    // than the limit. Trimming comes after the cut, which may have ended the text on a blank.
    return office.characters().withoutMarked(parts.join(" - ").left(length).trimmed());
}

QString raceText(Office &office, RaceKey key, const QString &number, Wording wording, int length,
                 Language language)
{
    Database &db = office.db();
    const auto race = db.find<Zavody>(key);
    if (!race)
        return {};
    return displayed(office,
                     {number, dateText(race->dateofrace), GetKatSlovy(db, race->kategorie, language, wording),
                      GetDiscSlovy(db, race->disciplina, language, wording)},
                     length);
}

template <StoredRow R>
QString wordsOf(Database &db, const QString &code, Language language, Wording wording)
{
    // An unknown code yields a blank row, and so an empty text.
    const R row = db.find<R>(code).value_or(R());
    if (language == Language::Czech)
        return (wording == Wording::Short ? row.shorttextc : row.textc).trimmed();
    return (wording == Wording::Short ? row.shorttexta : row.texta).trimmed();
}

} // namespace

QString rightAligned(qint64 number, int width)
{
    return QString::number(number).rightJustified(width);
}

QString strn(qint64 number, int width)
{
    // With a width of 3, 7 gives "007" and 1000 gives "***".
    return overflowChecked(QString::number(number).rightJustified(width, u'0'), width);
}

QString celejm(const QString &firstName, const QString &surname)
{
    // Blanks that pad the surname would otherwise add to the one between the names; the final trim
    // removes that one when either name is empty.
    return (withoutTrailingBlanks(surname) + u' ' + firstName).trimmed();
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString GetSZSlovy(Office &office, int sz, int length)
{
    const auto series = office.db().find<Souborzavodu>(sz);
    if (!series)
        return {};
    return displayed(office,
                     {series->place.trimmed(), series->organizer.trimmed(), series->titleofrace1.trimmed()},
                     length);
}

QString GetSZSlovyShort(Office &office, int sz)
{
    // A negative length makes QString::left() return the whole text.
    constexpr qsizetype uncut = -1;
    const auto series = office.db().find<Souborzavodu>(sz);
    return series ? displayed(office, {strn(sz, 3), series->typzavodu.trimmed()}, uncut) : QString();
}

QString GetZavSlovy(Office &office, RaceKey race, int length, Language language)
{
    // Race 7 is padded to two places and race 123 becomes "**". The padding blank counts towards
    // `length`, although the trim then removes it.
    return raceText(office, race, overflowChecked(rightAligned(race.zavod, 2), 2), Wording::Long, length,
                    language);
}

QString GetZavSlovyShort(Office &office, RaceKey race, int length)
{
    constexpr int shortestNumber = 2;
    // Padding only widens: 7 gives "07" and 123 stays "123", where `strn` would give the same
    // asterisks for every race past 99.
    return raceText(office, race, QString::number(race.zavod).rightJustified(shortestNumber, u'0'),
                    Wording::Short, length, Language::Czech);
}

QString GetKatSlovy(Database &db, const QString &kat, Language language, Wording wording)
{
    return wordsOf<Kategorie>(db, kat, language, wording);
}

QString GetDiscSlovy(Database &db, const QString &id, Language language, Wording wording)
{
    return wordsOf<Discipliny>(db, id, language, wording);
}

QString internationalDiscipline(const QString &id)
{
    // "SL" needs no entry, being the same in both systems; codes not listed fall through to the
    // default, which is the code itself.
    static const QHash<QString, QString> codes{{"SJ", "DH"}, {"OS", "GS"}, {"SO", "SG"}};
    return codes.value(id, id);
}

} // namespace quendo
