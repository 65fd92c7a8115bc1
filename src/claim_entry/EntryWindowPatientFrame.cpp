// The patient frame's own work: its controls, the option groups' mappers, its fields as the
// clerk types, and the admission's moments and days.
#include "app/AppState.h"
#include "app/ChargesReport.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "claim_entry/EntryPageParts.h"
#include "claim_entry/EntryWindow.h"
#include "claim_entry/EntryWindowPages.h"
#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecord.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"
#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"
#include "components/zipcodes/clsZipCodes.h"
#include "platform/db/AdmissionNumber.h"
#include "platform/db/ColumnWidths.h"
#include "platform/db/Connection.h"
#include "platform/db/Text.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/KeyConventions.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace entry_pages {

using claim_record::DoctorRole;
using ui::arrayName;
using ui::named;

QWidget *PatientFrame::build(EntryWindow &w)
{
    auto *box = frame(&w, QStringLiteral("fraPatInfo"), QStringLiteral("Patient Information"));
    ui::FormLayout form(box);
    // Rows close together: the whole column shows on a 768-line screen.
    form.layout()->setVerticalSpacing(2);
    const QStringList captions = {QStringLiteral("&Admission No."),
                                  QStringLiteral("&Hospital No."),
                                  QStringLiteral("&Last Name"),
                                  QStringLiteral("Street"),
                                  QStringLiteral("&Barangay"),
                                  QStringLiteral("&Zip Code"),
                                  QString(),
                                  QStringLiteral("A&ge"),
                                  QStringLiteral("&First Name"),
                                  QStringLiteral("Middle Name")};
    for (int i : {0, 1, 2, 8, 9, 3, 4, 5, 6}) {
        if (i == 5 && w.m_layout.pickLists) {
            // The standard body picks the zip code from its list beside the box.
            txtPatInfo[5] = named<QLineEdit>(box, arrayName(QStringLiteral("txtPatInfo"), 5));
            cmdFindZip =
                named<QPushButton>(box, QStringLiteral("cmdFindZip"), QStringLiteral("..."));
            form.addControls(captions[5], {txtPatInfo[5], cmdFindZip});
            continue;
        }
        txtPatInfo[size_t(i)] =
            form.add<QLineEdit>(captions[i], arrayName(QStringLiteral("txtPatInfo"), i));
    }
    txtPatInfo[0]->setReadOnly(true);
    // The age with its up-down beside it.
    txtPatInfo[7] = named<QLineEdit>(box, arrayName(QStringLiteral("txtPatInfo"), 7));
    UpDownAge = named<QSpinBox>(box, QStringLiteral("UpDownAge"));
    UpDownAge->setRange(0, 150);
    form.addControls(captions[7], {txtPatInfo[7], UpDownAge});
    // Each moment's date and time on one row, so that the whole frame shows on a small screen.
    const auto moment = [&](const QString &dateCaption, QDateEdit *date, const QString &timeCaption,
                            QTimeEdit *time) {
        auto *timeLabel = new QLabel(timeCaption, box);
        timeLabel->setBuddy(time);
        form.addControls(dateCaption, {date, timeLabel, time});
    };
    dtpAdm = shortDate(box, QStringLiteral("dtpAdm"));
    dpAdmTime = timePicker(box, QStringLiteral("dpAdmTime"));
    moment(QStringLiteral("Date Admi&tted"), dtpAdm, QStringLiteral("T&ime Admitted"), dpAdmTime);
    dtpDcr = shortDate(box, QStringLiteral("dtpDcr"));
    dpDcrTime = timePicker(box, QStringLiteral("dpDcrTime"));
    moment(QStringLiteral("Date &Discharged"), dtpDcr, QStringLiteral("Time Discharged"),
           dpDcrTime);
    fraDays = frame(box, QLatin1String(w.m_layout.daysFrame), QStringLiteral("   Conf."));
    auto *daysLay = new QHBoxLayout(fraDays);
    lblDays = named<QLabel>(fraDays, QLatin1String(w.m_layout.daysLabel), QStringLiteral("Days"));
    txtDays = named<QLineEdit>(fraDays, QStringLiteral("txtDays"));
    if (w.m_layout.daysDigitsOnly) // digits and one full stop, the rest of a key is dropped
        txtDays->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), txtDays));
    daysLay->addWidget(lblDays);
    daysLay->addWidget(txtDays);
    form.addWide(fraDays);
    cmbType = form.add<QComboBox>(QStringLiteral("T&ype"), QStringLiteral("cmbType"));

    auto *sex = frame(box, QStringLiteral("fraPatSex"), QStringLiteral("Sex"));
    auto *sexLay = new QHBoxLayout(sex);
    optPatMale = named<QRadioButton>(sex, QStringLiteral("optPatMale"), QStringLiteral("Male"));
    optPatFemale =
        named<QRadioButton>(sex, QStringLiteral("optPatFemale"), QStringLiteral("Female"));
    sexLay->addWidget(optPatMale);
    sexLay->addWidget(optPatFemale);
    auto *rel = frame(box, QStringLiteral("fraRelationship"), QStringLiteral("&Relationship"));
    optionRow(rel, optRel, QStringLiteral("optRel"),
              {QLatin1String(w.m_layout.firstRelationship), QStringLiteral("Spouse"),
               QStringLiteral("Child"), QStringLiteral("Parent")});
    fraCondition = frame(box, QStringLiteral("fraCondition"), QStringLiteral("Co&ndition"));
    optionRow(fraCondition, optCondition, QStringLiteral("optCondition"),
              {QStringLiteral("Discharged"), QStringLiteral("Expired")});
    auto *cs = frame(box, QStringLiteral("fraCase"), QLatin1String(w.m_layout.caseCaption));
    fraCase = cs;
    optionRow(cs, optCase, QStringLiteral("optCase"),
              {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    auto *ptb = frame(box, QStringLiteral("fraPTB"), QStringLiteral("PTB"));
    auto *ptbLay = new QHBoxLayout(ptb);
    optPTBYes = named<QRadioButton>(ptb, QStringLiteral("optPTBYes"), QStringLiteral("Yes"));
    optPTBNo = named<QRadioButton>(ptb, QStringLiteral("optPTBNo"), QStringLiteral("No"));
    chkCashMeds =
        named<QCheckBox>(ptb, QStringLiteral("chkCashMeds"), QStringLiteral("Cash Meds."));
    ptbLay->addWidget(optPTBYes);
    ptbLay->addWidget(optPTBNo);
    ptbLay->addWidget(chkCashMeds);
    // The option frames two by two, so that they and the filed mark show without scrolling.
    // The case-rate window's pages take the width: its frames stay one under the other.
    auto *options = new QWidget(box);
    auto *grid = new QGridLayout(options);
    grid->setContentsMargins(0, 0, 0, 0);
    const int across = w.m_layout.optionsTwoByTwo ? 1 : 0;
    grid->addWidget(sex, 0, 0);
    grid->addWidget(fraCondition, 1 - across, across);
    grid->addWidget(rel, 2 - across, 0, 1, 2);
    grid->addWidget(cs, 3 - across, 0);
    grid->addWidget(ptb, 4 - 2 * across, across);
    form.addWide(options);
    if (w.m_layout.filedBox) {
        chkFiled =
            named<QCheckBox>(box, QStringLiteral("chkFiled"), QStringLiteral("Already Filed"));
        form.addWide(chkFiled);
    }
    return box;
}

QString PatientFrame::GetSex() const
{
    return optPatFemale->isChecked() ? QStringLiteral("F") : QStringLiteral("M");
}

QString PatientFrame::GetRelationship() const
{
    static const QStringList letters = {QString(), QStringLiteral("S"), QStringLiteral("C"),
                                        QStringLiteral("P")};
    for (int i = 0; i < 4; ++i)
        if (optRel[size_t(i)]->isChecked())
            return letters[i];
    return QString();
}

QString PatientFrame::GetCondition() const
{
    if (optCondition[0]->isChecked())
        return QStringLiteral("D");
    if (optCondition[1]->isChecked())
        return QStringLiteral("E");
    return QString();
}

QString PatientFrame::GetCase() const
{
    static const QStringList letters = {QStringLiteral("O"), QStringLiteral("I"),
                                        QStringLiteral("C"), QStringLiteral("D")};
    for (int i = 0; i < 4; ++i)
        if (optCase[size_t(i)]->isChecked())
            return letters[i];
    return QString();
}

bool PatientFrame::GetPTB() const { return optPTBYes->isChecked() && !optPTBNo->isChecked(); }

void PatientFrame::txtDays_Change()
{
    // Red while the days are blank. A palette, not a style sheet: a style sheet set here
    // re-polished the frame on every change of the box and drew it the slow way after.
    const QColor colour = txtDays->text().trimmed().isEmpty() ? QColor(Qt::red) : QColor(Qt::black);
    QPalette p = fraDays->palette();
    if (p.color(QPalette::WindowText) == colour && fraDays->testAttribute(Qt::WA_SetPalette))
        return;
    p.setColor(QPalette::WindowText, colour);
    fraDays->setPalette(p); // the label beside the box takes it from its frame
}

void PatientFrame::txtPatInfo5_Change(EntryWindow &w)
{
    // A zip code the component does not know leaves the place as it was.
    if (const auto place = w.zipLocation(txtPatInfo[5]->text()))
        txtPatInfo[6]->setText(*place);
    if (txtPatInfo[5]->text().isEmpty())
        txtPatInfo[6]->clear();
}

void PatientFrame::UpDownAge_Click(bool up)
{
    // The age as the number its text begins with.
    const QString text = txtPatInfo[7]->text().trimmed();
    int digits = 0;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    const long long age = digits > 0 ? text.left(std::min(digits, 9)).toLongLong() : 0;
    if (!up && age <= 0)
        return;
    txtPatInfo[7]->setText(QString::number(up ? age + 1 : age - 1));
}

void PatientFrame::cmdFindZip_Click(EntryWindow &w)
{
    const QString chosen = w.chooseZipCode(txtPatInfo[5]->text().trimmed());
    if (chosen.isEmpty())
        return;
    txtPatInfo[5]->setText(chosen);
    if (const auto place = w.zipLocation(chosen)) {
        txtPatInfo[6]->setText(*place);
        w.focusNextChild();
    }
}

void PatientFrame::txtPatInfo5_Enter(EntryWindow &w)
{
    if (const auto place = w.zipLocation(txtPatInfo[5]->text())) {
        txtPatInfo[6]->setText(*place);
        // Two places on, past the list button (the window moves on from a text box only).
        w.focusNextChild();
        w.focusNextChild();
        return;
    }
    cmdFindZip_Click(w);
}

void PatientFrame::setDischargePickers(const QDateTime &date, const QDateTime &time)
{
    if (date.isValid())
        dtpDcr->setDate(date.date());
    if (time.isValid())
        dpDcrTime->setTime(time.time());
}

void PatientFrame::setVisitEnd(const QDateTime &began, const QDateTime &ended)
{
    // A visit is discharged when it ended, in every era, through the emergency room or not:
    // a picker left at midnight would send a discharge hours before the admission. A visit
    // with no end recorded (or one before its start) is discharged at the time it began; one
    // that ran past midnight ends on its own day.
    const bool recorded = ended.date() != db::date::zeroDate() && ended >= began;
    if (!recorded) {
        dpDcrTime->setTime(began.time());
        return;
    }
    if (ended.date() != began.date())
        dtpDcr->setDate(ended.date());
    dpDcrTime->setTime(ended.time());
}

void PatientFrame::loadMemberTypes()
{
    cmbType->clear();
    if (clsBenevantType *types = app::State().memberTypes) {
        const auto &list = types->MemberTypes();
        for (int i = 1; i <= list.Count(); ++i)
            cmbType->addItem(list.Item(i).Description);
    }
    if (cmbType->count() > 0)
        cmbType->setCurrentIndex(0);
}

void PatientFrame::SetDatePickersEnabled(bool outPatient)
{
    namespace r = claim_record::rules;
    if (outPatient) {
        dtpAdm->setEnabled(true);
        dtpDcr->setEnabled(true);
        dpAdmTime->setEnabled(true);
        dpDcrTime->setEnabled(r::outPatientDischargeTimeEditable());
        return;
    }
    dtpAdm->setEnabled(false);
    dtpDcr->setEnabled(false);
    dpAdmTime->setEnabled(r::inPatientAdmissionTimeEditable());
    dpDcrTime->setEnabled(r::inPatientDischargeEditable());
    dtpDcr->setEnabled(r::inPatientDischargeEditable());
}

void PatientFrame::SetConfinementDays(EntryWindow &w)
{
    // The saved days, where the window keeps them on the claim; else the calendar days.
    if (app::Settings().IsAllowEditPatientDays && w.m_layout.storesPatientDays) {
        const int saved = app::lookups::GetPatientDays(app::Db(), w.IDNum());
        if (saved >= 1) {
            txtDays->setText(QString::number(saved));
            return;
        }
    }
    txtDays->setText(QString::number(dtpAdm->date().daysTo(dtpDcr->date())));
}

void PatientFrame::fillInput(claim_record::PatientInput &p) const
{
    p.idNum = txtPatInfo[0]->text();
    p.hospitalNumber = txtPatInfo[1]->text();
    p.lastName = txtPatInfo[2]->text();
    p.firstName = txtPatInfo[8]->text();
    p.middleName = txtPatInfo[9]->text();
    p.street = txtPatInfo[3]->text();
    p.barangay = txtPatInfo[4]->text();
    p.zipCode = txtPatInfo[5]->text();
    p.age = txtPatInfo[7]->text();
    p.sex = GetSex();
    p.relationship = GetRelationship();
    p.condition = GetCondition();
    p.caseType = GetCase();
    p.ptb = GetPTB();
    // The date pickers hold dates only; the time pickers give the times.
    p.admittedOn = dtpAdm->date();
    p.admittedAt = dpAdmTime->time();
    p.dischargedOn = dtpDcr->date();
    p.dischargedAt = dpDcrTime->time();
    p.confinementDays = txtDays->text();
}

} // namespace entry_pages
