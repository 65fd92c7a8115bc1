/*
 * Builds the viewer request for the transmittal letter in two steps. letterInputs copies the state
 * of the window's controls into a plain struct, the caller fills in the rest, and letterRequest
 * turns the struct into named properties, adding the member type, login and signatory from shared
 * program state. The request is only returned here, so the caller can still add to it before
 * opening it.
 */
#include "transmittal/TransmittalLetter.h"

#include "transmittal/TransmittalDb.h"
#include "transmittal/TransmittalRules.h"

#include "app/AppState.h"

#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"
#include "components/membertypes/clsBenevantType.h"

#include "platform/db/Text.h"

#include <QCheckBox>
#include <QComboBox>

namespace transmittal {

// Every control pointer is dereferenced unchecked, so none may be null. Until the caller fills
// them, count stays 0 and signedOn is an invalid date.
LetterInputs letterInputs(QWidget *parent, const QComboBox *caseTypes, const QCheckBox *voluntary,
                          const QCheckBox *hemo, const QAbstractButton *hemodialysis,
                          const QAbstractButton *chemotherapy)
{
    LetterInputs in;
    in.parent = parent;
    in.caseTypeName = caseTypes->currentText();
    in.voluntary = voluntary->isChecked();
    in.hemo = hemo->isChecked();
    in.hemodialysis = hemodialysis->isChecked();
    in.chemotherapy = chemotherapy->isChecked();
    return in;
}

app::WindowRequest letterRequest(const LetterInputs &in)
{
    app::AppState &s = app::State();
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = in.parent;
    r.set(QStringLiteral("WhatReport"), 3);
    r.set(QStringLiteral("StartCount"), QString::number(in.count));
    // May be null; the address, type and title texts then fall back to empty strings.
    const clsBenevantType *types = s.memberTypes;
    if (!rules::listsCaseTypes()) {
        r.set(QStringLiteral("Address1"), types ? types->Address1 : QString());
        r.set(QStringLiteral("Address2"), types ? types->Address2 : QString());
        r.set(QStringLiteral("MedicType"), types ? types->Description.trimmed() : QString());
    } else {
        r.set(QStringLiteral("CaseTypeName"), in.caseTypeName.trimmed());
        r.set(QStringLiteral("isVoluntary"), in.voluntary);
        r.set(QStringLiteral("isHemo"), in.hemo);
    }
    // Uses the same MedicType name as the member type above, so it has to come after it.
    // Hemodialysis wins when both buttons are ticked; with neither, nothing is set here.
    if (rules::namesCancerTreatmentOnLetter()) {
        if (in.hemodialysis)
            r.set(QStringLiteral("MedicType"), QStringLiteral("HEMODIALYSIS"));
        else if (in.chemotherapy)
            r.set(QStringLiteral("MedicType"), QStringLiteral("CHEMOTHERAPY"));
    }
    r.set(QStringLiteral("CaptionName"), in.caption);
    if (!rules::listsCaseTypes())
        r.set(QStringLiteral("Title"), QStringLiteral("Transmittal Letter (%1 Members)")
                                           .arg(types ? types->Description.trimmed() : QString()));
    r.set(QStringLiteral("UserName"), s.login ? s.login->EmployeeName() : QString());
    r.set(QStringLiteral("UserID"), in.userId);
    // claims() throws when the component is not connected, and then no request is returned.
    r.set(QStringLiteral("Signatory"), claims().Signatory.SignatoryName.toUpper());
    r.set(QStringLiteral("OffCap"), claims().Signatory.OfficialCapacity);
    r.set(QStringLiteral("DateSigned"), db::text::mdy(in.signedOn));
    return r;
}

} // namespace transmittal
