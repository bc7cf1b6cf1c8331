#include "platform/files/RichTextReader.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGlyphRun>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <cstdio>
#include <memory>

// The instructions as the player sees them: documents of the real writers in
// a text box on a real X server (an Xvfb of the test's own), grabbed from the
// server: an Arabic paragraph on the side its writer put it, Symbol bullets
// drawn, and Chinese and Japanese in fonts that have their letters. The pictures are kept in the
// working directory to be looked at.
namespace {

const QString fixtures = QStringLiteral(SPEKTROLINO_SOURCE_DIR "/tests/fixtures/documents/");

// The X server of the test, started before the application; none where Xvfb
// is missing, and the tests skip.
class PrivateXServer
{
public:
    PrivateXServer()
    {
        m_process.setProgram(QStringLiteral("Xvfb"));
        // -displayfd: the server takes a free display and says which.
        m_process.setArguments({"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"});
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return;
        QByteArray line;
        while (!line.contains('\n') && m_process.waitForReadyRead(10000))
            line += m_process.readAllStandardOutput();
        bool ok = false;
        const int display = line.trimmed().toInt(&ok);
        if (ok)
            m_display = ":" + QByteArray::number(display);
    }
    ~PrivateXServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    QByteArray display() const { return m_display; }

private:
    QProcess m_process;
    QByteArray m_display;
};

bool haveXServer = false;

// The columns of the box's picture between top and bottom that hold ink
// (darker than light grey): the first and the last, or -1 for none.
std::pair<int, int> inkColumns(const QImage &image, int top, int bottom)
{
    int first = -1;
    int last = -1;
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                first = first < 0 ? x : std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

QTextBlock blockWithText(const QTextDocument &document, const QString &text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text() == text)
            return block;
    }
    return {};
}

} // namespace

class InstructionsOnScreenTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTextEdit> m_box;

    // The file in a box of the instructions' size, shown and painted, the
    // paragraph scrolled to the top; its picture from the X server.
    QImage show(const QString &file, const QString &paragraph, QRect &where)
    {
        m_box = std::make_unique<QTextEdit>();
        m_box->setReadOnly(true);
        m_box->resize(300, 400);
        loadRichText(*m_box->document(), fixtures + file);
        m_box->show();
        if (!QTest::qWaitForWindowExposed(m_box.get()))
            return {};
        QTextDocument &document = *m_box->document();
        const QTextBlock block = blockWithText(document, paragraph);
        if (!block.isValid())
            return {};
        const QRectF rect = document.documentLayout()->blockBoundingRect(block);
        m_box->verticalScrollBar()->setValue(int(rect.top()));
        m_box->viewport()->repaint();
        QCoreApplication::processEvents();
        const QPoint offset = m_box->viewport()->mapTo(m_box.get(), QPoint(0, 0));
        where = QRect(offset.x() + int(rect.left()), offset.y() + int(rect.top()) - m_box->verticalScrollBar()->value(),
                      int(rect.width()), int(rect.height()));
        QImage image;
        // The server has the picture once the painting reached it.
        const bool painted = QTest::qWaitFor(
            [&] {
                image = m_box->screen()->grabWindow(m_box->winId()).toImage();
                return inkColumns(image, where.top(), where.bottom()).first >= 0;
            },
            5000);
        if (!painted)
            return {};
        image.save(QString::fromLatin1(QTest::currentTestFunction()) + "-" + QTest::currentDataTag() + ".png");
        return image;
    }

