#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

// Every translation is complete and up to date with the code. lupdate, run on
// a copy of each translations/spektrolino_<language>.ts as the target
// update_translations runs it, finds every text without a complaint, adds
// none (a text of the code without its translation), and marks none vanished
// or obsolete (a translation whose text the code no longer has). Every
// translation is finished and keeps its source's placeholders and the blanks
// at its ends, which the screens' layout relies on, and the instructions'
// marks of bold and italics in pairs.
class CompleteTest : public QObject
{
    Q_OBJECT

private:
    struct Message
    {
        QString context;
        QString source;
        QString translation;
        QString type; // of the translation: "unfinished", "vanished", "obsolete" or empty
    };

    static QList<Message> readMessages(const QString &file)
    {
        QFile ts(file);
        if (!ts.open(QIODevice::ReadOnly))
            return {};
        QList<Message> messages;
        QXmlStreamReader xml(&ts);
        QString context;
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"TS" || xml.name() == u"context")
                continue; // their children follow
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                messages.append(readMessage(xml, context));
            } else {
                xml.skipCurrentElement();
            }
        }
        return messages;
    }

    static Message readMessage(QXmlStreamReader &xml, const QString &context)
    {
        Message message{context, {}, {}, {}};
        while (xml.readNextStartElement()) {
            if (xml.name() == u"source") {
                message.source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                message.type = xml.attributes().value(QStringLiteral("type")).toString();
                message.translation = translationText(xml);
            } else {
                xml.skipCurrentElement();
            }
        }
        return message;
    }

    // The translation's text; a count's plural forms, each with the
    // placeholders of the source, one after the other on lines of their own.
    static QString translationText(QXmlStreamReader &xml)
    {
        QStringList forms;
        QString text;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::Characters)
                text += xml.text();
            else if (token == QXmlStreamReader::StartElement && xml.name() == u"numerusform")
                forms.append(xml.readElementText());
            else if (token == QXmlStreamReader::EndElement && xml.name() == u"translation")
                break;
        }
        return forms.isEmpty() ? text : forms.join(u'\n');
    }

    static QString describe(const Message &message)
    {
        return QStringLiteral("%1: \"%2\"").arg(message.context, message.source);
    }

    static QStringList placeholders(const QString &text)
    {
        QStringList found;
        for (const QRegularExpressionMatch &match : QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text))
            found.append(match.captured());
        found.sort();
        found.removeDuplicates();
        return found;
    }

    static QString leadingBlanks(const QString &text)
    {
        return text.left(text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^\\s+"))).size());
    }
    static QString trailingBlanks(const QString &text)
    {
        return text.right(text.size() - QString(text).remove(QRegularExpression(QStringLiteral("\\s+$"))).size());
    }

    // *Stars* and _underscores_ switch bold and italics on and off in the
    // instructions: an odd one would run to the end of the paragraph.
    static bool marksInPairs(const Message &message)
    {
        return message.context != QLatin1String("Instructions")
               || (message.translation.count(u'*') % 2 == 0 && message.translation.count(u'_') % 2 == 0);
    }

private slots:
    void translationsAreCompleteAndCurrent_data()
    {
        QTest::addColumn<QString>("file");
        const QDir translations(QStringLiteral(SPEKTROLINO_SOURCE_DIR "/translations"));
        const QStringList files = translations.entryList({QStringLiteral("spektrolino_*.ts")}, QDir::Files);
        QVERIFY2(!files.isEmpty(), "no translation at all");
        for (const QString &file : files)
            QTest::newRow(qPrintable(file)) << translations.filePath(file);
    }
    void translationsAreCompleteAndCurrent()
    {
        QFETCH(QString, file);
        QTemporaryDir work;
        const QString copy = work.filePath(QFileInfo(file).fileName());
        QVERIFY(QFile::copy(file, copy));

        QProcess lupdate;
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList options = QStringLiteral(SPEKTROLINO_LUPDATE_OPTIONS).split(u' ', Qt::SkipEmptyParts);
        lupdate.start(QStringLiteral(SPEKTROLINO_LUPDATE), QStringList{QStringLiteral("@" SPEKTROLINO_LUPDATE_SOURCES)}
                                                               + options + QStringList{QStringLiteral("-ts"), copy});
        QVERIFY(lupdate.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(lupdate.readAll());
        QCOMPARE(lupdate.exitCode(), 0);
        const QList<Message> messages = readMessages(copy);
        QVERIFY(!messages.isEmpty());
        QStringList problems;
        for (const Message &message : messages) {
            if (!message.type.isEmpty())
                problems.append(message.type + QStringLiteral(", ") + describe(message));
            else if (placeholders(message.translation) != placeholders(message.source))
                problems.append(QStringLiteral("other placeholders, ") + describe(message));
            else if (leadingBlanks(message.translation) != leadingBlanks(message.source)
                     || trailingBlanks(message.translation) != trailingBlanks(message.source))
                problems.append(QStringLiteral("other blanks at its ends, ") + describe(message));
            else if (!marksInPairs(message))
                problems.append(QStringLiteral("bold or italic marks not in pairs, ") + describe(message));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));

        // Anything beyond its report of the file it updated is a complaint,
        // such as a text it cannot place.
        QStringList complaints = output.split(u'\n', Qt::SkipEmptyParts);
        complaints.removeIf([](const QString &line) {
            return line.startsWith(QLatin1String("Updating ")) || line.trimmed().startsWith(QLatin1String("Found "));
        });
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(CompleteTest)
#include "tst_complete.moc"
