#include "claim_entry/frmEntryACR.h"

#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecordDb.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"

#include "platform/db/ColumnWidths.h"
#include "platform/db/Connection.h"
#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

BENEVANT_WINDOW_OPENER("frmEntryACR", app::propertyOpener<frmEntryACR>());

namespace {

// clang-format off
const EntryWindow::Layout kLayout{
    .windowName = "frmEntryACR",
    .ownNumber = false,
    .diagnosisRows = 30,
    .numberedDiagnoses = 25,
    .diagnosisLength = 250,
    .diagnosisGridGrows = true,
    .outPatientLinesShown = 0,
    .historyUnderStoredLines = false,
    .joinsRecordCodes = false,
    .diagnosisCodeLookup = true,
    .doctorRows = 17,
    .doctorMap = EntryWindow::DoctorRowMap::FourRoles,
    .storedDoctorGrid = claim_record::DoctorGrid::WithCardiologists,
    .cardiologists = true,
    .fifthDoctorShown = false,
    .roomBoardOpen = false,
    .totalLabelsPackage = true,
    .specialPage = true,
    .benefitPackage = false,
    .standardCommands = false,
    .refiledBox = false,
    .refiledShown = false,
    .filedBox = false,
    .filedByStore = true,
    .onlineCheck = true,
    .trackingNumbers = true,
    .trackingLabel = false,
    .printInCommandRow = true,
    .oneSheetForm = false,
    .pickLists = false,
    .zipFillsPlace = true,
    .daysDigitsOnly = false,
    .optionsTwoByTwo = false,
    .packageChoosesCase = false,
    .chargeWorkTables = false,
    .keepsUnknownMemberType = false,
    .admittingTypeFrame = true,
    .newClaimKeepsNumber = false,
    .ptbAnswer = EntryWindow::PtbAnswer::YesIfY,
    .daysRequired = true,
    .ageAsTyped = false,
    .storesPatientDays = true,
    .packageAndRefiled = true,
    .memberPickReturnsToEmployer = false,
    .daysFrame = "fraDays",
    .daysLabel = "lblDays",
    .caseCaption = "Case",
    .firstRelationship = "Self",
    .memberCaption = "Valdunia #",
    .memberCaptionName = nullptr,
    .icdSearchCaption = "ICD-1&0 Search",
    .servicesCaption = "Ser&vices Entry",
    .closeCaption = "&Cancel",
    .onlineCheckCaption = "&E-Claims",
    .icdPickKeepsTitle = true,
    .quitQuestion = nullptr,
    .totalText = &db::text::pointed,
};
// clang-format on

// The active package of a code, the first by ID.
const claim_record::Package *packageOfCode(const QVector<claim_record::Package> &packages,
                                           const QString &code)
{
    const QString c = code.trimmed();
    for (const auto &p : packages)
        if (p.code == c)
            return &p;
    return nullptr;
}

} // namespace

frmEntryACR::frmEntryACR(QWidget *parent)
    : EntryWindow(kLayout, parent)
{
    openClaim();
}

void frmEntryACR::setUpOwnControls()
{
    member.optReferred[1]->setChecked(true);
    member.optDisposition[0]->setChecked(true);
    member.optAccomodation[0]->setChecked(true);
    for (QLineEdit *t :
         {member.txtReferringHCI, member.txtReferringHCIAddress, member.txtReferralReason})
        t->setReadOnly(true);
}

void frmEntryACR::connectOwnHandlers()
{
    for (QRadioButton *b : member.optDisposition)
        bind(b, &QRadioButton::toggled, &frmEntryACR::optDisposition_Click);
}

void frmEntryACR::connectOwnPage(int page)
{
    if (page != kSpecialPage)
        return;
    // Neither phase is chosen at opening; once one is, the two stay exclusive.
    auto *phases = new QButtonGroup(this);
    for (const auto &b : special.optTBDots)
        phases->addButton(b.peek());
    for (int i = 0; i < 8; ++i)
        bind(special.chkProcedure[size_t(i)].peek(), &QCheckBox::toggled,
             std::function<void()>([this, i] { chkProcedure_Click(i); }));
    for (int i = 0; i < 2; ++i)
        bind(special.cmbPackage[size_t(i)].peek(), &QComboBox::activated,
             [this, i] { special.cmbPackage_Click(*this, i); });
}

