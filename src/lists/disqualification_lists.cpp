/*
 * Defines the layout of one list: its columns, their captions and which cells take typing.
 */
#include "lists/disqualification_lists.h"

namespace quendo {

// The default width of 0 hides a column until a width above 0 is stored for it. Columns without an
// input are passed over when Tab or Enter looks for the next cell.
const ListClass grdDisky{.widthKey = "GRDDISKY",
                         .columns = {Column{"startc", "St.č."}.editable(Input::digits(3)),
                                     Column{"kat", "Kat"}.editable(),
                                     {"kod", "Kód"},
                                     {"zavod", "Závod"},
                                     Column{"jmeno", "Jméno"}.growing(),
                                     Column{"prijmeni", "Příjmení"}.growing(),
                                     Column{"branka", "Branka"}.editable(Input::digits(3)),
                                     Column{"rozhodci", "Rozhodčí"}.editable().growing(),
                                     Column{"pravidlo", "Pravidlo"}.editable().growing()},
                         .defaultWidth = 0};

} // namespace quendo
