// Confinement details: referral, disposition, accommodation, procedures, packages, who paid.
#include "claim_entry/frmEntryACR.h"

#include "claim_entry/record/ClaimRecord.h"
#include "claim_entry/record/ClaimRecordDb.h"

#include "app/AppState.h"

#include "platform/db/Connection.h"
#include "platform/db/Text.h"
#include "platform/ui/AmountEdit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Position i means the same procedure in this table, in kDateColumns, in chkProcedure, in
// txtProcedures and in the captions of buildSpecialPage: 4 is isBTProcedure, BTProcedureDates and
// "Blood Transfusion". Reordering one list alone would load a flag or its dates beside the wrong
// caption.
const char *const kFlagColumns[8] = {"isHemoProcedure",    "isPDProcedure", "isRLINACProcedure",
                                     "isRCOBALTProcedure", "isBTProcedure", "isBrachyProcedure",
                                     "isChemoProcedure",   "isSDProcedure"};
const char *const kDateColumns[8] = {
    "HemoProcedureDates", "PDProcedureDates",     "RLINACProcedureDates", "RCOBALTProcedureDates",
    "BTProcedureDates",   "BrachyProcedureDates", "ChemoProcedureDates",  "SDProcedureDates"};
// Same order as dpABPackage and its captions: 3 is ABPackageRIG and "RIG".
const char *const kABColumns[5] = {"ABPackageDayZero", "ABPackageDayThree", "ABPackageDaySeven",
                                   "ABPackageRIG", "ABPackageOthers"};
const char *const kMCPColumns[4] = {"MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird",
                                    "MCPPackageFourth"};
// Same order as chkEssentialNBCare: 3 is ENewbornCareEP and "Eye prophylaxis".
const char *const kNBColumns[9] = {
    "ENewbornCareIDON", "ENewbornCareEStSC",      "ENewbornCareTCC",
    "ENewbornCareEP",   "ENewbornCareWotN",       "ENewbornCareVkA",
    "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI", "ENewbornCareHepaB"};
// The letter at position i is the stored code of optDisposition[i], for loading and saving alike.
// The sixth button, index 5, has no letter here.
const QString kDisposition = QStringLiteral("IRHAE");

QString col(const char *name) { return QString::fromLatin1(name); }

// Ticks the boxes whose letters a stored code holds. The first two letters are matched by position
// and the third against the last character, so a code that leaves out the middle one still reads:
// "EH" against "ENH" ticks boxes 0 and 2. It does not clear a box, so ticks from an earlier load
// stay.
void readPresence(std::array<entry_pages::PageControl<QCheckBox>, 3> &boxes, const QString &code,
                  const QString &present)
{
    if (code.size() >= 1 && code[0] == present[0])
        boxes[0].setChecked(true);
    if (code.size() >= 2 && code[1] == present[1])
        boxes[1].setChecked(true);
    if (!code.isEmpty() && code.back() == present[2])
        boxes[2].setChecked(true);
}

} // namespace

// Fills the confinement controls from two separate lookups under the same trimmed number. An empty
// first result leaves its controls as they are, and the outside payments are still loaded.
void frmEntryACR::LoadConfinementInfo()
{
    db::Connection &c = app::Db();
    const QString id = IDNum().trimmed();
    const db::ResultSet rs = claim_record::confinementInfo(c, id);
    if (!rs.isEmpty()) {
        member.optReferred[rs.flag(QStringLiteral("isPatientReferred")) ? 0 : 1]->setChecked(true);
        // indexOf finds an empty text at position 0, and would find a run of letters such as "RH"
        // at 1. That is why the choice below also asks for a length of one: "H" gives button 2,
        // while an empty, longer or unlisted value gives button 5.
        const int d = int(kDisposition.indexOf(rs.text(QStringLiteral("PatientDisposition"))));
        const QString disp = rs.text(QStringLiteral("PatientDisposition"));
        member.optDisposition[size_t(disp.size() == 1 && d >= 0 ? d : 5)]->setChecked(true);
        member
            .optAccomodation[rs.text(QStringLiteral("AccomodationType")) == QLatin1String("P") ? 0
                                                                                               : 1]
            ->setChecked(true);
        for (int i = 0; i < 8; ++i)
            special.chkProcedure[size_t(i)].setChecked(rs.flag(col(kFlagColumns[i])));
        for (int i = 0; i < 9; ++i)
            special.chkEssentialNBCare[size_t(i)].setChecked(rs.text(col(kNBColumns[i])) ==
                                                             QLatin1String("1"));
        // Any other value leaves both phase buttons as they stand.
        const QString tb = rs.text(QStringLiteral("TBDotsPackge"));
        if (tb == QLatin1String("I"))
            special.optTBDots[0].setChecked(true);
        else if (tb == QLatin1String("M"))
            special.optTBDots[1].setChecked(true);
        readPresence(special.chkNewbornCP, rs.text(QStringLiteral("NewbornCarePackge")),
                     QStringLiteral("ENH"));
        member.txtReferringHCI->setText(rs.text(QStringLiteral("NameOfReferralHCI")));
        member.txtReferringHCIAddress->setText(rs.text(QStringLiteral("ReferralAddress")));
        member.txtReferralReason->setText(rs.text(QStringLiteral("ReferralReason")));
        for (int i = 0; i < 8; ++i)
            special.txtProcedures[size_t(i)].setText(rs.text(col(kDateColumns[i])));
        special.txtZBenefit.setText(rs.text(QStringLiteral("ZBPCode")));
        special.txtCataract.setText(rs.text(QStringLiteral("CataractPreAuth")));
        // A date not given comes as "" and leaves its picker at 01/01/1900.
        for (int i = 0; i < 5; ++i)
            if (const auto when = db::date::fromMdy(rs.text(col(kABColumns[i]))))
                special.dpABPackage[size_t(i)].setDate(*when);
        for (int i = 0; i < 4; ++i)
            if (const auto when = db::date::fromMdy(rs.text(col(kMCPColumns[i]))))
                special.dpMCPPackage[size_t(i)].setDate(*when);
        special.txtLaboratoryNumber.setText(rs.text(QStringLiteral("LaboratoryNumber")));
        special.txtFilterCardNo.setText(rs.text(QStringLiteral("FilterCardNo")));
    }
    // Letters M, H and O follow the order of the three paid-by boxes, on the charges page and on
    // the doctors page.
    if (const auto a = claim_record::outsidePayments(c, id)) {
        readPresence(charges.optPaidBy, a->paidBy, QStringLiteral("MHO"));
        readPresence(doctors.optDocPaidBy, a->docPaidBy, QStringLiteral("MHO"));
        charges.txtTotalDrugs.setText(db::text::exact(a->drugs));
        charges.txtTotalLab.setText(db::text::exact(a->lab));
    }
}

