// The builders of the entry windows' pages (the case-rate window's own parts in
// frmEntryACR_pages.cpp) and the replay of what a load held for a page built later.
#include "claim_entry/EntryWindowPages.h"
#include "app/AppState.h"
#include "app/ChargesReport.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "claim_entry/EntryDialogsDb.h"
#include "claim_entry/EntryPageParts.h"
#include "claim_entry/EntryWindow.h"
#include "claim_entry/OnlineCheckWait.h"
#include "claim_entry/frmDiagnosis.h"
#include "claim_entry/frmDoctorServices.h"
#include "claim_entry/frmDoctorType.h"
#include "claim_entry/frmICDSearch.h"
#include "claim_entry/frmMedType.h"
#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecord.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"
#include "claim_entry/record/OnlineCheck.h"
#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorList.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"
#include "components/membercheck/clsMemberCheck.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/zipcodes/clsZipCodes.h"
#include "platform/db/AdmissionNumber.h"
#include "platform/db/ColumnWidths.h"
#include "platform/db/Connection.h"
#include "platform/db/Text.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/KeyConventions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace entry_pages {

using claim_record::DoctorRole;
using ui::arrayName;
using ui::named;

namespace {
// The comma fold runs left to right, so the handles replay in the order the caller lists them.
template <typename... Handles> void replayEach(Handles &...handles) { (handles.replay(), ...); }
// An array of handles matches both templates, and this one wins because it is the more
// specialised. It takes a single array, so an array needs its own replayEach call: mixed with
// single handles it would go to the variadic template, which would look for replay() on the array
// itself.
template <typename T, size_t N> void replayEach(std::array<PageControl<T>, N> &handles)
{
    for (auto &h : handles)
        h.replay();
}
// Splits at ";" but drops just the empty piece after a closing ";": "a;b;" gives "a" and "b",
// while "a;;b" gives three pieces. The blank in the middle is kept, so the pieces after it stay on
// their own row numbers.
QStringList pieces(const QString &text)
{
    // QString::split on an empty text returns one empty piece, which the callers would count as a
    // diagnosis line and write over row 1.
    if (text.isEmpty())
        return {};
    QStringList p = text.split(QLatin1Char(';'));
    if (text.endsWith(QLatin1Char(';')))
        p.removeLast();
    return p;
}

int roundHalfEven(double v) { return int(std::nearbyint(v)); }

} // namespace

// The widgets hang from the page and the page from the window, so Qt's parent chain deletes them.
// The window adds its confinement frames to the right column part-way through, which puts them
// above the transmittal and admitting-type frames.
QWidget *MemberPage::build(EntryWindow &w)
{
    // Two columns, so that the page fits the height of a small screen: the member and the
    // employer; the confinement's accommodation, disposition and referral.
    auto *page = new QWidget(&w);
    auto *columns = new QHBoxLayout(page);
    auto *lay = new QVBoxLayout;
    auto *other = new QVBoxLayout;
    columns->addLayout(lay);
    columns->addLayout(other);
    auto *mem = frame(page, QStringLiteral("fraMember"), QStringLiteral("Member Information"));
    ui::FormLayout mf(mem);
    // This one flag decides whether the member number, zip code and employer number get a list
    // button beside them. The text boxes exist in both cases, so the code that fills or reads them
    // need not ask; the buttons and memberCaption are set only when the flag is on.
    const bool lists = w.m_layout.pickLists;
    if (lists) {
        // The standard body's member, zip-code and employer lists stand beside their
        // boxes.
        txtMemNumber = named<QLineEdit>(mem, QStringLiteral("txtMemNumber"));
        cmdMemberList =
            named<QPushButton>(mem, QStringLiteral("cmdMemberList"), QStringLiteral("..."));
        memberCaption =
            mf.addControls(QLatin1String(w.m_layout.memberCaption), {txtMemNumber, cmdMemberList});
        if (w.m_layout.memberCaptionName)
            memberCaption->setObjectName(QLatin1String(w.m_layout.memberCaptionName));
    } else {
        txtMemNumber =
            mf.add<QLineEdit>(QStringLiteral("Valdunia #"), QStringLiteral("txtMemNumber"));
    }
    // A caption's position is the index of its box in txtMember, and loadMemberBoxes and fillInput
    // use the same numbers: 0 last name, 7 first name, 8 middle name, 5 and 6 the employer.
    // Reordering this list would put captions on the wrong boxes.
    const QStringList captions = {QStringLiteral("Last Name"),
                                  QStringLiteral("Street"),
                                  QStringLiteral("Barangay"),
                                  QStringLiteral("Zip Code"),
                                  QString(),
                                  QStringLiteral("Employer's Name"),
                                  QStringLiteral("Employer's Address"),
                                  QStringLiteral("First Name"),
                                  QStringLiteral("Middle Name")};
    // The order on screen differs from the index order: first and middle name (7 and 8) come
    // straight after the last name (0). Boxes 5 and 6 are missing here because they go into the
    // employer frame further down.
    for (int i : {0, 7, 8, 1, 2, 3, 4}) {
        if (i == 3 && lists) {
            txtMember[3] = named<QLineEdit>(mem, arrayName(QStringLiteral("txtMember"), 3));
            cmdMemFindZip =
                named<QPushButton>(mem, QStringLiteral("cmdMemFindZip"), QStringLiteral("..."));
            mf.addControls(captions[3], {txtMember[3], cmdMemFindZip});
            continue;
        }
        txtMember[size_t(i)] =
            mf.add<QLineEdit>(captions[i], arrayName(QStringLiteral("txtMember"), i));
    }
    dtpBday = shortDate(mem, QStringLiteral("dtpBday"));
    mf.addRow(QStringLiteral("Birthdate"), dtpBday);
    lay->addWidget(mem);
    auto *emp = frame(page, QStringLiteral("fraEmployer"), QStringLiteral("Employer Information"));
    ui::FormLayout ef(emp);
    if (lists) {
        txtEmplrNumber = named<QLineEdit>(emp, QStringLiteral("txtEmplrNumber"));
        cmdEmployerList =
            named<QPushButton>(emp, QStringLiteral("cmdEmployerList"), QStringLiteral("..."));
        ef.addControls(QStringLiteral("Employer #"), {txtEmplrNumber, cmdEmployerList});
    } else {
        txtEmplrNumber =
            ef.add<QLineEdit>(QStringLiteral("Employer #"), QStringLiteral("txtEmplrNumber"));
    }
    for (int i : {5, 6})
        txtMember[size_t(i)] =
            ef.add<QLineEdit>(captions[i], arrayName(QStringLiteral("txtMember"), i));
    lay->addWidget(emp);
    lay->addStretch();
    // The label joins the member frame's form as its last row, although the employer frame is
    // built before it. It starts hidden.
    if (w.m_layout.trackingLabel) {
        lblTrackingNumber = named<QLabel>(mem, QStringLiteral("lblTrackingNumber"),
                                          QStringLiteral("Tracking Number"));
        lblTrackingNumber->hide();
        mf.addWide(lblTrackingNumber);
    }

    w.buildConfinementFrames(page, other);

    // The title and the third option's text are starting values. captionTransmittalCategory
    // rewrites them by member type and decides whether the frame shows, so it is hidden here.
    fraTrans = frame(page, QStringLiteral("fraTrans"), QStringLiteral("SSS -Transmittal Category"));
    optionRow(
        fraTrans, optOptions, QStringLiteral("optOptions"),
        {QStringLiteral("Employed"), QStringLiteral("Pensioner"), QStringLiteral("Self Employed")});
    fraTrans->setVisible(false);
    other->addWidget(fraTrans);
    auto *adm =
        frame(page, QStringLiteral("Frame1"), QStringLiteral("Update Admitting Benevant Type"));
    auto *al = new QHBoxLayout(adm);
    txtMedCode = named<QLineEdit>(adm, QStringLiteral("txtMedCode"));
    txtMedDescription = named<QLineEdit>(adm, QStringLiteral("txtMedDescription"));
    txtMedDescription->setReadOnly(true);
    cmdHelp = named<QPushButton>(adm, QStringLiteral("cmdHelp"), QStringLiteral("..."));
    cmdUpdateBenevant =
        named<QPushButton>(adm, QStringLiteral("cmdUpdateBenevant"), QStringLiteral("Update"));
    for (QWidget *c : std::initializer_list<QWidget *>{txtMedCode, txtMedDescription, cmdHelp,
                                                       cmdUpdateBenevant})
        al->addWidget(c);
    other->addWidget(adm);
    // The frame is hidden rather than left out, so txtMedCode, cmdHelp and the other controls in
    // it exist under every layout.
    if (!w.m_layout.admittingTypeFrame)
        adm->hide();
    other->addStretch();
    return page;
}

