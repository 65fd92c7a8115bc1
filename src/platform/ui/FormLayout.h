#pragma once

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <span>

namespace ui {

// "txtMember" and 0 give "txtMember(0)", the name of a control-array member.
inline QString arrayName(const QString &name, int index)
{
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

// Creates a control with its object name exactly as given.
template <typename W, typename... Args>
W *named(QWidget *parent, const QString &objectName, Args &&...args)
{
    auto *w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(objectName);
    return w;
}

// A push button that Enter in the window does not press (no auto-default).
inline QPushButton *plainButton(const QString &objectName, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    return b;
}

// Buttons side by side at the right.
inline QHBoxLayout *buttonRow(std::initializer_list<QWidget *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QWidget *b : buttons)
        row->addWidget(b);
    return row;
}

// One place in a row or column: a control, a layout, or a stretch (ui::stretch()).
struct LayoutItem
{
    LayoutItem(QWidget *w)
        : widget(w)
    {}
    LayoutItem(QLayout *l)
        : layout(l)
    {}
    QWidget *widget = nullptr;
    QLayout *layout = nullptr;
    int stretch = 0; // a stretch when neither is set; else the item's stretch factor

    LayoutItem stretched(int factor) const
    {
        LayoutItem i = *this;
        i.stretch = factor;
        return i;
    }
};
// A stretch of `factor` in a row or column.
LayoutItem stretch(int factor = 1);

// Items side by side (row) or one under another (column), without margins of their own.
QHBoxLayout *row(std::initializer_list<LayoutItem> items);
QVBoxLayout *column(std::initializer_list<LayoutItem> items);
// A group box named `objectName` with `title`, laid out by `content` (may be null: the
// caller sets a layout later).
QGroupBox *group(QWidget *parent, const QString &objectName, const QString &title,
                 QLayout *content = nullptr);

// One field of a table of repeated fields: the control's object name, its caption (may
// hold an "&" key; empty for none), its kind, its longest text (0: no limit), an input
// mask ("" for none) and whether the window asks for it before it saves (kept on the
// control as the property "required", for the window's own check).
enum class FieldKind { Text, Amount, ReadOnly };
struct Field
{
    const char *name;
    const char *caption;
    FieldKind kind = FieldKind::Text;
    int length = 0;
    const char *mask = "";
    bool required = false;
};

// The field's control (a line edit; an AmountEdit for an amount), named, limited, masked
// and marked as the field says, not yet laid out.
QLineEdit *fieldBox(QWidget *parent, const Field &field);

// Rows of caption + control in a grid layout, for layouts built in code.
class FormLayout
{
public:
    // Lays out into `layout`, or into a new grid layout set on `parent`.
    explicit FormLayout(QWidget *parent, QGridLayout *layout = nullptr);

    QGridLayout *layout() const { return m_layout; }
    QWidget *parent() const { return m_parent; }

    // A caption (may be empty) and a control created with its name; the caption is the
    // control's buddy, so its "&" key reaches the control.
    template <typename W, typename... Args>
    W *add(const QString &caption, const QString &objectName, Args &&...args)
    {
        W *w = named<W>(m_parent, objectName, std::forward<Args>(args)...);
        addRow(caption, w);
        return w;
    }
    // A row of an existing control; returns the caption label (nullptr for no caption).
    QLabel *addRow(const QString &caption, QWidget *control, int columnSpan = 1);
    // A control across both columns.
    void addWide(QWidget *control);
    // A row of several controls side by side; returns the caption label (nullptr for none).
    QLabel *addControls(const QString &caption, const QList<QWidget *> &controls);
    // A caption whose buddy is `buddy`, and a layout beside it across `columnSpan` columns.
    QLabel *addRow(const QString &caption, QWidget *buddy, QLayout *beside, int columnSpan = 1);
    // Two caption + control pairs on one row: columns 0-1 and 2-3.
    void addPairs(const QString &caption1, LayoutItem control1, QWidget *buddy1,
                  const QString &caption2, LayoutItem control2, QWidget *buddy2);
    // fieldBox() in a row of its own with the field's caption, across `columnSpan` columns.
    QLineEdit *addField(const Field &field, int columnSpan = 1);
    // addField() for each field of the table, in order.
    QList<QLineEdit *> addFields(std::span<const Field> fields, int columnSpan = 1);
    int row() const { return m_row; }

private:
    // A caption label in `column` of the current row, the buddy of `buddy`; none for "".
    QLabel *captionAt(const QString &caption, QWidget *buddy, int column);

    QWidget *m_parent;
    QGridLayout *m_layout;
    int m_row = 0;
};

} // namespace ui
