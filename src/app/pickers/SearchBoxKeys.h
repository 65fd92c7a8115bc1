#pragma once

#include <QObject>

class QLineEdit;

namespace app {

// The pick-lists' search boxes: typed letters turn to upper case, an apostrophe is dropped
// or typed as a blank, and the whole text is selected when the box takes the focus. The
// text only ever reaches a statement as a bound value; the apostrophe rule is the screens'.
class SearchBoxKeys : public QObject
{
    Q_OBJECT
public:
    enum class Apostrophe { Keep, Ignore, Blank };

    static SearchBoxKeys *install(QLineEdit *box, Apostrophe apostrophe);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SearchBoxKeys(QLineEdit *box, Apostrophe apostrophe);
    QLineEdit *m_box;
    Apostrophe m_apostrophe;
};

} // namespace app
