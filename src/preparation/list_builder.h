#pragma once

#include "preparation/list_cells.h"
#include "preparation/list_formats.h"

#include <QSet>

// What the readers of the three list formats make of their rows.

namespace quendo {

/// A skier with these points and the fields that every import fills alike.
Skier listedSkier(int kod, const ListStandings &standings);

/// Collects the skiers of one list, each code once.
class ListBuilder
{
public:
    explicit ListBuilder(const Listiny &list);

    /// `codeText` is the code as the file writes it.
    void add(Skier skier, QStringView codeText);
    Omissions &omissions() { return m_result.omissions; }
    /// Refuses a list without skiers, naming the files that were read for it.
    PointsList take(const QStringList &paths);

private:
    PointsList m_result;
    QSet<int> m_codes;
};

/// The row of a list whose file says nothing about it. The user corrects the dates and values.
Listiny listWithUsualValues(const QString &typ, const QString &kat, const QString &nazev);

} // namespace quendo