// The window adds its own code boxes or grids through buildDiagnosisCodes, between the diagnosis
// grid and the buttons. The order of the calls here is the order on the page.
QWidget *DiagnosisPage::build(EntryWindow &w)
{
    auto *page = new QWidget(&w);
    auto *lay = new QVBoxLayout(page);
    auto *admBox = frame(page, QStringLiteral("fraAdmDx"), QStringLiteral("Admission Diagnosis"));
    auto *al = new QHBoxLayout(admBox);
    txtAdmDx = named<QLineEdit>(admBox, QStringLiteral("txtAdmDx"));
    al->addWidget(txtAdmDx);
    lay->addWidget(admBox);
    auto *dxBox = frame(page, QStringLiteral("fraDx"), QStringLiteral("Diagnosis"));
    auto *dl = new QVBoxLayout(dxBox);
    geDx = named<ui::GridEntry>(dxBox, QStringLiteral("geDx"));
    dl->addWidget(geDx);
    // The stretch factor sends spare height to the diagnosis grid, as the admission diagnosis
    // frame above it is added with none.
    lay->addWidget(dxBox, 2);
    w.buildDiagnosisCodes(page, lay);
    auto *buttons = new QHBoxLayout;
    cmdICDSearch = named<QPushButton>(page, QStringLiteral("cmdICDSearch"),
                                      QLatin1String(w.m_layout.icdSearchCaption));
    cmdMedDiag = named<QPushButton>(page, QStringLiteral("cmdMedDiag"),
                                    QStringLiteral("&Medical Records Diagnosis"));
    buttons->addWidget(cmdICDSearch);
    buttons->addWidget(cmdMedDiag);
    buttons->addStretch();
    lay->addLayout(buttons);
    return page;
}

// The grid is created bare. setUpChargesGrid gives it its rows, captions, column types and locks,
// and has to run before those are relied on.
QWidget *ChargesPage::build(EntryWindow &w)
{
    auto *page = new QWidget(&w);
    auto *lay = new QVBoxLayout(page);
    auto *box = frame(page, QStringLiteral("fraCharges"),
                      QStringLiteral("Act&ual Charges and Benevant Claim Entry"));
    auto *bl = new QVBoxLayout(box);
    geCharges = named<ui::GridEntry>(box, QStringLiteral("geCharges"));
    bl->addWidget(geCharges);
    lay->addWidget(box);
    w.buildChargesExtras(page, lay);
    return page;
}

// As with the charges, this creates just the grid and its frame; DoctorsGrid_Init gives it the
// layout's rows, captions, widths and limits.
QWidget *DoctorsPage::build(EntryWindow &w)
{
    auto *page = new QWidget(&w);
    auto *lay = new QVBoxLayout(page);
    auto *box = frame(page, QStringLiteral("fraDoctors"),
                      QStringLiteral("Physicians / Surgeons / Anesthesiologist Entry"));
    auto *bl = new QVBoxLayout(box);
    geDoctors = named<ui::GridEntry>(box, QStringLiteral("geDoctors"));
    geDoctors->setMinimumWidth(851); // 12765 twips at 15 twips a pixel
    geDoctors->resize(851, 300);
    bl->addWidget(geDoctors);
    lay->addWidget(box);
    w.buildDoctorsCommands(page, lay);
    return page;
}

// A handle left out of this list would not get back what a load held for it before the page
// existed. The list also names geDx2 and the ICD boxes, which neither build nor buildCodes
// creates.
void DiagnosisPage::replay()
{
    replayEach(txtAdmDx, geDx, geDx2, txtIllnessCode, txtRVS, txtICDFirst, txtICDSecond,
               txtICDFirstAddOn, txtICDSecondAddOn, cmdICDSearch, cmdMedDiag);
}

void ChargesPage::replay()
{
    replayEach(geCharges, txtFooter, txtTotalDrugs, txtTotalLab, chkRefiled);
    replayEach(optPaidBy);
}

void DoctorsPage::replay()
{
    replayEach(geDoctors, Command1, cmdServicesEntry, cmdOrder);
    replayEach(optDocPaidBy);
}

void SpecialPage::replay()
{
    replayEach(cmbPackageID);
    replayEach(cmbPackage);
    replayEach(chkProcedure);
    replayEach(txtProcedures);
    replayEach(chkEssentialNBCare);
    replayEach(optTBDots);
    replayEach(chkNewbornCP);
    replayEach(txtZBenefit, txtCataract);
    replayEach(dpABPackage);
    replayEach(dpMCPPackage);
    replayEach(txtLaboratoryNumber, txtFilterCardNo);
}

// The doctors grid looked up by code.

bool DoctorsPage::fillDoctorFromMaster(int row, QString code)
{
    // The master is shared through the application state, and a successful Load makes this doctor
    // its current one. A false result leaves the row untouched, and the callers use that to try
    // the pick list next.
    clsDoctorMaster *master = app::State().doctorMaster;
    // Only a code the master knows: on an unknown one the master keeps the last doctor's.
    if (!master || code.trimmed().isEmpty() || !master->Load(code))
        return false;
    // The master's own code goes back into the cell, so the row holds the code as the master has
    // it and not as the clerk typed it.
    geDoctors->setTextMatrix(row, 1, master->DocCode);
    geDoctors->setTextMatrix(row, 2, master->DocName);
    return true;
}

// An empty filter offers the list unfiltered. Without a list the result is empty, and
// fillDoctorFromMaster refuses a blank code, so callers can pass the result straight on.
QString DoctorsPage::chooseDoctor(const QString &filter) const
{
    clsDoctorList *list = app::State().doctorList;
    return list ? list->ShowList(filter, m_window) : QString();
}

void DoctorsPage::clearDoctorRow(int row)
{
    // Column 0 is left out because it holds the row's role caption, such as "Surgeon 1", which
    // belongs to the grid and not to the doctor.
    for (int col = 1; col <= 7; ++col)
        geDoctors->setTextMatrix(row, col, QString());
    geDoctors->setCol(1);
    geDoctors->keepCellAfterEnter();
}

void DoctorsPage::geDoctors_ListRequest(int row, int col)
{
    if (row < 1)
        return;
    // On the code cell both tests read the same cell and cannot both hold, so a request there goes
    // on to the list. On another column, an empty cell in a row that has a code clears the whole
    // row.
    if (geDoctors->TextMatrix(row, col).isEmpty() && !geDoctors->TextMatrix(row, 1).isEmpty()) {
        clearDoctorRow(row); // how a doctor is taken off the claim
        return;
    }
    // The result is not needed: when no doctor is chosen the row simply stays as it was.
    fillDoctorFromMaster(row, chooseDoctor(QString()));
}

// Tries the typed text as an exact code first and opens the list, filtered by that text, just when
// the master does not know it. An emptied code cell clears the rest of the row, so no name or fee
// stays behind without a doctor.
void DoctorsPage::enterDoctorCode(int row)
{
    const QString typed = geDoctors->TextMatrix(row, 1);
    if (typed.isEmpty()) {
        clearDoctorRow(row);
        return;
    }
    if (!fillDoctorFromMaster(row, typed))
        fillDoctorFromMaster(row, chooseDoctor(typed));
}

void DoctorsPage::geDoctors_AfterEdit(int row, int col)
{
    // An empty code is left alone here, unlike in enterDoctorCode, which clears the row for it.
    if (col != 1 || row < 1 || geDoctors->TextMatrix(row, 1).isEmpty())
        return;
    const QString typed = geDoctors->TextMatrix(row, 1);
    if (fillDoctorFromMaster(row, typed))
        return;
    // The typed text serves as the list's filter, so a clerk can type part of what the list
    // searches by and pick from the matches.
    if (!fillDoctorFromMaster(row, chooseDoctor(typed))) {
        // Nothing chosen: the typed text stays for the clerk to mend.
        geDoctors->setRow(row);
        geDoctors->setCol(1);
    }
}

