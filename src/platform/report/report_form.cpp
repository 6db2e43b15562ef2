/*
 * Builds the failure for a faulty form, naming the file and the line as far as the place knows
 * them.
 */
#include "platform/report/report_form.h"

#include <QDir>

namespace quendo {

Failure formFault(const Place &place, const QString &fault)
{
    QString where = place.file.isEmpty() ? "Sestava" : "Soubor " + QDir::toNativeSeparators(place.file);
    if (place.line > 0)
        where += QString(", řádek %1").arg(place.line);
    return Failure(where + ":\n" + fault, "Chyba v sestavě");
}

} // namespace quendo
