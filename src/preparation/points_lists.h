#pragma once

#include "preparation/list_formats.h"

// Importing, counting and deleting the stored points lists. An import stores all or nothing.

namespace quendo {

class Database;
class Office;

/// Reads the file that the user chose.
ListFile openListFile(const QString &path);

/// The name of the package, if a stored list's name begins with it or the other way round.
std::optional<QString> repeatedPackageName(Database &db, const ListFile &descriptor);

struct ImportedList
{
    Listiny list;
    Omissions omissions;
};

ImportedList importListPackage(Office &office, const ListFile &descriptor);
ImportedList importNationalList(Office &office, const ListFile &file);
/// `chosen` is either file of the pair.
ImportedList importFisPair(Office &office, const ListFile &chosen);

/// Stores the number of entries of every list.
void refreshcount(Database &db);

/// The series that name the list keep its number, and their skiers their data.
void deletePointsList(Office &office, int listina);

} // namespace quendo
