/*
 * Gathers the skiers that a reader has understood into a PointsList. A reader makes each skier
 * with listedSkier, fills in the rest and passes it to add; unreadable rows go into the omissions
 * of the same result. take comes last, because it moves the result out of the builder.
 */
#include "preparation/list_builder.h"

#include "platform/files.h"
#include "preparation/discipline_fields.h"

#include <QFileInfo>

namespace quendo {

Skier listedSkier(int kod, const ListStandings &standings)
{
    Skier skier{.kod = kod, .kodcz = kod, .kc = 100, .zpr = true, .prohlaseni = true};
    // Standings and disciplineFields are paired by position alone, so both must list the
    // disciplines in the same order.
    for (size_t index = 0; const DisciplineFields &discipline : disciplineFields) {
        const auto &[points, position] = standings[index++];
        skier.*discipline.points = skier.*discipline.nationalPoints = points;
        skier.*discipline.position = position;
    }
    return skier;
}

ListBuilder::ListBuilder(const Listiny &list)
    : m_result{.list = list}
{}

void ListBuilder::add(Skier skier, QStringView codeText)
{
    // The first skier with a code stays in the list; a later one is kept just as text among the
    // duplicates.
    if (m_codes.contains(skier.kod)) {
        m_result.omissions.duplicates.append(skier.jmeno + skier.prijmeni + codeText.toString());
        return;
    }
    m_codes.insert(skier.kod);
    m_result.skiers.push_back(std::move(skier));
}

PointsList ListBuilder::take(const QStringList &paths)
{
    if (m_result.skiers.empty()) {
        QStringList names;
        for (const QString &path : paths)
            names.append(QFileInfo(path).fileName());
        const auto text = names.size() == 1 ? "Ze souboru %1 nebyl načten žádný závodník."
                                            : "Ze souborů %1 nebyl načten žádný závodník.";
        throw Failure(QString(text).arg(names.join(" a ")), fileFailureTitle);
    }
    // A member is not moved on return by itself; without std::move the whole list would be copied.
    return std::move(m_result);
}

Listiny listWithUsualValues(const QString &typ, const QString &kat, const QString &nazev)
{
    return {.typ = typ,
            .cislo = 1,
            .kat = kat,
            .od = QDate(2010, 12, 1),
            .do_ = QDate(2011, 5, 31),
            .uzaverka = QDate(2011, 5, 31),
            .fsj = 1320,
            .fsl = 600,
            .fos = 880,
            .fso = 1060,
            .maxsj = 310,
            .maxsl = 145,
            .maxos = 200,
            .maxso = 250,
            .nazev = nazev};
}

} // namespace quendo
