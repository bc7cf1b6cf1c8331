/*
 * Keeps the item texts in a group box that, as parent, also destroys the button group.
 */
#include "platform/RadioGroup.h"

#include <QButtonGroup>

// Placeholder until the control lands.
RadioGroup::RadioGroup(QWidget *parent) : QGroupBox(parent), m_buttons(new QButtonGroup(this)) {}
void RadioGroup::setItems(const QStringList &items) { m_items = items; }
void RadioGroup::setItemIndex(int) {}
int RadioGroup::itemIndex() const { return 0; }
