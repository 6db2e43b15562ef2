/*
 * Listens on a serial device and passes its bytes on as signals. Bytes reach handOver either
 * through the event loop or through poll, which close also uses to collect the last of them. A
 * device error leads to checkDevice, which hands over what is left, closes the port and then
 * announces the loss.
 */
#include "platform/serial_port.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>

namespace quendo {
namespace {

constexpr auto noSuchPort = "počítač takový port nemá, nebo je převodník odpojen";

QString portName(int number)
{
    return "COM" + QString::number(number);
}

[[noreturn]] void failToOpen(int number, const QString &reason)
{
    throw Failure(QString("Port %1 nelze otevřít: %2.").arg(portName(number), reason), "Chyba portu");
}

QString reasonOf(const QSerialPort &port)
{
    switch (port.error()) {
    case QSerialPort::DeviceNotFoundError:
        return noSuchPort;
    case QSerialPort::PermissionError:
        return "používá ho jiný program, nebo k němu nemáte přístup";
    default:
        return port.errorString();
    }
}

} // namespace

std::optional<QString> serialDevice([[maybe_unused]] const QDir &folder, int number)
{
#ifdef Q_OS_WIN
    return portName(number);
#else
    // A link that leads nowhere still counts: an unplugged adapter must not give way to another device.
    const QFileInfo link(locate(folder, portName(number)).value_or(folder.filePath(portName(number))));
    if (link.isSymLink())
        return link.exists() ? link.canonicalFilePath() : link.symLinkTarget();

    QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    // False sorts before true, so USB ports lead. Comparing length before text puts ttyS2 ahead of
    // ttyS10.
    std::ranges::sort(ports, {}, [](const QSerialPortInfo &port) {
        const QString name = port.portName();
        const bool isUsb = name.contains(u"usb", Qt::CaseInsensitive) || name.contains(u"ACM");
        return std::tuple(!isUsb, name.size(), name);
    });
    if (number < 1 || number > ports.size())
        return std::nullopt;
    return ports[number - 1].systemLocation();
#endif
}

SerialPort::SerialPort(const QDir &folder)
    : m_folder(folder)
    , m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &SerialPort::handOver);
    connect(m_port, &QSerialPort::errorOccurred, this, &SerialPort::checkDevice);
}

SerialPort::~SerialPort()
{
    // The port is a child, deleted only by the QObject destructor, when the members here are gone.
    // Its signals must not reach these slots by then.
    m_port->disconnect(this);
}

void SerialPort::open(int number, int baudRate)
{
    const auto device = serialDevice(m_folder, number);
    if (!device)
        failToOpen(number, noSuchPort);

    // A failed open is reported by the exception alone; without the blocker checkDevice would hear
    // of the error too.
    const QSignalBlocker notYetListening(m_port);
    m_port->setPortName(*device);
    if (!m_port->setBaudRate(baudRate) || !m_port->open(QIODevice::ReadOnly))
        failToOpen(number, reasonOf(*m_port));
    m_port->setRequestToSend(false); // fails on a device without modem lines, which does no harm
    m_port->clearError();
}

void SerialPort::close()
{
    poll();
    // Polling can itself end in checkDevice, which closes the port.
    if (isOpen())
        m_port->close();
}

bool SerialPort::isOpen() const
{
    return m_port->isOpen();
}

void SerialPort::poll()
{
    while (isOpen() && m_port->waitForReadyRead(0))
        handOver();
}

void SerialPort::handOver()
{
    // During poll, readyRead may have emptied the buffer already, so the second call finds nothing
    // and must not report empty bytes.
    if (m_port->bytesAvailable() > 0)
        emit received(m_port->readAll());
}

void SerialPort::checkDevice()
{
    // After a hang-up the port still says that it is open, and would raise its error without end.
    const auto error = m_port->error();
    // A poll that finds nothing raises TimeoutError, which is no sign of a lost device.
    if (!isOpen() || error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
        return;
    handOver();
    {
        // The blocker ends before lost is emitted, so a receiver finds the port closed and its
        // signals working again.
        const QSignalBlocker errorsOfClosing(m_port);
        m_port->close();
    }
    emit lost();
}

} // namespace quendo
