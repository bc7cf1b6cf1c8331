#include "platform/files/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

class Windows1252Test : public QObject
{
    Q_OBJECT
private slots:
    // Every byte read from a file is written back unchanged.
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int byte = 0; byte < 256; ++byte)
            all.append(char(byte));
        const QString text = fromWindows1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(toWindows1252(text), all);
    }

    // Our table agrees with Qt's own converter (ICU's "windows-1252") on
    // every byte, the five unassigned ones included, both ways. The table
    // stays ours all the same: for a character outside the code page Qt's
    // converter writes the control SUB (0x1A), where the file has always had
    // '?', and without ICU Qt has no such converter at all.
    void tableAgreesWithQtsConverterOnEveryByte()
    {
        QStringDecoder decoder("windows-1252");
        QStringEncoder encoder("windows-1252");
        if (!decoder.isValid() || !encoder.isValid())
            QSKIP("this Qt has no windows-1252 converter");
        QByteArray all;
        for (int byte = 0; byte < 256; ++byte)
            all.append(char(byte));
        const QString ours = fromWindows1252(all);
        QCOMPARE(QString(decoder(all)), ours);
        QCOMPARE(QByteArray(encoder(ours)), all);
        QVERIFY(!decoder.hasError());
        QVERIFY(!encoder.hasError());
        for (const QChar character : ours)
            QVERIFY(inWindows1252(character.unicode()));
    }

    // The letters players type map to their Windows-1252 bytes and back.
    void lettersMapToTheirBytes_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("byte");
        QTest::newRow("ä") << QString("ä") << 0xE4;
        QTest::newRow("ö") << QString("ö") << 0xF6;
        QTest::newRow("ü") << QString("ü") << 0xFC;
        QTest::newRow("Ä") << QString("Ä") << 0xC4;
        QTest::newRow("Ö") << QString("Ö") << 0xD6;
        QTest::newRow("Ü") << QString("Ü") << 0xDC;
        QTest::newRow("ß") << QString("ß") << 0xDF;
        QTest::newRow("€") << QString("€") << 0x80;
        QTest::newRow("„") << QString("„") << 0x84;
        QTest::newRow("Ÿ") << QString("Ÿ") << 0x9F;
        QTest::newRow("A") << QString("A") << 0x41;
    }
    void lettersMapToTheirBytes()
    {
        QFETCH(QString, character);
        QFETCH(int, byte);
        QCOMPARE(toWindows1252(character), QByteArray(1, char(byte)));
        QCOMPARE(fromWindows1252(QByteArray(1, char(byte))), character);
    }

    // A character Windows-1252 cannot hold becomes one '?', the rest stays.
    void charactersOutsideBecomeQuestionMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("omega") << QString("Ω") << QByteArray("?");
        QTest::newRow("emoji between letters") << QString("a😀b") << QByteArray("a?b");
        QTest::newRow("chinese name") << QString("李 Müller") << QByteArray("? M\xFCller");
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void charactersOutsideBecomeQuestionMarks()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(toWindows1252(text), bytes);
        // Held are exactly the characters not written as '?'.
        for (const char32_t codePoint : text.toUcs4())
            QCOMPARE(inWindows1252(codePoint), toWindows1252(QString::fromUcs4(&codePoint, 1)) != "?");
    }
};

QTEST_MAIN(Windows1252Test)
#include "tst_windows1252.moc"
