#pragma once

#include "library/skier_tables.h"
#include "preparation/omissions.h"

namespace quendo {

/// What a start-list spreadsheet holds.
struct StartListFile
{
    std::vector<Impzav> rows;
    Omissions omissions;
};

/// Reads the first sheet: code, first name, surname, club, year of birth, category, nation, region and
/// criterion. A heading and empty rows are skipped; a row with an unreadable number is passed over.
/// A file without one usable row is a Failure that names it.
StartListFile readStartList(const QString &path);

} // namespace quendo
