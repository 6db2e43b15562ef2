/*
 * Supplies the Czech captions and formats of report fields, together with the data of a report.
 * Fields with names of their own come from a fixed table, while those that repeat by person or by
 * run are generated. Both kinds end up in a single map keyed by the field name, so a name added to
 * the table must not coincide with a generated one such as `tdnm` or `ngat1`. The catalogue joins
 * that map to the data of the requested report, after the race has been rolled up.
 */
#include "outputs/field_captions.h"

#include "library/roll_up.h"
#include "outputs/outputs.h"

namespace quendo {
namespace {

// An entry of the fixed table. It holds plain pointers to literals, which lets the table be
// constexpr; they become strings when `captions` copies them into the map.
struct FieldCaption
{
    // The field's name as the report data has it. The prefix `header.` marks a field of the header
    // whose bare name is also in use elsewhere, as `nat` is for the competitor.
    const char *name;
    const char *words; ///< empty for a field that is not offered
    // The kind of value: "code", "number", "points", "time" or "gap" in the table below. Empty
    // means that no format is named, as for texts and the detail tables.
    const char *format = "";
};

// The comments inside divide the table for the reader alone; the groups do not reach the map. A
// field missing both here and from the generated ones has no caption in the catalogue.
constexpr FieldCaption fieldCaptions[] = {
    // Detail tables
    {"pomzav", "Závodníci"},
    {"pomqlf", "V cíli"},
    {"pomdns", "Nestartovali"},
    {"pomdnf", "Nedokončili"},
    {"pomdsq", "Diskvalifikováni"},
    {"pomdns1", "Nestartovali v 1. kole"},
    {"pomdnf1", "Nedokončili 1. kolo"},
    {"pomdsq1", "Diskvalifikováni v 1. kole"},
    {"pomdnq2", "Nepostoupili do 2. kola"},
    {"pomdns2", "Nestartovali ve 2. kole"},
    {"pomdnf2", "Nedokončili 2. kolo"},
    {"pomdsq2", "Diskvalifikováni ve 2. kole"},
    {"best5cil", "Nejlepší v cíli"},
    {"best5start", "Nejlepší na startu"},
    // A competitor
    {"celejm", "Příjmení a jméno"},
    {"prijmeni", "Příjmení"},
    {"jmeno", "Jméno"},
    {"kod", "Kód", "code"},
    {"rocnik", "Ročník", "number"},
    {"kat", "Kategorie"},
    {"nat", "Stát"},
    {"nation", "Stát závodníka"},
    {"tj", "Oddíl"},
    {"oddil", "Stát / oddíl"},
    {"kr", "Kraj"},
    {"ski", "Lyže"},
    {"cur_nat", "Skupina"},
    {"kategsl", "Název kategorie"},
    {"zavodsl", "Závod"},
    {"zavodsla", "Závod anglicky"},
    {"textc", "Kategorie česky"},
    {"texta", "Kategorie anglicky"},
    {"body", "Body", "points"},
    {"bodycz", "Národní body", "points"},
    {"bodyp", "Pořadí v listině", "number"},
    {"sj", "Body SJ", "points"},
    {"sl", "Body SL", "points"},
    {"os", "Body OS", "points"},
    {"so", "Body SO", "points"},
    {"losskupina", "Losovací skupina"},
    {"startnr", "St. číslo", "number"},
    {"bib", "Pořadí startu", "number"},
    {"bib2", "Pořadí startu 2. kola", "number"},
    // His results
    {"misto", "Místo", "number"},
    {"misto1", "Místo 1. k.", "number"},
    {"misto2", "Místo 2. k.", "number"},
    {"pos", "Umístění", "number"},
    {"timesofar", "Čas 1. kola", "time"},
    {"time2k", "Čas 2. kola", "time"},
    {"totaltime", "Celkový čas", "time"},
    {"timeim11", "Mezičas 1. kola", "time"},
    {"timeim12", "Mezičas 2. kola", "time"},
    {"ztrata", "Ztráta", "gap"},
    {"status", "Stav"},
    {"status1", "Stav v 1. kole"},
    {"status2", "Stav ve 2. kole"},
    {"branka", "Branka", "number"},
    {"rozhodci", "Brankový rozhodčí"},
    {"pravidlo", "Pravidlo"},
    {"racepoints", "Body ze závodu", "points"},
    {"pohar", "Pohárové body", "number"},
    {"pohar1", "Pohár 1. závod"},
    {"pohar2", "Pohár 2. závod"},
    {"poharc", "Pohár celkem"},
    // The race
    {"tit1", "Název závodu"},
    {"tit2", "Název závodu, 2. řádek"},
    {"titleofrace3", "Název závodu, 3. řádek"},
    {"tit3", "Název sestavy"},
    {"place", "Místo konání"},
    {"header.nat", "Stát pořadatele"},
    {"organizer", "Pořadatel"},
    {"organizer2", "Spolupořadatel"},
    {"dateofrace", "Datum závodu"},
    {"codex", "Codex"},
    {"typzavodu", "Typ závodu"},
    {"discc", "Disciplína"},
    {"disce", "Disciplína anglicky"},
    {"kategc", "Kategorie závodu"},
    {"katege", "Kategorie závodu anglicky"},
    {"pockol", "Počet kol"},
    {"timing", "Časomíra"},
    {"timingnat", "Časomíra, stát"},
    {"processing", "Zpracovatel"},
    {"processingnat", "Zpracovatel, stát"},
    {"foot1l", "Datum, místo a codex"},
    {"foot1r", "Řádek pro podpis delegáta"},
    {"weath", "Počasí"},
    {"snow", "Sníh"},
    {"airtemp", "Teplota vzduchu"},
    {"snowtemp", "Teplota sněhu"},
    {"tmpst", "Teplota na startu"},
    {"tmpfi", "Teplota v cíli"},
    {"razeni", "Řazení"},
    {"besttime", "Nejlepší čas 1. kola", "time"},
    {"soucpohar", "Součet pohárových bodů"},
    {"header.pohar", ""},
    {"tdnr", "Technický delegát, číslo"},
    {"cname", "Název tratě"},
    {"homnr", "Homologace"},
    {"stalt", "Výška startu", "number"},
    {"fialt", "Výška cíle", "number"},
    {"vdrop", "Výškový rozdíl", "number"},
    {"length", "Délka tratě", "number"},
    // The penalty
    {"appen", "Použitá přirážka"},
    {"calcpenalty", "Vypočtená přirážka"},
    {"minprir", "Minimální přirážka"},
    {"fvalue", "Hodnota F"},
    {"maxvalue", "Maximální hodnota"},
    {"zvalue", "Hodnota Z"},
    {"adder", "Doplněk"},
    {"lnbest5lb", "Součet A"},
    {"lnbest5start", "Součet B"},
    {"lnbest5race", "Součet C"},
    {"lnsum", "A + B - C"},
    {"lntenth", "(A + B - C) : 10"},
    {"lnadder", "Započtený doplněk"},
    {"lnzvalue", "Započtená hodnota Z"},
};

// Builds the map anew at every call: first the fixed table, then the officials, then what exists
// once per run.
Captions captions()
{
    Captions all;
    // A field with empty words, such as `header.pohar`, is entered too, so whoever reads the map
    // has to check for empty words and not just for a missing name.
    for (const FieldCaption &field : fieldCaptions)
        all.insert(field.name, {field.words, field.format});

    // Makes two fields from one stem: "td" gives `tdnm`, captioned "Technický delegát", and
    // `tdnt`, captioned "Technický delegát, stát". Neither gets a format.
    const auto addPerson = [&](const QString &field, const QString &role) {
        all.insert({{field + "nm", {role}}, {field + "nt", {role + ", stát"}}});
    };
    addPerson("td", "Technický delegát");
    addPerson("ref", "Arbitr");
    addPerson("asr", "Arbitr asistent");
    addPerson("cor", "Ředitel závodu");
    for (const QString kz : {"1", "2"}) {
        // Begins with a space because it is appended straight to the words before it: "Počet bran"
        // becomes "Počet bran 1. kola".
        const QString ofRun = QString(" %1. kola").arg(kz);
        addPerson("cs" + kz, "Stavitel tratě" + ofRun);
        // The field name takes the small letter and the caption the capital: A in run 1 gives
        // `fa1nm` and "Předjezdec A 1. kola".
        for (const QString letter : {"A", "B", "C", "D"})
            addPerson(u'f' + letter.toLower() + kz, "Předjezdec " + letter + ofRun);
        // For run 2 these are `ngat2`, `tngt2` and `sttm2`. The start time is left without a
        // format, unlike the two counts.
        all.insert({{"ngat" + kz, {"Počet bran" + ofRun, "number"}},
                    {"tngt" + kz, {"Změny směru" + ofRun, "number"}},
                    {"sttm" + kz, {"Čas startu" + ofRun}}});
    }
    return all;
}

} // namespace

// Can be called without a known report: an id that `findOutput` does not find gives empty data,
// while the captions are still complete.
FieldCatalog fieldCatalog(const OutputJob &job, const QString &reportId)
{
    // Has to precede `reportData`, so that the report is made from the rolled-up race.
    rollUpRace(job.office.db(), job.race);
    return {findOutput(reportId) ? reportData(job, reportId) : ReportData(), captions()};
}

} // namespace quendo