// Pressing Enter in the code column of a row without a description looks the code up and fills
// both cells. An unknown code changes nothing.
void DiagnosisPage::geDx_KeyPress(int key)
{
    constexpr int kEnter = 13;
    const int row = geDx->Row();
    if (key != kEnter || geDx->Col() != 2 || row < 1)
        return;
    // Both cells are trimmed before the test, so blanks in the description count as no description
    // and blanks in the code as no code.
    if (!geDx->TextMatrix(row, 1).trimmed().isEmpty() ||
        geDx->TextMatrix(row, 2).trimmed().isEmpty())
        return;
    ICDCodeSearch *icd = app::State().icdSearch;
    if (!icd)
        return;
    const QString code = geDx->TextMatrix(row, 2).toUpper().trimmed();
    // The cleaned code is written back together with the title, so "a90 " becomes "A90" once it is
    // found. geDx_AfterEdit also looks up in capitals but leaves the code cell as typed.
    if (const auto title = icd->ValidateDiagnosis(app::Db(), code)) {
        geDx->setTextMatrix(row, 1, *title);
        geDx->setTextMatrix(row, 2, code);
    }
}

// Puts the stored laterality letter into three mark columns: "L" sets an X in column 6, "R" in
// column 7 and "B" in column 8, and another value sets none. DiagnosisPage::fillInput turns the
// marks back into the letter, so both must keep the same column order.
void DiagnosisPage::showDiagnosisDetails(int row, const claim_record::DiagnosisDetails &d)
{
    geDx.setTextMatrix(row, 3, d.rvsCode);
    geDx.setTextMatrix(row, 4, d.relatedOperation);
    geDx.setTextMatrix(row, 5, d.dateOfOperation);
    if (d.laterality == QLatin1String("L"))
        geDx.setTextMatrix(row, 6, QStringLiteral("X"));
    else if (d.laterality == QLatin1String("R"))
        geDx.setTextMatrix(row, 7, QStringLiteral("X"));
    else if (d.laterality == QLatin1String("B"))
        geDx.setTextMatrix(row, 8, QStringLiteral("X"));
}

bool DiagnosisPage::WithICDCode() const
{
    // Row 0 is the heading and is skipped. The text is not trimmed, so a cell holding a blank
    // counts as a code.
    for (int r = 1; r < geDx.Rows(); ++r)
        if (!geDx.TextMatrix(r, 2).isEmpty())
            return true;
    return false;
}

// Both combos of a pair hold the packages position by position, none chosen: a claim
// without a package shows none and stores none.
void SpecialPage::fillPackages(int pair, const QVector<claim_record::Package> &packages)
{
    // The ID and name combos of a pair must keep the same order and length, because choosePackage
    // and cmbPackage_Click carry an index from one to the other. That is why both are cleared and
    // filled together.
    auto &ids = cmbPackageID[size_t(pair)];
    auto &names = cmbPackage[size_t(pair)];
    ids.clear();
    names.clear();
    for (const auto &p : packages) {
        ids.addItem(p.packageId);
        names.addItem(p.name);
    }
    // A QComboBox selects its first entry when items are added to an empty one, so the selection
    // has to be taken off after the filling.
    ids.setCurrentIndex(-1);
    names.setCurrentIndex(-1);
}

bool SpecialPage::choosePackage(int pair, const QString &packageId)
{
    auto &ids = cmbPackageID[size_t(pair)];
    // An empty ID counts as no package and is not searched for. When the ID is empty or unknown,
    // the current selection of both combos stays and the caller gets false.
    const int i = packageId.isEmpty() ? -1 : ids.findText(packageId);
    if (i < 0)
        return false;
    ids.setCurrentIndex(i);
    cmbPackage[size_t(pair)].setCurrentIndex(i);
    return true;
}

// Also serves fillInput while the charges page is not built, so the captions sent with a claim are
// the same whether or not the clerk opened the page.
QString ChargesPage::chargeCaption(int row)
{
    static const QStringList labels = {
        QStringLiteral("a. Room and Board"), QStringLiteral("b. Drugs & Medicines"),
        QStringLiteral("c. Xray/Lab/Others"), QStringLiteral("d. O.R. Fee"),
        QStringLiteral("e. Meds bought & Lab performed outside hosp. during conf'nt")};
    // QStringList::value gives an empty string for an index out of range, so a row outside 1 to 5
    // has no caption and does no harm.
    return labels.value(row - 1);
}

void ChargesPage::setUpChargesGrid(EntryWindow &w)
{
    geCharges->setCols(4);
    // Seven rows are the heading, the five charges a to e in rows 1 to 5, and the total in row 6.
    // The loading, totalling and reading methods of this page use these fixed numbers.
    geCharges.setRows(7);
    geCharges->setFixedRows(1);
    geCharges->setFixedCols(1);
    geCharges->setScrollBars(0);
    geCharges->setFormatString(
        QStringLiteral("<Category |>Actual Charges|>Hospital Claim|>Patient Claim"));
    for (int r = 1; r <= 5; ++r)
        geCharges.setTextMatrix(r, 0, chargeCaption(r));
    for (int c = 1; c <= 3; ++c)
        geCharges->SetColType(c, ui::GridEntry::Amount);
    bool numeric = false;
    // Tests whether the whole ID is a number: "12345" passes, while "12345B" or an empty ID fails.
    // On a failure the room and board row is locked unless the layout keeps it open, so the window
    // must have its ID before the grid is set up.
    w.IDNum().trimmed().toLongLong(&numeric);
    geCharges->SetRowLocked(1, !numeric && !w.m_layout.roomBoardOpen);
    // The total row is filled by code from the rows above, so the clerk may not type into it.
    geCharges->SetRowLocked(6, true);
    geCharges->setColWidth(0, 4500);
}

// Package ID "1" keeps the label "TOTAL". With no package chosen the combo's text is empty and so
// differs from "1", which gives "Benefit Package" where the layout and the client rule allow that
// label.
void ChargesPage::SetChargesTotalLabel(EntryWindow &w)
{
    QString label = QStringLiteral("TOTAL");
    // Windows without a package always show "TOTAL".
    if (w.m_layout.totalLabelsPackage && claim_record::rules::labelsBenefitPackage() &&
        w.special.cmbPackageID[0].currentText() != QLatin1String("1"))
        label = QStringLiteral("Benefit Package");
    geCharges.setTextMatrix(6, 0, label);
}

// The table's first index is the grid column less one (actual, claim, patient) and its second the
// row less one. Column 3 of row 2, for example, takes cells[2][1], the patient's drugs.
void ChargesPage::showStoredCharges(const clsHospitalCharges &h)
{
    // clang-format off
    const db::Money cells[3][5] = {
        {h.ActualRoomBoard, h.ActualDrugs, h.ActualXrayLabOthers, h.ActualOR, h.ActualOutside},
        {h.ClaimRoomBoard, h.ClaimDrugs, h.ClaimXrayLabOthers, h.ClaimOR, h.ClaimOutside},
        {h.PatientRoomBoard, h.PatientDrugs, h.PatientXrayLabOthers, h.PatientOR, h.PatientOutside}};
    // clang-format on
    for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= 5; ++row)
            geCharges.setTextMatrix(row, col, db::text::plain(cells[col - 1][row - 1]));
}

// Covers rows 1 to 4, as the table has no amount for purchases outside the hospital. Row 5 keeps
// what it already shows.
void ChargesPage::showComputedCharges(const clsComputation &k)
{
    // clang-format off
    const db::Money cells[3][4] = {
        {k.ActualRoomBoard, k.ActualDrugs, k.ActualXrayLabOthers, k.ActualOR},
        {k.ClaimRoomBoard, k.ClaimDrugs, k.ClaimXrayLabOthers, k.ClaimOR},
        {k.PatientRoomBoard, k.PatientDrugs, k.PatientXrayLabOthers, k.PatientOR}};
    // clang-format on
    for (int col = 1; col <= 3; ++col)
        for (int row = 1; row <= 4; ++row)
            geCharges.setTextMatrix(row, col, db::text::plain(cells[col - 1][row - 1]));
}

