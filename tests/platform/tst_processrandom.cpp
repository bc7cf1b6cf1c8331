#include "platform/runtime/ProcessRandom.h"

#include <QTest>

#include <vector>

class ProcessRandomTest : public QObject
{
    Q_OBJECT
private slots:
    // A script hands out its values in order and counts every draw.
    void scriptGivesItsValuesInOrder()
    {
        const auto before = ProcessRandom::drawCount();
        ProcessRandom::Script script{7, 300, 12};
        QCOMPARE(ProcessRandom::draw(), 7u);
        QCOMPARE(ProcessRandom::draw(), 300u);
        QCOMPARE(script.remaining(), 1);
        QCOMPARE(ProcessRandom::draw(), 12u);
        QCOMPARE(script.drawsMade(), 3);
        QCOMPARE(script.overruns(), 0);
        QCOMPARE(ProcessRandom::drawCount(), before + 3);
    }

    // A random number below n is one draw modulo n.
    void belowIsOneDrawModuloN_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("expected");
        QTest::newRow("smaller than n") << 5u << 256 << 5;
        QTest::newRow("wraps") << 300u << 256 << 44;
        QTest::newRow("exact multiple") << 512u << 256 << 0;
        QTest::newRow("one") << 12345u << 1 << 0;
        QTest::newRow("largest draw") << 0x7FFFFFFFu << 3 << 1;
    }
    void belowIsOneDrawModuloN()
    {
        QFETCH(uint, value);
        QFETCH(int, n);
        QFETCH(int, expected);
        ProcessRandom::Script script{value};
        QCOMPARE(ProcessRandom::below(n), expected);
        QCOMPARE(script.drawsMade(), 1);
    }

    // Draws past the end of a script give 0 and are counted as overruns;
    // values appended afterwards are the next ones drawn.
    void overrunsAreCounted()
    {
        const auto before = ProcessRandom::drawCount();
        ProcessRandom::Script script{4};
        QCOMPARE(ProcessRandom::draw(), 4u);
        QCOMPARE(ProcessRandom::draw(), 0u);
        QCOMPARE(ProcessRandom::below(10), 0);
        QCOMPARE(script.overruns(), 2);
        QCOMPARE(script.drawsMade(), 3);
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(ProcessRandom::drawCount(), before + 3);

        script.append({9, 8});
        QCOMPARE(script.remaining(), 2);
        QCOMPARE(ProcessRandom::draw(), 9u);
        QCOMPARE(ProcessRandom::draw(), 8u);
        QCOMPARE(script.drawsMade(), 5);
    }

    // An inner script replaces the outer one only while it lives.
    void nestedScriptsRestoreTheOuterOne()
    {
        ProcessRandom::Script outer{1, 2};
        QCOMPARE(ProcessRandom::draw(), 1u);
        {
            ProcessRandom::Script inner{50};
            QCOMPARE(ProcessRandom::draw(), 50u);
        }
        QCOMPARE(ProcessRandom::draw(), 2u);
    }

    // The same seed gives the same sequence.
    void seedingRepeatsTheSequence()
    {
        ProcessRandom::seed(20240611);
        std::vector<std::uint32_t> first;
        for (int i = 0; i < 20; ++i)
            first.push_back(ProcessRandom::draw());
        ProcessRandom::seed(20240611);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(ProcessRandom::draw(), first[std::size_t(i)]);
        ProcessRandom::seed(20240612);
        std::vector<std::uint32_t> other;
        for (int i = 0; i < 20; ++i)
            other.push_back(ProcessRandom::draw());
        QVERIFY(other != first);
    }

    // Draws are never negative, scripted ones neither, so below(n) stays in 0..n-1.
    void drawsAreNotNegative()
    {
        ProcessRandom::seedFromClock();
        for (int i = 0; i < 1000; ++i) {
            QVERIFY(ProcessRandom::draw() <= 0x7FFFFFFFu);
            const int value = ProcessRandom::below(256);
            QVERIFY(value >= 0 && value < 256);
        }
        ProcessRandom::Script script{0xFFFFFFFFu};
        QVERIFY(ProcessRandom::below(256) >= 0);
    }

    // below(0) has no number to give: it still takes its draw, returns 0 and
    // does not bring the program down.
    void belowZeroGivesZero()
    {
        ProcessRandom::Script script{77, 5};
        QCOMPARE(ProcessRandom::below(0), 0);
        QCOMPARE(ProcessRandom::draw(), 5u);
    }
};

QTEST_MAIN(ProcessRandomTest)
#include "tst_processrandom.moc"
