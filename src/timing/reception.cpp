#include "timing/reception.h"

#include "library/office.h"
#include "timing/raw_lines.h"

namespace quendo {

using namespace std::chrono_literals;

Reception::Reception(Office &office, RunKey run, const Device &device, Process process)
    : m_office(office)
    , m_run(run)
    , m_device(device)
    , m_process(std::move(process))
    , m_port(office.folder())
{
    m_pollTimer.setSingleShot(true);
    m_pollTimer.setInterval(1s);
    connect(&m_pollTimer, &QTimer::timeout, this, [this] {
        emit polling();
        poll();
    });
    connect(&m_port, &SerialPort::received, this, [this](const QByteArray &bytes) {
        m_buffer += bytes;
        m_pollTimer.start();
        storeLines();
    });
    connect(&m_port, &SerialPort::lost, this, [this] {
        report(m_portTrouble, "Spojení s časomírou se přerušilo. Zkontrolujte kabel a otevřete port znovu.");
    });
}

void Reception::open(int port, int baudRate)
{
    m_port.open(port, baudRate);
    m_portTrouble.clear();
    emit changed();
}

void Reception::close()
{
    m_port.close();
    emit changed();
}

void Reception::poll()
{
    m_port.poll();
    storeLines();
}

void Reception::checkAllStored()
{
    poll();
    if (!m_storingTrouble.isEmpty())
        throw Failure(m_storingTrouble);
}

QString Reception::alarm() const
{
    QStringList troubles{m_portTrouble, m_storingTrouble, m_processingTrouble};
    troubles.removeAll(QString());
    return troubles.join(u'\n');
}

void Reception::acknowledge()
{
    report(m_processingTrouble, {});
}

void Reception::storeLines()
{
    try {
        while (const auto framed = firstLine(m_buffer, m_device.framing)) {
            std::optional<Radkymereni> stored;
            if (!m_device.repeatsLines || !isRepeatedLine(m_office.db(), framed->text))
                stored = storeLine(m_office, m_run, framed->text);
            m_buffer.remove(0, framed->length);
            if (stored)
                process(*stored);
        }
        report(m_storingTrouble, {});
    } catch (const std::exception &failure) {
        m_pollTimer.start();
        report(m_storingTrouble,
               QString("Přijaté časy nelze uložit. Nezavírejte měření, program to zkouší znovu. %1")
                   .arg(failure.what()));
    }
}

void Reception::process(const Radkymereni &line)
{
    try {
        m_process(line);
    } catch (const std::exception &failure) {
        report(m_processingTrouble, QString("Řádek %1 je uložen, ale nepodařilo se ho zpracovat. %2")
                                        .arg(QString::number(line.radek), failure.what()));
    }
}

void Reception::report(QString &trouble, const QString &text)
{
    if (std::exchange(trouble, text) != text)
        emit changed();
}

} // namespace quendo
