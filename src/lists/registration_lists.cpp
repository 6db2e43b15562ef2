/*
 * Defines four lists as constant data: which record field stands in which column, under what
 * caption, and whether it sorts or takes input. The shared columns are const, so a call such as
 * `sortable()` on one leaves it unchanged and one list cannot alter another. They must stay above
 * the lists, because the constants of a file are initialised from the top down.
 */
#include "lists/registration_lists.h"

#include "library/keys.h"

namespace quendo {
namespace {

const Column kod{"kod", "Kód"};
const Column jmeno = Column{"jmeno", "Jméno"}.growing();
const Column prijmeni = Column{"prijmeni", "Příjmení"}.growing();
const Column rocnik{"rocnik", "Ročník"};
const Column kat{"kat", "Kat."};
const Column nat{"nat", "Stát"};
const Column tj = Column{"tj", "Oddíl"}.growing();
const Column kr{"kr", "Kraj"};
const Column sj{"sj", "SJ"};
const Column sl{"sl", "SL"};
const Column os{"os", "OS"};
const Column so{"so", "SO"};
// This column and the next are made editable here already, and so are editable in both lists that
// take them, `grdLyzari` and `grdFound`.
const Column zpr = Column{"zpr", "Př."}.editable();
const Column prohlaseni = Column{"prohlaseni", "Pr."}.editable();

} // namespace

const ListClass grdLyzari{"PRELYZGRD",
                          {kod.sortable(), jmeno.sortable(), prijmeni.sortable(), rocnik.sortable(),
                           kat.sortable(), nat.sortable(), tj.sortable().editable(), kr, sj.sortable(),
                           sl.sortable(), os.sortable(), so.sortable(), zpr, prohlaseni,
                           Column{"over", "Krit."}.sortable().editable(Input::digits(4))}};

const ListClass grdFound{
    "PREFNDGRD",
    {kod, jmeno, prijmeni, rocnik, kat, nat, tj, kr, sj, sl, os, so, zpr, prohlaseni.captioned("Prohl.")}};

// `zpr` is built anew for this list, centred and without the `editable()` of the shared column.
const ListClass grdImpZav{
    .widthKey = "GRDIMPZAV",
    .columns = {Column{"zpr", "ZPR"}.centred(), kod.sortable().editable(Input::digits(codeDigits)),
                jmeno.editable(), prijmeni.editable(), tj.editable(), rocnik.editable(Input::digits(4)),
                kat.editable(Input::text(2)), nat.editable(Input::text(3)), kr.editable(Input::text(2)),
                Column{"z1", "Krit."}.editable(Input::digits(4))},
    .defaultWidth = 0};

const ListClass grdFound2{
    .widthKey = "GRDFND2",
    .columns = {kod, jmeno, prijmeni, tj, kat, nat, rocnik.captioned("Roč"), sj, sl, os, so},
    .defaultWidth = 0};

} // namespace quendo
