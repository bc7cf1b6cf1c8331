#include "platform/runtime/WaylandProbe.h"
#include "platform/runtime/XServerProbe.h"
#include "tests/support/ListeningSocket.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Serves one client: reads what it sends, then answers with reply (nothing:
// hangs up), and hands over what it read.
std::thread serveOnce(int listener, QByteArray reply, QByteArray *received)
{
    return std::thread([listener, reply, received] {
        pollfd entry = {listener, POLLIN, 0};
        if (::poll(&entry, 1, 10000) != 1)
            return;
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0)
            return;
        std::array<char, 64> buffer = {};
        pollfd data = {client, POLLIN, 0};
        if (::poll(&data, 1, 10000) == 1) {
            const ssize_t got = ::recv(client, buffer.data(), buffer.size(), 0);
            if (got > 0)
                *received = QByteArray(buffer.data(), got);
        }
        if (!reply.isEmpty())
            (void)::send(client, reply.constData(), reply.size(), MSG_NOSIGNAL);
        ::close(client);
    });
}

QByteArray words(std::initializer_list<std::uint32_t> values)
{
    QByteArray bytes;
    for (std::uint32_t value : values)
        bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
    return bytes;
}

QByteArray abstractXSocket(int display)
{
    return QByteArray(1, '\0') + "/tmp/.X11-unix/X" + QByteArray::number(display);
}

} // namespace

// The probes the program runs before its application object: a server that
// answers lets it in, anything else keeps it out, and never past the deadline.
class DisplayProbesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // A compositor that answers the round trip: the request is a
    // wl_display.sync for callback 2, the answer the callback's done event.
    void waylandCompositorThatAnswers()
    {
        ListeningSocket compositor(QFile::encodeName(m_dir.filePath("answering")));
        QVERIFY(compositor.isListening());
        QByteArray received;
        std::thread server = serveOnce(compositor.fd(), words({2, 12u << 16, 1}), &received);
        const bool answered = WaylandProbe::answers("answering", QFile::encodeName(m_dir.path()), 5s);
        server.join();
        QVERIFY(answered);
        QCOMPARE(received, words({1, 12u << 16, 2}));
    }

    // An absolute WAYLAND_DISPLAY is the socket's path itself.
    void waylandDisplayByPath()
    {
        const QByteArray path = QFile::encodeName(m_dir.filePath("by-path"));
        ListeningSocket compositor(path);
        QVERIFY(compositor.isListening());
        QByteArray received;
        std::thread server = serveOnce(compositor.fd(), words({2, 12u << 16, 1}), &received);
        const bool answered = WaylandProbe::answers(path, "/nonexistent", 5s);
        server.join();
        QVERIFY(answered);
    }

    void waylandCompositorThatHangsUp()
    {
        ListeningSocket compositor(QFile::encodeName(m_dir.filePath("hanging-up")));
        QVERIFY(compositor.isListening());
        QByteArray received;
        std::thread server = serveOnce(compositor.fd(), {}, &received);
        const bool answered = WaylandProbe::answers("hanging-up", QFile::encodeName(m_dir.path()), 5s);
        server.join();
        QVERIFY(!answered);
    }

    void waylandCompositorThatKeepsSilent()
    {
        ListeningSocket compositor(QFile::encodeName(m_dir.filePath("silent")));
        QVERIFY(compositor.isListening());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!WaylandProbe::answers("silent", QFile::encodeName(m_dir.path()), 300ms));
        QVERIFY(timer.elapsed() >= 290);
        QVERIFY2(timer.elapsed() < 10000, "the deadline does not hold");
    }

    void waylandWithoutACompositor_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("runtimeDirectory");
        QTest::newRow("no socket of that name") << QByteArray("nothing-here") << QFile::encodeName(m_dir.path());
        QTest::newRow("no runtime directory") << QByteArray("wayland-0") << QByteArray();
        QTest::newRow("a plain file") << QByteArray("plain-file") << QFile::encodeName(m_dir.path());
        QTest::newRow("a path too long for a socket") << QByteArray(300, 'x') << QFile::encodeName(m_dir.path());
    }
    void waylandWithoutACompositor()
    {
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, runtimeDirectory);
        QFile plain(m_dir.filePath("plain-file"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        QVERIFY(!WaylandProbe::answers(display, runtimeDirectory, 5s));
    }

    // A server that takes the connection and never sends its setup is given
    // up at the deadline; the thread that waits for it is left behind.
    void xServerThatKeepsSilent()
    {
        const int display = freeDisplayNumber();
        QVERIFY(display > 0);
        ListeningSocket server(abstractXSocket(display));
        QVERIFY(server.isListening());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!XServerProbe::answers(":" + QByteArray::number(display), 300ms));
        QVERIFY(timer.elapsed() >= 290);
        QVERIFY2(timer.elapsed() < 10000, "the deadline does not hold");
    }

    // A server that hangs up at once, or no server, is no display either,
    // and known well before the deadline.
    void xServerThatHangsUp()
    {
        const int display = freeDisplayNumber();
        QVERIFY(display > 0);
        ListeningSocket server(abstractXSocket(display));
        QVERIFY(server.isListening());
        QByteArray received;
        std::thread serving = serveOnce(server.fd(), {}, &received);
        QElapsedTimer timer;
        timer.start();
        const bool answered = XServerProbe::answers(":" + QByteArray::number(display), 20s);
        serving.join();
        QVERIFY(!answered);
        QVERIFY(timer.elapsed() < 10000);
        QVERIFY2(received.startsWith('l'), "no X connection setup arrived"); // 'l': little-endian client
    }

    void noXServer_data()
    {
        QTest::addColumn<QByteArray>("display");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a display name") << QByteArray("nowhere");
        QTest::newRow("a number without a server") << ":" + QByteArray::number(freeDisplayNumber());
    }
    void noXServer()
    {
        QFETCH(QByteArray, display);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!XServerProbe::answers(display, 20s));
        QVERIFY(timer.elapsed() < 10000);
    }

private:
    // A display number no X server listens on here.
    static int freeDisplayNumber()
    {
        for (int display = 180; display < 280; ++display) {
            if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display))
                && ListeningSocket(abstractXSocket(display)).isListening())
                return display;
        }
        return -1;
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(DisplayProbesTest)
#include "tst_displayprobes.moc"
