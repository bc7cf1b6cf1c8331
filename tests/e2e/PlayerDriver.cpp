#include "tests/e2e/PlayerDriver.h"

#include "game/MediaFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

PlayerDriver::PlayerDriver()
    : m_environment(QProcessEnvironment::systemEnvironment())
{
    m_environment.insert("TEMP", m_dir.path());
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.insert("LANGUAGE", "de");
    m_program.setProcessChannelMode(QProcess::MergedChannels);
}

PlayerDriver::~PlayerDriver()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(5000);
    }
}

bool PlayerDriver::start(const QStringList &leaveOut)
{
    const QDir media(qEnvironmentVariable("SPEKTROLINO_MEDIA_DIR"));
    const QString binary = qEnvironmentVariable("SPEKTROLINO_BINARY");
    for (const QString name : MediaFiles::workingDirectoryFiles) {
        if (!leaveOut.contains(name) && !QFile::copy(media.filePath(name), m_dir.filePath(name)))
            return false;
    }
    m_program.setProcessEnvironment(m_environment);
    m_program.setWorkingDirectory(m_dir.path());
    m_program.start(binary, {});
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
    return m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
}

QString PlayerDriver::output() const
{
    return QString::fromLocal8Bit(const_cast<QProcess &>(m_program).readAll());
}

QString PlayerDriver::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QStringList PlayerDriver::windowIds(const QString &screen) const
{
    if (!isRunning())
        return {};
    const QStringList visible =
        run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(m_program.processId())})
            .split('\n', Qt::SkipEmptyParts);
    const QString role = QStringLiteral("WM_WINDOW_ROLE(STRING) = \"%1\"").arg(screen);
    QStringList ids;
    for (const QString &id : visible) {
        if (run("xprop", {"-id", id, "WM_WINDOW_ROLE"}).trimmed() == role)
            ids.append(id);
    }
    return ids;
}

QRect PlayerDriver::window(const QString &screen, int timeoutMs) const
{
    QRect found;
    waitUntil(
        [&] {
            const QStringList ids = windowIds(screen);
            if (ids.isEmpty())
                return false;
            const QString shell = run("xdotool", {"getwindowgeometry", "--shell", ids.last()});
            auto value = [&](const QString &key) {
                const auto match = QRegularExpression("^" + key + "=(-?\\d+)$", QRegularExpression::MultilineOption)
                                       .match(shell);
                return match.hasMatch() ? match.captured(1).toInt() : 0;
            };
            found = QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
            return found.width() > 0;
        },
        timeoutMs);
    return found;
}

int PlayerDriver::visibleWindowCount(const QString &screen) const
{
    return int(windowIds(screen).size());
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

QImage PlayerDriver::screenshot() const
{
    const QString file = m_dir.filePath("screen.png");
    run("import", {"-window", "root", file}, 20000);
    QImage image(file);
    return image.convertToFormat(QImage::Format_RGB32);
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
    part.scaled(part.size() * 3, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(file);
    return run("tesseract", {file, "-", "--psm", "7"}, 20000).simplified();
}

bool PlayerDriver::waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(100);
    }
    return true;
}
