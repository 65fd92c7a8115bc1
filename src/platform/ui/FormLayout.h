#pragma once

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <initializer_list>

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
    int row() const { return m_row; }

private:
    QWidget *m_parent;
    QGridLayout *m_layout;
    int m_row = 0;
};

} // namespace ui
