// Confinement details: referral, disposition, accommodation, procedures, packages, who paid.
#include "claim_entry/frmEntryACR.h"

#include "claim_entry/record/ClaimRecord.h"
#include "claim_entry/record/ClaimRecordDb.h"

#include "app/AppState.h"

#include "platform/db/Connection.h"
#include "platform/ui/AmountEdit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const char *const kFlagColumns[8] = {"isHemoProcedure",    "isPDProcedure", "isRLINACProcedure",
                                     "isRCOBALTProcedure", "isBTProcedure", "isBrachyProcedure",
                                     "isChemoProcedure",   "isSDProcedure"};
const char *const kDateColumns[8] = {
    "HemoProcedureDates", "PDProcedureDates",     "RLINACProcedureDates", "RCOBALTProcedureDates",
    "BTProcedureDates",   "BrachyProcedureDates", "ChemoProcedureDates",  "SDProcedureDates"};
const char *const kABColumns[5] = {"ABPackageDayZero", "ABPackageDayThree", "ABPackageDaySeven",
                                   "ABPackageRIG", "ABPackageOthers"};
const char *const kMCPColumns[4] = {"MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird",
                                    "MCPPackageFourth"};
const char *const kNBColumns[9] = {
    "ENewbornCareIDON", "ENewbornCareEStSC",      "ENewbornCareTCC",
    "ENewbornCareEP",   "ENewbornCareWotN",       "ENewbornCareVkA",
    "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI", "ENewbornCareHepaB"};
const QString kDisposition = QStringLiteral("IRHAE");

QString col(const char *name) { return QString::fromLatin1(name); }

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

void frmEntryACR::LoadConfinementInfo()
{
    db::Connection &c = app::Db();
    const QString id = IDNum().trimmed();
    const db::ResultSet rs = claim_record::confinementInfo(c, id);
    if (!rs.isEmpty()) {
        optReferred[rs.flag(QStringLiteral("isPatientReferred")) ? 0 : 1]->setChecked(true);
        const int d = int(kDisposition.indexOf(rs.text(QStringLiteral("PatientDisposition"))));
        const QString disp = rs.text(QStringLiteral("PatientDisposition"));
        optDisposition[size_t(disp.size() == 1 && d >= 0 ? d : 5)]->setChecked(true);
        optAccomodation[rs.text(QStringLiteral("AccomodationType")) == QLatin1String("P") ? 0 : 1]
            ->setChecked(true);
        for (int i = 0; i < 8; ++i)
            chkProcedure[size_t(i)].setChecked(rs.flag(col(kFlagColumns[i])));
        for (int i = 0; i < 9; ++i)
            chkEssentialNBCare[size_t(i)].setChecked(rs.text(col(kNBColumns[i])) ==
                                                     QLatin1String("1"));
        const QString tb = rs.text(QStringLiteral("TBDotsPackge"));
        if (tb == QLatin1String("I"))
            optTBDots[0].setChecked(true);
        else if (tb == QLatin1String("M"))
            optTBDots[1].setChecked(true);
        readPresence(chkNewbornCP, rs.text(QStringLiteral("NewbornCarePackge")),
                     QStringLiteral("ENH"));
        txtReferringHCI->setText(rs.text(QStringLiteral("NameOfReferralHCI")));
        txtReferringHCIAddress->setText(rs.text(QStringLiteral("ReferralAddress")));
        txtReferralReason->setText(rs.text(QStringLiteral("ReferralReason")));
        for (int i = 0; i < 8; ++i)
            txtProcedures[size_t(i)].setText(rs.text(col(kDateColumns[i])));
        txtZBenefit.setText(rs.text(QStringLiteral("ZBPCode")));
        txtCataract.setText(rs.text(QStringLiteral("CataractPreAuth")));
        // A date not given comes as "" and leaves its picker at 01/01/1900.
        for (int i = 0; i < 5; ++i)
            if (const auto when = db::date::fromMdy(rs.text(col(kABColumns[i]))))
                dpABPackage[size_t(i)].setDate(*when);
        for (int i = 0; i < 4; ++i)
            if (const auto when = db::date::fromMdy(rs.text(col(kMCPColumns[i]))))
                dpMCPPackage[size_t(i)].setDate(*when);
        txtLaboratoryNumber.setText(rs.text(QStringLiteral("LaboratoryNumber")));
        txtFilterCardNo.setText(rs.text(QStringLiteral("FilterCardNo")));
    }
    if (const auto a = claim_record::outsidePayments(c, id)) {
        readPresence(optPaidBy, a->paidBy, QStringLiteral("MHO"));
        readPresence(optDocPaidBy, a->docPaidBy, QStringLiteral("MHO"));
        txtTotalDrugs.setText(a->drugs.toPlainText());
        txtTotalLab.setText(a->lab.toPlainText());
    }
}

QString frmEntryACR::readConfinement(claim_record::ConfinementInput &v)
{
    entry_pages::PageControl<QLineEdit> *boxes[2] = {&txtTotalDrugs, &txtTotalLab};
    db::Money *amounts[2] = {&v.drugsOutside, &v.labOutside};
    const QString columns[2] = {QStringLiteral("DrugsOutside"), QStringLiteral("LabOutside")};
    for (int i = 0; i < 2; ++i) {
        // On a page never shown the box holds the amount as it was loaded.
        if (!boxes[i]->built()) {
            const QString held = boxes[i]->text();
            if (const auto amount =
                    ui::AmountRule().amount(held.isEmpty() ? QStringLiteral("0") : held)) {
                *amounts[i] = *amount;
                continue;
            }
        }
        if ((*boxes[i])->text().isEmpty())
            (*boxes[i])->setText(QStringLiteral("0"));
        // Saved without leaving the box: an amount the box refuses stops the whole save.
        auto *box = ui::amountEdit(boxes[i]->get());
        const auto amount = box->amount();
        if (!amount)
            return columns[i] + QStringLiteral(": ") + box->refusal();
        *amounts[i] = *amount;
    }
    for (size_t i = 0; i < 3; ++i) {
        v.paidBy[i] = optPaidBy[i].isChecked();
        v.doctorPaidBy[i] = optDocPaidBy[i].isChecked();
        v.newbornCare[i] = chkNewbornCP[i].isChecked();
    }
    for (size_t i = 0; i < 5; ++i)
        if (optDisposition[i]->isChecked()) {
            v.disposition = kDisposition[int(i)];
            break;
        }
    v.referred = optReferred[0]->isChecked();
    v.referringHci = txtReferringHCI->text();
    v.referringAddress = txtReferringHCIAddress->text();
    v.referralReason = txtReferralReason->text();
    v.privateAccommodation = optAccomodation[0]->isChecked();
    for (size_t i = 0; i < 8; ++i) {
        v.procedures[i] = chkProcedure[i].isChecked();
        v.procedureDates[i] = txtProcedures[i].text();
    }
    v.zBenefit = txtZBenefit.text();
    for (size_t i = 0; i < 5; ++i)
        v.abPackage[i] = dpABPackage[i].date();
    for (size_t i = 0; i < 4; ++i)
        v.mcpPackage[i] = dpMCPPackage[i].date();
    for (size_t i = 0; i < 9; ++i)
        v.essentialNewbornCare[i] = chkEssentialNBCare[i].isChecked();
    v.tbDots = optTBDots[0].isChecked()   ? QStringLiteral("I")
               : optTBDots[1].isChecked() ? QStringLiteral("M")
                                          : QString();
    v.laboratoryNumber = txtLaboratoryNumber.text();
    v.cataract = txtCataract.text();
    v.filterCardNo = txtFilterCardNo.text();
    return QString();
}