void frmEntryACR::loadPackages()
{
    db::Connection &c = app::Db();
    const QString id = IDNum();
    // The case-rate codes and saved packages of the computed claim come in one read.
    m_packages.reset();
    const claim_record::ComputedCaseRates rates = claim_record::computedCaseRates(c, id);
    LoadFirstCaseRates();
    LoadFirstCaseRate(rates.firstCode);
    LoadSecondCaseRates();
    LoadSecondCaseRate(rates.secondCode);
    ShowSavedCaseRates(rates.savedPackages);
}

void frmEntryACR::loadOwnMember()
{
    const int type = app::lookups::GetAdmissionMemberType(app::Db(), IDNum()) - 1;
    if (type >= 0 && type < patientFrame.cmbType->count())
        patientFrame.cmbType->setCurrentIndex(type);
    loadMemberFromForm1();
}

void frmEntryACR::loadOwnPart()
{
    LoadConfinementInfo();
    GetICDRVSInfo();
}

void frmEntryACR::memberTypeChosen()
{
    if (!claim_record::rules::usesTransmittalCategory())
        return;
    const QString t = patientFrame.cmbType->currentText().trimmed();
    member.fraTrans->setVisible(t == QLatin1String("SSS") || t == QLatin1String("GSIS"));
}

void frmEntryACR::chargesEdited(int row, int col) { geCharges_AfterEdit(row, col); }

void frmEntryACR::fillOwnInput(claim_record::ClaimInput &in) const
{
    fillCaseRateInput(in);
    claim_record::CaseRateInput &r = *in.caseRate;
    r.caseRateCodes = true;
    r.cashMeds = patientFrame.chkCashMeds->isChecked();
    r.firstCode = diagnosis.txtICDFirst.text();
    r.secondCode = diagnosis.txtICDSecond.text();
    r.firstAddOn = diagnosis.txtICDFirstAddOn.text();
    r.secondAddOn = diagnosis.txtICDSecondAddOn.text();
    r.packageIdSecondary = special.cmbPackageID[1].currentText();
}

bool frmEntryACR::prepareStore(claim_record::ClaimInput &in, claim_record::SaveMode)
{
    claim_record::ConfinementInput &confinement = in.confinement.emplace();
    if (const QString unread = readConfinement(confinement); !unread.isEmpty()) {
        tell(QStringLiteral("The claim was not saved: %1").arg(unread), QStringLiteral("Error"),
             ui::Icon::Critical);
        return false;
    }
    return true;
}

void frmEntryACR::printClaim()
{
    if (storeForPrint())
        openClaimForm();
}

void frmEntryACR::optDisposition_Click()
{
    const bool referred = member.optDisposition[5]->isChecked();
    for (QLineEdit *t :
         {member.txtReferringHCI, member.txtReferringHCIAddress, member.txtReferralReason}) {
        t->setReadOnly(!referred);
        if (!referred)
            t->clear();
    }
}

void frmEntryACR::chkProcedure_Click(int index)
{
    const bool on = special.chkProcedure[size_t(index)].isChecked();
    special.txtProcedures[size_t(index)]->setReadOnly(!on);
    if (!on)
        special.txtProcedures[size_t(index)]->clear();
}

void frmEntryACR::geCharges_AfterEdit(int row, int col)
{
    if (row < 1 || row > 5 || col < 1 || col > 2)
        return;
    const db::Money patient =
        charges.geCharges.amountAt(row, 1) - charges.geCharges.amountAt(row, 2);
    charges.geCharges.setTextMatrix(row, 3, db::text::plain(patient));
    for (int c = 1; c <= 3; ++c)
        charges.geCharges.ComputeTotal(c, 6, c);
}

