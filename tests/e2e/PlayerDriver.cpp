/*
 * Runs the program in a temporary directory, plays it with synthetic input and reads back what it
 * shows. start() copies the media there and launches the process, and must come before the calls
 * that look for its windows. Those go from the process id to X window ids, then through a window
 * property to named screens; window() turns that into desktop rectangles, from which callers work
 * out where to click. Input and window queries go through xdotool by way of run(), while the
 * screen property and screenshots come over short-lived xcb connections. playToWin() closes the
 * loop: screenshot, pair, arrow key.
 */
#include "tests/e2e/PlayerDriver.h"

#include "game/MediaFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QtEndian>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

// The two largest areas of one colour other than the field's background are
// the patches; the brighter has the larger red and green, the only channels
// that differ. Two areas that differ in blue are the reveal clip's blades,
// not a pair.
std::optional<PlayerDriver::Pair> PlayerDriver::pairOnShow(const QImage &screen, const QRect &field)
{
    // Cuts off the field's border, more at the top than elsewhere, so that its colours are not
    // counted. A field of 407 by 476 leaves 395 by 458.
    const QRect inner = field.adjusted(6, 12, -6, -6);
    // The background is sampled just inside the lower left corner, so no patch may reach that
    // spot. The mask drops the alpha byte, which would otherwise upset the comparisons.
    const QRgb background = screen.pixel(inner.left() + 1, inner.bottom() - 1) & 0xFFFFFF;
    QHash<QRgb, int> count;
    QHash<QRgb, QRect> extent;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QRgb pixel = screen.pixel(x, y) & 0xFFFFFF;
            if (pixel == background)
                continue;
            ++count[pixel];
            // A new entry starts as a null rectangle, and uniting that with a pixel gives the
            // pixel itself, so the extent grows into the bounding box whose centre is used below.
            extent[pixel] |= QRect(x, y, 1, 1);
        }
    }
    QList<QRgb> colours = count.keys();
    std::sort(colours.begin(), colours.end(), [&](QRgb a, QRgb b) { return count[a] > count[b]; });
    // The list is sorted by falling count, so testing the second colour's size covers the first
    // too. 2500 pixels is a patch of 50 by 50; smaller areas do not count as a pair.
    if (colours.size() < 2 || count[colours[1]] < 2500 || qBlue(colours[0]) != qBlue(colours[1]))
        return std::nullopt;
    const auto brightness = [](QRgb colour) { return qRed(colour) + qGreen(colour); };
    const QRgb brighter = brightness(colours[0]) > brightness(colours[1]) ? colours[0] : colours[1];
    const QRgb darker = brighter == colours[0] ? colours[1] : colours[0];
    return Pair{brighter, darker, extent[brighter].center(), extent[darker].center()};
}

QString PlayerDriver::Pair::key(bool forBrighter) const
{
    // Only the horizontal order matters: with the brighter centre at x 120 and the darker at 300,
    // the brighter one gets "Left" and the darker "Right".
    const QPoint chosen = forBrighter ? brighterCentre : darkerCentre;
    const QPoint other = forBrighter ? darkerCentre : brighterCentre;
    return chosen.x() < other.x() ? QStringLiteral("Left") : QStringLiteral("Right");
}

PlayerDriver::PlayerDriver()
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    m_environment.insert("TEMP", m_dir.path());
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.insert("LANGUAGE", "de");
    // Merged, so that output() returns error messages along with normal output.
    m_program.setProcessChannelMode(QProcess::MergedChannels);
}

PlayerDriver::~PlayerDriver()
{
    // This runs before the members are destroyed, so the process is normally gone by the time
    // m_dir removes the directory it works in.
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(5000);
    }
}

bool PlayerDriver::start(const QStringList &leaveOut, const std::function<bool(const QString &)> &prepare)
{
    const QDir media(qEnvironmentVariable("SPEKTROLINO_MEDIA_DIR"));
    const QString binary = qEnvironmentVariable("SPEKTROLINO_BINARY");
    QStringList names;
    for (const char *name : MediaFiles::workingDirectoryFiles)
        names.append(QString::fromLatin1(name));
    // The instructions of the other languages, as many as the build made.
    names += media.entryList({QString::fromLatin1(MediaFiles::localizedInstructions).arg('*')}, QDir::Files);
    for (const QString &name : std::as_const(names)) {
        // QFile::copy does not overwrite, so a name already in the directory makes start() fail,
        // as does one absent from the media directory unless it is in leaveOut.
        if (!leaveOut.contains(name) && !QFile::copy(media.filePath(name), m_dir.filePath(name)))
            return false;
    }
    // Runs after the copying and before the launch, so it can alter files the program has not
    // opened yet, as slowClock() does with the clock clip.
    if (prepare && !prepare(m_dir.path()))
        return false;
    // The environment is handed over here; changes made through environment() afterwards do not
    // reach the running program.
    m_program.setProcessEnvironment(m_environment);
    m_program.setWorkingDirectory(m_dir.path());
    m_program.start(binary, {});
    // True means only that the process exists. Its first screen may take longer, so callers wait
    // for it with window().
    return m_program.waitForStarted(10000);
}

