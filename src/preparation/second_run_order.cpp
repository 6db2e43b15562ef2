/*
 * Picks those who finished run 1, gives them start orders for run 2 in memory, and writes these
 * into the race's entries. The step that orderSecondRun returns can be passed in again, so
 * numbering may go on from one group to the next.
 */
#include "preparation/second_run_order.h"

#include "library/ranking.h"
#include "platform/database.h"

#include <algorithm>

namespace quendo {

std::vector<Zavodnik> qualifiedForSecondRun(Database &db, RaceKey race)
{
    return finishers(db.rows<Zavodnik>(race), 1);
}

SecondRunStep orderSecondRun(std::span<Zavodnik> pomzav2k, SecondRunStep step)
{
    const int qualified = int(pomzav2k.size());
    int reversed = std::clamp(step.reversed, 0, qualified);
    while (reversed > 0 && reversed < qualified
           && pomzav2k[reversed].timesofar == pomzav2k[reversed - 1].timesofar)
        ++reversed;

    // With first 1, reversed 3 and equal times at indexes 2 and 3, reversed grows to 4: indexes 0
    // to 3 get 4, 3, 2, 1 and index 4 gets 5.
    for (int index = 0; index < qualified; ++index)
        pomzav2k[index].bib2 = step.first + (index < reversed ? reversed - 1 - index : index);
    return {step.first + qualified, std::max(step.reversed, reversed)};
}

void storeSecondRunOrder(Database &db, RaceKey race, std::span<const Zavodnik> pomzav2k)
{
    db.transaction([&] {
        for (Zavodnik &stored : db.rows<Zavodnik>(race)) {
            const auto ordered = std::ranges::find(pomzav2k, stored.kod, &Zavodnik::kod);
            db.change(stored,
                      [&](Zavodnik &entry) { entry.bib2 = ordered == pomzav2k.end() ? 0 : ordered->bib2; });
        }
    });
}

} // namespace quendo