void ChargesPage::LoadStoredCharges(EntryWindow &w)
{
    db::Connection &c = app::Db();
    // Held by reference, so a computation loaded below stays in the shared claim object after this
    // method returns.
    clsAmounts &a = app::State().claims->Amounts;
    // The claim's load brought its stored charges with it.
    const clsHospitalCharges &h = a.HospitalCharges;
    // The claim's stored charges come first, and the computation is read from the database only
    // when the claim's load brought none.
    if (h.Loaded) {
        showStoredCharges(h);
    } else {
        clsComputation &k = a.Computation;
        k.Load(c, w.IDNum()); // the stored claim's computation, as the component keeps it
        showComputedCharges(k);
    }
    // The totals come after the rows are filled, since they are worked out from the cells.
    for (int col = 1; col <= 3; ++col)
        geCharges.ComputeTotal(col, 6, col);
}

void ChargesPage::LoadComputedCharges(EntryWindow &w)
{
    clsComputation &k = app::State().claims->Amounts.Computation;
    // When there is no computation to load, rows 1 to 5 keep their contents and just the totals
    // are worked out again.
    if (k.Load(app::Db(), w.IDNum()))
        showComputedCharges(k);
    for (int col = 1; col <= 3; ++col)
        geCharges.ComputeTotal(col, 6, col);
}

// A doctor of the admission's list on its row of the doctors grid: code, name, the actual
// fee, the insurer's fee unless one is typed, and the patient's share.
void DoctorsPage::fillListedDoctorRow(const QHash<QString, app::lookups::DoctorFees> &fees, int r,
                                      const QString &docCode, const QString &docName)
{
    // The current cell takes the code only when it is the row's code cell.
    if (geDoctors.built() && geDoctors->Row() == r && geDoctors->Col() == 1)
        geDoctors->setText(docCode);
    // The code has to be in the grid before the fee lookup below, which reads it back from this
    // cell.
    geDoctors.setTextMatrix(r, 1, docCode);
    geDoctors.setTextMatrix(r, 2, docName);
    // QHash::value returns a default DoctorFees for a code that is not in the table, so a doctor
    // without listed fees goes through the same steps.
    const app::lookups::DoctorFees fee = fees.value(geDoctors.TextMatrix(r, 1));
    geDoctors.setTextMatrix(r, 3, db::text::plain(fee.actual));
    // Zero stands for "nothing typed", so a typed fee survives. With an actual fee of 5000 and
    // 3000 typed here, the 3000 stays and the patient's share in column 5 becomes 2000.
    if (geDoctors.amountAt(r, 4).isZero())
        geDoctors.setTextMatrix(r, 4, db::text::plain(fee.benevant));
    // Reads both amounts back from the grid, so the share fits the insurer's fee the row really
    // shows, typed or listed. It must come after columns 3 and 4 are written.
    geDoctors.setTextMatrix(r, 5,
                            db::text::plain(geDoctors.amountAt(r, 3) - geDoctors.amountAt(r, 4)));
}

void DoctorsPage::showStoredDoctor(int row, const QString &code, const QString &name,
                                   const std::array<db::Money, 3> &fees, const QString &services,
                                   const QDate &date)
{
    // An empty code is still written, which empties the code cell, but the other columns of that
    // row are not touched.
    geDoctors.setTextMatrix(row, 1, code);
    if (code.isEmpty())
        return;
    geDoctors.setTextMatrix(row, 2, name);
    // A fee of zero or less is not written, so the row shows no "0" for a fee the claim does not
    // have.
    for (int k = 0; k < 3; ++k)
        if (fees[size_t(k)] > db::Money())
            geDoctors.setTextMatrix(row, 3 + k, db::text::exact(fees[size_t(k)]));
    geDoctors.setTextMatrix(row, 6, services);
    geDoctors.setTextMatrix(row, 7, db::text::mdy(date));
}

void DoctorsPage::LoadStoredDoctors(EntryWindow &w)
{
    // The doctors come from the claim already loaded in the application state; this method just
    // places them on the grid and counts those that find no row.
    const clsDoctors &d = app::State().claims->Doctors;
    int surplus = 0;
    // An in-patient's fifth doctor of a role may show in the grid's unlabelled rows.
    const int shown =
        w.m_layout.fifthDoctorShown && !w.IDNum().trimmed().endsWith(QLatin1Char('B')) ? 5 : 4;
    // The lambda is generic because the three lists may hold different line types. Items are
    // counted from 1, and k is at once the item's number and the doctor's number within the role.
    auto fill = [&](const auto &list, DoctorRole role, bool surgeon) {
        for (int k = 1; k <= list.Count(); ++k) {
            // Lines past the limit are counted for the note and not shown. With a limit of 4 and
            // six surgeons, two go into the surplus.
            if (k > shown) {
                ++surplus;
                continue;
            }
            const auto &l = list.Item(k);
            const int row = w.doctorGridRow(role, k);
            // Row 0 is the heading, so doctorGridRow can use 0 to say that this layout has no row
            // for the doctor.
            if (row == 0) {
                ++surplus;
                continue;
            }
            QDate date = l.DatePerformed;
            // The inner test is compiled only for line types that have an OperationDate. The
            // surgeon flag then limits its use to the surgeons' list; the other roles show the
            // date performed.
            if constexpr (requires { l.OperationDate; })
                if (surgeon)
                    date = l.OperationDate;
            showStoredDoctor(row, l.DocCode, l.DocName, {l.ActualPF, l.BenevantPF, l.PatientPF},
                             l.ServicePerformed, date);
        }
    };
    fill(d.Physicians, DoctorRole::Physician, false);
    fill(d.Surgeons, DoctorRole::Surgeon, true);
    fill(d.Anesthesiologists, DoctorRole::Anesthesiologist, false);
    // The clerk is told through LoadNotes, because a doctor missing from the grid would otherwise
    // look like one missing from the claim.
    if (surplus > 0)
        w.LoadNotes << QStringLiteral(
                           "The claim has %1 more doctor line(s) than the doctors grid shows; "
                           "they are kept as stored.")
                           .arg(surplus);
    // Cardiologists are not among the three lists filled above and have a loader of their own.
    if (w.m_layout.cardiologists)
        w.doctors.LoadCardiologistInfo(w);
    w.diagnosis.GetRVSInfo(w, true);
}

// The grid after a split of n pieces: a text that ends in its last piece leaves n + 1 rows
// (at least 6) with the last row current; one that ends with ";" keeps the current row.
void DiagnosisPage::finishSplit(int n, bool endsWithSeparator)
{
    // Three pieces without a closing ";" give max(4, 6) = 6 rows with row 5 current; eight pieces
    // give 9 rows with row 8 current. setRows can shorten the grid here as well as lengthen it.
    if (n > 0 && !endsWithSeparator) {
        geDx.setRows(std::max(n + 1, 6));
        // A row moved by the split marks no laterality cell.
        splitMovesRow = true;
        geDx->setRow(geDx.Rows() - 1);
        splitMovesRow = false;
    } else if (n > 1) {
        geDx.setRows(n + 1);
    }
    // Covers the cases that set no minimum above, such as an empty text or one piece with a
    // closing ";".
    if (geDx.Rows() < 6)
        geDx.setRows(6);
}

// Each piece lands on its own numbered row; the grid grows to hold them all.
void DiagnosisPage::SplitDiagnosisText(QString &text)
{
    const QStringList p = pieces(text);
    // Has to be read before the text is cleared. The caller's string is empty afterwards, because
    // the split takes it by reference and uses it up.
    const bool endsWithSeparator = text.endsWith(QLatin1Char(';'));
    text.clear();
    const int n = int(p.size());
    // Makes room for the pieces before they are written and does not shrink the grid; finishSplit
    // settles the final row count.
    if (n > 0 && geDx.Rows() < n + 1)
        geDx.setRows(n + 1);
    for (int r = 1; r <= n; ++r) {
        geDx.setTextMatrix(r, 1, p[r - 1].trimmed());
        // A row number that is already there is kept, so just the rows added beyond the numbered
        // ones get a new number.
        if (geDx.TextMatrix(r, 0).isEmpty())
            geDx.setTextMatrix(r, 0, QString::number(r));
    }
    finishSplit(n, endsWithSeparator);
}