bool PlayerDriver::isRunning() const
{
    return m_program.state() == QProcess::Running;
}

int PlayerDriver::waitForExit(int milliseconds)
{
    if (!m_program.waitForFinished(milliseconds))
        return -1;
    // After a crash the exit code means nothing, so -1 stands for that as well as for a timeout.
    return m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
}

QString PlayerDriver::output() const
{
    // Reading drains the buffer: a second call returns only what was printed since. The cast is
    // needed because readAll() is not const.
    return QString::fromLocal8Bit(const_cast<QProcess &>(m_program).readAll());
}

QString PlayerDriver::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the tool cannot be started. The exit code is not looked at, so a tool that
    // fails without printing looks the same as one with nothing to say.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

namespace {

// A text property of an X window, straight from the server.
QString textProperty(const QString &windowId, const char *name)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // Taken over before the error check, because xcb_connect returns an object that must be
    // disconnected even when connecting failed.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owner(connection, &xcb_disconnect);
    if (xcb_connection_has_error(connection))
        return {};
    // The 1 asks only for an existing atom, so a name nobody has registered yields XCB_ATOM_NONE
    // instead of being created. Replies are allocated with malloc, hence std::free.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::uint16_t(qstrlen(name)), name), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    // The id must be decimal, as xdotool prints it. The length counts units of four bytes, so up
    // to 64 KiB are read.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, windowId.toUInt(), atom->atom, XCB_ATOM_STRING, 0, 16384),
            nullptr),
        &std::free);
    // A window without the property gives a reply of format 0, which ends here.
    if (!reply || reply->format != 8)
        return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

QRect geometryOf(const QString &windowId)
{
    const QString shell = PlayerDriver::run("xdotool", {"getwindowgeometry", "--shell", windowId});
    auto value = [&](const QString &key) {
        // The anchors tie the key to a whole line of the output, and the optional minus allows for
        // windows beyond the left or top edge. A missing key becomes 0, so a window that has just
        // vanished gets width 0 and window() keeps waiting.
        const auto match =
            QRegularExpression("^" + key + "=(-?\\d+)$", QRegularExpression::MultilineOption).match(shell);
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

} // namespace

QStringList PlayerDriver::visibleWindows() const
{
    if (!isRunning())
        return {};
    return run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(m_program.processId())})
        .split('\n', Qt::SkipEmptyParts);
}

QList<PlayerDriver::ScreenPlace> PlayerDriver::screensIn(const QString &windowId)
{
    QList<ScreenPlace> screens;
    // Each line holds a name, x, y, width and height parted by single spaces, such as
    // "Farbabmusterung 0 0 800 600"; lines with another number of fields are skipped.
    for (const QString &line : textProperty(windowId, "_SPEKTROLINO_SCREENS").split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(' ');
        if (fields.size() == 5)
            screens.append(
                {fields[0], QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt())});
    }
    return screens;
}

QStringList PlayerDriver::stack() const
{
    QStringList names;
    for (const QString &id : visibleWindows()) {
        for (const ScreenPlace &screen : screensIn(id))
            names.append(screen.name);
    }
    return names;
}

QStringList PlayerDriver::windowIds(const QString &screen) const
{
    QStringList ids;
    const QString role = QStringLiteral("WM_WINDOW_ROLE(STRING) = \"%1\"").arg(screen);
    for (const QString &id : visibleWindows()) {
        const QList<ScreenPlace> screens = screensIn(id);
        // xprop is started only if the property does not list the name, which saves a process per
        // window in the usual case.
        if (std::any_of(screens.begin(), screens.end(), [&](const ScreenPlace &place) { return place.name == screen; })
            || run("xprop", {"-id", id, "WM_WINDOW_ROLE"}).trimmed() == role)
            ids.append(id);
    }
    return ids;
}

QRect PlayerDriver::window(const QString &screen, int timeoutMs) const
{
    QRect found;
    waitUntil(
        [&] {
            for (const QString &id : windowIds(screen)) {
                const QRect window = geometryOf(id);
                // The whole window is the answer for one matched by its role alone. If the
                // property lists the screen, its place is moved to the desktop instead: (0, 20) in
                // a window at (100, 50) becomes (100, 70).
                found = window;
                for (const ScreenPlace &place : screensIn(id)) {
                    if (place.name == screen)
                        found = place.place.translated(window.topLeft());
                }
            }
            return found.width() > 0;
        },
        timeoutMs);
    // After a timeout this is a rectangle without width, so callers can test isValid().
    return found;
}

int PlayerDriver::visibleWindowCount(const QString &screen) const
{
    return int(windowIds(screen).size());
}

