/*
 * Composes the caption lines above the rows and the footer below them for each kind of list.
 * GetHeader picks a Layout by list code, which gives the columns and caption numbers of two lines
 * and the footer mark, and looks the captions up in the list's language. The frame is built once
 * per list; footerOf then completes a copy of the footer for each page, so the stored one stays
 * without a digit.
 */
#include "results/page_frame.h"

#include "results/list_columns.h"
#include "results/list_context.h"

namespace quendo {
namespace {

/// Caption number k is row 30 + k of table `resource`.
constexpr int captionBase = 30;
// Being caption numbers, these two lead to rows 50 and 51 of the table.
constexpr int processingCaption = 20;
constexpr int timingCaption = 21;

struct Caption
{
    int column;
    int number;
    // A caption that is not shown keeps its place in the layout but is printed as an empty text.
    bool isShown = true;
};

struct Layout
{
    char footerMark;
    std::vector<Caption> line1;
    std::vector<Caption> line2;
};

// Depends on the list itself, not just on its code. The year and club captions shift with the type
// of series, and captions 8 and 18 show only if it has a points list. With one run, captions 6 and
// 16 drop out and the time columns spread from 50, 58 and 66 to 54 and 64.
Layout finalResultsLayout(const ListContext &list)
{
    const int year = list.series().isFis() ? 41 : 36;
    const int club = list.series().isFis() ? 42 : 39;
    const bool points = list.hasPointsList();
    if (list.race().hasOneRun()) {
        return {'8',
                {{2, 0}, {6, 1}, {10, 2}, {17, 3}, {year, 64}, {club, 4}, {54, 5}, {64, 7}, {74, 8, points}},
                {{6, 11}, {17, 13}, {club, 14}, {54, 15}, {64, 17}, {74, 18, points}}};
    }
    // clang-format off
    return {'8',
            {{2, 0}, {6, 1}, {10, 2}, {17, 3}, {year, 64}, {club, 4}, {50, 5}, {58, 6}, {66, 7},
             {74, 8, points}},
            {{6, 11}, {17, 13}, {club, 14}, {50, 15}, {58, 16}, {66, 17}, {74, 18, points}}};
    // clang-format on
}

// Each pair is a column and a caption number: {10, 2} puts row 32 of the table in column 10. Every
// code except V2 has its entry here, and `at` throws for one that is missing, so a new ListCode
// needs a layout too.
Layout layoutOf(const ListContext &list, ListCode code)
{
    using enum ListCode;
    // clang-format off
    static const std::map<ListCode, Layout> layouts{
        {SL1, {'3', {{5, 1}, {10, 2}, {18, 3}, {40, 4}},
                    {{5, 11}, {10, 12}, {18, 13}, {40, 14}}}},
        {SL2, {'5', {{2, 0}, {7, 1}, {12, 3}, {35, 4}, {53, 5}},
                    {{7, 11}, {12, 13}, {35, 14}, {53, 15}}}},
        {SL0, {'0', {{9, 2}, {17, 3}, {45, 4}, {60, 9}},
                    {{9, 12}, {17, 13}, {45, 14}, {60, 19}}}},
        {SL3, {'0', {{9, 2}, {17, 3}, {45, 4}, {60, 9}, {70, 9}},
                    {{9, 12}, {17, 13}, {45, 14}, {60, 19}, {70, 103}}}},
        {SEZ, {'0', {{2, 4}, {15, 2}, {23, 3}, {56, 57}},
                    {{23, 13}, {44, 58}, {53, 59}, {62, 60}, {71, 61}}}},
        {PRO, {'P', {{2, 4}, {15, 2}, {23, 3}},
                    {{23, 13}}}},
        {SLO, {'1', {{2, 4}, {15, 2}, {23, 3}, {50, 1}},
                    {{23, 13}, {50, 11}}}},
        {SLK, {'K', {{2, 102}, {15, 2}, {23, 3}, {50, 1}},
                    {{23, 13}, {50, 11}}}},
        {V1,  {'4', {{2, 0}, {7, 2}, {12, 3}, {37, 4}, {58, 5}},
                    {{2, 10}, {7, 12}, {12, 13}, {37, 14}, {57, 15}}}},
        {PR1, {'9', {{3, 0}, {9, 1}, {15, 3}, {35, 4}, {54, 41}, {64, 42}, {74, 43}},
                    {{9, 11}, {15, 13}, {35, 14}, {54, 44}, {74, 45}}}},
        {PR2, {'9', {{3, 0}, {9, 1}, {15, 3}, {35, 4}, {54, 41}},
                    {{9, 11}, {15, 13}, {35, 14}, {54, 44}}}},
    };
    // clang-format on
    return code == V2 ? finalResultsLayout(list) : layouts.at(code);
}

QString captionLine(const ListContext &list, const std::vector<Caption> &captions)
{
    Columns texts;
    for (const auto &[column, number, isShown] : captions)
        texts.push_back({column, isShown ? list.resource(captionBase + number) : QString()});
    return RadekSestavy(texts);
}

/// Discipline and category, moved right for each that is one letter. A list of the series has "I".
QString raceShortId(const ListContext &list, ListCode code)
{
    const bool isOfSeries = code == ListCode::SEZ || code == ListCode::PRO;
    const QString discipline = isOfSeries ? "I" : list.discipline(Wording::Short);
    const QString category = list.category(Wording::Short);
    // Pads for the mark that follows in column 76: a discipline of two letters and a category of
    // one give one blank and three letters, which fill columns 72 to 75.
    return STRING(int(discipline.size() == 1) + int(category.size() == 1), " ") + discipline + category;
}

QString raceLine(const ListContext &list, ListCode code, char footerMark)
{
    const Souborzavodu &series = list.series();
    const Zavody &race = list.race();
    const QString delegate = GetJury(list.db(), list.key(), Jury::Delegate).code;
    // The texts are meant to touch. A nation of three letters, a blank and a codex of four
    // characters fill columns 41 to 48, and the delegate's code follows at 49 with its dot.
    // Without a codex the code is left out. The "/" must stay the last text, because footerOf
    // appends the page digit to the end of this line.
    return RadekSestavy({{2, dateText(race.dateofrace)},
                         {12, "/"},
                         {14, series.place + enclosed(series.nat, " (")},
                         {41, enclosed(series.nat, "", " ") + race.codex},
                         {49, race.codex.isEmpty() ? QString() : enclosed(delegate, ".", "")},
                         {72, raceShortId(list, code)},
                         {76, QChar(footerMark)},
                         {77, "/"}});
}

/// The timing firm stands against the right margin. A blank parts each firm from its caption, whose
/// own trailing blanks the table of texts cannot keep.
QString firmsLine(const ListContext &list)
{
    const Souborzavodu &series = list.series();
    const QString processing = list.resource(captionBase + processingCaption) + u' ' + series.processing;
    const QString timing = list.resource(captionBase + timingCaption) + u' ' + series.timing.trimmed();
    // The start is counted back from the page width: with a width of 80 and 20 characters it is
    // column 58, or 53 when a nation follows. The firm is trimmed above so that trailing blanks do
    // not push it left.
    const int column = list.page().RepWidth - int(timing.size()) - (series.timingnat.isEmpty() ? 2 : 7);
    return RadekSestavy({{2, processing + enclosed(series.processingnat, " (")},
                         {column, timing + enclosed(series.timingnat, " (") + u'\f'}});
}

} // namespace

QStringList PageFrame::footerOf(int page) const
{
    QStringList footer = RepFooter;
    // Index 1 is the line from raceLine, so the order of the footer lines in GetHeader must not
    // change.
    footer[1] += strn(page, 1);
    return footer;
}

PageFrame GetHeader(const ListContext &list, ListCode code)
{
    const Layout layout = layoutOf(list, code);
    const QString blanks = STRING(30, " ");
    // The two penalty lists have a rule under their captions; the others get a line of blanks, so
    // the header is three lines high either way.
    const bool isRuled = code == ListCode::PR1 || code == ListCode::PR2;
    return {{captionLine(list, layout.line1), captionLine(list, layout.line2), isRuled ? ruleLine() : blanks},
            {blanks, raceLine(list, code, layout.footerMark), ruleLine(), firmsLine(list)}};
}

} // namespace quendo
