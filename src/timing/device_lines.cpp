/*
 * Turns one line of text from a timing device into an Impulse. The readers cut the line at fixed
 * columns, note the channel, and let a code decide the kind; a time that is needed but missing or
 * malformed makes the kind Unknown. Nothing is remembered between lines, so matching starts with
 * finishes is left to the caller.
 */
#include "timing/device_lines.h"

#include "library/keys.h"
#include "library/times.h"

#include <QRegularExpression>

namespace quendo {
namespace {

using enum Impulse::Kind;

/// A TAG Heuer line from its code on.
QStringView withoutLeadingBlanks(QStringView line)
{
    while (line.startsWith(u' '))
        line = line.sliced(1);
    return line;
}

int bibIn(QStringView field)
{
    const int startnr = field.toInt();
    // A field that is no number converts to 0 and so names nobody, like one out of range.
    return startnr >= 1 && startnr <= highestNumber ? startnr : 0;
}

/// "h:m:s", "m:s" or "s" among blanks.
std::optional<Time> wellFormedTime(const QString &text)
{
    // Minutes and seconds stop at 59 once there is a colon, while bare seconds may have five
    // digits: "1: 5.32" and "75" pass, "1:75" does not.
    static const QRegularExpression shape(
        R"(\A *(\d{1,5}|((2[0-3]|[01]?\d): ?)?[0-5]?\d: ?[0-5]?\d)([.,]\d+)? *\z)");
    return shape.match(text).hasMatch() ? std::optional(Dosec(text)) : std::nullopt;
}

/// hhmmss and the decimals, digits only.
std::optional<Time> packedTime(QStringView line, int first, int last)
{
    const QStringView field = columnsOf(line, first, last);
    // Only a field of full width gets through, which also keeps the slices below within bounds.
    // Columns 21 to 29 holding "101530123" become 10:15:30.123.
    if (field.size() <= last - first || field.contains(u' '))
        return std::nullopt;
    return wellFormedTime(
        QString("%1:%2:%3.%4").arg(field.first(2), field.sliced(2, 2), field.sliced(4, 2), field.sliced(6)));
}

std::optional<Time> spelledTime(QStringView line, int first, int last)
{
    const QStringView field = columnsOf(line, first, last);
    // A line that ends early and shows no decimal mark may have lost digits: "10:15" could be the
    // beginning of "10:15:30" and would otherwise pass for ten minutes.
    const bool isCutOff = line.size() < last && !field.contains(u'.') && !field.contains(u',');
    return isCutOff ? std::nullopt : wellFormedTime(field.toString());
}

Impulse as(Impulse impulse, Impulse::Kind kind)
{
    impulse.kind = kind;
    return impulse;
}

Impulse timedAs(Impulse impulse, Impulse::Kind kind, std::optional<Time> time)
{
    // Only the kind and the time change; the bib and the channel flags survive even when the time
    // is unreadable.
    impulse.time = time.value_or(Time());
    return as(impulse, time ? kind : Unknown);
}

Impulse onMicrogateChannel(QStringView channel)
{
    // Compared as text, so a line too short to hold three digits matches neither channel.
    return {.isOnStartChannel = channel == u"000", .isOnFinishChannel = channel == u"255"};
}

Impulse onHeuerChannel(QStringView line, Channels channels)
{
    const int channel = columnsOf(line, 14, 14).toInt();
    return {.isOnStartChannel = channel == channels.start, .isOnFinishChannel = channel == channels.finish};
}

/// A time of day is a start or, only on a channel that carries no starts, of the kind `atFinish`.
Impulse timeOfDayAs(const Impulse &impulse, Impulse::Kind atFinish, std::optional<Time> time)
{
    // The start is tested first: when start and finish share channel 1, a time of day on it is
    // taken for a start.
    if (impulse.isOnStartChannel)
        return timedAs(impulse, Start, time);
    return impulse.isOnFinishChannel ? timedAs(impulse, atFinish, time) : impulse;
}

/// The codes that mean the same in both modes of a TAG Heuer.
Impulse readHeuerCode(const Impulse &impulse, QStringView code, Impulse::Kind atFinish,
                      std::optional<Time> time)
{
    if (code == u"T ")
        return timeOfDayAs(impulse, atFinish, time);
    return code.startsWith(u'S') || code.startsWith(u'G') ? as(impulse, Service) : impulse;
}

} // namespace

QStringView columnsOf(QStringView line, int first, int last)
{
    // For columns 12 to 14 this is mid(11, 3), which gives an empty view past the end of the line.
    return line.mid(first - 1, last - first + 1);
}

Impulse readRaceTime(QStringView line, Channels)
{
    const Impulse impulse = onMicrogateChannel(columnsOf(line, 12, 14));
    // A Z in column 18 leaves the kind Unknown, with only the channel flags set.
    return columnsOf(line, 18, 18) == u"Z" ? impulse : timeOfDayAs(impulse, Finish, packedTime(line, 21, 29));
}

Impulse readREI2(QStringView line, Channels)
{
    const qsizetype head = line.indexOf(u'R', 0, Qt::CaseInsensitive);
    if (head < 0)
        return {};
    // The columns below count from the R, so anything received before it is dropped.
    line = line.sliced(head);

    Impulse impulse = onMicrogateChannel(columnsOf(line, 26, 28));
    impulse.startnr = bibIn(columnsOf(line, 12, 16));
    const QStringView kind = columnsOf(line, 29, 29);
    // Read ahead for the kinds 0 and 1 only; the others keep their meaning even if these columns
    // hold no time.
    const auto time = packedTime(line, 30, 37);
    if (kind == u"0")
        return timeOfDayAs(impulse, Crossing, time);
    if (kind == u"1") // "-": a finish before its start, whose time the device wraps round midnight
        return columnsOf(line, 40, 40) == u"-" ? impulse : timedAs(impulse, NetTime, time);
    if (kind == u"A")
        return as(impulse, DidNotFinish);
    if (kind == u"Q")
        return as(impulse, Disqualified);
    return kind == u"P" ? as(impulse, DidNotStart) : impulse;
}

Impulse readTagHeuer(QStringView line, Channels channels)
{
    line = withoutLeadingBlanks(line);

    Impulse impulse = onHeuerChannel(line, channels);
    impulse.startnr = bibIn(columnsOf(line, 8, 12));
    const QStringView code = columnsOf(line, 1, 2);
    const auto time = spelledTime(line, 16, 27);
    if (code == u"R " || code == u"RR")
        return timedAs(impulse, NetTime, time);
    if (code == u"TA")
        return as(impulse, DidNotFinish);
    if (code == u"TD")
        return as(impulse, Disqualified);
    if (code == u"T-" && impulse.isOnStartChannel)
        return as(impulse, FalseStart); // its bib says whose start it takes back
    return readHeuerCode(impulse, code, Crossing, time);
}

Impulse readHeuerDay(QStringView line, Channels channels)
{
    line = withoutLeadingBlanks(line);
    const Impulse impulse = onHeuerChannel(line, channels);
    const QStringView code = columnsOf(line, 1, 2);
    const auto time = spelledTime(line, 16, 27);
    // This mode works from times of day alone, so net times and these statuses are recognised but
    // not used.
    if (code == u"R " || code == u"TA" || code == u"TD")
        return as(impulse, Service);
    // It repeats the time of the start that it takes back: the one sign of whose start that was.
    if (code == u"T-" && impulse.isOnStartChannel)
        return timedAs(impulse, FalseStart, time);
    // Finish, not Crossing as in readTagHeuer, because no net time is taken from a later line
    // here.
    return readHeuerCode(impulse, code, Finish, time);
}

} // namespace quendo