private slots:
    void init()
    {
        if (!haveXServer)
            QSKIP("Xvfb is not installed");
    }
    void cleanup() { m_box.reset(); }

    // The Arabic paragraph's ink where LibreOffice shows it: WordPad's
    // \rtlpar\qr at the right, LibreOffice's \rtlpar (no alignment) at the
    // left, laid out from the right all the same.
    void placesTheArabicParagraph_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("atTheRight");
        QTest::newRow("wordpad-rtl") << "wordpad-schriften.rtf" << true;
        QTest::newRow("libreoffice-rtl") << "libreoffice-schriften.rtf" << false;
    }
    void placesTheArabicParagraph()
    {
        QFETCH(QString, file);
        QFETCH(bool, atTheRight);
        QRect where;
        const QImage image = show(file, QString::fromUtf16(u"أي حقل أفتح؟ اضغط على الحقل 2 الأفتح."), where);
        QVERIFY(!image.isNull());
        // The first line only: the paragraph wraps.
        const int lineHeight = m_box->fontMetrics().height();
        const auto [first, last] = inkColumns(image, where.top(), where.top() + lineHeight);
        QVERIFY(first >= 0);
        if (atTheRight) {
            QVERIFY2(last > where.right() - 12 && first > where.left() + 12,
                     qPrintable(QStringLiteral("ink %1 to %2 in %3 to %4")
                                    .arg(first)
                                    .arg(last)
                                    .arg(where.left())
                                    .arg(where.right())));
        } else {
            QVERIFY2(first < where.left() + 12, qPrintable(QStringLiteral("ink %1 to %2 in %3 to %4")
                                                               .arg(first)
                                                               .arg(last)
                                                               .arg(where.left())
                                                               .arg(where.right())));
        }
    }

    // WordPad's bullets, Symbol's \\'b7, drawn: ink left of the item's text.
    void drawsSymbolBullets()
    {
        QRect where;
        const QImage image = show("wordpad-schriften.rtf", QString::fromUtf16(u"•\tErster Punkt"), where);
        QVERIFY(!image.isNull());
        const QTextBlock block = blockWithText(*m_box->document(), QString::fromUtf16(u"•\tErster Punkt"));
        const QTextLine line = block.layout()->lineAt(0);
        const int bulletStart = where.left() + int(line.cursorToX(0));
        const int bulletEnd = where.left() + int(line.cursorToX(1));
        QVERIFY(bulletEnd > bulletStart);
        const auto [first, last] = inkColumns(image.copy(bulletStart, 0, bulletEnd - bulletStart, image.height()),
                                              where.top(), where.bottom());
        QVERIFY2(first >= 0, "no bullet drawn");
    }

    // Chinese and Japanese from TextEdit's code pages: drawn in fonts that
    // have every letter (no empty boxes), with ink on the screen.
    void drawsChineseAndJapanese_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("textedit-chinese") << QString::fromUtf16(u"中文：哪个区域更亮？");
        QTest::newRow("textedit-japanese") << QString::fromUtf16(u"日本語：どの色が明るいですか？");
    }
    void drawsChineseAndJapanese()
    {
        QFETCH(QString, line);
        QRect where;
        const QImage image = show("textedit-schriften.rtf", line, where);
        QVERIFY(!image.isNull());
        const QTextBlock block = blockWithText(*m_box->document(), line);
        for (const QGlyphRun &run : block.layout()->glyphRuns()) {
            const QRawFont font = run.rawFont();
            for (const QChar c : line) {
                if (c.script() == QChar::Script_Han || c.script() == QChar::Script_Hiragana)
                    QVERIFY2(font.supportsCharacter(c) || !run.glyphIndexes().contains(0),
                             qPrintable(font.familyName()));
            }
            QVERIFY2(!run.glyphIndexes().contains(0), qPrintable(font.familyName() + " lacks a letter of " + line));
        }
        const auto [first, last] = inkColumns(image, where.top(), where.bottom());
        QVERIFY(last - first > where.width() / 3);
    }
};

// The tests run in a child on the X server: xkbcommon's keymap reading
// fails AddressSanitizer's strict string checks, which the child is run
// without.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("SPEKTROLINO_ON_SCREEN")) {
        haveXServer = true;
        QApplication application(argc, argv);
        InstructionsOnScreenTest test;
        return QTest::qExec(&test, argc, argv);
    }
    const PrivateXServer server;
    if (server.display().isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start: the tests skip\n");
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        InstructionsOnScreenTest test;
        return QTest::qExec(&test, argc, argv);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SPEKTROLINO_ON_SCREEN", "1");
    environment.insert("DISPLAY", QString::fromLatin1(server.display()));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS")
                                           .replace(QStringLiteral("strict_string_checks=1"),
                                                    QStringLiteral("strict_string_checks=0")));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    child.start(QString::fromLocal8Bit(argv[0]), arguments);
    if (!child.waitForFinished(600000))
        return 1;
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 1;
}

#include "tst_instructionsonscreen.moc"