void DiagnosisPage::SplitDiagnosisWithCodes(QString &text)
{
    // Reads pieces of the form "description (code)". "Dengue (A90); Cough (R05" puts A90 and R05
    // in the code column of rows 1 and 2. codesFound tells GetPatientHistory whether the text
    // brought its own codes, and it holds the answer of the latest piece that set it.
    const QStringList p = pieces(text);
    const bool endsWithSeparator = text.endsWith(QLatin1Char(';'));
    text.clear();
    const int n = int(p.size());
    if (n > 0 && geDx.Rows() < n + 1)
        geDx.setRows(n + 1);
    for (int r = 1; r <= n; ++r) {
        QString h = p[r - 1].trimmed();
        // A last piece with no ";" after it is handled apart from the others: its missing ")" is
        // supplied, so "Cough (R05" is read as "Cough (R05)".
        const bool last = r == n && !endsWithSeparator;
        if (last && !h.isEmpty() && h.contains(QLatin1Char('(')) && !h.contains(QLatin1Char(')')))
            h += QLatin1Char(')');
        const int a = int(h.indexOf(QLatin1Char('(')));
        // The search starts at the "(", so a ")" standing before it is ignored. std::max is needed
        // because indexOf takes a negative start as counted from the end, and a is -1 when there
        // is no "(".
        const int b = int(h.indexOf(QLatin1Char(')'), std::max(a, 0)));
        if (geDx.TextMatrix(r, 0).isEmpty())
            geDx.setTextMatrix(r, 0, QString::number(r));
        if (last) {
            if (a >= 0) {
                // With no ")" after the "(", the length -1 makes mid take the rest of the piece.
                // This can still happen when a ")" stands before the "(", as no closing one is
                // added then.
                geDx.setTextMatrix(r, 2, h.mid(a + 1, b > a ? b - a - 1 : -1).trimmed());
                geDx.setTextMatrix(r, 1, h.left(a));
                codesFound = true;
            } else {
                // The code cell and codesFound are left as they were, unlike in a middle piece
                // without brackets, which empties the one and resets the other.
                geDx.setTextMatrix(r, 1, h);
            }
            continue;
        }
        // In "Dengue (A90)" a is 7 and b is 11, so mid(8, 3) gives "A90" and left(7), trimmed,
        // gives "Dengue".
        if (b >= 0 && a >= 0) {
            geDx.setTextMatrix(r, 2, h.mid(a + 1, b - a - 1).trimmed());
            geDx.setTextMatrix(r, 1, h.left(a).trimmed());
            codesFound = true;
        } else if (b >= 0) {
            // A ")" alone is the tail of a bracket that a ";" cut in two. "Dengue (A90; A91);
            // Cough" splits inside the bracket, and its second piece "A91)" becomes a row with
            // code A91 and no description.
            geDx.setTextMatrix(r, 2, h.left(b).trimmed());
            geDx.setTextMatrix(r, 1, QString());
            codesFound = true;
        } else if (a >= 0) {
            // This is the front half of such a cut bracket: "Dengue (A90" gives code A90, while
            // the description keeps the whole piece with its bracket.
            geDx.setTextMatrix(r, 2, h.mid(a + 1).trimmed());
            geDx.setTextMatrix(r, 1, h);
            codesFound = false;
        } else {
            geDx.setTextMatrix(r, 2, QString());
            geDx.setTextMatrix(r, 1, h);
            codesFound = false;
        }
    }
    finishSplit(n, endsWithSeparator);
}

void DoctorsPage::DoctorsGrid_Init(EntryWindow &w)
{
    geDoctors->setScrollBars(3);
    geDoctors->setGridMode(0);
    // The columns are 0 caption, 1 code, 2 name, 3 actual fee, 4 insurer's fee, 5 patient's share,
    // 6 services and 7 date. The other methods of this page address them by these numbers.
    geDoctors->setCols(8);
    // The ten-row grid has no cardiologists.
    const bool ten = w.m_layout.doctorMap == EntryWindow::DoctorRowMap::TenRows;
    geDoctors.setRows(w.doctorRows());
    geDoctors->setFixedRows(1);
    geDoctors->setFixedCols(1);
    geDoctors->setFormatString(
        QStringLiteral("<Category |<Code |<Doctor's Name |>Actual |>Benevant |>Patient "
                       "|<Services Performed |<Date Performed"));
    const int services = ten ? 90 : 500;
    if (ten)
        for (auto [col, len] : {std::pair{1, 4}, {3, 8}, {4, 8}, {5, 8}, {6, 90}, {7, 10}})
            geDoctors->SetColMaxLength(col, len);
    else
        for (auto [col, len] : {std::pair{1, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 500}, {7, 10}})
            geDoctors->SetColMaxLength(col, len);
    // The services performed hold no more than the doctor line keeps.
    if (const int width = db::columnWidth(app::Db(), QStringLiteral("Benevant.tbMedDoctors"),
                                          QStringLiteral("ServicePerformed")))
        geDoctors->SetColMaxLength(6, std::min(services, width));
    // The minimum is the 851 pixels that build gives the grid, in twips. At that width column 1
    // gets 12765 / 10 = 1276.5, rounded to 1276.
    const float gridWidth = float(std::max(geDoctors->WidthTwips(), 12765));
    geDoctors->setColWidth(1, roundHalfEven(double(gridWidth / 10.0f)));
    // Read back from the grid, so the other widths build on what it really kept. If that is 1276,
    // columns 0 and 2 get 2552 and 4829, and column 6 gets 12765 - 2552 - 2552 = 7661.
    const int c1 = geDoctors->ColWidth(1);
    geDoctors->setColWidth(0, 2 * c1);
    geDoctors->setColWidth(2, 4 * c1 - 275);
    for (int col : {3, 4, 5})
        geDoctors->setColWidth(col, c1);
    geDoctors->setColWidth(6, roundHalfEven(double(gridWidth) - geDoctors->ColWidth(0) - 2.0 * c1));
    // Without the date the column has no width and is locked further down, but it still exists:
    // showStoredDoctor writes to it and fillInput reads it.
    const bool showDate = !ten && app::Settings().IsAllowShowPerformedDate;
    geDoctors->setColWidth(7, showDate ? 2 * c1 : 0);
    // The order must match the numeric values of DoctorRole, since the ten-row branch indexes this
    // list by the role itself.
    const QStringList roles = {QStringLiteral("Physician"), QStringLiteral("Surgeon"),
                               QStringLiteral("Cardiologist"), QStringLiteral("Anesthesiologist")};
    if (ten) {
        using claim_record::DoctorRole;
        // The rows are asked for by role and number, not counted through, and a 0 means the doctor
        // has no row on this grid and gets no caption.
        for (DoctorRole role :
             {DoctorRole::Physician, DoctorRole::Surgeon, DoctorRole::Anesthesiologist})
            for (int k = 1; k <= 4; ++k)
                if (const int row = claim_record::directDoctorRow(role, k))
                    geDoctors.setTextMatrix(row, 0,
                                            QStringLiteral("%1 %2").arg(roles[int(role)]).arg(k) +
                                                (row == 2 ? QStringLiteral(" ") : QString()));
    }
    // Three roles a block on the oldest grid, its rows 13-15 unlabelled.
    const bool three = w.m_layout.doctorMap == EntryWindow::DoctorRowMap::ThreeRoles;
    const int block = three ? 3 : 4;
    // Does nothing on the ten-row grid, whose captions are already set. On the others each block
    // holds one doctor of each role, with four blocks in all, so 12 or 16 rows get a caption.
    for (int row = 1; row <= (ten ? 0 : 4 * block); ++row) {
        const int k = (row - 1) / block + 1;
        // The three-role grid skips the cardiologist, so its third place maps to index 3. Row 6
        // there becomes "Anesthesiologist 2"; with four roles row 7 becomes "Cardiologist 2".
        const int role = three && (row - 1) % 3 == 2 ? 3 : (row - 1) % block;
        QString caption = QStringLiteral("%1 %2").arg(roles[role]).arg(k);
        if (row == 2)
            caption += QLatin1Char(' ');
        // The caption of row 2 ends in a blank here as on the ten-row grid, so code that compares
        // captions has to allow for it.
        geDoctors.setTextMatrix(row, 0, caption);
    }
    geDoctors->SetColType(1, ui::GridEntry::CodeText);
    for (int col : {3, 4, 5})
        geDoctors->SetColType(col, ui::GridEntry::Amount);
    geDoctors->SetColType(6, ui::GridEntry::CodeText);
    // The name comes from the doctor master with the code, so it cannot be typed over and drift
    // from the code.
    geDoctors->SetColLocked(2, true);
    geDoctors->SetColLocked(7, !showDate);
    geDoctors->SetColStyle(1, ui::GridEntry::ListStyle);
}

