/*
 * Builds the XML result document of one race in memory and writes it to disk in a single step.
 * SaveXML looks the race up and hands it to a ResultsDocument, which reads the other tables it
 * needs through the same database. Elements are streamed as the methods run, so the order of calls
 * is the order in the output, and nesting comes from parent, which runs the content it is given
 * between the start and end tags. The competitors are read once and then split into a classified
 * and a not classified part. Values pass through xmlText on their way out.
 */
#include "results/xml_results.h"

#include "library/list_lines.h"
#include "library/office.h"
#include "library/ranking.h"
#include "library/reference_tables.h"
#include "library/skier_tables.h"
#include "library/texts.h"
#include "library/times.h"
#include "platform/files.h"

#include <QXmlStreamWriter>

#include <array>

// The readers of this file rely on its oddities: numbers padded with blanks, "L" for women, and ranks
// that count on through equal times.

namespace quendo {
namespace {

// A race from October on counts for the season of the following year: 15 November 2023 gives 2024,
// and so does 15 January 2024.
constexpr int firstMonthOfSeason = 10;

struct NotRanked
{
    QLatin1String status;
    int kz;
};

// The order here is the order of the groups in the output. An entry whose status and run match no
// pair is not written among the not classified.
constexpr std::array<NotRanked, 7> notRankedGroups{{{status::DNS, 1},
                                                    {status::DNS, 2},
                                                    {status::DNF, 1},
                                                    {status::DNQ, 2},
                                                    {status::DNF, 2},
                                                    {status::DSQ, 1},
                                                    {status::DSQ, 2}}};

/// Without trailing blanks, and without the characters that XML cannot hold even escaped.
QString xmlText(const QString &text)
{
    // UCS-4 gives one number for each character, so one outside the 16-bit range is tested and
    // kept whole and not as two halves.
    QList<uint> characters = text.toUcs4();
    characters.removeIf([](uint code) {
        return (code < ' ' && code != '\t' && code != '\n' && code != '\r') || code == 0xFFFE
               || code == 0xFFFF;
    });
    const std::u32string kept(characters.begin(), characters.end());
    // The blanks are cut last, so that those which stood before a removed character go too.
    return withoutTrailingBlanks(QString::fromStdU32String(kept));
}

QString pointsText(Points points)
{
    // The blanks go in front, where xmlText leaves them alone: a text of five characters such as
    // "12.34" gets one blank.
    return points.text().rightJustified(6);
}

QString timeText(Time time)
{
    // 599.99 s still takes the form with one minute digit, 600 s the one with two.
    return Domin(time, time < 600_sec ? "m:ss.d2" : "mm:ss.d2");
}

class ResultsDocument
{
public:
    // A series or category that is not found does not stop the export: a default record stands in
    // for it.
    ResultsDocument(Database &db, const Zavody &race, NationText nationText)
        : m_db(db)
        , m_race(race)
        , m_series(db.find<Souborzavodu>(race.sz).value_or(Souborzavodu()))
        , m_sex(db.find<Kategorie>(race.kategorie).value_or(Kategorie()).muz ? "M" : "L")
        , m_nationText(nationText)
    {}

    // To be called once for each object, because the writer goes on appending to the same buffer.
    QByteArray bytes()
    {
        m_xml.setAutoFormatting(true);
        m_xml.writeStartDocument();
        parent("Fisresults", {}, [&] {
            raceHeader();
            parent("AL_race", {}, [&] {
                juryMember("Chiefrace", Jury::ChiefOfRace);
                juryMember("Referee", Jury::Referee);
                course(1);
                if (!m_race.hasOneRun())
                    course(2);
                raceInfo();
                const auto entries = m_db.rows<Zavodnik>(raceOf(m_race));
                parent("AL_classified", {}, [&] { ranked(entries); });
                parent("AL_notclassified", {}, [&] { notRanked(entries); });
            });
        });
        m_xml.writeEndDocument();
        return m_bytes;
    }

private:
    using Pairs = std::initializer_list<std::pair<const char *, Value>>;

    // The attributes must come before the content, as the stream writer takes them only right
    // after a start tag. The content runs before this returns, so callers may capture their locals
    // by reference.
    void parent(const char *name, Pairs attributes, const auto &writeContent)
    {
        m_xml.writeStartElement(name);
        for (const auto &[attribute, value] : attributes)
            m_xml.writeAttribute(attribute, xmlText(displayText(value)));
        writeContent();
        m_xml.writeEndElement();
    }

    // An empty value still gets its element, so the layout stays the same for each record.
    void leaves(Pairs elements)
    {
        for (const auto &[name, value] : elements)
            m_xml.writeTextElement(name, xmlText(displayText(value)));
    }

    void branch(const char *name, Pairs attributes, Pairs elements)
    {
        parent(name, attributes, [&] { leaves(elements); });
    }

    void raceHeader()
    {
        const QDate date = m_race.dateofrace;
        // Only the season uses the shifted date; the race date below is the real one.
        const QDate inSeason = date.month() >= firstMonthOfSeason ? date.addYears(1) : date;
        const Jury delegate = GetJury(m_db, raceOf(m_race), Jury::Delegate);
        // Outside a FIS series the attribute holds the category of the race instead of M or L.
        parent("Raceheader", {{"Sector", "AL"}, {"Sex", m_series.isFis() ? m_sex : m_race.kategorie}}, [&] {
            leaves({{"Season", inSeason.toString(u"yyyy")},
                    {"Codex", m_race.codex},
                    {"Nation", m_series.nat},
                    {"Discipline", internationalDiscipline(m_race.disciplina)},
                    {"Category", m_race.typzavodu}});
            branch("Racedate", {},
                   {{"Day", date.toString(u"d")},
                    {"Month", date.toString(u"M")},
                    {"Year", date.toString(u"yyyy")}});
            leaves({{"Eventname", m_series.titleofrace1}, {"Place", m_series.place}});
            branch("TD", {{"Function", "Delegate"}},
                   {{"Tdnumber", delegate.code},
                    {"Tdlastname", delegate.last},
                    {"Tdfirstname", delegate.first},
                    {"Tdnation", delegate.nat}});
        });
    }

