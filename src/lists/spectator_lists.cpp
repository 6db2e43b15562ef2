/*
 * Derives list definitions at run time: one function reworks a timing list, which it gets by value
 * so that the caller's stays as it was, and the other builds its list from a run number.
 */
#include "lists/spectator_lists.h"

namespace quendo {

ListClass presentationTwin(ListClass timingList)
{
    // Field and caption are tested separately and must match exactly: in `grdOTC2` the column
    // captioned "Čas startu 2.k." gets the new field but keeps its caption.
    for (Column &column : timingList.columns) {
        if (column.field == u"start")
            column.field = "startTm";
        if (column.caption == u"Čas IM")
            column.caption = "Čas startu";
    }
    return {.widthKey = u'Z' + timingList.widthKey,
            .columns = std::move(timingList.columns),
            .defaultWidth = 0,
            .fontSize = 14,
            .headerFontSize = 10};
}

ListClass scoreboardList(const QString &settingsPrefix, int kz, int fontSize)
{
    // Any run but 1 shows `time2k`.
    return {.widthKey = settingsPrefix + QString::number(kz),
            .columns = {{"pos", "Poř."},
                        Column{"startnr", "St.č."}.centred(),
                        {"jmeno", "Jméno"},
                        {"tj", "Oddíl"},
                        {kz == 1 ? "timesofar" : "time2k", "Čas kola"},
                        {"totaltime", "Celkový čas"}},
            .defaultWidth = 0,
            .fontSize = fontSize};
}

} // namespace quendo
