#pragma once

#include "library/reference_tables.h"
#include "library/skier_tables.h"
#include "platform/failure.h"
#include "preparation/omissions.h"

#include <list>
#include <span>

// The three formats of a points list. The readers touch neither the disk nor the database; for a file
// of another kind they throw a Failure that names it.

namespace quendo {

struct ListFile
{
    QString path;
    QByteArray bytes;
};

Failure wrongKindOfList(const QString &path);

struct PointsList
{
    Listiny list;            ///< without its number and its count
    std::list<Skier> skiers; ///< too many and too large to be moved about
    Omissions omissions;
};

/// The head of a list package, the program's own format.
struct PackageDescriptor
{
    Listiny list;
    QString menFile;
    QString womenFile;
};

PackageDescriptor readPackageDescriptor(const ListFile &file);
PointsList readListPackage(const Listiny &list, const ListFile &men, const ListFile &women);

inline constexpr auto nationalFormatName = "Svaz";

/// `categories` in their stored order.
PointsList readNationalList(const ListFile &file, std::span<const Kategorie> categories);

struct FisPairNames
{
    QString competitors;
    QString points;
};

/// The names of both files, from the path of either.
FisPairNames fisPairNames(const QString &chosenPath);
bool mayBelongToFisPair(const ListFile &file);
PointsList readFisPair(const ListFile &competitors, const ListFile &points,
                       std::span<const Kategorie> categories);

} // namespace quendo
