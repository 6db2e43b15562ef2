/*
 * Defines the columns of two lists from a shared set of column constants. Each modifier returns a
 * changed copy, so one list can add sorting or input to a shared column without affecting the
 * other.
 */
#include "lists/draw_lists.h"

namespace quendo {
namespace {

const Column kod = Column{"kod", "Kód"}.sortable();
const Column prijmeni = Column{"prijmeni", "Příjmení"}.sortable().growing();
const Column jmeno = Column{"jmeno", "Jméno"}.sortable().growing();
const Column tj = Column{"tj", "Oddíl"}.growing();
const Column nat{"nat", "Stát"};
const Column startnr = Column{"startnr", "St. číslo"}.sortable();

} // namespace

const ListClass grdLosovani{"LOSGRD",
                            {
                                Column{"losskupina", "LS"}.sortable().editable(Input::text(1)).centred(),
                                kod,
                                prijmeni,
                                jmeno,
                                tj.sortable(),
                                nat.sortable(),
                                Column{"body", "Body LB"}.sortable(),
                                Column{"bodycz", "Body CZ"}.sortable(),
                                Column{"bib", "Poř. st."}.sortable().editable(Input::digits(4)),
                                startnr.editable(Input::digits(3)),
                                Column{"wcdraw", "Krit."}.sortable().editable(Input::digits(4)),
                            }};

// Times that come as text would compare as text, with 1:02.10 before 58.30, so timesf sorts ByRow.
// A first click gives the order in which the rows came, which must therefore be that of the times,
// and a second click reverses it.
const ListClass grdLos2K{"LOS2GRD",
                         {
                             kod,
                             prijmeni,
                             jmeno,
                             tj,
                             nat,
                             Column{"timesf", "Čas 1.kolo"}.sortable(Column::Sorting::ByRow).numeric(),
                             startnr,
                             Column{"bib2", "Poř. startu"}.sortable(),
                         }};

} // namespace quendo