// Copies the controls into v, the two amounts first because they alone can be refused. On a
// refusal the rest of v is not filled, so v is usable only when the returned text is empty.
QString frmEntryACR::readConfinement(claim_record::ConfinementInput &v)
{
    entry_pages::PageControl<QLineEdit> *boxes[2] = {&charges.txtTotalDrugs, &charges.txtTotalLab};
    db::Money *amounts[2] = {&v.drugsOutside, &v.labOutside};
    const QString columns[2] = {QStringLiteral("DrugsOutside"), QStringLiteral("LabOutside")};
    for (int i = 0; i < 2; ++i) {
        // On a page never shown the box holds the amount as it was loaded.
        if (!boxes[i]->built()) {
            const QString held = boxes[i]->text();
            // An empty held text counts as 0. Text the rule cannot read falls through to the box
            // itself, which supplies the wording of the refusal.
            if (const auto amount =
                    ui::AmountRule().amount(held.isEmpty() ? QStringLiteral("0") : held)) {
                *amounts[i] = *amount;
                continue;
            }
        }
        // The zero is written into the box as well, so the user sees the amount that is saved.
        if ((*boxes[i])->text().isEmpty())
            (*boxes[i])->setText(QStringLiteral("0"));
        // Saved without leaving the box: an amount the box refuses stops the whole save.
        auto *box = ui::amountEdit(boxes[i]->get());
        const auto amount = box->amount();
        // The column name tells the two boxes apart, as in "DrugsOutside: " followed by the
        // refusal.
        if (!amount)
            return columns[i] + QStringLiteral(": ") + box->refusal();
        *amounts[i] = *amount;
    }
    for (size_t i = 0; i < 3; ++i) {
        v.paidBy[i] = charges.optPaidBy[i].isChecked();
        v.doctorPaidBy[i] = doctors.optDocPaidBy[i].isChecked();
        v.newbornCare[i] = special.chkNewbornCP[i].isChecked();
    }
    // Button 2 gives kDisposition[2], "H". The loop stops at index 4 because button 5 has no
    // letter; with that one chosen, or none, v.disposition keeps the value it came with.
    for (size_t i = 0; i < 5; ++i)
        if (member.optDisposition[i]->isChecked()) {
            v.disposition = kDisposition[int(i)];
            break;
        }
    // With neither button chosen this reads as not referred; the accommodation below likewise
    // reads as not private.
    v.referred = member.optReferred[0]->isChecked();
    v.referringHci = member.txtReferringHCI->text();
    v.referringAddress = member.txtReferringHCIAddress->text();
    v.referralReason = member.txtReferralReason->text();
    v.privateAccommodation = member.optAccomodation[0]->isChecked();
    // The dates are copied whether or not the procedure is ticked.
    for (size_t i = 0; i < 8; ++i) {
        v.procedures[i] = special.chkProcedure[i].isChecked();
        v.procedureDates[i] = special.txtProcedures[i].text();
    }
    v.zBenefit = special.txtZBenefit.text();
    // A picker left alone passes on its 01/01/1900 rather than an empty date, here and for the MCP
    // dates.
    for (size_t i = 0; i < 5; ++i)
        v.abPackage[i] = special.dpABPackage[i].date();
    for (size_t i = 0; i < 4; ++i)
        v.mcpPackage[i] = special.dpMCPPackage[i].date();
    for (size_t i = 0; i < 9; ++i)
        v.essentialNewbornCare[i] = special.chkEssentialNBCare[i].isChecked();
    // Same letters as LoadConfinementInfo reads; empty when neither phase is chosen.
    v.tbDots = special.optTBDots[0].isChecked()   ? QStringLiteral("I")
               : special.optTBDots[1].isChecked() ? QStringLiteral("M")
                                                  : QString();
    v.laboratoryNumber = special.txtLaboratoryNumber.text();
    v.cataract = special.txtCataract.text();
    v.filterCardNo = special.txtFilterCardNo.text();
    return QString();
}
