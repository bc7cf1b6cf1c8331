// The desktop entry's and the metainfo's texts in every language: a line
// that names a text becomes one line per language that has it, English the
// untagged default.
#include "packaging/texts/TemplateTranslation.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// initTestCase compiles an English and a French catalogue once, and the tests only read them
// afterwards through fill. German needs no catalogue, because it is the language of the source
// texts.
class TemplateTranslationTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the languages, so the directory is destroyed after the objects loaded from
    // files in it.
    QTemporaryDir m_work;
    // Empty until initTestCase has run; fill dereferences both optionals without a check.
    std::optional<Language> m_english;
    std::optional<Language> m_french;

    // A translation of the given texts of context DesktopEntry, compiled by
    // lrelease as the build compiles ours.
    std::optional<Language> translation(const QString &code, const QList<std::pair<QByteArray, QByteArray>> &texts)
    {
        const QString ts = m_work.filePath(code + QStringLiteral(".ts"));
        const QString qm = m_work.filePath(code + QStringLiteral(".qm"));
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
                         "sourcelanguage=\"de\">\n<context>\n<name>DesktopEntry</name>\n";
        // The texts go into the XML as they are, so callers pass them already escaped:
        // "&amp;lt;1&amp;gt;" stands for a catalogue text containing "<1>" once it is written as
        // "&lt;1&gt;".
        for (const auto &[source, translated] : texts)
            xml += "<message><source>" + source + "</source><translation>" + translated + "</translation></message>\n";
        xml += "</context>\n</TS>\n";
        QFile file(ts);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(xml) != xml.size())
            return std::nullopt;
        // Closing flushes the buffered bytes, which lrelease must find on disk.
        file.close();
        QProcess lrelease;
        lrelease.start(QStringLiteral(SPEKTROLINO_LRELEASE),
                       {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
        // waitForFinished also returns false when the program could not be started, so a missing
        // lrelease ends here too.
        if (!lrelease.waitForFinished(60000) || lrelease.exitCode() != 0)
            return std::nullopt;
        return Language::fromFile(code, qm);
    }

    QString fill(const QString &lines, QStringList *errors)
    {
        // The list order fixes the order of the tagged lines: the untagged English one, then de,
        // then fr.
        return TemplateTranslation::fill(lines, *m_english, {&Language::german(), &*m_french}, errors);
    }

private slots:
    void initTestCase()
    {
        // The whole list is one source text and the lookup key in both catalogues, so it must
        // match the German Keywords text byte for byte.
        const QByteArray keywords("Farbe;Farben;Helligkeit;Farbton;Auge;Wahrnehmung;Training;");
        m_english = translation(QStringLiteral("en"), {{"Farbunterscheidungsspiel", "Colour Game"},
                                                       {keywords, "colour;eye;"},
                                                       {"Spektrolino", "Spektrolino &amp; Co &lt;1&gt;"}});
        m_french = translation(QStringLiteral("fr"), {{keywords, "couleur;œil;"}});
        // A failure here makes Qt Test skip the test functions, so fill never meets an empty
        // optional.
        QVERIFY(m_english && m_french);
    }

    void eachLanguageGetsItsLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        // French has no translation of this text, so no [fr] line appears.
        QTest::newRow("desktop entry key") << "GenericName={{GenericName}}"
                                           << "GenericName=Colour Game\nGenericName[de]=Farbunterscheidungsspiel";
        QTest::newRow("desktop entry list") << "Keywords={{Keywords}}"
                                            << "Keywords=colour;eye;\nKeywords[de]=Farbe;Farben;Helligkeit;Farbton;"
                                               "Auge;Wahrnehmung;Training;\nKeywords[fr]=couleur;œil;";
        // The catalogue holds plain "&" and "<"; the expected line has them escaped again, and the
        // tagged copy repeats the indentation.
        QTest::newRow("XML element, escaped") << "  <name>{{Name}}</name>"
                                              << "  <name>Spektrolino &amp; Co &lt;1&gt;</name>\n"
                                                 "  <name xml:lang=\"de\">Spektrolino</name>";
        // The semicolon that ends a list yields no empty element: 2 English, 7 German and 2 French
        // items give 11 lines.
        QTest::newRow("XML list, an element per item")
            << "<keyword>{{Keywords}}</keyword>"
            << "<keyword>colour</keyword>\n<keyword>eye</keyword>\n<keyword xml:lang=\"de\">Farbe</keyword>\n"
               "<keyword xml:lang=\"de\">Farben</keyword>\n<keyword xml:lang=\"de\">Helligkeit</keyword>\n"
               "<keyword xml:lang=\"de\">Farbton</keyword>\n<keyword xml:lang=\"de\">Auge</keyword>\n"
               "<keyword xml:lang=\"de\">Wahrnehmung</keyword>\n<keyword xml:lang=\"de\">Training</keyword>\n"
               "<keyword xml:lang=\"fr\">couleur</keyword>\n<keyword xml:lang=\"fr\">œil</keyword>";
        // Single braces and @...@ are not placeholders, so the line passes through without an
        // error.
        QTest::newRow("no text") << "Exec=@SPEKTROLINO_COMMAND@ {x}"
                                 << "Exec=@SPEKTROLINO_COMMAND@ {x}";
    }
    void eachLanguageGetsItsLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QStringList errors;
        // The lines around stay as they are.
        QCOMPARE(fill(QStringLiteral("[Desktop Entry]\n") + line + QStringLiteral("\nTerminal=false\n"), &errors),
                 QStringLiteral("[Desktop Entry]\n") + expected + QStringLiteral("\nTerminal=false\n"));
        QCOMPARE(errors, QStringList());
    }

    void whatCannotBeFilledIsNamed_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        QTest::newRow("no such text") << "Comment={{Remark}}"
                                      << "line 2: no text is named Remark";
        QTest::newRow("not alone") << "Comment=Play {{Comment}}"
                                   << "line 2: a text stands alone as a desktop entry's value or an XML "
                                      "element's content";
        // English supplies the untagged default, so its absence is an error, whereas a missing
        // French text merely drops a line.
        QTest::newRow("no English") << "<summary>{{Summary}}</summary>"
                                    << "line 2: Summary has no English translation";
    }
    void whatCannotBeFilledIsNamed()
    {
        QFETCH(QString, line);
        QFETCH(QString, error);
        QStringList errors;
        fill(QStringLiteral("[Desktop Entry]\n") + line + u'\n', &errors);
        // Comparing the whole list also catches a second, unwanted error.
        QCOMPARE(errors, QStringList{error});
    }
};

QTEST_GUILESS_MAIN(TemplateTranslationTest)
#include "tst_templatetranslation.moc"
