/*
 * Shows whose admission this is and sets, changes or removes its mark as returned to the hospital.
 * On first show it fills the labels through the application's shared patient object and asks for
 * an existing mark, which turns Save into Update and enables the untag button. Both buttons lead
 * to UpdateRTH, which may ask for a supervisor, writes only if the shared TransactionValidated
 * flag is set, and then closes the window.
 */
#include "followup/frmDeferredClaims.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"

#include "components/patient/clsPatient.h"

#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace followup {

frmDeferredClaims::frmDeferredClaims(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmDeferredClaims"));
    setWindowTitle(QStringLiteral("Returned to Hopital Claims"));
    build();
    // Form_Load reads IDNum, so that has to be set between construction and the first show.
    loadOnFirstShow(&frmDeferredClaims::Form_Load);
}

frmDeferredClaims::~frmDeferredClaims() = default;

void frmDeferredClaims::build()
{
    auto *root = new QVBoxLayout(this);
    auto *upper = new QGroupBox(this);
    auto *g = new QGridLayout(upper);
    int row = 0;
    // Caption and value share a grid row; the counter moves on only with the second addWidget.
    auto label = [&](const char *caption, const char *name) {
        auto *l = ui::named<QLabel>(upper, QString::fromLatin1(name));
        g->addWidget(new QLabel(QString::fromLatin1(caption), upper), row, 0);
        g->addWidget(l, row++, 1);
        return l;
    };
    lblName = label("Patient Name:", "lblName");
    lblIDNum = label("Admission #   :", "lblIDNum");
    lblAdmDate = label("Adm. Date     :", "lblAdmDate");
    lblDcrDate = label("Dcr. Date       :", "lblDcrDate");
    g->setColumnStretch(1, 1);
    root->addWidget(upper);

    auto *lower = new QGroupBox(this);
    auto *l = new QGridLayout(lower);
    dtpRTH = ui::datePicker(QStringLiteral("dtpRTH"), lower);
    txtRTHRemarks = ui::named<QPlainTextEdit>(lower, QStringLiteral("txtRTHRemarks"));
    txtRTHRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the remarks instead of putting a tab character into the text.
    txtRTHRemarks->setTabChangesFocus(true);
    l->addWidget(new QLabel(QStringLiteral("Date Returned  :"), lower), 0, 0);
    l->addWidget(dtpRTH, 0, 1, Qt::AlignLeft);
    l->addWidget(new QLabel(QStringLiteral("Remarks:"), lower), 1, 0, Qt::AlignTop);
    l->addWidget(txtRTHRemarks, 1, 1);
    root->addWidget(lower, 1);

    auto *buttons = new QHBoxLayout;
    cmdUntaggedRTH = ui::named<QPushButton>(this, QStringLiteral("cmdUntaggedRTH"),
                                            QStringLiteral("&Untag Patient From RTH"));
    cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    buttons->addWidget(cmdUntaggedRTH);
    buttons->addStretch(1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);
    for (QPushButton *b : {cmdUntaggedRTH, cmdSave, cmdClose})
        b->setAutoDefault(false);
    // There is nothing to untag until CheckRTH finds a mark.
    cmdUntaggedRTH->setEnabled(false);

    markDirtyOnChange({dtpRTH, txtRTHRemarks});
    bind(cmdSave, &QPushButton::clicked, [this] { UpdateRTH(true); });
    bind(cmdUntaggedRTH, &QPushButton::clicked, [this] { UpdateRTH(false); });
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
}

bool frmDeferredClaims::queryClose()
{
    return !isDirty() ||
           ask(QStringLiteral("Close without saving the changes?"), QStringLiteral("MESSAGE"),
               ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
}

void frmDeferredClaims::Form_Load()
{
    // Today is the default for a new mark. It has to be set before CheckRTH, which replaces it
    // with the stored date.
    dtpRTH->setDate(QDate::currentDate());
    LoadInfo();
    if (CheckRTH()) {
        cmdSave->setText(QStringLiteral("&Update"));
        cmdUntaggedRTH->setEnabled(true);
    }
    // Filling the date and the remarks above counts as a change, so the dirty state is reset last.
    setDirty(false);
}

void frmDeferredClaims::LoadInfo()
{
    clsPatient *patient = app::State().patient;
    if (!patient)
        return;
    bool number = false;
    // Only the success flag matters here. "12345" converts and is opened as an admission; "A123"
    // or a blank does not and is looked up as an outpatient.
    IDNum.trimmed().toLongLong(&number);
    if (number) {
        // A reference, so opening the admission changes the shared patient object and not a local
        // copy.
        clsAdmission &a = patient->Admission();
        a.OpenAdmission(IDNum.trimmed());
        if (!a.Found)
            return;
        lblName->setText(QStringLiteral(" ") + a.Patient.FullName());
        // A date not later than zeroDate() counts as not set, and the label stays empty.
        if (a.AdmissionDate.date() > db::date::zeroDate())
            lblAdmDate->setText(QStringLiteral(" ") + db::text::mdy(a.AdmissionDate));
        const QString discharged = app::lookups::GetDischargeDate(IDNum);
        if (!discharged.isEmpty())
            lblDcrDate->setText(QStringLiteral(" ") + discharged);
        lblIDNum->setText(QStringLiteral(" ") + a.IDNumber);
        return;
    }
    clsOutPatient &o = patient->OutPatient();
    if (!o.OpenOutPatient(IDNum.trimmed()))
        return;
    lblName->setText(QStringLiteral(" ") + o.Patient.FullName());
    lblIDNum->setText(o.IDNumber);
    lblAdmDate->setText(db::text::mdy(o.AdmissionDate));
    // For an outpatient both labels show the same AdmissionDate.
    lblDcrDate->setText(db::text::mdy(o.AdmissionDate));
}

// Tells whether a mark exists and, if so, copies it into the fields.
bool frmDeferredClaims::CheckRTH()
{
    const auto mark = data().returnMark(IDNum);
    if (!mark)
        return false;
    // If the stored text cannot be read as a date, the picker keeps today's date from Form_Load.
    if (const auto d = db::date::fromMdy(mark->date.trimmed()))
        dtpRTH->setDate(*d);
    txtRTHRemarks->setPlainText(mark->remarks);
    return true;
}

// With true it stores the date and remarks, for a new mark as well as a changed one; with false it
// removes the mark.
void frmDeferredClaims::UpdateRTH(bool mark)
{
    if (app::Settings().isAllowUserVerification)
        app::RequireSupervisor(QStringLiteral("Save - Deferred Claims"), IDNum.trimmed(),
                               app::SignIn::WhenVerificationOn, this);
    // The outcome of the supervisor check is not returned to this method; it is read from this
    // shared flag.
    if (app::State().TransactionValidated) {
        if (mark)
            data().setReturned(IDNum, dtpRTH->date(), txtRTHRemarks->toPlainText());
        else
            data().clearReturned(IDNum);
    }
    done(QDialog::Accepted);
}

BENEVANT_WINDOW_OPENER("frmDeferredClaims", app::propertyOpener<frmDeferredClaims>());

} // namespace followup
