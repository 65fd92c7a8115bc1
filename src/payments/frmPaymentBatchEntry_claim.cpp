// The claim side of the batch window: the claim search, loading a claim with its default
// and stored split, and a patient's identity from the hospital's records.
#include "payments/ClaimHeading.h"
#include "payments/frmPaymentBatchEntry.h"

#include "app/AppState.h"
#include "app/classes/ListPatients.h"

#include "components/claims/clsBenevant.h"
#include "components/patient/clsPatient.h"

#include "platform/db/DateText.h"
#include "platform/db/Text.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace payments {

namespace {

// Empty or unreadable text gives a default Money instead of an error, so the sums below can run on
// blank boxes.
db::Money parsed(const QLineEdit *box)
{
    return db::Money::parse(box->text()).value_or(db::Money());
}

} // namespace

// With chkRefunded ticked the typed number is looked up in the patient records; otherwise it has
// to lead to a claim. Both paths end in ComputeTotalEntry, except for a cancelled pick or a
// duplicate, which return early.
void frmPaymentBatchEntry::claimSearch()
{
    const QString typed = txtSearch->text().trimmed();
    if (chkRefunded->isChecked()) {
        Load_PatientPersonal(typed);
    } else {
        clsBenevant *claims = app::State().claims;
        QString id = typed;
        // The typed text is first tried as an exact claim number; only when that fails does the
        // pick list open, with the text as its starting point.
        if (!claims || !claims->Load(id))
            id = app::ListPatients::shared().ShowList(typed, QStringLiteral("1"));
        if (id.isEmpty()) {
            txtSearch->setFocus();
            return;
        }
        IDNum = id;
        txtSearch->setText(id);
        // A claim may be entered once per receipt. A row opened from the list is already paid
        // under this receipt, so the check is skipped for it.
        if (!m_rowChosen && data().orExists(id, txtPayment->text())) {
            tell(QStringLiteral(
                     "Patient you search is already in the list please double check the entry.."),
                 QStringLiteral("Information"));
            txtSearch->setFocus();
            clearClaimLabels();
            return;
        }
        if (LoadClaimForBatch(id))
            txtRoomBoard->setFocus();
        else
            clearClaimLabels();
    }
    ComputeTotalEntry();
    // The flag lasts for one search; list_DblClick sets it again after calling this.
    m_rowChosen = false;
}

// Fills the window in layers: heading and totals, then the default split, then the stored split
// over it. Returns false, with the heading untouched, when the claim can't be loaded.
bool frmPaymentBatchEntry::LoadClaimForBatch(const QString &idNum)
{
    // Set on each load, so the limit follows the calendar if the window stays open past midnight.
    dtPayment->setMaximumDate(QDate::currentDate());
    cmdSave->setEnabled(!txtPayment->text().isEmpty());
    clsBenevant *claims = app::State().claims;
    QString id = idNum.trimmed();
    if (!claims || !claims->Load(id))
        return false;
    const clsBenevant &c = *claims;
    const QStringList texts = claimHeading(c, c.HospitalNumber);
    for (int i = 0; i < 6; ++i)
        lblPatInfo[i]->setText(QLatin1Char(' ') + texts[i]);
    // Has to come before paymentOrderOf below, which looks up the order by the amount in txtEntry.
    if (m_payment > db::Money())
        txtEntry->setText(db::text::plain(m_payment));
    clsHospitalCharges charges;
    charges.Load(data().connection(), id);
    lblPayment[0]->setText(db::text::padded(charges.ClaimRoomBoard + charges.ClaimDrugs +
                                            charges.ClaimOR + charges.ClaimXrayLabOthers));
    lblPayment[1]->setText(db::text::padded(c.Payments.TotalPayments(data().connection(), id)));
    const PaymentSplit first = data().firstPayment(id);
    txtOverPayment->setText(first.found ? db::text::plain(first.refundAmount)
                                        : QStringLiteral("0"));
    Load_Allocated_VLDA(id);
    // LoadPaymentDetails reads m_paymentOrder, so the order must be known before the call.
    m_paymentOrder = QString::number(data().paymentOrderOf(id, parsed(txtEntry)));
    LoadPaymentDetails(id, txtPayment->text().trimmed());
    return true;
}

