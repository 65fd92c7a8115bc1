/*
 * Builds rows, columns, group boxes and captioned grids of controls. Nested layouts come from
 * row() and column(), which take LayoutItems, while FormLayout fills a grid from the top, keeping
 * the next free row in m_row. Captions go in column 0 and controls in column 1 onwards; each
 * adding method places its caption first and then moves m_row on by one.
 */
#include "platform/ui/FormLayout.h"

#include "platform/ui/AmountEdit.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui {

namespace {

void fill(QBoxLayout *box, std::initializer_list<LayoutItem> items)
{
    box->setContentsMargins(0, 0, 0, 0);
    for (const LayoutItem &i : items) {
        if (i.widget)
            box->addWidget(i.widget, i.stretch);
        else if (i.layout)
            box->addLayout(i.layout, i.stretch);
        else
            box->addStretch(i.stretch);
    }
}

// A stretch item has neither widget nor layout, so its grid cell stays empty; an item's stretch
// factor is not used in a grid.
void place(QGridLayout *grid, const LayoutItem &item, int row, int column, int columnSpan)
{
    if (item.widget)
        grid->addWidget(item.widget, row, column, 1, columnSpan);
    else if (item.layout)
        grid->addLayout(item.layout, row, column, 1, columnSpan);
}

} // namespace

QLineEdit *fieldBox(QWidget *parent, const Field &field)
{
    const QString name = QString::fromLatin1(field.name);
    QLineEdit *box = field.kind == FieldKind::Amount ? named<AmountEdit>(parent, name)
                                                     : named<QLineEdit>(parent, name);
    if (field.length > 0)
        box->setMaxLength(field.length);
    // The mask comes after the length because a mask sets the box's maximum length itself, in
    // place of field.length.
    if (field.mask && *field.mask)
        box->setInputMask(QString::fromLatin1(field.mask));
    if (field.kind == FieldKind::ReadOnly)
        box->setReadOnly(true);
    if (field.required)
        box->setProperty("required", true);
    return box;
}

LayoutItem stretch(int factor)
{
    // The cast picks the QWidget constructor; a bare nullptr would fit the QLayout one equally
    // well and not compile.
    LayoutItem i(static_cast<QWidget *>(nullptr));
    i.stretch = factor;
    return i;
}

// The layout has no parent yet: the layout or widget it is added to takes it over.
QHBoxLayout *row(std::initializer_list<LayoutItem> items)
{
    auto *box = new QHBoxLayout;
    fill(box, items);
    return box;
}

QVBoxLayout *column(std::initializer_list<LayoutItem> items)
{
    auto *box = new QVBoxLayout;
    fill(box, items);
    return box;
}

QGroupBox *group(QWidget *parent, const QString &objectName, const QString &title, QLayout *content)
{
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(objectName);
    if (content)
        g->setLayout(content);
    return g;
}

// A new grid is installed on `parent` at once; a given one is used as it is, and rows are counted
// from 0 in either case.
FormLayout::FormLayout(QWidget *parent, QGridLayout *layout)
    : m_parent(parent)
    , m_layout(layout ? layout : new QGridLayout(parent))
{}

// Leaves m_row alone, so the control added next lands beside the caption. With an empty caption
// column 0 stays free and the control still goes in column 1.
QLabel *FormLayout::captionAt(const QString &caption, QWidget *buddy, int column)
{
    if (caption.isEmpty())
        return nullptr;
    auto *label = new QLabel(caption, m_parent);
    label->setBuddy(buddy);
    m_layout->addWidget(label, m_row, column);
    return label;
}

// A columnSpan of 3 covers columns 1 to 3, the width that addPairs() fills beside its first
// caption.
QLabel *FormLayout::addRow(const QString &caption, QWidget *control, int columnSpan)
{
    QLabel *label = captionAt(caption, control, 0);
    m_layout->addWidget(control, m_row++, 1, 1, columnSpan);
    return label;
}

void FormLayout::addWide(QWidget *control) { m_layout->addWidget(control, m_row++, 0, 1, 2); }

QLabel *FormLayout::addControls(const QString &caption, const QList<QWidget *> &controls)
{
    auto *box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    for (QWidget *c : controls)
        box->addWidget(c);
    // The caption's "&" key reaches the first control; an empty list gives a caption without a
    // buddy.
    return addRow(caption, controls.isEmpty() ? nullptr : controls.first(), box, 1);
}

QLabel *FormLayout::addRow(const QString &caption, QWidget *buddy, QLayout *beside, int columnSpan)
{
    QLabel *label = captionAt(caption, buddy, 0);
    m_layout->addLayout(beside, m_row++, 1, 1, columnSpan);
    return label;
}

// Both pairs share one row, so m_row moves once: at row 2 the captions take columns 0 and 2, the
// controls 1 and 3, and the next row is 3.
void FormLayout::addPairs(const QString &caption1, LayoutItem control1, QWidget *buddy1,
                          const QString &caption2, LayoutItem control2, QWidget *buddy2)
{
    captionAt(caption1, buddy1, 0);
    place(m_layout, control1, m_row, 1, 1);
    captionAt(caption2, buddy2, 2);
    place(m_layout, control2, m_row, 3, 1);
    ++m_row;
}

QLineEdit *FormLayout::addField(const Field &field, int columnSpan)
{
    QLineEdit *box = fieldBox(m_parent, field);
    addRow(QString::fromLatin1(field.caption), box, columnSpan);
    return box;
}

// The boxes come back in table order, so a caller can match boxes[i] to fields[i].
QList<QLineEdit *> FormLayout::addFields(std::span<const Field> fields, int columnSpan)
{
    QList<QLineEdit *> boxes;
    for (const Field &f : fields)
        boxes << addField(f, columnSpan);
    return boxes;
}

} // namespace ui