    void juryMember(const QString &function, Jury::Role role)
    {
        const Jury member = GetJury(m_db, raceOf(m_race), role);
        branch("Jury", {{"Function", function}},
               {{"Jurylastname", member.last}, {"Juryfirstname", member.first}, {"Jurynation", member.nat}});
    }

    void course(int kz)
    {
        // A run without a record gives a Course element with default values, not an error.
        const Kolozavodu run = m_db.find<Kolozavodu>(raceOf(m_race), kz).value_or(Kolozavodu());
        branch("Course", {{"Run", kz}},
               {{"Homologation", run.homolnr},
                {"Starttime", run.starttime},
                {"Gates", rightAligned(run.gates, 3)},
                {"Turninggates", rightAligned(run.gateswithchange, 3)}});
    }

    void raceInfo()
    {
        branch("AL_raceinfo", {},
               {{"Snow", m_race.snow},
                {"Weather", m_race.weather},
                {"Temperatureatstart", m_race.starttemp},
                {"Temperatureatfinish", m_race.finishtemp},
                {"Timingby", m_series.timing},
                {"Dataprocessingby", m_series.processing},
                {"Usedfislist", m_db.find<Listiny>(m_series.listina).value_or(Listiny()).cislo},
                {"Appliedpenalty", pointsText(m_race.applpenalty)},
                {"Calculatedpenalty", pointsText(m_race.calcpenalty)},
                {"Fvalue", rightAligned(m_race.fvalue, 4)}});
    }

    QString nationOf(const Zavodnik &entry) const
    {
        if (m_nationText == NationText::Nation)
            return entry.nat;
        // The blanks after the nation are cut before the slash is added, since xmlText reaches
        // only the end of the joined text: "CZE " and "ABC" give "CZE/ABC".
        return m_nationText == NationText::Club ? entry.tj
                                                : withoutTrailingBlanks(entry.nat) + u'/' + entry.tj;
    }

    void competitor(const Zavodnik &entry)
    {
        leaves({{"Bib", entry.startnr}});
        parent("Competitor", {}, [&] {
            leaves({{"Fiscode", entry.kod}, {"Lastname", entry.prijmeni}, {"Firstname", entry.jmeno}});
            // This is the sex of the race's category, not a field of the entry, and it stays M or
            // L even where the race header shows the category.
            branch("Sex", {{"Sex", m_sex}}, {});
            leaves({{"Nation", nationOf(entry)}, {"Yearofbirth", entry.rocnik}});
        });
    }

    void ranked(const std::vector<Zavodnik> &entries)
    {
        // The rank is the position in the order that finishers returns. It goes up once per entry,
        // because parent runs its content exactly once.
        for (int rank = 1; const Zavodnik &entry : finishers(entries, 2)) {
            parent("AL_ranked", {{"Status", status::QLF}}, [&] {
                leaves({{"Rank", rank++}});
                competitor(entry);
                branch("AL_result", {},
                       {{"Timerun1", timeText(entry.timesofar)},
                        {"Timerun2", timeText(entry.time2k)},
                        {"Totaltime", timeText(entry.totaltime)},
                        {"Racepoints", pointsText(entry.racepoints)}});
            });
        }
    }

    void notRanked(const std::vector<Zavodnik> &entries)
    {
        // The groups come first and the bib order applies only within each of them, so bibs start
        // afresh with the next status or run.
        for (const NotRanked &group : notRankedGroups) {
            for (const Zavodnik &entry : byBibDescending(withStatus(entries, group.kz, group.status))) {
                parent("AL_notranked", {{"Status", group.status}}, [&] {
                    leaves({{"Run", group.kz}});
                    competitor(entry);
                    // Only a disqualified competitor has a gate number; for the others the element
                    // is written empty.
                    leaves(
                        {{"Gate", group.status == status::DSQ ? QString::number(entry.branka) : QString()}});
                });
            }
        }
    }

    // Held by reference, so the database must outlive this object; the race is a copy.
    Database &m_db;
    Zavody m_race;
    Souborzavodu m_series;
    QString m_sex;
    NationText m_nationText;
    // Must stay declared before m_xml, which is built on its address: members are initialised in
    // this order and destroyed in reverse.
    QByteArray m_bytes;
    QXmlStreamWriter m_xml{&m_bytes};
};

} // namespace

QString xmlFileName(const Zavody &race)
{
    // The blanks are cut after the unsuitable characters are gone, so that none is left before the
    // extension.
    return "CZE" + withoutTrailingBlanks(safeFileName(race.codex)) + ".xml";
}

QString SaveXML(Office &office, RaceKey race, NationText lnXmlNatTj)
{
    const auto row = office.db().find<Zavody>(race);
    if (!row)
        throw Failure("Informace o závodu nenalezeny");
    const QString path = outputPath(office.folder(), xmlFileName(*row));
    // The whole document is built before writeFile is called, so a failure while reading the
    // tables leaves an existing file as it was.
    writeFile(path, ResultsDocument(office.db(), *row, lnXmlNatTj).bytes());
    return path;
}

} // namespace quendo
