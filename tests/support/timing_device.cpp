/*
 * Plays a timing device over a pseudo-terminal: this side holds the master, and the listening
 * program opens the other end through a link such as COM1. plugIn() opens a new pair and points
 * the link at it, and unplug() closes the master, so a test can break and restore the connection.
 * The free functions build lines for send() to write.
 */
#include "support/timing_device.h"

#include "library/times.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>

namespace quendo {
namespace {

void check(bool succeeded, const char *what)
{
    if (!succeeded)
        throw std::runtime_error(std::string("the timing device cannot ") + what);
}

QString digitsOf(Time time)
{
    return Domin(time, "hh:mm:ss.d3").remove(u':').remove(u'.');
}

} // namespace

TimingDevice::TimingDevice(const QDir &folder, int port)
    : m_link(folder.filePath("COM" + QString::number(port)))
{
    plugIn();
}

TimingDevice::~TimingDevice()
{
    unplug();
}

void TimingDevice::send(const QByteArray &bytes, qsizetype piece)
{
    // write() may take fewer bytes than offered, so the position moves by what it took. With
    // pieces of 2048, 5000 bytes go out as 2048, 2048 and 904 if each is taken whole.
    for (qsizetype sent = 0; sent < bytes.size();) {
        const auto written = ::write(m_master, bytes.data() + sent, std::min(piece, bytes.size() - sent));
        check(written > 0, "send");
        sent += written;
        // A listener in this process reads only while the event loop runs; without this, a full
        // terminal buffer would block the next write().
        QCoreApplication::processEvents();
    }
}

void TimingDevice::unplug()
{
    // The destructor also comes here after a test has pulled the cable itself.
    if (m_master < 0)
        return;
    ::close(std::exchange(m_master, -1));
    // The terminal's number is free again, and another test may get it.
    QFile::remove(m_link);
    QFile::link(m_link + ".unplugged", m_link);
}

void TimingDevice::plugIn()
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    check(m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0, "get a pseudo-terminal");
    termios modes{};
    tcgetattr(m_master, &modes);
    // Raw mode keeps the terminal from echoing the bytes and from turning "\r" into "\n" on the
    // way to the listener.
    cfmakeraw(&modes);
    tcsetattr(m_master, TCSANOW, &modes);
    QFile::remove(m_link);
    check(QFile::link(terminal(), m_link), "make its link");
}

QString TimingDevice::terminal() const
{
    return ptsname(m_master);
}

QByteArray raceTimeLine(int channel, Time timeOfDay)
{
    // The channel is written twice with three digits each, so the finish gives "255255".
    return QString::asprintf("00040020001%03d%03d0M %s\r", channel, channel, qPrintable(digitsOf(timeOfDay)))
        .toLatin1();
}

QByteArray rei2Line(int bib, int channel, char kind, Time time)
{
    return QString::asprintf("\x10R  SO000021%05d000001000%03d%c%s026012027  \r\n", bib, channel, kind,
                             qPrintable(digitsOf(time)))
        .toLatin1();
}

QByteArray heuerLine(const char *code, int bib, int channel, Time time)
{
    const QString clock = Domin(time, "hh:mm:ss.d3opt", Fraction::Truncated, LeadingZero::Blanked);
    // Blank fields keep their width, so the later columns stay in place: bib 7 fills nine
    // characters, and so does no bib.
    return QString::asprintf("%-2s%9s %2s %12s000\r", code, bib ? qPrintable(QString::number(bib)) : "",
                             channel ? qPrintable("M" + QString::number(channel)) : "", qPrintable(clock))
        .toLatin1();
}

} // namespace quendo
