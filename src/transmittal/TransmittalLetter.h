#pragma once

#include "app/WindowDispatch.h"

#include <QDate>
#include <QString>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QWidget;

namespace transmittal {

// What the transmittal letter's viewer request takes from the window that shows it.
struct LetterInputs
{
    QWidget *parent = nullptr;
    int count = 0;        // claims the letter carries ("StartCount")
    QString caseTypeName; // the case-type list's text as shown; sent trimmed
    bool voluntary = false, hemo = false;
    bool hemodialysis = false, chemotherapy = false; // the cancer-treatment buttons ticked
    QString caption;                                 // "CaptionName"
    QString userId;
    QDate signedOn;
};

// The inputs read from the controls both windows have: the case-type list, the "Voluntary"
// and "Hemo" boxes and the hemodialysis and chemotherapy buttons; the rest is the caller's.
LetterInputs letterInputs(QWidget *parent, const QComboBox *caseTypes, const QCheckBox *voluntary,
                          const QCheckBox *hemo, const QAbstractButton *hemodialysis,
                          const QAbstractButton *chemotherapy);

// The viewer request of the transmittal letter with what every window sends alike: the
// count, the member type (or the case type where the list holds case types), the treatment,
// the caption, the title and the signatory. The caller sets "ReportOption" and its batch's
// own properties before it opens the request.
app::WindowRequest letterRequest(const LetterInputs &in);

} // namespace transmittal
