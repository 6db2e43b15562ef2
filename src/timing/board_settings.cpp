/*
 * Loads the look of the scoreboard from flat settings and stores it back. Both directions go
 * through forEachSetting, so a value is read and written under the same key. The two loaders
 * differ only in the defaults they start from, and storedOver then lays the stored values on top.
 */
#include "timing/board_settings.h"

#include "library/office.h"
#include "library/texts.h"
#include "platform/overloaded.h"

namespace quendo {
namespace {

constexpr auto windowPrefix = "TAB";
constexpr auto finishersPrefix = "TABQLF";
constexpr auto rankingPrefix = "TABPOR";
constexpr int usualWidthMark = -1;
constexpr int colourTextLength = 10;

constexpr BoardWindow usualWindow{.width = 600, .height = 400};

BoardList scoreboardDefaults(const QString &prefix)
{
    constexpr BoardWidths widths{60, 60, 60, 60, 60, 60};
    return {.count = 3,
            .left = 1,
            .top = 1,
            .width = 598,
            .height = 598,
            .fontname = "Arial",
            .fontsize = 20,
            .rowhgt = 22,
            .widths = {widths, widths},
            .prefix = prefix};
}

BoardList dialogDefaults(const QString &prefix, int count, int top, int height, int rowhgt)
{
    return {.count = count,
            .left = 1,
            .top = top,
            .width = 598,
            .height = height,
            .fontname = "Arial",
            .fontsize = 18,
            .fontstyle = "N",
            .fontchar = 238,
            .rowhgt = rowhgt,
            .widths = {{{40, 40, 300, 0, 100, 0}, {40, 40, 300, 0, 100, 100}}},
            .prefix = prefix};
}

// Goes by the end of the key, so it holds for the window and both lists alike, as in TABBACK or
// TABPORFORE.
bool isColour(const QString &key)
{
    return key.endsWith(u"BACK") || key.endsWith(u"FORE");
}

/// Visits every value of the settings with its key, in the order of storing.
void forEachSetting(auto &board, auto visitField, auto visitWidth)
{
    // Makes a visitor that puts the prefix before the field name: fontsize under TABQLF has the
    // key TABQLFFONTSIZE.
    const auto under = [&](const QString &prefix) {
        return [&, prefix](QLatin1String name, auto &field) {
            visitField(prefix + QString(name).toUpper(), field);
        };
    };
    BoardWindow::forEachField(board.window, under(windowPrefix));
    for (auto *list : {&board.finishers, &board.ranking}) {
        BoardList::forEachField(*list, under(list->prefix));
        for (int kz = 1; kz <= 2; ++kz) {
            // Columns count from 1 within each run, and the run number follows the prefix: the
            // widths of run 2 of the finishers are keyed under TABQLF2.
            for (int column = 1; auto &width : list->widths[kz - 1])
                visitWidth(columnWidthKey(list->prefix + QString::number(kz), column++), width);
        }
    }
}

BoardSettings storedOver(BoardSettings board, const Settings &settings)
{
    const Overloaded readField{
        [&](const QString &key, int &number) {
            // A colour does not fall back on the default already in the field, and a negative one
            // becomes 0, which is black. Other numbers pass their default along.
            number = isColour(key) ? std::max(settings.number(key), 0) : settings.number(key, number);
        },
        [&](const QString &key, QString &text) {
            // A blank text counts as missing and leaves the default in place.
            if (const QString stored = settings.getpar(key).trimmed(); !stored.isEmpty())
                text = stored;
        }};
    forEachSetting(board, readField, [&](const QString &key, int &width) {
        // A stored -1 keeps the default width; any other number replaces it, 0 included.
        if (const int stored = settings.number(key); stored != usualWidthMark)
            width = stored;
    });
    return board;
}

} // namespace

QColor colourOf(int number)
{
    // QRgb has red in the higher byte and blue in the lowest, the reverse of a colour number, so
    // the two are read crosswise: 255 comes out as pure red.
    const auto swapped = QRgb(number);
    return {qBlue(swapped), qGreen(swapped), qRed(swapped)};
}

int colourNumber(const QColor &colour)
{
    // Alpha 0 keeps the top byte clear, so the result is never negative: pure blue gives 255 x
    // 65536 = 16711680.
    return int(qRgba(colour.blue(), colour.green(), colour.red(), 0));
}

BoardSettings BoardSettings::forScoreboard(const Settings &settings)
{
    return storedOver({usualWindow, scoreboardDefaults(finishersPrefix), scoreboardDefaults(rankingPrefix)},
                      settings);
}

BoardSettings BoardSettings::forDialog(const Settings &settings)
{
    return storedOver({usualWindow, dialogDefaults(finishersPrefix, 3, 1, 160, 36),
                       dialogDefaults(rankingPrefix, 5, 170, 250, 32)},
                      settings);
}

void BoardSettings::store(Office &office) const
{
    Settings &settings = office.settings();
    const Overloaded write{[&](const QString &key, int number) {
                               if (isColour(key))
                                   settings.setpar(key, rightAligned(number, colourTextLength));
                               else
                                   settings.setpar(key, number);
                           },
                           [&](const QString &key, const QString &text) { settings.setpar(key, text); }};
    office.db().transaction([&] { forEachSetting(*this, write, write); });
}

} // namespace quendo
