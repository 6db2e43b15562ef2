/*
 * Has the penalty of a race computed and stored, then sets out the computation as a text list. The
 * list follows the arithmetic: the top group with sums A and C, the best starters with sum B, the
 * formula, and the penalty that applies. All figures come from the Penalty that storePenalty
 * returns, so the list shows what was stored. A penalty code cuts the list short after the title.
 */
#include "results/list_blocks.h"
#include "results/list_columns.h"
#include "results/list_context.h"

namespace quendo {
namespace {

// The sums stand under the columns that they add up.
constexpr int columnOfB = 54;
constexpr int columnOfA = 64;
constexpr int columnOfC = 74;

QString listPointsText(const Zavodnik &entry)
{
    // Points above this limit print as a blank field, not as a number.
    return entry.body > 999.9_pts ? QString() : pointsText(entry.body);
}

Columns entryColumns(const ListContext &list, const Zavodnik &entry)
{
    // A status that merely begins with QLF shows the place as well; any other is printed as it is.
    return {{3, entry.status.startsWith(status::QLF) ? rightAligned(entry.pos, 4) : entry.status},
            {9, numberText(entry.startnr)},
            {15, nameOf(entry)},
            {35, list.oddil(entry)},
            {columnOfB, listPointsText(entry)}};
}

QStringList topGroupLines(const ListContext &list, const Penalty &penalty)
{
    QStringList lines = GetHeader(list, ListCode::PR1).RepHeader;
    for (const Best5CilRow &row : penalty.Best5Cil) {
        // Uncounted rows leave these two columns empty, so adding up what is printed gives the
        // sums below. Their list points still appear in the column that entryColumns fills.
        const Columns counted{{columnOfA, listPointsText(row)}, {columnOfC, pointsText(row.racepoints)}};
        lines << RadekSestavy(entryColumns(list, row) + (row.proprir ? counted : Columns()));
    }
    return lines << ruleLine()
                 << RadekSestavy({{15, list.resource(65)},
                                  {columnOfA, pointsText(penalty.lnbest5lb)},
                                  {columnOfC, pointsText(penalty.lnbest5race)}});
}

QStringList bestStartersLines(const ListContext &list, const Penalty &penalty)
{
    // This caption stands above the table header, whereas the top group starts with its header at
    // once.
    QStringList lines{list.centred(list.resource(84)), QString()};
    lines << GetHeader(list, ListCode::PR2).RepHeader;
    for (const Best5StartRow &row : penalty.Best5Start)
        lines << RadekSestavy(entryColumns(list, row));
    return lines << ruleLine()
                 << RadekSestavy({{15, list.resource(65)}, {columnOfB, pointsText(penalty.lnbest5start)}});
}

QStringList formulaLines(const ListContext &list, const Penalty &penalty)
{
    const QString a = pointsText(penalty.lnbest5lb);
    const QString b = pointsText(penalty.lnbest5start);
    const QString c = pointsText(penalty.lnbest5race);
    const QString formula = "(A) " + a + " + (B) " + b + " - (C) " + c + " = " + pointsText(penalty.sum());
    // Worked out for display; the penalty itself is calculated from the undivided sum.
    const Points tenth = Points::fromUnits(roundedQuotient(penalty.sum().units(), 10));
    const PenaltyValues &values = penalty.values;

    QStringList lines{RadekSestavy({{10, list.resource(67)}, {columnOfB, b}}),
                      RadekSestavy({{10, list.resource(66)}, {columnOfA, a}}),
                      RadekSestavy({{10, list.resource(68)}, {columnOfC, c}}),
                      QString(),
                      RadekSestavy({{10, list.resource(93)}}),
                      RadekSestavy({{10, formula}, {60, " : 10 = "}, {74, pointsText(tenth)}}),
                      RadekSestavy({{10, list.resource(80)}, {74, pointsText(values.adder)}})};
    if (values.zvprirazce) {
        // The sign has a column of its own and the amount is printed without one. A Z value of
        // 5.00 shows "-" and 5.00; a value of -5.00 shows 5.00 without a sign, since subtracting
        // it adds.
        lines << RadekSestavy({{10, list.resource(81)},
                               {68, values.zvalue > Points() ? "-" : ""},
                               {74, pointsText(std::max(values.zvalue, -values.zvalue))}});
    }
    return lines << ruleLine(98);
}

QStringList outcomeLines(const ListContext &list, const Penalty &penalty)
{
    const auto line = [&](int caption, Points points) {
        return RadekSestavy({{10, list.resource(caption)}, {39, "="}, {74, pointsText(points)}});
    };
    QStringList lines;
    // The calculated value and the minimum are printed only where the minimum takes over: 18.00
    // against a minimum of 23.00 prints 18.00, 23.00 and the applied 23.00. Otherwise the applied
    // penalty stands alone.
    if (penalty.calcpenalty < penalty.values.minprir)
        lines << line(82, penalty.calcpenalty) << QString() << line(100, penalty.values.minprir) << QString();
    return lines << line(83, penalty.applpenalty);
}

QStringList penaltyLines(const ListContext &list, const Penalty &penalty)
{
    // Two empty lines.
    const QStringList gap(2);
    QStringList lines = gap + titleLines(list, list.category(), 64) << QString();
    // With a code there are no groups or sums to show, so the message takes the place of the
    // tables, the signature and the footer.
    if (penalty.isCode)
        return lines << QString() << list.centred(list.resource(76)) << ruleLine() << QString();
    return lines << topGroupLines(list, penalty) << gap << bestStartersLines(list, penalty) << gap
                 << formulaLines(list, penalty) << outcomeLines(list, penalty) << gap << signatureLines(list)
                 << GetHeader(list, ListCode::PR2).footerOf(1);
}

} // namespace

PenaltyList TiskPrir(Office &office, const ListRequest &request)
{
    // Done before the list context is made, so that the context is built on the race with its new
    // values.
    Penalty penalty = storePenalty(office.db(), request.race);
    const ListContext list(office, request);
    WrittenList written = list.write({"PRIR", "PEN"}, penaltyLines(list, penalty));
    // The penalty may be moved out only here, after the lines have been made from it.
    return {std::move(penalty), std::move(written)};
}

} // namespace quendo
