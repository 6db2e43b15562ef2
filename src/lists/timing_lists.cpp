/*
 * Defines the timing form's lists as constant data put together from shared columns, in the order
 * given. A list that needs another caption takes a changed copy of the column, so the shared one
 * keeps its own. The shared columns have to stay above the lists, which are initialised from them.
 */
#include "lists/timing_lists.h"

namespace quendo {
namespace {

const Column startnr{"startnr", "St.č."};
// `bib` and `bib2` look the same on the screen and differ in the field alone: lists of run 1 take
// the first, lists of run 2 the second.
const Column bib{"bib", "Poř.st."};
const Column bib2{"bib2", "Poř.st."};
const Column pos{"pos", "Poř."};
const Column jmeno = Column{"jmeno", "Jméno"}.growing();
const Column nat{"nat", "Stát"};
const Column tj = Column{"tj", "Oddíl"}.growing();
const Column timesofar = Column{"timesofar", "Čas 1.kola"}.numeric();
const Column time2k = Column{"time2k", "Čas 2.kola"}.numeric();
const Column totaltime = Column{"totaltime", "Celkový čas"}.numeric();
const Column racepoints{"racepoints", "Body"};
// `presentationTwin` knows this column by its field `start` and its caption "Čas IM", so a change
// of either must be made there too.
const Column start = Column{"start", "Čas IM"}.numeric();
const Column aktTm = Column{"aktTm", "Akt.čas"}.numeric();

} // namespace

const ListClass grdWFS1{"WFS1GRD1024", {startnr, bib, jmeno, nat, tj}};
const ListClass grdOTC1{"OTC1GRD1024", {startnr, bib, jmeno, nat, tj, start, aktTm}};
const ListClass grdQLF1{"QLF1GRD1024", {startnr, pos, jmeno, tj, timesofar}};
const ListClass grdPOR1{"POR1GRD1024", {pos, startnr, jmeno, nat, tj, timesofar, racepoints}};

const ListClass grdWFS2{"WFS2GRD1024",
                        {startnr, bib2, jmeno, nat, tj, timesofar.captioned("Čas 1.k.").centred()}};
// Here `start` stands under the caption of a start time, not of an intermediate.
const ListClass grdOTC2{"OTC2GRD1024",
                        {startnr, bib2, jmeno, nat, tj, timesofar.captioned("Čas 1.k."),
                         start.captioned("Čas startu 2.k."), aktTm}};
const ListClass grdQLF2{"QLF2GRD1024", {startnr, pos, jmeno, tj, time2k, totaltime}};
const ListClass grdPOR2{"POR2GRD1024",
                        {pos, startnr, jmeno, nat, tj, timesofar.captioned("Čas 1.k"),
                         time2k.captioned("Čas 2.k"), totaltime, racepoints}};

const ListClass grdDNS1{"DNS1GRD1024", {startnr, jmeno, nat, tj}};
const ListClass grdDNF1{"DNF1GRD1024", {startnr, jmeno, nat, tj}};
const ListClass grdDSQ1{"DSQ1GRD1024", {startnr, jmeno, nat, tj, {"branka", "Branka"}}};

// The prefix "X" gives the width key "XGRD". No default width is named, so the one of ListClass
// holds.
ListClass rawLineList(const QString &settingsPrefix)
{
    return {.widthKey = settingsPrefix + "GRD",
            .columns = {{"radek", "P."}, Column{"line", "Řádek"}.growing()},
            .fontSize = 7};
}

} // namespace quendo
