/*
 * Decides whether a typed text counts as an amount and words the message when it does not.
 * AmountRule judges without any widget; AmountEdit hands it its own text and caption. An empty
 * message means the text is taken: check() relies on tell(), and tell() on refusal(). None of them
 * changes the text.
 */
#include "platform/ui/AmountEdit.h"

#include "platform/db/Text.h"
#include "platform/ui/Prompt.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

namespace ui {

QString AmountRule::refusal(const QString &typed, const QString &field) const
{
    const QString name = field.isEmpty() ? QStringLiteral("The amount") : field;
    const QString shown = typed.trimmed();
    QString outOfRange;
    const auto m = db::Money::parse(typed, &outOfRange);
    if (!m) {
        // The parser reports a number beyond the range through outOfRange, which keeps it apart
        // from a text that is no number.
        if (!outOfRange.isEmpty())
            return QStringLiteral("%1: %2 is too large. An amount can be at most %3.")
                .arg(name, shown, db::text::grouped(db::Money::maxAmount()));
        return QStringLiteral("%1: \"%2\" is not an amount. Type digits, with or without "
                              "thousands separators and a decimal point (1,234.50).")
            .arg(name, shown);
    }
    if (*m < db::Money() && !negativeAllowed)
        return QStringLiteral("%1: %2 is negative. This amount cannot be less than zero.")
            .arg(name, shown);
    // Compared by value, not by digits typed: with decimals at 0, 12.00 passes and 12.50 is
    // refused.
    if (m->rounded(decimals) != *m)
        return QStringLiteral("%1: %2 has more than %3 decimals.").arg(name, shown).arg(decimals);
    return QString();
}

std::optional<db::Money> AmountRule::amount(const QString &typed) const
{
    if (!refusal(typed, QString()).isEmpty())
        return std::nullopt;
    return db::Money::parse(typed);
}

QString fieldName(const QString &caption)
{
    QString t;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // As in Qt captions, "&&" stands for one "&": "R&&D:" gives "R&D". An "&" at the very end
        // is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            t += caption[++i];
            continue;
        }
        t += caption[i];
    }
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':')))
        t = t.chopped(1).trimmed();
    return t;
}

AmountEdit::AmountEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString AmountEdit::caption() const
{
    if (!m_caption.isEmpty())
        return fieldName(m_caption);
    if (QWidget *top = window()) {
        for (const QLabel *l : top->findChildren<QLabel *>())
            if (l->buddy() == this && !fieldName(l->text()).isEmpty())
                return fieldName(l->text());
    }
    return QString();
}

QString AmountEdit::refusal() const { return m_rule.refusal(text(), caption()); }

bool AmountEdit::check()
{
    // The message comes first and the focus after it, since the message window takes the focus
    // while it is up.
    if (tell())
        return true;
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}

bool AmountEdit::tell()
{
    const QString why = refusal();
    if (why.isEmpty())
        return true;
    // A second call while the message is still up reports the refusal without stacking another
    // message.
    if (m_telling)
        return false;
    m_telling = true;
    Prompt::information(why, QString(), window());
    m_telling = false;
    return false;
}

void AmountEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Another window coming up (a message box, a menu) is no leaving of the box.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    if (!isReadOnly() && isEnabled())
        tell();
}

void AmountEdit::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !isReadOnly() &&
        !check()) {
        // Accepting the key keeps Enter from going on to the parent, where it could press a
        // dialog's default button.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace ui
