#include "platform/controls/RadioGroup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// A radio group offers its items as radio buttons, exactly one of which is
// selected once an index is set; the keyboard treats the group as one stop.
class RadioGroupTest : public QObject
{
    Q_OBJECT

    static QStringList grades()
    {
        return {QStringLiteral("Sehr leicht"), QStringLiteral("Leicht"), QStringLiteral("Mittel"),
                QStringLiteral("Schwer"), QStringLiteral("Sehr schwer")};
    }

private slots:
    // The buttons carry the items in order and share the box's height.
    void spreadsItemsDownTheBox()
    {
        RadioGroup group;
        group.setGeometry(0, 0, 128, 204);
        group.setItems(grades());
        QCOMPARE(group.items(), grades());
        int previousTop = -1;
        for (int i = 0; i < 5; ++i) {
            QRadioButton *radio = group.button(i);
            QVERIFY(radio);
            QCOMPARE(radio->text(), grades().at(i));
            QVERIFY(radio->geometry().top() > previousTop);
            QVERIFY(group.rect().contains(radio->geometry()));
            previousTop = radio->geometry().top();
        }
        QVERIFY(group.button(4)->geometry().top() > 204 / 2);
        QCOMPARE(group.button(5), nullptr);
    }

    // Index -1, or one outside the items, selects nothing; a valid index one item.
    void selectsByIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("last") << 4 << 4;
        QTest::newRow("none") << -1 << -1;
        QTest::newRow("past the end") << 5 << -1;
    }
    void selectsByIndex()
    {
        QFETCH(int, index);
        QFETCH(int, expected);
        RadioGroup group;
        group.setItems(grades());
        QCOMPARE(group.itemIndex(), -1);
        group.setItemIndex(2);
        group.setItemIndex(index);
        QCOMPARE(group.itemIndex(), expected);
        int checked = 0;
        for (int i = 0; i < 5; ++i)
            checked += group.button(i)->isChecked() ? 1 : 0;
        QCOMPARE(checked, expected < 0 ? 0 : 1);
    }

    // A click on a button selects its item and reports it.
    void clickSelectsTheItem()
    {
        RadioGroup group;
        group.setItems(grades());
        group.setItemIndex(0);
        QSignalSpy changed(&group, &RadioGroup::itemIndexChanged);
        group.button(3)->click();
        QCOMPARE(group.itemIndex(), 3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), 3);
    }

    // The arrow keys move the selection and the focus, wrapping at the ends.
    void arrowKeysMoveTheSelection_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("down") << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("right") << 1 << int(Qt::Key_Right) << 2;
        QTest::newRow("up") << 3 << int(Qt::Key_Up) << 2;
        QTest::newRow("left") << 3 << int(Qt::Key_Left) << 2;
        QTest::newRow("down from the last wraps") << 4 << int(Qt::Key_Down) << 0;
        QTest::newRow("up from the first wraps") << 0 << int(Qt::Key_Up) << 4;
    }
    void arrowKeysMoveTheSelection()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);
        QWidget window;
        auto *group = new RadioGroup(&window);
        group->setGeometry(0, 0, 128, 204);
        group->setItems(grades());
        group->setItemIndex(start);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        group->button(start)->setFocus();
        QTest::keyClick(group->button(start), Qt::Key(key));
        QCOMPARE(group->itemIndex(), expected);
        QCOMPARE(QApplication::focusWidget(), group->button(expected));
    }

    // Tab enters the group at its selected button and leaves it with the next
    // press, also after the tab order has been rearranged around the group.
    void groupIsOneTabStop()
    {
        QWidget window;
        auto *after = new QPushButton(QStringLiteral("after"), &window);
        auto *group = new RadioGroup(&window);
        group->setItems(grades());
        group->setItemIndex(2);
        auto *before = new QLineEdit(&window);
        QWidget::setTabOrder(before, group);
        QWidget::setTabOrder(group, after);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        before->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), group->button(2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), group->button(2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), before);

        // After the selection moved, Tab lands on the new selection.
        group->setItemIndex(4);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), group->button(4));
    }
};

QTEST_MAIN(RadioGroupTest)
#include "tst_radiogroup.moc"
