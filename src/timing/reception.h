#pragma once

#include "library/entry_tables.h"
#include "platform/serial_port.h"
#include "timing/devices.h"

#include <QElapsedTimer>
#include <QTimer>

#include <deque>
#include <functional>

namespace quendo {

class Office;

/// Takes a device's lines from the serial port to the disk, and hands each one on once it is there.
/// It never waits for the user and lets no failure out: what goes wrong becomes its `alarm()`.
class Reception : public QObject
{
    Q_OBJECT

public:
    /// May throw; the line stays stored. If the disk was at fault, it is given the line again. A line that
    /// the device recalls from its memory is only to be shown: it is no impulse of now.
    using Process = std::function<void(const Radkymereni &line, bool isRecalled)>;

    Reception(Office &office, RunKey run, const Device &device, Process process);

    /// Throws a Failure that gives the reason.
    void open(int port, int baudRate);
    /// Half a line waits for the next opening.
    void close();
    bool portopen() const { return m_port.isOpen(); }

    /// Reads the port now, and tries again to store what could not be stored.
    void poll();

    /// Throws if lines have arrived that are not on the disk, even after another try.
    void checkAllStored();

    /// What the operator must know; empty when all is well.
    QString alarm() const;
    /// The operator has seen to a line that could not be processed.
    void acknowledge();

signals:
    /// Of `portopen()` or `alarm()`.
    void changed();
    /// A second after the last bytes arrived, and every second while a line cannot be stored.
    void polling();

private:
    void storeLines();
    /// A line that the disk holds up keeps the later ones waiting, or their times would go to the wrong
    /// racers. Returns what is in its way; empty when no line is left.
    QString processStoredLines();
    void store(const QString &line, bool isRecalled);
    void report(QString &trouble, const QString &text);

    Office &m_office;
    RunKey m_run;
    const Device &m_device;
    Process m_process;

    struct Stored
    {
        qint64 radek;
        bool isRecalled;
    };

    QByteArray m_buffer;              ///< received, and not yet stored
    bool m_inDownload = false;        ///< the last line stored was recalled
    QElapsedTimer m_sinceReceived;    ///< the last bytes came
    qsizetype m_staleBytes = 0;       ///< at the head of the buffer, that came before a pause
    std::deque<Stored> m_unprocessed; ///< the lines stored, and not yet handed on
    QString m_portTrouble;
    QString m_storingTrouble;
    QString m_processingTrouble;
    QTimer m_pollTimer;
    SerialPort m_port;
};

} // namespace quendo