// The box numbers must agree with the captions in build and with loadMemberBoxes. Box 4, the
// province, is not handed on, and the texts go out as typed, untrimmed.
void MemberPage::fillInput(claim_record::MemberInput &m) const
{
    m.memberNumber = txtMemNumber->text();
    m.lastName = txtMember[0]->text();
    m.firstName = txtMember[7]->text();
    m.middleName = txtMember[8]->text();
    m.street = txtMember[1]->text();
    m.barangay = txtMember[2]->text();
    m.zipCode = txtMember[3]->text();
    m.birthDate = dtpBday->date();
    m.employerNumber = txtEmplrNumber->text();
    m.employerName = txtMember[5]->text();
    m.employerAddress = txtMember[6]->text();
}

void DiagnosisPage::fillInput(claim_record::ClaimInput &in,
                              const QHash<int, claim_record::DiagnosisInput> &kept) const
{
    // "L", "R" or "B" for the first of the three laterality columns marked "X".
    auto laterality = [this](int row) {
        static const QString letters[3] = {QStringLiteral("L"), QStringLiteral("R"),
                                           QStringLiteral("B")};
        // When more than one column is marked, the first one wins, so left comes before right and
        // right before both. A row without a mark gives an empty string.
        for (int k = 0; k < 3; ++k)
            if (geDx.TextMatrix(row, 6 + k) == QLatin1String("X"))
                return letters[k];
        return QString();
    };
    // Every row below the heading adds one entry, blank rows included, so an entry's position is
    // its grid row less one.
    for (int r = 1; r < geDx.Rows(); ++r) {
        const auto line = kept.constFind(r);
        // The kept lines are keyed by grid row. A row whose description and code are both empty
        // hands on its kept line unchanged; as soon as either cell has text, the grid's contents
        // take its place.
        if (line != kept.cend() && geDx.TextMatrix(r, 1).isEmpty() &&
            geDx.TextMatrix(r, 2).isEmpty()) {
            in.diagnoses.push_back(*line);
            continue;
        }
        in.diagnoses.push_back({geDx.TextMatrix(r, 1), geDx.TextMatrix(r, 2), geDx.TextMatrix(r, 3),
                                geDx.TextMatrix(r, 4), geDx.TextMatrix(r, 5), laterality(r)});
    }
}

void ChargesPage::fillInput(claim_record::ClaimInput &in) const
{
    // Row r goes to charges[r - 1]. Row 6 is left out because it is just the sum of these rows.
    for (int r = 1; r <= 5; ++r)
        in.charges[size_t(r - 1)] = {
            geCharges.built() ? geCharges.TextMatrix(r, 0) : chargeCaption(r),
            geCharges.amountAt(r, 1), geCharges.amountAt(r, 2), geCharges.amountAt(r, 3)};
}

void DoctorsPage::fillInput(const EntryWindow &w, claim_record::ClaimInput &in) const
{
    auto linesOf = [this, &w](claim_record::DoctorRole role) {
        std::array<claim_record::DoctorInput, 4> lines;
        // Gives a fixed four lines a role, counted from 1 as in the grid. A doctor without a row
        // in this layout is skipped, and the lines after him keep their positions.
        for (int k = 1; k <= 4; ++k) {
            const int row = w.doctorGridRow(role, k);
            if (row == 0)
                continue;
            lines[size_t(k - 1)] = {geDoctors.TextMatrix(row, 1), geDoctors.TextMatrix(row, 6),
                                    geDoctors.TextMatrix(row, 7), geDoctors.amountAt(row, 3),
                                    geDoctors.amountAt(row, 4),   geDoctors.amountAt(row, 5)};
        }
        return lines;
    };
    in.doctors.physicians = linesOf(claim_record::DoctorRole::Physician);
    in.doctors.surgeons = linesOf(claim_record::DoctorRole::Surgeon);
    in.doctors.anesthesiologists = linesOf(claim_record::DoctorRole::Anesthesiologist);
    // The grid's kind travels with the doctors, so that whoever stores the lines can tell which
    // layout they came from.
    in.doctors.grid = w.doctorGrid();
    if (w.m_layout.cardiologists)
        in.doctors.cardiologists = linesOf(claim_record::DoctorRole::Cardiologist);
}

void MemberPage::loadMemberBoxes(EntryWindow &w, bool found, bool outPatientNew, bool newClaim)
{
    const clsMember &m = app::State().claims->Member;
    if (found) {
        // For a new out-patient some windows take just part of the member: the number, first and
        // middle name and birthdate then stay as the boxes have them. The employer number has a
        // switch of its own.
        const bool nameAndAddress = outPatientNew && w.visitMemberGivesNameAndAddressOnly();
        if (!nameAndAddress) {
            txtMemNumber->setText(m.MemberNumber);
            txtMember[7]->setText(m.FirstName);
            txtMember[8]->setText(m.MiddleName);
        }
        txtMember[0]->setText(m.LastName);
        txtMember[1]->setText(m.Street);
        txtMember[2]->setText(m.Barangay);
        txtMember[3]->setText(m.ZipCode);
        txtMember[4]->setText(m.Province);
        if (!outPatientNew || w.visitMemberGivesEmployerNumber())
            txtEmplrNumber->setText(m.Employer.EmployerNumber);
        txtMember[5]->setText(m.Employer.EmployerName);
        txtMember[6]->setText(m.Employer.EmployerAddress);
        // QDateEdit cannot show an empty date, so a member without a valid birthdate leaves the
        // date box as it is.
        if (m.BirthDate.isValid() && !nameAndAddress)
            dtpBday->setDate(m.BirthDate);
        return;
    }
    // A new claim without a member empties boxes 0 to 6 alone. The first and middle name, the
    // member number, the employer number and the birthdate stay.
    if (newClaim) {
        for (int i = 0; i <= 6; ++i)
            txtMember[size_t(i)]->clear();
        return;
    }
    txtMemNumber->clear();
    for (int i : {0, 1, 2, 3, 4})
        txtMember[size_t(i)]->clear();
    txtEmplrNumber->clear();
    txtMember[5]->clear();
    txtMember[6]->clear();
    // The relationship was set before the member: when the patient is the member, the
    // boxes just emptied take the patient's again, so the member never shows the patient's
    // first and middle names under an empty last name.
    if (w.patientFrame.optRel[0]->isChecked())
        w.member.optRel0_Click(w);
}

void MemberPage::captionTransmittalCategory(EntryWindow &w, const QString &memberType)
{
    // Shown first and hidden again below when the member type is neither "SSS" nor "GSIS", so the
    // frame's state depends on this call alone and not on an earlier member.
    fraTrans->setVisible(true);
    fraTrans->setTitle(w.patientFrame.cmbType->currentText() +
                       QStringLiteral(" - Transmittal Category"));
    if (memberType == QLatin1String("SSS"))
        optOptions[2]->setText(QStringLiteral("Self Employed"));
    else if (memberType == QLatin1String("GSIS"))
        optOptions[2]->setText(QStringLiteral("Indigent"));
    else
        fraTrans->setVisible(false);
}

// Fills the operation columns 3 to 5 as well as the laterality mark. When nothing is stored for
// the diagnosis, the row stays as it is.
void DiagnosisPage::GetDiagnosisLaterality(const QString &idNum, const QString &diagId, int row)
{
    if (const auto d = claim_record::diagnosisDetails(app::Db(), idNum, diagId))
        showDiagnosisDetails(row, *d);
}

