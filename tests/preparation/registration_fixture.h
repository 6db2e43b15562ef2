#pragma once

#include "lists/grid.h"
#include "preparation/skier_search.h"
#include "preparation/ui/prezentace.h"
#include "support/office_test.h"

namespace quendo {

/// Series 1 with a main and a secondary points list, and three races: 1 a slalom of "MI" in two runs,
/// 2 a downhill of "MI" in one, 3 a slalom of "ZY". Juniors ("JI") ride with "MI".
class RegistrationTest : public OfficeTest
{
protected:
    static constexpr int mainList = 1;
    static constexpr int secondaryList = 2;

    RegistrationTest()
    {
        db().transaction([this] {
            givenRace();
            givenRace({.zavod = 2, .disciplina = "SJ", .pocetkol = 1});
            givenRace({.zavod = 3, .kategorie = "ZY"});
            db().insert(Kategorie{.poradi = 3, .kat = "JI", .textc = "Junioři", .addcatid2 = "MI"});
            db().execute("UPDATE souborzavodu SET listina = ?, list2 = ?", mainList, secondaryList);

            givenListed(mainList, 150002, "Adam", "Horský", "CZE", "", 35.27_pts);
            givenListed(mainList, 10500003, "Lukas", "Bergmoser", "AUT", "SC Tal", 52.40_pts);
            givenListed(mainList, 150004, "Jan", "Horák", "CZE", "", 61.00_pts);
            givenListed(secondaryList, 150002, "Adam", "Horský", "", "SK Šumava", 22.15_pts);
            givenListed(secondaryList, 10500003, "Lukas", "Bergmoser", "", "Hosté", 30.00_pts);
            givenListed(secondaryList, 20011, "Šimon", "Dvořák", "", "TJ Ještěd", 48.60_pts);
        });
    }

    /// A man born in 1999, 7th in the slalom, with 120.55 points in the downhill.
    void givenListed(int listina, int kod, const char *jmeno, const char *prijmeni, const char *nat = "CZE",
                     const char *tj = "", Points sl = noPoints)
    {
        Vlb entry;
        copyFields(entry, Skier{.kod = kod,
                                .p = true,
                                .kat = "MI",
                                .jmeno = jmeno,
                                .prijmeni = prijmeni,
                                .rocnik = 1999,
                                .nat = nat,
                                .tj = tj,
                                .sj = 120.55_pts,
                                .sl = sl,
                                .slp = 7,
                                .zpr = true,
                                .kr = listina == mainList ? "X" : "PL"});
        entry.listina = listina;
        db().insert(entry);
    }

    Souborzavodu series() { return db().find<Souborzavodu>(1).value(); }

    void openForm()
    {
        form.emplace(office(), Selection{1, race});
        user.open(*form);
    }

    /// The rows of a query, their fields separated by "|".
    QStringList stored(const QString &fields, const QString &source)
    {
        const QString row = fields.split(", ").join(" || '|' || ");
        return db()
            .scalar<QString>(
                QString("SELECT group_concat(r, ';') FROM (SELECT %1 AS r FROM %2)").arg(row, source))
            .split(u';', Qt::SkipEmptyParts);
    }

    std::optional<Prezentace> form;
};

} // namespace quendo
