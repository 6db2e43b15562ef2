/*
 * Builds the lines of the fixed-width lists as plain strings and looks up the page sizes, captions
 * and jury members for them, falling back to defaults or empty fields.
 */
#include "library/list_lines.h"

#include "library/reference_tables.h"
#include "library/settings.h"
#include "library/texts.h"
#include "platform/database.h"

#include <algorithm>

namespace quendo {

PrintSettings PrintSettings::stored(const Settings &settings)
{
    const PrintSettings usual;
    return {
        settings.number("REPLINES", usual.RepLines), settings.number("REPHEADERLINES", usual.RepHeaderLines),
        settings.number("REPFOOTERLINES", usual.RepFooterLines), settings.number("REPWIDTH", usual.RepWidth)};
}

QString LoadResString(Database &db, int id)
{
    // 1000 itself still counts as Czech; 1005 reads row 5 and takes its English text.
    const bool isEnglish = id > englishResources;
    const auto row = db.find<Resource>(isEnglish ? id - englishResources : id).value_or(Resource());
    return withoutTrailingBlanks(isEnglish ? row.texta : row.textc);
}

QString CENTER(const QString &text, int width)
{
    const QString trimmed = text.trimmed();
    // Halving drops an odd blank: 11 characters in a width of 80 get 33 blanks on each side.
    const QString margin = STRING(int(width - trimmed.size() - 2) / 2, " ");
    return margin + trimmed + margin;
}

QString RadekSestavy(const std::vector<PlacedText> &texts)
{
    QString line;
    // Column 10 first pads the line to 9 characters, so the texts must come in ascending column
    // order.
    for (const auto &[column, text] : texts)
        line = line.leftJustified(column - 1) + withoutTrailingBlanks(text);
    return line;
}

QString STRING(int count, const QString &text)
{
    // CENTER passes a negative count when its text is wider than the line.
    return text.repeated(std::max(count, 0));
}

Jury GetJury(Database &db, RaceKey race, int juryid)
{
    return db.find<Jury>(race, juryid).value_or(Jury());
}

QString GetOddil(const Souborzavodu &series, const QString &club, const QString &nation)
{
    return series.isFis() ? nation : club;
}

} // namespace quendo