QString PlayerDriver::activeWindow()
{
    return run("xdotool", {"getactivewindow"}).trimmed();
}

QString PlayerDriver::focusWindow()
{
    return run("xdotool", {"getwindowfocus"}).trimmed();
}

void PlayerDriver::activate(const QString &windowId)
{
    run("xdotool", {"windowactivate", windowId});
}

void PlayerDriver::moveMouse(QPoint screen) const
{
    run("xdotool", {"mousemove", QString::number(screen.x()), QString::number(screen.y())});
}

void PlayerDriver::click(QPoint screen) const
{
    run("xdotool", {"mousemove", QString::number(screen.x()), QString::number(screen.y()), "click", "1"});
}

void PlayerDriver::key(const QString &keys) const
{
    run("xdotool", {"key", "--clearmodifiers", keys});
}

void PlayerDriver::type(const QString &text) const
{
    run("xdotool", {"type", "--delay", "30", text});
}

// Straight from the X server: a tool such as import would encode a file and
// decode it again at every look, the larger part of a game's time.
QImage PlayerDriver::screenshot() const
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owner(connection, &xcb_disconnect);
    if (xcb_connection_has_error(connection))
        return {};
    const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // The pixel layout assumed below holds only for this depth, so other depths give a null image.
    if (root == nullptr || root->root_depth != 24)
        return {};
    const xcb_get_image_cookie_t cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root->root, 0, 0,
                                                        root->width_in_pixels, root->height_in_pixels, ~0u);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    // 24 bits a pixel in 32, blue first: Qt's RGB32 on a little-endian server.
    const int width = root->width_in_pixels;
    const int height = root->height_in_pixels;
    if (xcb_get_image_data_length(reply.get()) < width * height * 4)
        return {};
    // This image merely points into the reply's buffer, which is freed on return; copy() gives the
    // caller pixels of its own.
    QImage image(xcb_get_image_data(reply.get()), width, height, width * 4, QImage::Format_RGB32);
    return image.copy();
}

bool PlayerDriver::hasOcr()
{
    return !QStandardPaths::findExecutable("tesseract").isEmpty();
}

QString PlayerDriver::readText(const QRect &area) const
{
    if (!hasOcr())
        return {};
    const QImage part = screenshot().copy(area);
    const QString file = m_dir.filePath("text.png");
    // Enlarged three times to give the OCR more pixels per letter. The file lies in the program's
    // working directory and is overwritten at each call.
    part.scaled(part.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(file);
    // Mode 7 treats the picture as a single line of text, so the area should hold just one.
    return run("tesseract", {file, "-", "--psm", "7"}, 20000).simplified();
}

bool PlayerDriver::slowClock(const QString &workDir)
{
    QFile clip(QDir(workDir).filePath(MediaFiles::clockClip));
    if (!clip.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = clip.readAll();
    // The main header's first field: microseconds per frame.
    const qsizetype header = bytes.indexOf("avih");
    // Four bytes of tag and four of chunk size precede the value: with the tag at 32, it occupies
    // bytes 40 to 43, and all of them must exist.
    if (header < 0 || header + 12 > bytes.size())
        return false;
    char *frameTime = bytes.data() + header + 8;
    // 40000 microseconds become 4000000, four seconds a frame. The length stays the same, so the
    // file can be rewritten in place.
    qToLittleEndian<quint32>(qFromLittleEndian<quint32>(frameTime) * 100, frameTime);
    return clip.seek(0) && clip.write(bytes) == bytes.size();
}

void PlayerDriver::chooseTwoPlayers(const QRect &setup) const
{
    // The click gives the keyboard a known starting point; the Tabs after it rely on the setup
    // screen's focus order.
    click(setup.topLeft() + QPoint(472, 456)); // first name
    key("Tab");
    key("Tab"); // the grade
    key("Tab");
    key("Tab");
    key("Tab");  // the player count
    key("Down"); // "2 Spieler"
}

bool PlayerDriver::playToWin(const QRect &game) const
{
    const QRect field(game.topLeft() + QPoint(15, 68), QSize(407, 476));
    std::optional<Pair> answered;
    for (int look = 0; look < 600; ++look) {
        // Checked before each look, and the winner screen is left open for the caller to close.
        if (visibleWindowCount("Gewonnen") == 1)
            return true;
        const std::optional<Pair> pair = pairOnShow(screenshot(), field);
        // The pair just answered stays on show until the program has judged
        // the key.
        if (!pair || pair == answered) {
            QTest::qWait(100);
            continue;
        }
        key(pair->key(true));
        // Equality covers colours and centres, so the same two colours with their sides swapped
        // count as a new pair.
        answered = pair;
        QTest::qWait(300);
    }
    return false;
}

bool PlayerDriver::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so it gets at least one try even with a timeout of
    // 0, and its own running time comes on top of the limit.
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(100);
    }
    return true;
}
