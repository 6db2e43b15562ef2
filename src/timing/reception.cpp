#include "timing/reception.h"

#include "library/office.h"
#include "timing/raw_lines.h"

namespace quendo {
namespace {

using namespace std::chrono_literals;

/// A device sends a line, and its memory, in one stream. So nothing goes on across a pause as long as
/// this: a stray STX on the line must not hold back every later impulse, nor noise garble the next line.
constexpr auto pause = 2s;

bool isTroubleOfTheDisk(const std::exception &failure)
{
    using Cause = DatabaseFailure::Cause;
    const auto *ofDatabase = dynamic_cast<const DatabaseFailure *>(&failure);
    return ofDatabase && ofDatabase->cause() != Cause::DuplicateKey && ofDatabase->cause() != Cause::Damaged;
}

} // namespace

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
        // Whole lines that a full disk holds back are no part of it: they are stored as they came.
        if (m_sinceReceived.isValid() && m_sinceReceived.elapsed() >= std::chrono::milliseconds(pause).count()
            && !firstLine(m_buffer, m_device.framing, m_inDownload)) {
            m_staleBytes = m_buffer.size();
            m_inDownload = false;
        }
        m_sinceReceived.start();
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
    m_inDownload = false; // a download that the port cut off goes on no more: what comes now is live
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
    QString obstacle = processStoredLines();
    try {
        if (m_staleBytes > 0) { // they waited for their terminator in vain
            if (const auto stray = strayLine(m_buffer.first(m_staleBytes), m_device.framing))
                store(*stray, false);
            m_buffer.remove(0, std::exchange(m_staleBytes, 0));
        }
        while (const auto framed = firstLine(m_buffer, m_device.framing, m_inDownload)) {
            store(framed->text, framed->isRecalled);
            m_buffer.remove(0, framed->length);
            m_inDownload = framed->isRecalled;
            if (obstacle.isEmpty())
                obstacle = processStoredLines();
        }
    } catch (const std::exception &failure) {
        obstacle = failure.what();
    }
    if (!obstacle.isEmpty()) {
        m_pollTimer.start();
        obstacle.prepend("Přijaté časy nelze uložit. Nezavírejte měření, program to zkouší znovu. ");
    }
    report(m_storingTrouble, obstacle);
}

void Reception::store(const QString &line, bool isRecalled)
{
    if (!m_device.repeatsLines || !isRepeatedLine(m_office.db(), line))
        m_unprocessed.push_back({storeLine(m_office, m_run, line).radek, isRecalled});
}

QString Reception::processStoredLines()
{
    for (; !m_unprocessed.empty(); m_unprocessed.pop_front()) {
        const auto [radek, isRecalled] = m_unprocessed.front();
        try {
            // The operator may have seen to it while it waited.
            if (const auto line = findLine(m_office.db(), radek); line && line->zpracovano == NewLine)
                m_process(*line, isRecalled);
        } catch (const std::exception &failure) {
            if (isTroubleOfTheDisk(failure))
                return failure.what();
            report(m_processingTrouble, QString("Řádek %1 je uložen, ale nepodařilo se ho zpracovat. %2")
                                            .arg(QString::number(radek), failure.what()));
        }
    }
    return {};
}

void Reception::report(QString &trouble, const QString &text)
{
    if (std::exchange(trouble, text) != text)
        emit changed();
}

} // namespace quendo
