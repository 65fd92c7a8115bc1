#include "platform/ui/FormLayout.h"

#include <QHBoxLayout>

namespace ui {

FormLayout::FormLayout(QWidget *parent, QGridLayout *layout)
    : m_parent(parent)
    , m_layout(layout ? layout : new QGridLayout(parent))
{}

QLabel *FormLayout::addRow(const QString &caption, QWidget *control, int columnSpan)
{
    QLabel *label = nullptr;
    if (!caption.isEmpty()) {
        label = new QLabel(caption, m_parent);
        label->setBuddy(control);
        m_layout->addWidget(label, m_row, 0);
    }
    m_layout->addWidget(control, m_row, 1, 1, columnSpan);
    ++m_row;
    return label;
}

void FormLayout::addWide(QWidget *control) { m_layout->addWidget(control, m_row++, 0, 1, 2); }

QLabel *FormLayout::addControls(const QString &caption, const QList<QWidget *> &controls)
{
    auto *box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    for (QWidget *c : controls)
        box->addWidget(c);
    QLabel *label = nullptr;
    if (!caption.isEmpty()) {
        label = new QLabel(caption, m_parent);
        if (!controls.isEmpty())
            label->setBuddy(controls.first());
        m_layout->addWidget(label, m_row, 0);
    }
    m_layout->addLayout(box, m_row, 1);
    ++m_row;
    return label;
}

} // namespace ui
