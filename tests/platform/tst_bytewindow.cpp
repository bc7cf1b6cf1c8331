#include "platform/files/ByteWindow.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

QByteArray pattern(qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i * 7 % 253);
    return bytes;
}

QByteArray take(ByteWindow &window, qint64 offset, qint64 length)
{
    const uchar *bytes = window.bytes(offset, length);
    return bytes ? QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(length)) : QByteArray("none");
}

} // namespace

// A window over a file or over bytes in memory gives any part of them as it
// is, reading only around what is asked for.
class ByteWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Jumps, reading on across the window's end, requests larger than its
    // capacity and requests beyond the end, alike from memory and from a file.
    void givesEveryPartAsItIs_data()
    {
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("memory") << false;
        QTest::newRow("file") << true;
    }
    void givesEveryPartAsItIs()
    {
        QFETCH(bool, fromFile);
        const QByteArray content = pattern(100000);
        TemporaryWorkingDirectory directory;
        directory.write("bytes", content);
        const int fd = ::open(QFile::encodeName(directory.filePath("bytes")).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        ByteWindow fileWindow(fd, content.size(), 10000);
        ByteWindow memoryWindow(content, 10000);
        ByteWindow &window = fromFile ? fileWindow : memoryWindow;
        QCOMPARE(window.size(), content.size());

        const QList<std::pair<qint64, qint64>> requests = {
            {0, 12}, {12, 4}, {4090, 20}, {60000, 8}, {60008, 9000}, {69000, 2000}, {5, 30000}, {99990, 10}, {0, 0},
        };
        for (const auto &[offset, length] : requests)
            QCOMPARE(take(window, offset, length), content.mid(offset, length));
        QCOMPARE(take(window, 99995, 10), QByteArray("none"));
        QCOMPARE(take(window, -1, 2), QByteArray("none"));
        QCOMPARE(take(window, 100000, 1), QByteArray("none"));
        ::close(fd);
    }

    // Chunk heads far apart cost a small block each; reading on reads ahead.
    void readsLittleForJumpsAndAheadForReadingOn()
    {
        const QByteArray content = pattern(1000000);
        ByteWindow window(content, 200000);
        for (qint64 offset = 0; offset < 1000000; offset += 100000)
            QVERIFY(window.bytes(offset, 8));
        QCOMPARE(window.bytesFetched(), 10 * 4096);
        for (qint64 offset = 0; offset < 1000000; offset += 1000)
            QVERIFY(window.bytes(offset, 1000));
        QVERIFY2(window.bytesFetched() < 10 * 4096 + 1100000, qPrintable(QString::number(window.bytesFetched())));
    }

    // A file cut short after it was opened gives what is left, and nothing
    // for the part that is gone.
    void aFileCutShortGivesNothingBeyondItsEnd()
    {
        const QByteArray content = pattern(50000);
        TemporaryWorkingDirectory directory;
        directory.write("bytes", content);
        const QByteArray path = QFile::encodeName(directory.filePath("bytes"));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        ByteWindow window(fd, content.size(), 8192);
        QCOMPARE(::truncate(path.constData(), 30000), 0);
        QCOMPARE(take(window, 29990, 10), content.mid(29990, 10));
        QCOMPARE(take(window, 29995, 10), QByteArray("none"));
        QCOMPARE(take(window, 40000, 4), QByteArray("none"));
        QCOMPARE(take(window, 0, 4), content.left(4));
        ::close(fd);
    }
};

QTEST_MAIN(ByteWindowTest)
#include "tst_bytewindow.moc"
