#include "platform/controls/RadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QRadioButton>

namespace {
constexpr int ButtonLeft = 8;
}

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , m_buttons(new QButtonGroup(this))
{
    m_buttons->setExclusive(true);
    // With a focus policy and a child as focus proxy the group counts as one
    // compound widget: setTabOrder moves it together with its buttons, and
    // setFocus() on the group reaches the selected button.
    setFocusPolicy(Qt::TabFocus);
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            selectionChanged();
    });
}

void RadioGroup::setItems(const QStringList &items)
{
    qDeleteAll(m_radios);
    m_radios.clear();
    m_items = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *radio = new QRadioButton(items.at(i), this);
        radio->installEventFilter(this);
        m_buttons->addButton(radio, i);
        m_radios.append(radio);
        radio->show();
    }
    arrangeButtons();
    selectionChanged();
}

void RadioGroup::setItemIndex(int index)
{
    if (index == itemIndex())
        return;
    if (QRadioButton *radio = button(index)) {
        radio->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    m_buttons->setExclusive(false);
    for (QRadioButton *radio : std::as_const(m_radios))
        radio->setChecked(false);
    m_buttons->setExclusive(true);
    selectionChanged();
}

int RadioGroup::itemIndex() const
{
    return m_buttons->checkedId();
}

QRadioButton *RadioGroup::button(int index) const
{
    return index >= 0 && index < m_radios.size() ? m_radios.at(index) : nullptr;
}

// Only the selected button (the first while none is) is a tab stop, so Tab
// enters and leaves the group in one step; the others take focus by mouse.
void RadioGroup::selectionChanged()
{
    const int selected = qMax(0, itemIndex());
    QWidget *focused = nullptr;
    for (int i = 0; i < m_radios.size(); ++i) {
        QRadioButton *radio = m_radios.at(i);
        if (radio->hasFocus())
            focused = radio;
        radio->setFocusPolicy(i == selected ? Qt::StrongFocus : Qt::ClickFocus);
    }
    setFocusProxy(button(selected));
    if (focused && button(selected) && focused != button(selected))
        button(selected)->setFocus(Qt::OtherFocusReason);
    emit itemIndexChanged(itemIndex());
}

void RadioGroup::moveSelection(int step)
{
    if (m_radios.isEmpty())
        return;
    const int count = int(m_radios.size());
    int index = itemIndex();
    // Skip disabled items; the selection wraps round at the ends.
    for (int tries = 0; tries < count; ++tries) {
        index = ((index < 0 ? (step > 0 ? -1 : 0) : index) + step + count) % count;
        if (m_radios.at(index)->isEnabled())
            break;
    }
    QRadioButton *radio = m_radios.at(index);
    radio->setFocus(Qt::OtherFocusReason);
    radio->click();
}

bool RadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_radios.contains(watched)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return QGroupBox::eventFilter(watched, event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Left:
            moveSelection(-1);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Right:
            moveSelection(+1);
            return true;
        default:
            break;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

void RadioGroup::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        arrangeButtons();
}

// The buttons share the height below the caption line in equal rows.
void RadioGroup::arrangeButtons()
{
    if (m_radios.isEmpty())
        return;
    const int topMargin = QFontMetrics(font()).height() + 1;
    const int count = int(m_radios.size());
    const int rowHeight = qMax(1, (height() - topMargin - 4) / count);
    const int width = qMax(1, this->width() - ButtonLeft - 4);
    for (int i = 0; i < count; ++i)
        m_radios.at(i)->setGeometry(ButtonLeft, topMargin + i * rowHeight, width, rowHeight);
}
