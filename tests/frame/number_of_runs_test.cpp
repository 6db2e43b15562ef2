/*
 * Checks that a race whose number of runs is stored as 0 is treated as a race of two runs
 * throughout the program. Each entry of the table prepares what it needs, runs one part of the
 * program and boils the outcome down to a string. The test runs every entry with 2 and with 0
 * stored, and expects the same string both times.
 */
#include "library/skier_tables.h"
#include "preparation/race_entries.h"
#include "preparation/race_parameters.h"
#include "results/header_record.h"
#include "results/text_lists.h"
#include "results/xml_results.h"
#include "support/office_test.h"
#include "support/readers.h"

namespace quendo {
namespace {

/// Something that a rule does by the number of runs, as the user would see it.
struct Effect
{
    // Also the start of the test's name, so it must be unique in the table and hold only letters
    // and digits.
    const char *rule;
    const char *what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    QString (*observed)(Office &office, RaceKey race);
    QString ofTwoRuns;
};

// GoogleTest finds this by the type's namespace and prints the rule's name; without it, it would
// print the bytes of the struct.
void PrintTo(const Effect &effect, std::ostream *out)
{
    *out << effect.rule;
}

/// The first line of the list that holds `text`, without the blanks at its ends.
QString lineWith(const QString &list, const QString &text)
{
    // The lists end their lines with CR LF. If no line holds the text, the result is empty and the
    // comparison fails.
    for (const QString &line : list.split("\r\n")) {
        if (line.contains(text))
            return line.trimmed();
    }
    return {};
}

const Effect effects[] = {
    {"Registration", "closing the registration makes a run-2 record",
     [](Office &office, RaceKey race) {
         office.db().insert(Lyzari{{{race.sz}, {.kod = 150002, .prijmeni = "Horský"}, {}}});
         office.db().insert(Zavodnik{.sz = race.sz, .zavod = race.zavod, .kod = 150002});
         updatezavodniky(office.db(), race.sz);
         QStringList runs;
         for (const Kolozavodnika &record : office.db().rows<Kolozavodnika>(race, 150002))
             runs << QString::number(record.kz);
         return runs.join(u' ');
     },
     "1 2"},
    {"RaceParameters", "the race parameters keep a course and six setters of each run",
     [](Office &office, RaceKey race) {
         // Two runs give 2 courses and 2 * 6 = 12 setters, hence "2 2 12".
         const int runs = initdata(office.db(), race).value();
         return QString("%1 %2 %3")
             .arg(runs)
             .arg(office.db().count<Kolozavodu>())
             .arg(office.db().count<Setters>());
     },
     "2 2 12"},
    {"FinalResults", "the final results head the setters and the times of both runs",
     [](Office &office, RaceKey race) {
         office.db().insert(Zavodnik{.sz = race.sz,
                                     .zavod = race.zavod,
                                     .kod = 1,
                                     .prijmeni = "Novák",
                                     .status1 = status::QLF,
                                     .status2 = status::QLF});
         const QString text = TiskV2(office, {race}).text;
         // Only the ends are trimmed, so the expected text also fixes the spacing between the
         // columns.
         return lineWith(text, "KOLO") + u'|' + lineWith(text, "celkem");
     },
     "1. KOLO                  2. KOLO|č.        a jméno                          1. kolo 2. kolo  celkem"},
    {"XmlResults", "the XML results describe the course of each run",
     [](Office &office, RaceKey race) {
         return xpath(SaveXML(office, race, NationText::Nation), "count(//Course)").join(u' ');
     },
     "2"},
    {"GraphicReports", "the graphic reports have the course of run 2",
     [](Office &office, RaceKey race) {
         // The start time is stored for run 2 alone, so it can reach the header only if that run
         // is read.
         office.db().insert(Kolozavodu{.sz = race.sz, .zavod = race.zavod, .kz = 2, .starttime = "12:30"});
         const Header header = fillheader(office.db(), race, TdLine::With, {});
         return QString::number(header.pockol) + u'|' + header.sttm2;
     },
     "2|12:30"},
};

class NumberOfRuns : public OfficeTest, public testing::WithParamInterface<std::tuple<int, Effect>>
{};

TEST_P(NumberOfRuns, ARaceStoredWithoutItIsARaceOfTwoRunsEverywhere)
{
    const auto &[pocetkol, effect] = GetParam();
    givenRace();
    // Storing 2 is the control: if that case fails as well, the fault is not in the handling of 0.
    db().execute("UPDATE zavody SET pocetkol = ?", pocetkol);
    EXPECT_EQ(effect.observed(office(), race), effect.ofTwoRuns) << effect.what;
}

INSTANTIATE_TEST_SUITE_P(, NumberOfRuns, testing::Combine(testing::Values(2, 0), testing::ValuesIn(effects)),
                         [](const auto &info) {
                             // Gives names such as RegistrationStoredAs0, ten in all from five
                             // rules and two stored values.
                             const Effect &effect = std::get<1>(info.param);
                             return effect.rule + std::string("StoredAs")
                                    + std::to_string(std::get<0>(info.param));
                         });

} // namespace
} // namespace quendo
