#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A framed group of radio buttons spread evenly down the box, addressed by
// index. The group is one tab stop: Tab reaches the selected button, the
// arrow keys move the selection within the group.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit RadioGroup(QWidget *parent = nullptr);

    void setItems(const QStringList &items); // no item selected afterwards
    QStringList items() const { return m_items; }

    // -1 or an index outside the items: none selected.
    void setItemIndex(int index);
    int itemIndex() const;

    QRadioButton *button(int index) const;

signals:
    void itemIndexChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void arrangeButtons();
    void selectionChanged();
    void moveSelection(int step);

    QStringList m_items;
    QList<QRadioButton *> m_radios;
    QButtonGroup *m_buttons = nullptr;
};
