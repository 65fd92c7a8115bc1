/*
 * Builds a small confirmation window for one claim, fills it from the admission or outpatient
 * record and hands the confirmed choices to the item window. Form_Load runs on the first showing
 * and fills the patient labels before the member type list, because the member type is looked up
 * by the number shown in lblPatInfo[3]. SLASHING reads the radio buttons, the combo and that same
 * label, writes through DeductionsDb and then opens frmSlashingNew. The window is not closed by
 * this, so the same labels and choices serve the next press.
 */
#include "deductions/frmSlashingInfo.h"

#include "deductions/DeductionsDb.h"

#include "app/AppState.h"
#include "app/CaseLetter.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"

#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/FormLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmSlashingInfo", app::propertyOpener<frmSlashingInfo>());

frmSlashingInfo::frmSlashingInfo(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmSlashingInfo"));
    setWindowTitle(QStringLiteral("Pharmacy's Slashing "));
    auto *root = new QVBoxLayout(this);

    auto *patient = ui::named<QGroupBox>(this, QStringLiteral("fraPatient"),
                                         QStringLiteral("&Patient Information"));
    auto *grid = new QGridLayout(patient);
    // clang-format off
    const struct { int label; const char *caption; int row, col, span; } places[] = {
        {0, "Name", 0, 0, 3}, {4, "Account #", 1, 0, 1}, {1, "Adm. Date", 1, 2, 1},
        {3, "Adm. #", 2, 0, 1}, {2, "Disch. Date", 2, 2, 1},
    };
    // clang-format on
    int caption = 0;
    // The value labels are numbered by the label field and the captions by a running counter, so
    // the two differ: the second entry, "Account #", has caption 1 but value lblPatInfo[4]. The
    // other methods rely on the value numbers: 0 name, 1 admission date, 2 discharge date, 3 claim
    // number, 4 account.
    for (const auto &p : places) {
        grid->addWidget(ui::named<QLabel>(patient,
                                          ui::arrayName(QStringLiteral("Label1"), caption++),
                                          QString::fromLatin1(p.caption)),
                        p.row, p.col);
        lblPatInfo[p.label] =
            ui::named<QLabel>(patient, ui::arrayName(QStringLiteral("lblPatInfo"), p.label));
        lblPatInfo[p.label]->setMinimumWidth(160);
        lblPatInfo[p.label]->setFrameShape(QFrame::StyledPanel);
        grid->addWidget(lblPatInfo[p.label], p.row, p.col + 1, 1, p.span);
    }
    root->addWidget(patient);

    auto *row = new QHBoxLayout;
    auto *caseType = ui::named<QGroupBox>(this, ui::arrayName(QStringLiteral("fraCompute"), 0),
                                          QStringLiteral("Case Type"));
    auto *cases = new QHBoxLayout(caseType);
    optOrdinary =
        ui::named<QRadioButton>(caseType, QStringLiteral("optOrdinary"), QStringLiteral("A"));
    optIntensive =
        ui::named<QRadioButton>(caseType, QStringLiteral("optIntensive"), QStringLiteral("B"));
    optCatastrophic =
        ui::named<QRadioButton>(caseType, QStringLiteral("optCatastrophic"), QStringLiteral("C"));
    optD = ui::named<QRadioButton>(caseType, QStringLiteral("optD"), QStringLiteral("D"));
    for (QRadioButton *o : {optOrdinary, optIntensive, optCatastrophic, optD})
        cases->addWidget(o);
    row->addWidget(caseType);
    auto *type = ui::named<QGroupBox>(this, ui::arrayName(QStringLiteral("fraCompute"), 2),
                                      QStringLiteral("T&ype"));
    auto *types = new QHBoxLayout(type);
    cmbType = ui::named<QComboBox>(type, QStringLiteral("cmbType"));
    cmbType->setMinimumWidth(160);
    types->addWidget(cmbType);
    row->addWidget(type);
    root->addLayout(row);

    ChkRecompute = ui::named<QCheckBox>(this, QStringLiteral("ChkRecompute"),
                                        QStringLiteral("&Refresh Slashed Item"));
    root->addWidget(ChkRecompute);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSlashing =
        ui::named<QPushButton>(this, QStringLiteral("cmdSlashing"), QStringLiteral("&SLASHING"));
    cmdExit = ui::named<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("E&XIT"));
    for (QPushButton *b : {cmdSlashing, cmdExit}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);

    bind(cmdSlashing, &QPushButton::clicked, &frmSlashingInfo::cmdSlashing_Click);
    // E&XIT closes with accept whether or not SLASHING was pressed, so the dialog result does not
    // tell if anything was stored.
    bind(cmdExit, &QPushButton::clicked, [this] { accept(); });
    // The constructor receives no claim number. Loading waits for the first showing so that IDNum
    // can be set in between.
    loadOnFirstShow(&frmSlashingInfo::Form_Load);
}

frmSlashingInfo::~frmSlashingInfo() = default;

