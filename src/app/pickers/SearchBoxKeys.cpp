/*
 * Filters a line edit's key presses so that the text is corrected as it is typed. A key whose text
 * needs no change goes on to the box; otherwise the corrected text is inserted at the cursor and
 * the key is swallowed.
 */
#include "app/pickers/SearchBoxKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace app {

SearchBoxKeys *SearchBoxKeys::install(QLineEdit *box, Apostrophe apostrophe)
{
    return new SearchBoxKeys(box, apostrophe);
}

SearchBoxKeys::SearchBoxKeys(QLineEdit *box, Apostrophe apostrophe)
    : QObject(box)
    , m_box(box)
    , m_apostrophe(apostrophe)
{
    // The box is also this object's parent, so the filter lives as long as the box and callers
    // need not delete it.
    box->installEventFilter(this);
}

bool SearchBoxKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // After the focus event, or the click that gave the focus undoes the selection.
        QTimer::singleShot(0, m_box, [box = m_box] { box->selectAll(); });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QString text = key->text();
    // Backspace, arrows and shortcuts such as Ctrl+V must reach the box untouched.
    if (text.isEmpty() || !text.at(0).isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    QString typed = text;
    if (m_apostrophe != Apostrophe::Keep)
        typed.replace(QLatin1Char('\''),
                      m_apostrophe == Apostrophe::Blank ? QStringLiteral(" ") : QString());
    typed = typed.toUpper();
    // "A" passes through here; "a" is replaced by "A", and an ignored apostrophe leaves nothing to
    // insert.
    if (typed == text)
        return false;
    if (!typed.isEmpty() && !m_box->isReadOnly())
        m_box->insert(typed); // raises textEdited as the clerk's own key would
    return true;
}

} // namespace app
