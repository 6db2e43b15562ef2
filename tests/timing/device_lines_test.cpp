/*
 * Checks how bytes from a timing device become impulses, in two steps: firstLine cuts a growing
 * buffer into lines by the device's Framing, and the device's read turns one line into a kind, a
 * time and a bib. The first tests pass whole lines through the local read helper, with one table
 * for lines that mean something and one for lines that must stay Unknown. The later tests cover
 * the cutting: line ends split between reads, lines without end, downloads, and bytes left over
 * after a pause.
 */
#include "support/printers.h"
#include "timing/devices.h"

#include <gmock/gmock.h>

namespace quendo {
namespace {

using enum Impulse::Kind;

// Rows that leave out the time or the bib are compared with these defaults too: a DidNotFinish
// must carry no time, and HeuerDay must report bib 0 even where 12 stands in the line.
struct Case
{
    const char *device;
    const char *line;
    Impulse::Kind kind;
    Time time{};
    int startnr = 0;
};

// Latin-1 turns each byte into one character, so control bytes such as \x10 keep their column. The
// default channels make M1 the start and M2 the finish.
Impulse read(const char *device, const char *line, Channels channels = {1, 2})
{
    return deviceOf(device)->read(QString::fromLatin1(line), channels);
}

// The time columns run together: 103309929 is 10:33:09.929, or 10 * 3600 + 33 * 60 + 9.929 =
// 37989.929 seconds. An impulse on M2 is a Crossing for TagHeuer, which sends the run time in an R
// line, but a Finish for HeuerDay, which passes over R lines as Service.
TEST(DeviceLines, AreReadFromTheirColumns)
{
    // clang-format off
    const Case cases[] = {
        {"RaceTime", "000400200012552550M 103309929\r", Finish, 37989.929_sec},
        {"RaceTime", "000300200010000000M 000102003\r", Start, 62.003_sec},
        {"REI2", "\x10R  SO000021000070000010000000104813466026122026  \r\n", Start, 38893.46_sec, 7},
        {"REI2", "\x10R  SO000022000070000010152550104918086026122026  \r\n", Crossing, 38958.08_sec, 7},
        {"REI2", "\x10R  SO0000230000700000101525510001046200+0000000  \r\n", NetTime, 64.62_sec, 7},
        {"REI2", "\x03?\x10r  SO00002400123000001015255A                    \r\n", DidNotFinish, {}, 123},
        {"REI2", "\x10R  SO00002500008000001015255Q0000000000+0000000  \r\n", Disqualified, {}, 8},
        {"REI2", "\x10R  SO00002600009000001000000P0000000000+0000000  \r\n", DidNotStart, {}, 9},
        {"REI2", "\x10R  SO0000230100700000101525510001046200+0000000  \r\n", NetTime, 64.62_sec, 0},
        {"TagHeuer", "T        12 M1  9:51:15.742000", Start, 35475.742_sec, 12},
        {"TagHeuer", "  T        12 M1 10:51:15.742000", Start, 39075.742_sec, 12},
        {"TagHeuer", "T-       12 M1    45:30.464000", FalseStart, {}, 12},
        {"TagHeuer", "T-       12 M1", FalseStart, {}, 12},
        {"TagHeuer", "T           M2    28:44.266000", Crossing, 1724.266_sec, 0},
        {"TagHeuer", "R   1    12          57.570000", NetTime, 57.57_sec, 12},
        {"TagHeuer", "RR  1    12        1:07,570000", NetTime, 67.57_sec, 12},
        {"TagHeuer", "TA       12", DidNotFinish, {}, 12},
        {"TagHeuer", "TD       12", Disqualified, {}, 12},
        {"TagHeuer", "S 0001", Service},
        {"HeuerDay", "T        12 M1 10:51:15.742000", Start, 39075.742_sec},
        {"HeuerDay", " T           M2    28:44.266000", Finish, 1724.266_sec},
        {"HeuerDay", "T-       12 M1    45:30.464000", FalseStart, 2730.464_sec},
        {"HeuerDay", "R   1    12          57.570000", Service},
        {"HeuerDay", "TA       12", Service},
        {"HeuerDay", "G", Service},
    };
    // clang-format on
    for (const Case &expected : cases) {
        const Impulse impulse = read(expected.device, expected.line);
        EXPECT_EQ(std::tie(impulse.kind, impulse.time, impulse.startnr),
                  std::tie(expected.kind, expected.time, expected.startnr))
            << expected.device << ' ' << expected.line;
    }
}

// The time 106109929 would be minute 61, and M3 is neither of the channels 1 and 2. A T- without a
// time means nothing to HeuerDay, though TagHeuer accepts the same text, since it has the bib to
// go by.
TEST(DeviceLines, MeanNothingWhenForeignGarbledOrCutOff)
{
    // clang-format off
    const std::pair<const char *, const char *> lines[] = {
        {"RaceTime", "00040020001255255ZM 103309929\r"},
        {"RaceTime", "000400200010010010M 103309929\r"},
        {"RaceTime", "000400200012552550M 1033?9929\r"},
        {"RaceTime", "000400200012552550M 106109929\r"},
        {"RaceTime", "000400200012552550M 1033099\r"},
        {"RaceTime", "\x03\x41" "000400200000000000M 103309929\r"},
        {"REI2", "\x10R  SO0000230000700000101525520001046200+0000000  \r\n"},
        {"REI2", "\x10R  SO0000310000900000101525512358012000-0000000  \r\n"},
        {"REI2", "\x10R  SO00002300007000001015255a0001046200+0000000  \r\n"},
        {"REI2", "\x10R  SO000023000070000010150010104918086026122026  \r\n"},
        {"REI2", "\x10R  SO000023000070000010152551          +0000000  \r\n"},
        {"REI2", "\r\n"},
        {"TagHeuer", "TC       12 M1  9:51:15.742000"},
        {"TagHeuer", "T        12 M3  9:51:15.742000"},
        {"TagHeuer", "T-       12 M2  9:51:15.742000"},
        {"TagHeuer", "R   1    12                   "},
        {"TagHeuer", "R   1    12         -57.570000"},
        {"TagHeuer", "R   1    12          5"},
        {"TagHeuer", ""},
        {"HeuerDay", "\nT        12 M1  9:51:15.742000"},
        {"HeuerDay", "T        12 M2  9:5x:15.742000"},
        {"HeuerDay", "T-       12 M1"},
    };
    // clang-format on
    for (const auto &[device, line] : lines)
        EXPECT_EQ(read(device, line).kind, Unknown) << device << ' ' << line;
}

// With channel 3 at both ends an impulse could be either, and it counts as a start. With the
// default channels the same line is Unknown.
TEST(DeviceLines, OneChannelForBothEndsCarriesStarts)
{
    for (const char *device : {"TagHeuer", "HeuerDay"})
        EXPECT_EQ(read(device, "T        12 M3  9:51:15.742000", {3, 3}).kind, Start);
}

TEST(DeviceLines, BeginAfterTheCrLfOfTheLineBeforeHoweverItsBytesArrive)
{
    const QByteArray start = "T        12 M1  9:51:15.742000\r";
    const QByteArray finish = " T           M2    28:44.266000\r"; // no bib, and a blank before its code
    // The CR already ends a line, so the LF is left at the head of the next one. It has to be
    // skipped there without taking the blank that belongs to the second line.
    const QByteArrayList splits[] = {
        {start + '\n' + finish + '\n'},
        {start, '\n' + finish, "\n"},
        {start, "\n", finish + '\n'},
    };
    for (const auto &[device, atFinish] : {std::pair("TagHeuer", Crossing), std::pair("HeuerDay", Finish)}) {
        for (const QByteArrayList &reads : splits) {
            QByteArray buffer;
            QStringList lines;
            for (const QByteArray &bytes : reads) {
                buffer += bytes;
                while (const auto line = firstLine(buffer, deviceOf(device)->framing)) {
                    lines.append(line->text);
                    buffer.remove(0, line->length);
                }
            }
            ASSERT_EQ(lines, QStringList({QString(start.chopped(1)), QString(finish.chopped(1))}))
                << device << ' ' << reads.size();
            EXPECT_EQ(buffer, "\n") << "waiting to be part of the next line end, or nothing after a pause";
            const Impulse started = read(device, start.chopped(1).constData());
            const Impulse finished = read(device, finish.chopped(1).constData());
            EXPECT_EQ(std::tie(started.kind, started.time, finished.kind, finished.time),
                      std::tuple(Start, 35475.742_sec, atFinish, 1724.266_sec))
                << device;
        }
    }
}

TEST(Framing, WaitsForTheTerminatorButNotWithoutEnd)
{
    EXPECT_FALSE(firstLine("half a line", {'\r', true}));
    EXPECT_EQ(firstLine("a\r\nb\n", {'\n', true})->text, "a\r\n");

    // The size is given because the zero byte would otherwise end the literal. Three characters
    // are text, and the CR that is cut off makes the length 4.
    const auto bare = firstLine(QByteArray("a\0\xff\rb\r", 6), {'\r', false});
    EXPECT_EQ(bare->text, QString::fromLatin1("a\0\xff", 3));
    EXPECT_EQ(bare->length, 4);

    // Bytes without a line end are cut at 4096: 4095 still wait, and 5000 give their first 4096,
    // whatever follows.
    EXPECT_FALSE(firstLine(QByteArray(4095, 'x'), {}));
    EXPECT_EQ(firstLine(QByteArray(5000, 'x') + '\r', {})->text, QString(4096, u'x'));
}

TEST(Framing, KeepsADownloadApartFromTheLiveLines)
{
    const Framing framing{.terminator = '\r', .keepsTerminator = true, .sendsDownloads = true};
    // The caller carries the state from line to line: a recalled line means that the bytes behind
    // it are still inside the download.
    const auto linesOf = [&](QByteArrayView bytes) {
        QStringList lines;
        bool inDownload = false;
        while (const auto line = firstLine(bytes, framing, inDownload)) {
            lines.append((line->isRecalled ? "recalled " : "") + line->text);
            bytes = bytes.sliced(line->length);
            inDownload = line->isRecalled;
        }
        return lines;
    };
    // clang-format off
    EXPECT_EQ(linesOf("\x02" "0001\r" "0002\r" "\x03" "7F" "0003\r"),
              QStringList({"recalled 0001\r", "recalled 0002\r", "0003\r"}));
    // The two bytes after \x03 are the checksum and are dropped whatever they are, here even two
    // CRs. A \x02 ends the line before it, so 00 stands alone, and a download with nothing in it
    // gives no line.
    EXPECT_EQ(linesOf("\x02" "0001\x03" "\r\r" "0003\r" "00\x02\x03" "7F"),
              QStringList({"recalled 0001", "0003\r", "00"}));
    EXPECT_EQ(linesOf("\x02" "0001\r" "\x03" "7"), QStringList({"recalled 0001\r"})) << "a checksum to come";
    EXPECT_EQ(firstLine("\x02" "0001\r", {'\r', true})->text, "\x02" "0001\r") << "another device's";
    // clang-format on
}

TEST(Framing, LeavesOfBytesThatWaitedInVainOnlyWhatShows)
{
    const Framing raceTime{.terminator = '\r', .keepsTerminator = true, .sendsDownloads = true};
    // clang-format off
    EXPECT_EQ(strayLine(QByteArray("\x02\xfe\x80", 3), raceTime), QString::fromLatin1("\xfe\x80"));
    EXPECT_EQ(strayLine("\x03" "7Fhalf a line", raceTime), "half a line");
    EXPECT_EQ(strayLine("\nhalf a line", raceTime), "half a line");
    for (const char *bytes : {"\x03" "7F", "\x03" "7", "\n"})
        EXPECT_FALSE(strayLine(bytes, raceTime)) << bytes;
    // clang-format on
}

} // namespace
} // namespace quendo