void frmSlashingInfo::Form_Load()
{
    LoadInfo();
    // Without member types the combo stays empty and no entry can be selected, so
    // cmdSlashing_Click refuses to go on.
    if (app::State().memberTypes) {
        const colMemberTypes &list = app::State().memberTypes->MemberTypes();
        // The collection counts from 1 and the combo from 0. The window treats a member type code
        // as the position in this list, so the order must not be changed, for example by sorting
        // the combo.
        for (int i = 1; i <= list.Count(); ++i)
            cmbType->addItem(list.Item(i).Description);
    }
    // A code beyond the list selects none; SLASHING then asks for one.
    const int index = app::lookups::GetAdmissionMemberType(lblPatInfo[3]->text().trimmed()) - 1;
    // Code 1 selects index 0 and code 3 index 2. A lookup result of 0 gives -1, which also selects
    // nothing.
    cmbType->setCurrentIndex(index >= 0 && index < cmbType->count() ? index : -1);
    LoadCaseType();
}

// The form of IDNum decides the record: a numeric one is opened as an admission, any other as an
// outpatient visit. If the record is not found the method returns early and lblPatInfo[3] stays
// blank for the methods that read it.
void frmSlashingInfo::LoadInfo()
{
    clsPatient *patient = app::State().patient;
    if (!patient)
        return;
    if (db::isNumericIDNum(IDNum)) {
        clsAdmission &a = patient->Admission();
        a.OpenAdmission(IDNum);
        if (!a.Found)
            return;
        lblPatInfo[0]->setText(QLatin1Char(' ') + a.Patient.FullName());
        // A date that is not later than the zero date counts as no date and leaves the label
        // blank.
        if (a.AdmissionDate.date() > db::date::zeroDate())
            lblPatInfo[1]->setText(QLatin1Char(' ') + db::text::mdy(a.AdmissionDate.date()));
        const QString discharged = app::lookups::GetDischargeDate(IDNum);
        if (!discharged.isEmpty())
            lblPatInfo[2]->setText(QLatin1Char(' ') + discharged);
        // The leading space has to be trimmed by whoever reads the label back, as Form_Load and
        // cmdSlashing_Click do.
        lblPatInfo[3]->setText(QLatin1Char(' ') + a.IDNumber);
        lblPatInfo[4]->setText(QLatin1Char(' ') + data().account(IDNum));
        return;
    }
    clsOutPatient &o = patient->OutPatient();
    if (!o.OpenOutPatient(IDNum))
        return;
    lblPatInfo[0]->setText(QLatin1Char(' ') + o.Patient.FullName());
    lblPatInfo[4]->setText(data().account(IDNum));
    lblPatInfo[3]->setText(o.IDNumber);
    // An outpatient visit has a single date, which stands for both admission and discharge.
    const QString visit = db::text::mdy(o.AdmissionDate.date());
    lblPatInfo[1]->setText(visit);
    lblPatInfo[2]->setText(visit);
}

void frmSlashingInfo::LoadCaseType()
{
    // A claim without a stored case type counts as "O". That letter, like any other than I, C or
    // D, ends at optOrdinary, so one button is checked in every case.
    const QString letter = data().patientCaseType(IDNum).value_or(QStringLiteral("O"));
    QRadioButton *chosen = letter == QLatin1String("I")   ? optIntensive
                           : letter == QLatin1String("C") ? optCatastrophic
                           : letter == QLatin1String("D") ? optD
                                                          : optOrdinary;
    chosen->setChecked(true);
}

QString frmSlashingInfo::caseLetter() const
{
    return app::caseLetter(optOrdinary, optIntensive, optCatastrophic, optD);
}

void frmSlashingInfo::cmdSlashing_Click()
{
    if (cmbType->currentIndex() < 0) {
        tell(QStringLiteral("Please select the member type."), windowTitle().trimmed(),
             ui::Icon::Information);
        cmbType->setFocus();
        return;
    }
    const QString letter = caseLetter();
    // The item window gets the number shown, which came from the opened record.
    // startPharmacySlashing receives it together with IDNum.
    const QString shown = lblPatInfo[3]->text().trimmed();
    const bool refresh = ChkRecompute->isChecked();
    // Stored before the item window opens, so that window already loads what this call left
    // behind.
    data().startPharmacySlashing(IDNum, letter, shown, refresh);
    app::WindowRequest r;
    r.window = QStringLiteral("frmSlashingNew");
    r.parent = this;
    // The combo index is turned back into a code, so index 2 is sent as "3". No Host is set, as
    // the pharmacy posts into no computation window.
    r.set(QStringLiteral("IDNum"), shown)
        .set(QStringLiteral("CaseType"), letter)
        .set(QStringLiteral("MedType"), QString::number(cmbType->currentIndex() + 1))
        .set(QStringLiteral("PatientType"),
             db::isNumericIDNum(shown) ? QStringLiteral("INPATIENT") : QStringLiteral("OUTPATIENT"))
        .set(QStringLiteral("Department"), QStringLiteral("PHARMA"))
        .set(QStringLiteral("Refreshed"), refresh);
    app::WindowDispatch::open(r);
}