// Proposes what is still open on the insurer's share: each part of the share less the same part of
// the first payment. A room and board share of 5000 with 3000 in that payment leaves 2000 in the
// box.
void frmPaymentBatchEntry::Load_Allocated_VLDA(const QString &idNum)
{
    const InsurerShare share = data().insurerShare(idNum);
    if (share.found) {
        txtRoomBoard->setText(db::text::dotted(share.roomBoard));
        txtDrugs->setText(db::text::dotted(share.drugs));
        txtOthers->setText(db::text::dotted(share.others));
        txtORAmt->setText(db::text::dotted(share.orAmt));
    }
    const PaymentSplit paid = data().firstPayment(idNum);
    if (paid.found) {
        // The share is read back from the box it was just written to, so the text dotted() makes
        // must stay readable to Money::parse.
        txtRoomBoard->setText(db::text::dotted((parsed(txtRoomBoard) - paid.roomBoard).rounded()));
        txtDrugs->setText(db::text::dotted((parsed(txtDrugs) - paid.drugs).rounded()));
        txtOthers->setText(db::text::dotted((parsed(txtOthers) - paid.others).rounded()));
        txtORAmt->setText(db::text::dotted((parsed(txtORAmt) - paid.orAmt).rounded()));
    }
}

// Overwrites the proposed split with the one stored for this claim, receipt and order. When none
// is stored the boxes keep the proposal.
void frmPaymentBatchEntry::LoadPaymentDetails(const QString &idNum, const QString &orNumber)
{
    const PaymentSplit s = data().split(idNum, orNumber, m_paymentOrder.toInt());
    if (!s.found)
        return;
    txtRoomBoard->setText(db::text::dotted(s.roomBoard));
    txtDrugs->setText(db::text::dotted(s.drugs));
    txtOthers->setText(db::text::dotted(s.others));
    txtORAmt->setText(db::text::dotted(s.orAmt));
    txtTax->setText(db::text::dotted(s.tax));
    txtOverPayment->setText(db::text::dotted(s.refundAmount));
    txtAPVNum->setText(s.apvNum);
}

void frmPaymentBatchEntry::Load_PatientPersonal(const QString &idNum)
{
    clearClaimLabels();
    clsPatient *patient = app::State().patient;
    if (patient && !idNum.isEmpty()) {
        // The last character decides where to look: a number ending in a digit, such as 1234, is
        // opened as an admission, and one ending in anything else, such as 1234A, as an
        // out-patient record.
        const bool inPatient = !idNum.isEmpty() && idNum.at(idNum.size() - 1).isDigit();
        clsPatientRecord *record = nullptr;
        if (inPatient) {
            // Success is read from the Found flag here, while OpenOutPatient reports it by its
            // return value.
            patient->Admission().OpenAdmission(idNum);
            if (patient->Admission().Found)
                record = &patient->Admission();
        } else if (patient->OutPatient().OpenOutPatient(idNum)) {
            record = &patient->OutPatient();
            lblPatInfo[2]->setText(QLatin1Char(' ') + db::text::mdy(record->AdmissionDate));
        }
        if (record) {
            lblPatInfo[0]->setText(QLatin1Char(' ') + record->Patient.LastName.trimmed() +
                                   QStringLiteral(", ") + record->Patient.FirstName.trimmed() +
                                   QLatin1Char(' ') + record->Patient.MiddleName.trimmed());
            // The record's own number replaces the typed one, and IDNum follows it because saving
            // uses IDNum.
            txtSearch->setText(record->IDNumber);
            IDNum = record->IDNumber;
            lblPatInfo[1]->setText(QLatin1Char(' ') + record->HospitalNumber);
        }
    }
    // No amount is proposed on this path, whether or not a record was found; the user types it
    // next.
    txtEntry->clear();
    txtEntry->setFocus();
}

} // namespace payments
