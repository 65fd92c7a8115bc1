#pragma once

#include "platform/db/Money.h"

#include <QLineEdit>

#include <optional>

namespace ui {

// The rule of every amount the clerk types, in a box or in a grid's amount cell: the whole
// range of db::Money (to 999,999,999,999.99), with or without thousands separators
// ("1,234.50" or "1234.5"), at most `decimals` decimals, a minus only where negatives are
// allowed. Nothing typed is filtered or cut: what the rule refuses is refused with a
// message naming the field.
struct AmountRule
{
    bool negativeAllowed = false;
    int decimals = 2;

    // The message for `typed` in the field `field`, or an empty text when it is taken.
    QString refusal(const QString &typed, const QString &field) const;
    // The amount of `typed`, nothing when refused.
    std::optional<db::Money> amount(const QString &typed) const;
};

// A field's name for its messages: a caption without its "&", colon and blanks.
QString fieldName(const QString &caption);

// The amount box. Leaving it (Tab, Enter, a click elsewhere) with a text the rule refuses
// tells the clerk why; Enter then stays in it. The save asks check(), which tells and puts
// the focus back. A refused text stays as typed.
class AmountEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit AmountEdit(QWidget *parent = nullptr);

    // The field's name in messages; by default the caption of the label whose buddy it is.
    QString caption() const;
    void setCaption(const QString &caption) { m_caption = caption; }

    bool negativeAllowed() const { return m_rule.negativeAllowed; }
    void setNegativeAllowed(bool allowed) { m_rule.negativeAllowed = allowed; }
    int decimals() const { return m_rule.decimals; }
    void setDecimals(int decimals) { m_rule.decimals = decimals; }
    const AmountRule &rule() const { return m_rule; }

    // The amount typed, nothing when the rule refuses it (empty is zero).
    std::optional<db::Money> amount() const { return m_rule.amount(text()); }
    // The amount typed, zero while the text is refused (for running totals).
    db::Money amountOrZero() const { return amount().value_or(db::Money()); }
    // Why the text is refused, empty when it is taken.
    QString refusal() const;
    // Tells the clerk why the text is refused (through ui::Prompt) and gives the box the
    // focus again; true when it is taken.
    bool check();
    // Tells the clerk why the text is refused, leaving the focus where it is.
    bool tell();

protected:
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    AmountRule m_rule;
    QString m_caption;
    bool m_telling = false;
};

// The amount box a window's boxes are checked by: `box` itself or nothing.
inline AmountEdit *amountEdit(QWidget *box) { return qobject_cast<AmountEdit *>(box); }

} // namespace ui