void DiagnosisPage::GetPatientHistory(EntryWindow &w)
{
    db::Connection &c = app::Db();
    if (!claim_record::rules::skipsPatientHistory()) {
        if (auto text = claim_record::patientHistoryText(c, w.IDNum())) {
            if (claim_record::rules::splitsDiagnosisCodes())
                SplitDiagnosisWithCodes(*text);
            else
                SplitDiagnosisText(*text);
        }
    }
    // Codes found inside the history text win: the codes read below would write over the same
    // column.
    if (codesFound)
        return;
    const QStringList codes = claim_record::medicalRecordsIcdCodes(c, w.IDNum());
    // Where the window joins them (but for GOTRA) a code goes only to a row with a diagnosis;
    // the code of a row without one joins the row above.
    const bool joinsCodes =
        w.m_layout.joinsRecordCodes && !claim_record::rules::showsHistoryUnderStoredDiagnoses();
    for (int i = 1; i <= codes.size(); ++i) {
        // The loop goes up by one, so adding a single row whenever i reaches the end is enough to
        // hold the whole list.
        if (i == geDx.Rows())
            geDx.setRows(i + 1);
        if (joinsCodes && geDx.TextMatrix(i, 1).isEmpty()) {
            // With descriptions in rows 1 and 2 and three codes X, Y and Z, row 3 has no
            // description, so Z joins row 2, which then reads "Y Z". The lower bound of 1 keeps a
            // code for an undescribed row 1 out of the heading.
            const int above = std::max(1, i - 1);
            geDx.setTextMatrix(
                above, 2, geDx.TextMatrix(above, 2) + QLatin1Char(' ') + codes[i - 1].trimmed());
        } else {
            geDx.setTextMatrix(i, 2, joinsCodes ? codes[i - 1].trimmed() : codes[i - 1]);
        }
    }
}

void DiagnosisPage::GetRVSInfo(EntryWindow &w, bool found)
{
    db::Connection &c = app::Db();
    // A stored claim has both the illness code and the RVS; a claim not stored yet can take just
    // the RVS from its computation. When the query finds nothing, the boxes keep their text.
    if (found) {
        if (const auto v = claim_record::claimIllnessAndRvs(c, w.IDNum())) {
            txtRVS.setText(v->second.trimmed());
            txtIllnessCode.setText(v->first);
        }
    } else if (const auto rvs = claim_record::computedClaimRvs(c, w.IDNum())) {
        txtRVS.setText(rvs->trimmed());
    }
}

void DiagnosisPage::takeRecordsDiagnoses(EntryWindow &w)
{
    frmDiagnosis viewer(&w);
    viewer.IDNum = w.IDNum();
    ui::ModalHost::exec(viewer);
    // The viewer's codes are copied only when no row has a code yet, so codes the clerk entered
    // are not replaced by them. This must come before the split, which may write codes of its own
    // from the text.
    if (!WithICDCode())
        for (int r = 1; r <= 5; ++r)
            geDx->setTextMatrix(r, 2, viewer.ICD(r));
    if (!claim_record::rules::skipsPatientHistory()) {
        QString text = viewer.Diag1();
        if (claim_record::rules::splitsDiagnosisCodes())
            SplitDiagnosisWithCodes(text);
        else
            SplitDiagnosisText(text);
    }
    // Runs last, so where the rule applies the history read again is written over what the
    // viewer's text put in the same rows.
    if (claim_record::rules::rereadsPatientHistory())
        GetPatientHistory(w);
    w.setDirty();
}

void DiagnosisPage::cmdICDSearch_Click(EntryWindow &w)
{
    frmICDSearch search(&w);
    ui::ModalHost::exec(search);
    // Leaving the search without a valid choice changes neither the grid nor the window's unsaved
    // state.
    if (!search.Valid())
        return;
    // The code goes into the diagnosis row the clerk is on (the first row when none).
    const int row = geDx->Row() >= 1 ? geDx->Row() : 1;
    geDx->setTextMatrix(row, 2, search.ICDCode());
    const QString stored = entry_dialogs::icdDescription(app::Db(), search.ICDCode());
    // With this layout setting the stored description is preferred and the search's own fills in
    // when none is stored.
    if (w.m_layout.icdPickKeepsTitle) {
        geDx->setTextMatrix(row, 1, stored.isEmpty() ? search.Description() : stored);
    } else {
        // The stored description only, and the grid goes on at row 5.
        geDx->setTextMatrix(row, 1, stored);
        geDx->setRow(5);
    }
    w.setDirty();
}

void DiagnosisPage::geDx_EnterCell(int row, int col)
{
    // Only the three laterality columns react. The flag is up while finishSplit moves the current
    // row, as that move would otherwise set or clear a mark the clerk did not touch.
    if (col < 6 || col > 8 || row < 1 || splitMovesRow)
        return;
    // Must be read before the row's marks are cleared. With an X in column 6, entering column 7
    // moves the mark there, and entering column 7 again takes it off, so a row has at most one
    // mark after each entry.
    const bool wasSet = geDx.TextMatrix(row, col) == QLatin1String("X");
    for (int c = 6; c <= 8; ++c)
        geDx.setTextMatrix(row, c, QString());
    geDx.setTextMatrix(row, col, wasSet ? QString() : QStringLiteral("X"));
}

void DiagnosisPage::geDx_AfterEdit(int row, int col)
{
    // A typed code fills the description when the row has none.
    if (col != 2 || !geDx.TextMatrix(row, 1).isEmpty() || geDx.TextMatrix(row, 2).isEmpty())
        return;
    ICDCodeSearch *icd = app::State().icdSearch;
    if (!icd)
        return;
    if (const auto title = icd->ValidateDiagnosis(app::Db(), geDx.TextMatrix(row, 2).toUpper()))
        geDx.setTextMatrix(row, 1, *title);
}

// Three settings decide by the kind of claim: the direct one when optPTBYes is checked, and
// otherwise the entry one. Where cash meds are allowed, a claim marked as cash meds is not
// recomputed even if the entry setting is on.
bool ChargesPage::recomputesPatientShares(EntryWindow &w) const
{
    const app::HospitalSettings &s = app::Settings();
    if (w.patientFrame.optPTBYes->isChecked())
        return s.isAllowDirectAutomaticCompute;
    if (s.isAllowCashMeds)
        return !w.patientFrame.chkCashMeds->isChecked() && s.isAllowEntryAutomaticCompute;
    return s.isAllowEntryAutomaticCompute;
}

void ChargesPage::geCharges_TotalsChanged(EntryWindow &w)
{
    // The shares come before the totals, so column 3 is summed from the new values. An actual
    // charge of 1000 with 600 claimed leaves the patient 400. Row 5 is not recomputed and keeps
    // its typed share.
    if (recomputesPatientShares(w))
        for (int row = 1; row <= 4; ++row)
            geCharges->setTextMatrix(
                row, 3, db::text::plain(geCharges->amountAt(row, 1) - geCharges->amountAt(row, 2)));
    // XPB leaves the purchases outside the hospital out of the totals of a cash-meds claim.
    const int last =
        app::clients::keepsCashMedsApart() && w.patientFrame.chkCashMeds->isChecked() ? 4 : 5;
    for (int col = 1; col <= 3; ++col) {
        db::Money total;
        for (int row = 1; row <= last; ++row)
            total += geCharges->amountAt(row, col);
        // The layout decides how a total is written, so the text in row 6 may look different from
        // the cells above it.
        geCharges->setTextMatrix(6, col, w.m_layout.totalText(total));
    }
}

void SpecialPage::cmbPackage_Click(EntryWindow &w, int index)
{
    // Some windows have no combo for this pair, and then there is nothing to carry over.
    if (!cmbPackage[size_t(index)])
        return;
    // Carries the choice over by position, which works because fillPackages fills both combos in
    // step. It must come before the test below, which reads the ID of the first pair: past the
    // date the case frame is enabled for package "1" and disabled for another.
    cmbPackageID[size_t(index)].setCurrentIndex(cmbPackage[size_t(index)].currentIndex());
    // Past the benefits date a special package takes the place of the case type.
    if (w.m_layout.packageChoosesCase &&
        w.patientFrame.dtpAdm->date() > app::Settings().BenefitsImplementationDate.date())
        w.patientFrame.fraCase->setEnabled(cmbPackageID[0].currentText() == QLatin1String("1"));
}