void frmEntryACR::loadMemberFromForm1()
{
    db::Connection &c = app::Db();
    const auto number = claim_record::form1MemberNumber(c, IDNum());
    if (!number)
        return;
    member.txtMemNumber->setText(*number);
    const db::ResultSet m = claim_record::memberInfo(c, *number);
    if (!m.isEmpty()) {
        member.txtMember[0]->setText(m.text(QStringLiteral("LastName")));
        member.txtMember[7]->setText(m.text(QStringLiteral("FirstName")));
        member.txtMember[8]->setText(m.text(QStringLiteral("MiddleName")));
        member.txtMember[1]->setText(m.text(QStringLiteral("Street")));
        member.txtMember[2]->setText(m.text(QStringLiteral("Barangay")));
        member.txtMember[3]->setText(m.text(QStringLiteral("ZipCode")));
        member.txtMember[4]->setText(m.text(QStringLiteral("TownProvince")));
        if (!m.isNull(QStringLiteral("BirthDate")))
            member.dtpBday->setDate(m.date(QStringLiteral("BirthDate")));
        member.txtEmplrNumber->setText(m.text(QStringLiteral("EmployerNum")));
    }
    if (const auto e = claim_record::employerNameAndAddress(c, member.txtEmplrNumber->text())) {
        member.txtMember[5]->setText(e->first);
        member.txtMember[6]->setText(e->second);
    }
}

const QVector<claim_record::Package> &frmEntryACR::activePackages()
{
    if (!m_packages)
        m_packages = std::make_shared<const QVector<claim_record::Package>>(
            claim_record::activeCaseRatePackages(app::Db()));
    return *m_packages;
}

void frmEntryACR::LoadFirstCaseRates() { special.fillPackages(0, activePackages()); }

void frmEntryACR::LoadSecondCaseRates() { special.fillPackages(1, activePackages()); }

void frmEntryACR::LoadFirstCaseRate(const QString &code)
{
    if (const auto *p = packageOfCode(activePackages(), code))
        special.choosePackage(0, p->packageId);
}

void frmEntryACR::LoadSecondCaseRate(const QString &code)
{
    if (const auto *p = packageOfCode(activePackages(), code))
        special.choosePackage(1, p->packageId);
}

void frmEntryACR::ShowSavedCaseRates()
{
    ShowSavedCaseRates(claim_record::savedCaseRatePackages(app::Db(), IDNum()));
}

void frmEntryACR::ShowSavedCaseRates(const std::optional<std::pair<QString, QString>> &saved)
{
    // The packages saved with the computed claim are shown over those of its codes, so that
    // reopening shows, and saving again keeps, what was saved; a saved package that is no
    // active case rate (none among them) leaves the code's.
    if (!saved)
        return;
    special.choosePackage(0, saved->first);
    special.choosePackage(1, saved->second);
}

void frmEntryACR::GetICDRVSInfo()
{
    if (const auto codes = claim_record::claimCaseRateCodes(app::Db(), IDNum())) {
        diagnosis.txtICDFirst.setText(codes->first.trimmed());
        diagnosis.txtICDSecond.setText(codes->second.trimmed());
    }
}

void frmEntryACR::setUpDiagnosisGrid()
{
    diagnosis.geDx->setCols(9);
    diagnosis.geDx.setRows(diagnosisRows());
    diagnosis.geDx->setFixedRows(1);
    diagnosis.geDx->setFixedCols(1);
    diagnosis.geDx->setFormatString(
        QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code |<RVS Code |<Related Procedures "
                       "|<Date of Operation |<Left |<Right |<Both"));
    const int widths[] = {500, 8000, 1500, 1500, 5000, 1500, 700, 700, 700};
    for (int c = 0; c < 9; ++c)
        diagnosis.geDx->setColWidth(c, widths[c]);
    for (int r = 1; r <= 25; ++r)
        diagnosis.geDx.setTextMatrix(r, 0, QString::number(r));
    for (int c = 6; c <= 8; ++c)
        diagnosis.geDx->SetColLocked(c, true);
    // The text columns hold no more than the diagnosis row keeps.
    const std::pair<int, const char *> limits[] = {
        {1, "Diagnosis"}, {3, "RVSCode"}, {4, "RelatedOperation"}, {5, "DateOfOperation"}};
    for (auto [col, column] : limits)
        if (const int width = db::columnWidth(app::Db(), QStringLiteral("Benevant.tbMedDiagnosis"),
                                              QLatin1String(column)))
            diagnosis.geDx->SetColMaxLength(col, width);
    diagnosis.geDx2->setCols(9);
    diagnosis.geDx2.setRows(6);
    diagnosis.geDx2->setFormatString(diagnosis.geDx->FormatString());
}
