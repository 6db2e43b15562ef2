/*
 * Imports points lists in three formats, and counts and deletes the stored ones. The import
 * functions hand ListImport::run() a function that reads the content; run() logs the start, reads,
 * stores the list in one transaction and logs the success. Since reading comes before the
 * transaction, a file that cannot be read leaves the database as it was. Files beside the chosen
 * one go through dataFile(), which also logs a failure to open them.
 */
#include "preparation/points_lists.h"

#include "library/categories.h"
#include "library/office.h"
#include "library/schema.h"
#include "library/texts.h"
#include "platform/files.h"

#include <QFileInfo>

#include <algorithm>

namespace quendo {
namespace {

constexpr auto cannotOpen = "Došlo k chybě při otevírání souboru s Listinou bodů";

std::optional<ListFile> readIfPossible(const QString &path)
{
    // Turns the exception into an empty result, so that the callers can word the message
    // themselves and dataFile() can log first.
    try {
        return ListFile{path, readFile(path)};
    } catch (const Failure &) {
        return std::nullopt;
    }
}

/// One import, from its first row in the event log to its last.
class ListImport
{
public:
    ListImport(Office &office, const ListFile &chosen)
        : m_office(office)
        , m_chosenPath(chosen.path)
    {}

    ImportedList run(const std::function<PointsList()> &read)
    {
        // Written before anything is read, so an import that throws later leaves this row in the
        // log without an LBADD.
        m_office.log().write({.ID = "LB+START", .popis = "Zahájení načítání LB", .starah = chosenPath()});
        PointsList content = read();
        const Listiny stored = m_office.db().transaction([&] { return store(content); });
        m_office.log().write({.ID = "LBADD", .popis = "Listina bodů úspěšně načtena"});
        // store() has moved the skiers out of content by now, but the omissions are untouched.
        return {stored, std::move(content.omissions)};
    }

    /// A file of the chosen one's own folder: a name that leads elsewhere opens nothing.
    /// `role` tells the user which file it is, and the log which one failed the import.
    ListFile dataFile(const QString &name, const QString &role)
    {
        // A name that safeFileName() would alter is not even looked for. It ends in the same
        // failure as a file that is missing or cannot be read.
        const auto path =
            name == safeFileName(name) ? locate(QFileInfo(m_chosenPath).dir(), name) : std::nullopt;
        if (path)
            refuseHeldInput(m_office.folder(), *path);
        if (auto file = path ? readIfPossible(*path) : std::nullopt)
            return std::move(*file);
        m_office.log().write({.ID = "LB+ERR",
                              .popis = "Načítání LB neúspěšné",
                              .starah = chosenPath(),
                              .novah = role,
                              .severity = Zavodlog::Failed});
        throw Failure(QString(cannotOpen) + " - " + role, fileFailureTitle);
    }

private:
    QString chosenPath() const { return QDir::toNativeSeparators(m_chosenPath); }

    Listiny store(PointsList &content)
    {
        Database &db = m_office.db();
        // One above the highest number in use, so gaps are not filled: after lists 1, 2 and 5
        // comes 6.
        const int listina = db.scalar<int>("SELECT max(listina) FROM listiny") + 1;
        if (listina > highestNumber)
            throw Refusal("Další listinu bodů nelze načíst: nejvyšší možné číslo listiny je 999.");

        // Entries may still stand under this number without a row in listiny. They would otherwise
        // mix with the new ones and be counted with them.
        db.removeAll<Vlb>(listina);
        insertInBulk(db, TableLayout::of<Vlb>(), std::ssize(content.skiers), [&] {
            for (Skier &skier : content.skiers)
                db.insert(Vlb{{{listina}, std::move(skier)}});
        });
        content.list.listina = listina;
        db.insert(content.list);
        // Counts the entries just inserted, so it has to follow both inserts. The row is then read
        // back because pocet was set by SQL and content.list does not have it.
        refreshcount(db);
        return db.find<Listiny>(listina).value();
    }

    Office &m_office;
    QString m_chosenPath;
};

} // namespace

ListFile openListFile(const QString &path)
{
    if (auto file = readIfPossible(path))
        return std::move(*file);
    throw Failure(cannotOpen, fileFailureTitle);
}

std::optional<QString> repeatedPackageName(Database &db, const ListFile &descriptor)
{
    const QString name = readPackageDescriptor(descriptor).list.nazev.trimmed();
    // Either name may be the longer one: a stored "Listina 1" matches a new "Listina 12", and the
    // reverse. Blanks around the names do not count.
    const bool isRepeated = std::ranges::any_of(db.rows<Listiny>(), [&](const Listiny &stored) {
        const QString storedName = stored.nazev.trimmed();
        return storedName.startsWith(name) || name.startsWith(storedName);
    });
    return isRepeated ? std::optional(name) : std::nullopt;
}

ImportedList importListPackage(Office &office, const ListFile &descriptor)
{
    // Parsed before run(), so a descriptor that cannot be read throws without leaving any row in
    // the log.
    const PackageDescriptor package = readPackageDescriptor(descriptor);
    ListImport listImport(office, descriptor);
    return listImport.run([&] {
        const ListFile men = listImport.dataFile(package.menFile, "Muži");
        const ListFile women = listImport.dataFile(package.womenFile, "Ženy");
        return readListPackage(package.list, men, women);
    });
}

ImportedList importNationalList(Office &office, const ListFile &file)
{
    return ListImport(office, file).run([&] {
        return readNationalList(file, categoriesInStoredOrder(office.db()));
    });
}

ImportedList importFisPair(Office &office, const ListFile &chosen)
{
    const FisPairNames names = fisPairNames(chosen.path);
    ListImport listImport(office, chosen);
    return listImport.run([&] {
        // Beside a file of another kind no pair will be found, but that is not what is wrong.
        if (!locate(QFileInfo(chosen.path).dir(), names.competitors) && !mayBelongToFisPair(chosen))
            throw wrongKindOfList(chosen.path);
        // The names come from fisPairNames(), so both files are looked up in the folder in the
        // same way, whichever of them the user chose.
        const ListFile competitors = listImport.dataFile(names.competitors, "Závodníci");
        const ListFile points = listImport.dataFile(names.points, "Body");
        return readFisPair(competitors, points, categoriesInStoredOrder(office.db()));
    });
}

void refreshcount(Database &db)
{
    // Recounts every list, not just a changed one; a list without entries gets 0.
    db.execute("UPDATE listiny SET pocet = (SELECT count(*) FROM vlb WHERE vlb.listina = listiny.listina)");
}

void deletePointsList(Office &office, int listina)
{
    constexpr int loggedWidth = 10;
    office.db().transaction([&] {
        office.db().removeAll<Vlb>(listina);
        office.db().removeAll<Listiny>(listina);
    });
    // Written after the transaction, so a deletion that fails and is rolled back is not logged as
    // done.
    office.log().write({.ID = "LBREM",
                        .popis = "Listina bodů úspěšně smazána",
                        .starah = rightAligned(listina, loggedWidth)});
}

} // namespace quendo
