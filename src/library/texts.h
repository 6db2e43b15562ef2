#pragma once

#include "library/keys.h"

#include <QString>

namespace quendo {

class Database;
class Office;

enum class Language { Czech, English };
enum class Wording { Long, Short };

/// A number behind leading blanks. One that is too wide is written in full.
QString rightAligned(qint64 number, int width);

/// A number behind leading zeros. One that is too wide gives asterisks.
QString strn(qint64 number, int width);

/// The full name, surname first.
QString celejm(const QString &firstName, const QString &surname);

QString withoutTrailingBlanks(QString text);

// The four texts of series and races are empty for one that does not exist, and hold none of the
// characters that `kody` marks for removal, so they can stand in file names.

/// Place - organiser - first title.
QString GetSZSlovy(Office &office, int sz, int length = 30);
/// "001 - FIS"
QString GetSZSlovyShort(Office &office, int sz);
/// Number - date - category - discipline, the last two in `language`.
QString GetZavSlovy(Office &office, RaceKey race, int length = 30, Language language = Language::Czech);
/// The same with the short texts and a number of at least two digits. It names the files of a race, so
/// a number past 99 stands in full: two races must never share a file.
QString GetZavSlovyShort(Office &office, RaceKey race, int length = 30);

/// The text of a category; empty for an unknown code.
QString GetKatSlovy(Database &db, const QString &kat, Language language = Language::Czech,
                    Wording wording = Wording::Long);
/// The text of a discipline; empty for an unknown code.
QString GetDiscSlovy(Database &db, const QString &id, Language language = Language::Czech,
                     Wording wording = Wording::Long);

/// The international code of a discipline: "DH", "SL", "GS" or "SG". Any other code stays as it is.
QString internationalDiscipline(const QString &id);

} // namespace quendo
