#pragma once

#include "library/units.h"

#include <QDir>

namespace quendo {

/// A timing device on a serial port of a working folder: a pseudo-terminal behind the link `COM<n>`.
/// The program that listens may be this one or another.
class TimingDevice
{
public:
    explicit TimingDevice(const QDir &folder, int port = 1);
    ~TimingDevice();
    Q_DISABLE_COPY_MOVE(TimingDevice)

    /// Puts the bytes on the wire, `piece` at a time, and runs the event loop after each piece.
    void send(const QByteArray &bytes, qsizetype piece = 2048);

    /// Pulls the cable out. The link stays, and leads nowhere.
    void unplug();
    void plugIn();

    QString terminal() const;

private:
    QString m_link;
    int m_master = -1;
};

// Lines as the devices send them, terminators included.

/// `channel` is 0 for the start and 255 for the finish.
QByteArray raceTimeLine(int channel, Time timeOfDay);
/// `kind` is '0' for a time of day, '1' for a net time, or 'A', 'Q' or 'P'.
QByteArray rei2Line(int bib, int channel, char kind, Time time = {});
/// `code` is "T ", "T-", "R ", "TA"... Bib 0 and channel 0 are left blank.
QByteArray heuerLine(const char *code, int bib, int channel, Time time = {});

} // namespace quendo
