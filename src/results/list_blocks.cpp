/*
 * Builds the text blocks around the rows of a list: titles, jury beside course data, setters and
 * forerunners, weather, and the signature. Each line is gathered as texts with their columns and
 * turned into a string by RadekSestavy, with captions fetched by row number through ListContext so
 * that they follow the list's language. The functions that return a TopBlock pair the lines with
 * the number of rows that the first page may still take. Rows absent from the database are
 * replaced by default ones, so the captions are printed all the same.
 */
#include "results/list_blocks.h"

#include "results/list_columns.h"
#include "results/list_context.h"

namespace quendo {
namespace {

/// The members who have a name, in the order of their numbers.
QList<Columns> juryColumns(const ListContext &list)
{
    // Members without a last name are left out, so the rest move up and no gap shows. The caption
    // row is 3 + 2 * role: role 1 uses row 5, role 2 row 7. Jury captions thus stand in odd rows,
    // between the even ones of the course.
    QList<Columns> members;
    for (int role = Jury::Delegate; role <= Jury::FinishReferee; ++role) {
        if (const Jury member = GetJury(list.db(), list.key(), role); !member.last.isEmpty()) {
            members.append({{2, list.resource(3 + 2 * role)},
                            {20, celejm(member.first, member.last)},
                            {40, enclosed(member.nat)}});
        }
    }
    return members;
}

Kolozavodu courseOf(const ListContext &list, int kz)
{
    return list.db().find<Kolozavodu>(list.key(), kz).value_or(Kolozavodu());
}

QStringList juryAndCourseLines(const ListContext &list)
{
    const Kolozavodu course = courseOf(list, 1);
    QList<Columns> members = juryColumns(list);
    // Takes the next member off the front, or gives no columns once the list is used up. The calls
    // below depend on their order, which a braced list guarantees from left to right.
    const auto nextMember = [&] { return members.isEmpty() ? Columns() : members.takeFirst(); };
    const auto metres = [&](int caption, int value) {
        return Columns{{47, list.resource(caption)}, {68, rightAligned(value, 4)}};
    };

    // Nine lines with the jury on the left and the course on the right. Six of them take a member;
    // the line of the finish altitude takes none and leaves the left side empty there. A seventh
    // member gets a tenth line after the block. The length is shown only when it is above zero.
    QStringList lines{
        RadekSestavy({{2, list.resource(2)}, {47, list.resource(4)}}),
        QString(),
        RadekSestavy(nextMember() + Columns{{47, list.resource(6)}, {61, course.nameofcourse}}),
        RadekSestavy(nextMember() + Columns{{47, list.resource(12)}, {68, course.homolnr}}),
        RadekSestavy(nextMember() + metres(8, course.start)),
        RadekSestavy(metres(10, course.finish)),
        RadekSestavy(nextMember() + metres(14, course.drop)),
        RadekSestavy(nextMember() + (course.length > 0 ? metres(16, course.length) : Columns())),
        RadekSestavy(nextMember()),
    };
    if (!members.isEmpty())
        lines += RadekSestavy(nextMember());
    return lines;
}

/// Where one run stands in the setters section.
struct RunColumns
{
    int kz;
    int heading;
    int text;
    int nation;
};

// 45 gates of which 43 turn give "45(43)"; with no turning gates the brackets are dropped and "45"
// remains.
QString gatesText(const Kolozavodu &course)
{
    return rightAligned(course.gates, 2)
           + enclosed(course.gateswithchange > 0 ? rightAligned(course.gateswithchange, 2) : QString());
}

QStringList settersLines(const ListContext &list, const std::vector<RunColumns> &runs)
{
    const auto setter = [&](const RunColumns &run, const QString &setid) {
        return list.db().find<Setters>(list.key(), run.kz, setid).value_or(Setters());
    };
    // One printed line for one role, with the person of each run in that run's own columns. The
    // caller's columns come first, and a run without such a person adds empty texts.
    const auto peopleLine = [&](Columns line, const QString &setid) {
        for (const RunColumns &run : runs) {
            const Setters person = setter(run, setid);
            line.insert(line.end(), {{run.text, person.name}, {run.nation, enclosed(person.nat)}});
        }
        return RadekSestavy(line);
    };

    Columns headings;
    Columns gates{{2, list.resource(22)}};
    Columns startTimes{{2, list.resource(23)}};
    for (const RunColumns &run : runs) {
        const Kolozavodu course = courseOf(list, run.kz);
        headings.push_back({run.text, list.resource(run.heading)});
        gates.push_back({run.text, gatesText(course)});
        startTimes.push_back({run.text, course.starttime});
    }

    QStringList lines{RadekSestavy(headings), peopleLine({{2, list.resource(21)}}, "0")};
    // A forerunner's line appears when at least one of the runs has a name for it, so the height
    // of this section varies. The label is the letter between hyphens, as in "-B-".
    for (const QString setid : {"A", "B", "C", "D", "E"}) {
        const auto isNamed = [&](const RunColumns &run) { return !setter(run, setid).name.isEmpty(); };
        const QString caption = setid == u"A" ? list.resource(20) : QString();
        if (std::ranges::any_of(runs, isNamed))
            lines += peopleLine({{2, caption}, {15, enclosed(setid, "-", "-")}}, setid);
    }
    return lines << QString() << RadekSestavy(gates) << RadekSestavy(startTimes);
}

QStringList settersLines(const ListContext &list)
{
    // Each group holds the run, the row of its heading, and the columns of its text and nation.
    // With two runs, run 1 starts in column 22 and run 2 in column 47.
    if (list.race().hasOneRun())
        return settersLines(list, {{1, 18, 35, 40}});
    return settersLines(list, {{1, 18, 22, 40}, {2, 19, 47, 68}});
}

/// A text of the race with the row of `resource` that labels it.
struct Labelled
{
    int caption;
    QString text;
};

QString conditionsLine(const ListContext &list, const Labelled &condition, const Labelled &firstTemperature,
                       const Labelled &secondTemperature)
{
    Columns temperatures;
    // Each temperature stands 8 columns right of its caption, so at 55 and 73. An empty one is
    // left out together with its caption, and the common heading in column 37 appears only if at
    // least one is left.
    for (const auto &[column, temperature] : {std::pair(47, firstTemperature), {65, secondTemperature}}) {
        if (!temperature.text.isEmpty()) {
            temperatures.push_back({column, list.resource(temperature.caption)});
            temperatures.push_back({column + 8, temperature.text});
        }
    }
    if (!temperatures.empty())
        temperatures.insert(temperatures.begin(), {37, list.resource(25)});
    return RadekSestavy(Columns{{2, list.resource(condition.caption)}, {12, condition.text}} + temperatures);
}

// Resource row 28 serves twice, as the caption of the snow and of its temperature.
QStringList weatherLines(const ListContext &list)
{
    const Zavody &race = list.race();
    return {conditionsLine(list, {24, race.weather}, {26, race.starttemp}, {27, race.finishtemp}),
            conditionsLine(list, {28, race.snow}, {28, race.snowtemp}, {29, race.airtemp})};
}

} // namespace

QStringList titleLines(const ListContext &list, const QString &subject, int title)
{
    const Souborzavodu &series = list.series();
    return {list.centred(series.titleofrace1),
            list.centred(series.titleofrace2),
            list.centred(series.titleofrace3),
            QString(),
            QString(),
            list.centred(list.discipline() + u' ' + subject),
            QString(),
            list.centred(list.resource(title))};
}

// The first page holds 10 rows fewer than later ones to make room for these 13 lines: a setting of
// 50 leaves 40.
TopBlock titleBlock(const ListContext &list, const QString &subject, int title)
{
    return {QStringList(3) + titleLines(list, subject, title) + QStringList(2),
            list.page().RepNaDalsich() - 10};
}

TopBlock seriesBlock(const ListContext &list, int subtitle)
{
    const QStringList titles{list.centred(list.resource(85)), QString(),
                             list.centred(list.resource(subtitle))};
    return {QStringList(3) + titles + QStringList(2), list.page().RepNaDalsich() - 6};
}

// Accepts just the four codes in the map; for another one `at` throws std::out_of_range. A new
// list with this top needs an entry here.
TopBlock TiskHlavicky(const ListContext &list, ListCode code)
{
    using enum ListCode;
    static const std::map<ListCode, int> titles{{SL1, 3}, {SL2, 1}, {V1, 53}, {V2, 59}};
    const bool showsPenalty = code == V2 && list.hasPointsList();

    QStringList lines(3);
    lines << titleLines(list, list.category(), titles.at(code)) << QString();
    lines << juryAndCourseLines(list) << QString() << settersLines(list);
    // Start lists get two blank lines in place of the two weather lines, so both kinds of top keep
    // the same height here.
    lines << (code == V1 || code == V2 ? weatherLines(list) : QStringList(2));
    if (showsPenalty)
        lines << RadekSestavy({{2, list.resource(83) + ": " + pointsText(list.race().applpenalty)}});
    lines << QString() << ruleLine();
    // Without a penalty the line stays, but blank, so the column captions follow at the same
    // distance.
    lines << (showsPenalty ? RadekSestavy({{72, "F=" + rightAligned(list.race().fvalue, 4)}}) : QString());
    return {lines, 15};
}

QStringList signatureLines(const ListContext &list)
{
    // The last name comes first here, unlike in the jury block, where celejm joins the two names.
    const Jury delegate = GetJury(list.db(), list.key(), Jury::Delegate);
    const QString name = delegate.last + u' ' + delegate.first + enclosed(delegate.nat);
    return {RadekSestavy({{50, name + " # " + delegate.code}}), RadekSestavy({{50, list.resource(58)}}),
            QString()};
}

} // namespace quendo