void DiagnosisPage::buildCodes(QWidget *page, QVBoxLayout *lay)
{
    auto *codes = frame(page, QStringLiteral("fraCodes"), QString());
    ui::FormLayout cf(codes);
    txtIllnessCode =
        cf.add<QLineEdit>(QStringLiteral("Illness Code"), QStringLiteral("txtIllnessCode"));
    txtRVS = cf.add<QLineEdit>(QStringLiteral("Relative Values Scale"), QStringLiteral("txtRVS"));
    lay->addWidget(codes);
}

void DiagnosisPage::setUpGrid(const EntryWindow &w)
{
    // Text and code of the layout's lines (a reopened claim with more may grow the grid).
    geDx->setCols(3);
    geDx.setRows(w.m_layout.diagnosisRows);
    geDx->setFixedRows(1);
    geDx->setFixedCols(1);
    geDx->setFormatString(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code"));
    geDx->setColWidth(0, 500);
    // The description takes what the number and code columns leave: 500 + 1500, with 100 twips to
    // spare. A width of 9000 gives 6900, and below 8100 the column stays at 6000.
    geDx->setColWidth(1, std::max(geDx->WidthTwips() - 2100, 6000));
    geDx->setColWidth(2, 1500);
    for (int r = 1; r <= w.m_layout.numberedDiagnoses; ++r)
        geDx.setTextMatrix(r, 0, QString::number(r));
    const int width = db::columnWidth(app::Db(), QStringLiteral("Benevant.tbMedDiagnosis"),
                                      QStringLiteral("Diagnosis"));
    const int most = w.m_layout.diagnosisLength;
    // The smaller of the layout's limit and the database column applies, so typed text fits where
    // it is stored. A width of 0 means the column's size is not known, and the layout's limit
    // stands alone.
    geDx->SetColMaxLength(1, width > 0 ? std::min(most, width) : most);
    geDx->SetColMaxLength(2, 20);
    geDx->SetColType(1, ui::GridEntry::FreeText);
}

// Edits, key presses and the records button go through the window's methods, not straight to the
// page, so the window comes first in what happens to them. The lambdas hold the page and the
// window by reference, so both must outlive the connections.
void DiagnosisPage::connect(EntryWindow &w)
{
    w.bind(cmdMedDiag.peek(), &QPushButton::clicked, [&w] { w.takeRecordsDiagnoses(); });
    w.bind(cmdICDSearch.peek(), &QPushButton::clicked, [this, &w] { cmdICDSearch_Click(w); });
    w.bind(geDx.peek(), &ui::GridEntry::EnterCell,
           [this, &w](int row, int col) { geDx_EnterCell(row, col); });
    w.bind(geDx.peek(), &ui::GridEntry::AfterEdit,
           [&w](int row, int col) { w.diagnosisEdited(row, col); });
    w.bind(geDx.peek(), &ui::GridEntry::KeyPress, [&w](int key) { w.diagnosisKeyPress(key); });
    if (w.m_layout.pickLists) {
        w.bind(txtAdmDx.peek(), &QLineEdit::returnPressed, [this, &w] { geDx->setFocus(); });
        // The window's eventFilter sees this box's events before the box does.
        txtAdmDx->installEventFilter(&w);
    }
}

void ChargesPage::buildFooter(QWidget *page, QVBoxLayout *lay)
{
    // The form gets a grid layout of its own, added to the page's column, because a Qt widget can
    // have just one top-level layout and this page already has one.
    ui::FormLayout ff(page, new QGridLayout);
    lay->addLayout(ff.layout());
    txtFooter = ff.add<QLineEdit>(QStringLiteral("Footer Remarks"), QStringLiteral("txtFooter"));
    lay->addStretch();
}

void ChargesPage::connect(EntryWindow &w)
{
    w.bind(geCharges.peek(), &ui::GridEntry::AfterEdit,
           [&w](int row, int col) { w.chargesEdited(row, col); });
    w.bind(geCharges.peek(), &ui::GridEntry::TotalsChanged, [&w] { w.chargesTotalsChanged(); });
}

// The services button's caption comes from the caller, as it differs between windows. It is read
// as Latin-1.
void DoctorsPage::buildCommands(const char *servicesCaption, QWidget *page, QVBoxLayout *lay)
{
    auto *buttons = new QHBoxLayout;
    Command1 = named<QPushButton>(page, QStringLiteral("Command1"),
                                  QStringLiteral("Medical Records Procedures"));
    cmdServicesEntry = named<QPushButton>(page, QStringLiteral("cmdServicesEntry"),
                                          QLatin1String(servicesCaption));
    cmdOrder = named<QPushButton>(page, QStringLiteral("cmdOrder"), QStringLiteral("Update Order"));
    for (QPushButton *b : {Command1, cmdServicesEntry, cmdOrder})
        buttons->addWidget(b);
    buttons->addStretch();
    lay->addLayout(buttons);
}

void DoctorsPage::connect(EntryWindow &w)
{
    w.bind(cmdOrder.peek(), &QPushButton::clicked, [this, &w] { cmdOrder_Click(w); });
    w.bind(cmdServicesEntry.peek(), &QPushButton::clicked,
           [this, &w] { cmdServicesEntry_Click(w); });
    w.bind(geDoctors.peek(), &ui::GridEntry::ListRequest,
           [&w](int row, int col) { w.doctorsListRequest(row, col); });
    w.bind(geDoctors.peek(), &ui::GridEntry::KeyPress, [&w](int key) { w.doctorsKeyPress(key); });
    w.bind(geDoctors.peek(), &ui::GridEntry::AfterEdit,
           [&w](int row, int col) { w.doctorsEdited(row, col); });
    // Command1 is connected only if the button exists, since not every window needs to have it.
    if (QPushButton *procedures = Command1.peek())
        w.bind(procedures, &QPushButton::clicked, [this, &w] { Command1_Click(w); });
}
void DiagnosisPage::limitTextBoxes(db::Connection &c, QWidget *page) const
{
    // The claim's diagnosis and code columns.
    const char *patient = "Benevant.tbMedPatient";
    // clang-format off
    limitToColumns(c, page, {
        {txtAdmDx.peek(), patient, "AdmittingDiagnosis"},
        {txtIllnessCode.peek(), patient, "IllnessCode"},
        {txtRVS.peek(), patient, "RVS"},
        {txtICDFirst.peek(), patient, "FirstICDRVS"},
        {txtICDSecond.peek(), patient, "SecondICDRVS"},
        {txtICDFirstAddOn.peek(), patient, "FirstICDRVSAddOn"},
        {txtICDSecondAddOn.peek(), patient, "SecondICDRVSAddOn"},
    });
    // clang-format on
}

void ChargesPage::limitTextBoxes(db::Connection &c, QWidget *page) const
{
    // The footer's own table.
    // clang-format off
    limitToColumns(c, page, {
        {txtFooter.peek(), "Benevant.tbMedFooterRemarks", "FooterRemarks"},
    });
    // clang-format on
}

// The index in txtProcedures decides the database column, so box 6, for example, is bound to
// ChemoProcedureDates. If the boxes are reordered on the page, this table has to follow.
void SpecialPage::limitTextBoxes(db::Connection &c, QWidget *page) const
{
    // The confinement block's procedures and benefits.
    const char *confinement = "Benevant.tbMedConfinementInfo";
    // clang-format off
    limitToColumns(c, page, {
        {txtProcedures[0].peek(), confinement, "HemoProcedureDates"},
        {txtProcedures[1].peek(), confinement, "PDProcedureDates"},
        {txtProcedures[2].peek(), confinement, "RLINACProcedureDates"},
        {txtProcedures[3].peek(), confinement, "RCOBALTProcedureDates"},
        {txtProcedures[4].peek(), confinement, "BTProcedureDates"},
        {txtProcedures[5].peek(), confinement, "BrachyProcedureDates"},
        {txtProcedures[6].peek(), confinement, "ChemoProcedureDates"},
        {txtProcedures[7].peek(), confinement, "SDProcedureDates"},
        {txtZBenefit.peek(), confinement, "ZBPCode"},
        {txtLaboratoryNumber.peek(), confinement, "LaboratoryNumber"},
        {txtCataract.peek(), confinement, "CataractPreAuth"},
        {txtFilterCardNo.peek(), confinement, "FilterCardNo"},
    });
    // clang-format on
}

} // namespace entry_pages
