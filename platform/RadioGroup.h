#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// A framed group of radio buttons with exactly one item selected, addressed
// by index.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit RadioGroup(QWidget *parent = nullptr);

    void setItems(const QStringList &items);
    QStringList items() const { return m_items; }

    void setItemIndex(int index);
    int itemIndex() const;

private:
    QStringList m_items;
    QButtonGroup *m_buttons = nullptr;
};
