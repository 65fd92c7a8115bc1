#include "platform/ui/FormLayout.h"

#include "platform/ui/AmountEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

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

void FormLayout::addControls(const QString &caption, const QList<QWidget *> &controls)
{
    auto *box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    for (QWidget *c : controls)
        box->addWidget(c);
    if (!caption.isEmpty()) {
        auto *label = new QLabel(caption, m_parent);
        if (!controls.isEmpty())
            label->setBuddy(controls.first());
        m_layout->addWidget(label, m_row, 0);
    }
    m_layout->addLayout(box, m_row, 1);
    ++m_row;
}

namespace {

QWidget *makeControl(QWidget *parent, const FieldSpec &f)
{
    switch (f.kind) {
    case FieldKind::Amount: {
        auto *e = named<AmountEdit>(parent, f.name);
        e->setCaption(f.caption);
        return e;
    }
    case FieldKind::Text:
    case FieldKind::Masked:
    case FieldKind::Number: {
        auto *e = named<QLineEdit>(parent, f.name);
        if (f.kind == FieldKind::Masked && !f.mask.isEmpty())
            e->setInputMask(f.mask);
        if (f.length > 0)
            e->setMaxLength(f.length);
        if (f.kind == FieldKind::Number) {
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            e->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        }
        return e;
    }
    case FieldKind::Date: {
        auto *d = named<QDateEdit>(parent, f.name);
        d->setDisplayFormat(f.mask.isEmpty() ? QStringLiteral("MM/dd/yyyy") : f.mask);
        d->setCalendarPopup(true);
        return d;
    }
    case FieldKind::Combo: {
        auto *c = named<QComboBox>(parent, f.name);
        return c;
    }
    case FieldKind::Check:
        return named<QCheckBox>(parent, f.name, f.caption);
    case FieldKind::Label:
        return named<QLabel>(parent, f.name);
    }
    return nullptr;
}

} // namespace

FieldTable::FieldTable(FormLayout &form, const std::vector<FieldSpec> &specs)
    : m_specs(specs)
{
    for (const FieldSpec &f : m_specs) {
        QWidget *w = makeControl(form.parent(), f);
        form.addRow(f.kind == FieldKind::Check ? QString() : f.caption, w);
        m_controls.insert(f.name, w);
    }
}

QString FieldTable::textOf(const QWidget *control)
{
    if (auto *e = qobject_cast<const QLineEdit *>(control)) {
        // A masked box with nothing typed holds only its literals and blanks.
        if (!e->inputMask().isEmpty()) {
            QString typed = e->text();
            typed.remove(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]")));
            if (typed.isEmpty())
                return QString();
        }
        return e->text();
    }
    if (auto *c = qobject_cast<const QComboBox *>(control))
        return c->currentText();
    if (auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    return QString();
}

const FieldSpec *FieldTable::firstMissing() const
{
    for (const FieldSpec &f : m_specs) {
        if (!f.required || f.kind == FieldKind::Check || f.kind == FieldKind::Date)
            continue;
        if (textOf(m_controls.value(f.name)).trimmed().isEmpty())
            return &f;
    }
    return nullptr;
}

} // namespace ui
