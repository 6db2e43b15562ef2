#pragma once

#include <QDir>
#include <QObject>

#include <optional>

class QSerialPort;

namespace quendo {

/// The device behind a port number. On Windows that is COMn. Elsewhere it is what the link `COM<n>` in
/// `folder` leads to, and without such a link the machine's n-th serial port, USB adapters first.
std::optional<QString> serialDevice(const QDir &folder, int number);

/// A serial port that only listens: no parity, 8 data bits, 1 stop bit, no flow control, RTS off.
class SerialPort : public QObject
{
    Q_OBJECT

public:
    explicit SerialPort(const QDir &folder);
    ~SerialPort() override;

    /// Throws a Failure that gives the reason.
    void open(int number, int baudRate);
    /// Polls first, so that nothing that has arrived is dropped.
    void close();
    bool isOpen() const;

    /// Reports what has arrived now, without waiting for the event loop.
    void poll();

signals:
    void received(const QByteArray &bytes);
    /// The device has gone. The port is closed, and all that it held has been reported.
    void lost();

private:
    void handOver();
    void checkDevice();

    QDir m_folder;
    QSerialPort *m_port;
};

} // namespace quendo
