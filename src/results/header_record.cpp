/*
 * Fills one flat record from the series, race, jury, setter and course rows of the database.
 * Fields of the same name are copied in bulk by copyFields; the others are assigned directly or
 * written by setField under a name put together at run time. The order of the steps matters: the
 * race is laid over the series, the footer reads what the series, jury and race steps have stored,
 * and the number of runs decides whether a second run is read.
 */
#include "results/header_record.h"

#include "library/list_lines.h"
#include "library/texts.h"
#include "platform/database.h"

namespace quendo {
namespace {

struct DisciplineTitle
{
    QStringView id;
    const char *english;
    const char *czech;
};

constexpr DisciplineTitle disciplineTitles[] = {
    {u"SL", "SLALOM", "SLALOM"},
    {u"OS", "GIANT SLALOM", "OBŘÍ SLALOM"},
    {u"SO", "SUPER G", "SUPER G"},
    {u"SJ", "DOWNHILL", "Běh"},
};

void addSeries(Header &header, const Souborzavodu &series)
{
    copyFields<HeaderRace>(header, series);
    header.typzavodu.clear(); // the race has a field of the same name
    header.fis = series.isFis();
    header.sz = series.sz;
    header.tit1 = series.titleofrace1;
    header.tit2 = series.titleofrace2.trimmed();
    header.timing = series.timing;
    header.processing = series.processing;
}

void addRace(Header &header, Database &db, const Zavody &race)
{
    copyFields<HeaderRace>(header, race);
    header.zavod = race.zavod;
    header.pockol = race.runCount();
    header.prirazka = race.prirazka;
    header.pohar = race.pohar;
    // A race whose code matches no row of the table keeps both titles blank.
    for (const DisciplineTitle &title : disciplineTitles) {
        if (title.id == race.disciplina) {
            header.disce = title.english;
            header.discc = title.czech;
        }
    }
    header.kategc = GetKatSlovy(db, race.kategorie, Language::Czech);
    header.katege = GetKatSlovy(db, race.kategorie, Language::English);
    header.weath = race.weather;
    header.snow = race.snow;
    header.tmpst = race.starttemp;
    header.tmpfi = race.finishtemp;
    header.appen = race.applpenalty;
    header.fvalue = race.fvalue;
}

// Stores one person under two field names made from the prefix: "td" fills tdnm and tdnt. These
// names must match the ones declared with QUENDO_FIELDS, so renaming a field there means changing
// the prefixes here.
void setPerson(Header &header, const QString &prefix, const QString &name, const QString &nation)
{
    setField(header, QString(prefix + "nm"), withoutTrailingBlanks(name));
    setField(header, QString(prefix + "nt"), withoutTrailingBlanks(nation));
}

void addJury(Header &header, Database &db, RaceKey race)
{
    for (const auto &[role, prefix] :
         {std::pair(Jury::Delegate, "td"), std::pair(Jury::Referee, "ref"),
          std::pair(Jury::AssistantReferee, "asr"), std::pair(Jury::ChiefOfRace, "cor")}) {
        const Jury member = GetJury(db, race, role);
        setPerson(header, prefix, celejm(member.first, member.last), member.nat);
        if (role == Jury::Delegate)
            header.tdnr = member.code.trimmed();
    }
}

void addFooter(Header &header, TdLine tdLine)
{
    const QString codex = header.codex.trimmed();
    // The dot belongs to the code, so an empty code leaves no stray dot: codex 1234 with code 567
    // gives "1234.567".
    const QString delegate = header.tdnr.isEmpty() ? QString() : u'.' + header.tdnr;
    header.foot1l = QString("%1 / %2(%3) / %4")
                        .arg(dateText(header.dateofrace), header.place.trimmed(), header.nat, codex);
    if (tdLine == TdLine::Without)
        header.foot1l += delegate;
    else
        header.foot1r =
            header.nat.trimmed() + codex + (delegate.isEmpty() ? "" : delegate + " _____________");
}

void addRun(Header &header, Database &db, RaceKey race, int kz)
{
    const QString run = QString::number(kz);
    // Setter "0" of run 1 goes to cs1nm and cs1nt, setter "A" of run 2 to fa2nm and fa2nt.
    for (const Setters &person : db.rows<Setters>(race, kz)) {
        if (person.setid == u"0")
            setPerson(header, "cs" + run, person.name, person.nat);
        else if (!person.name.trimmed().isEmpty()) // forerunner E has no fields
            setPerson(header, u'f' + person.setid.toLower() + run, person.name, person.nat);
    }

    const Kolozavodu course = db.find<Kolozavodu>(race, kz).value_or(Kolozavodu());
    setField(header, QString("ngat" + run), course.gates);
    setField(header, QString("tngt" + run), course.gateswithchange);
    setField(header, QString("sttm" + run), withoutTrailingBlanks(course.starttime));
    // The record has one set of these course fields, filled from run 1; gates and start time are
    // kept per run.
    if (kz == 1) {
        header.cname = withoutTrailingBlanks(course.nameofcourse);
        header.homnr = course.homolnr;
        header.stalt = course.start;
        header.fialt = course.finish;
        header.vdrop = course.drop;
        header.length = course.length;
    }
}

} // namespace

Header fillheader(Database &db, RaceKey race, TdLine tdLine, const QString &title)
{
    Header header;
    header.key = race.text();
    header.tit3 = title;
    addSeries(header, db.find<Souborzavodu>(race.sz).value_or(Souborzavodu()));
    addJury(header, db, race);
    if (const auto found = db.find<Zavody>(race)) {
        addRace(header, db, *found);
        addFooter(header, tdLine);
    }
    addRun(header, db, race, 1);
    // pockol comes from addRace, so this test has to follow it.
    if (header.pockol == 2)
        addRun(header, db, race, 2);
    return header;
}

} // namespace quendo
