/*
 * Draws the start order of the first run on entries held in memory; the database changes only in
 * storeDraw(). entriesToDraw() gives them sorted by points, and formGroup() writes group letters,
 * each call returning the choice proposed for the next group. orderGroup() then numbers the groups
 * one after another, and assignBibs() turns that order into numbers to wear. Note the fields:
 * `bib` holds the place in the start order, `startnr` the number worn, and 0 in either means none
 * yet.
 */
#include "preparation/first_run_draw.h"

#include "platform/database.h"

#include <QRandomGenerator>
#include <QSet>

#include <algorithm>

namespace quendo {
namespace {

using Members = std::vector<Zavodnik *>;

// The pointers lead into the caller's entries, which must not be moved or resized meanwhile.
// Members keep the order of the entries, so here the sorting by points carries over.
Members thoseWho(std::span<Zavodnik> entries, const auto &test)
{
    Members members;
    for (Zavodnik &entry : entries) {
        if (test(entry))
            members.push_back(&entry);
    }
    return members;
}

QString nextLetter(const QString &letter)
{
    // "A" gives "B"; "Z" and an empty letter stay as they are.
    return letter >= u"A" && letter < u"Z" ? QString(QChar(letter.front().unicode() + 1)) : letter;
}

bool isChosen(const Zavodnik &entry, const GroupChoice &choice)
{
    switch (choice.option) {
    case GroupChoice::NextByPoints:
        // This sets the lower limit only; formGroup() cuts the group to the wanted count.
        return entry.body >= choice.o1od;
    case GroupChoice::PointsRange:
        return choice.o2od <= entry.body && entry.body <= choice.o2do;
    case GroupChoice::WithoutPoints:
        return entry.body == noPoints;
    case GroupChoice::Remaining:
        return entry.losskupina.isEmpty();
    case GroupChoice::OnlyNationalPoints:
        return entry.body == noPoints && entry.bodycz < 999_pts;
    case GroupChoice::WithCriterion:
        return entry.wcdraw != 0;
    }
    return false;
}

/// The top group, the others with points, those without, and whoever is left, each under the next letter.
GroupChoice choiceAfter(GroupChoice choice, const Members &group)
{
    constexpr Points worstPoints = 999.98_pts;
    // Remaining is the last stage, so its letter is kept for a repeated call.
    if (choice.option != GroupChoice::Remaining)
        choice.letter = nextLetter(choice.letter);

    if (choice.option == GroupChoice::NextByPoints) {
        // The last member has the highest points, thanks to the sorting. If he has 25.40, the next
        // range starts at 25.41 and leaves him out; an empty group leaves the limit where it was.
        const Points next = group.empty() ? choice.o1od : group.back()->body + 0.01_pts;
        // Past 999.98 no range is left to offer, so the entries without points come next.
        choice.option = next > worstPoints ? GroupChoice::WithoutPoints : GroupChoice::PointsRange;
        choice.o2od = std::min(next, worstPoints);
    } else if (choice.option == GroupChoice::PointsRange) {
        choice.option = GroupChoice::WithoutPoints;
    } else if (choice.option == GroupChoice::WithoutPoints) {
        choice.option = GroupChoice::Remaining;
    }
    return choice;
}

// Only the pointers are rearranged. The sorts are stable, so equal values stay in the order of the
// entries.
void arrange(Members &members, GroupOrder order, QRandomGenerator &random)
{
    switch (order) {
    case GroupOrder::Drawn:
        std::shuffle(members.begin(), members.end(), random);
        break;
    case GroupOrder::ByPoints:
        std::ranges::stable_sort(members, {}, &Zavodnik::body);
        break;
    case GroupOrder::ByNationalPoints:
        std::ranges::stable_sort(members, {}, &Zavodnik::bodycz);
        break;
    case GroupOrder::CriterionUp:
        std::ranges::stable_sort(members, {}, &Zavodnik::wcdraw);
        break;
    case GroupOrder::CriterionDown:
        arrange(members, GroupOrder::CriterionUp, random);
        // Reversing also turns round those with equal values: A with 1, B and C with 2 come out as
        // C, B, A.
        std::ranges::reverse(members);
        break;
    }
}

} // namespace

std::vector<Zavodnik> entriesToDraw(Database &db, RaceKey race)
{
    auto entries = db.rows<Zavodnik>(race);
    // formGroup() relies on this order when it takes the first few entries and reads the limit
    // from the last.
    std::ranges::stable_sort(entries, {}, &Zavodnik::body);
    return entries;
}

int countWithPoints(std::span<const Zavodnik> entries)
{
    return int(std::ranges::count_if(entries, [](const Zavodnik &entry) { return entry.body < noPoints; }));
}

GroupChoice firstGroupChoice(std::span<const Zavodnik> entries, int losujese)
{
    const int withPoints = countWithPoints(entries);
    return {.option = withPoints > 0 ? GroupChoice::NextByPoints : GroupChoice::WithoutPoints,
            .o1dalsich = std::min(losujese, withPoints > 0 ? withPoints : int(entries.size())),
            .o2do = 999.00_pts};
}

GroupChoice formGroup(std::span<Zavodnik> pomzav1k, GroupChoice choice, bool overwrite)
{
    Members group = thoseWho(pomzav1k, [&](const Zavodnik &entry) { return isChosen(entry, choice); });
    // The clamp matters: growing the list would add null pointers, which the loop below would
    // follow. A count of 15 with 12 candidates gives 12, a negative one gives none.
    if (choice.option == GroupChoice::NextByPoints)
        group.resize(std::clamp(choice.o1dalsich, 0, int(group.size())));
    for (Zavodnik *member : group) {
        // Without `overwrite`, a member keeps his earlier letter but still counts towards the size
        // of the group and the limit of the next one.
        if (overwrite || member->losskupina.isEmpty())
            member->losskupina = choice.letter;
    }
    return choiceAfter(std::move(choice), group);
}

void clearGroups(std::span<Zavodnik> entries)
{
    for (Zavodnik &entry : entries)
        entry.losskupina.clear();
}

StartOrderStep orderGroup(std::span<Zavodnik> pomzav1k, const StartOrderStep &step, GroupOrder order,
                          QRandomGenerator &random)
{
    Members group = thoseWho(pomzav1k, [&](const Zavodnik &entry) {
        // An empty letter takes the whole field as one group.
        return step.letter.isEmpty() || entry.losskupina == step.letter;
    });
    // An empty group uses up neither its letter nor any place.
    if (group.empty())
        return step;
    arrange(group, order, random);
    int next = step.first;
    for (Zavodnik *member : group)
        member->bib = next++;
    // Fifteen members of group "A" starting at 1 get places 1 to 15, and the next step is "B" from
    // 16.
    return {nextLetter(step.letter), next};
}

void clearStartOrderOfGroup(std::span<Zavodnik> entries, const QString &letter)
{
    for (Zavodnik &entry : entries) {
        // Here an empty letter means the entries without a group, unlike in orderGroup(), where it
        // means everyone.
        if (entry.losskupina == letter)
            entry.bib = 0;
    }
}

void spreadStartOrder(std::span<Zavodnik> entries)
{
    constexpr int highestStartOrder = 9999;
    // Checked for all before any is changed, so a refusal leaves the order whole. 4999 becomes
    // 9998 and passes; 5000 is refused.
    if (std::ranges::any_of(entries, [](const Zavodnik &entry) { return entry.bib > highestStartOrder / 2; }))
        throw Refusal("Rozestupy nelze vytvořit: nejvyšší možné pořadí startu je 9999.");
    for (Zavodnik &entry : entries)
        entry.bib *= 2;
}

void requireWearable(int startnr)
{
    if (startnr > highestNumber)
        throw Refusal("Startovní čísla nelze přiřadit: nejvyšší možné startovní číslo je 999.");
}

int assignBibs(std::span<Zavodnik> pomzav1k, int first, const QString &missing)
{
    QSet<int> skipped;
    for (const QString &piece : missing.split(u',', Qt::SkipEmptyParts))
        skipped.insert(leadingNumber(piece));

    // All numbers are found before the first is given out, so a refusal changes no entry.
    std::vector<int> numbers;
    int next = first;
    // Four entries from 1 with "3,5" missing get 1, 2, 4 and 6, and 7 is returned as the next to
    // use.
    for (; numbers.size() < pomzav1k.size(); ++next) {
        requireWearable(next);
        if (!skipped.contains(next))
            numbers.push_back(next);
    }

    Members starters = thoseWho(pomzav1k, [](const Zavodnik &) { return true; });
    std::ranges::stable_sort(starters, {}, &Zavodnik::bib);
    for (size_t index = 0; index < starters.size(); ++index)
        starters[index]->startnr = numbers[index];
    return next;
}

int countWithoutBib(std::span<const Zavodnik> entries)
{
    return int(std::ranges::count(entries, 0, &Zavodnik::startnr));
}

bool mostHaveNoBib(std::span<const Zavodnik> entries)
{
    // Exactly half is not most: 2 of 4 gives false, 3 of 5 true, and no entries at all false.
    return countWithoutBib(entries) > std::ssize(entries) / 2;
}

void storeDraw(Database &db, std::span<const Zavodnik> pomzav1k, WithoutBib unnumbered)
{
    // One transaction holds the whole draw, so a failure midway leaves none of it stored.
    db.transaction([&] {
        for (const Zavodnik &drawn : pomzav1k) {
            // With LeaveRace, an entry without a number is removed together with its Kolozavodnika
            // rows; otherwise it is stored with its 0.
            if (drawn.startnr == 0 && unnumbered == WithoutBib::LeaveRace) {
                db.removeAll<Kolozavodnika>(raceOf(drawn), drawn.kod);
                // An entry no longer in the database is passed over, not added again.
                db.removeAll<Zavodnik>(raceOf(drawn), drawn.kod);
            } else if (auto stored = db.find<Zavodnik>(raceOf(drawn), drawn.kod)) {
                // Only the four fields of the draw are copied onto the row just read, so its other
                // fields keep what the database holds now.
                db.change(*stored, [&](Zavodnik &entry) {
                    entry.losskupina = drawn.losskupina;
                    entry.bib = drawn.bib;
                    entry.startnr = drawn.startnr;
                    entry.wcdraw = drawn.wcdraw;
                });
            }
        }
    });
}

} // namespace quendo
