/*
 * Records the date on which one claim, named by IDNum, was received. Form_Load() shows the
 * patient's data and presets the dates, and uncovers the second date when the claim was refiled.
 * cmdSave_Click() reads the claim's state again, may ask for confirmation, and stores the one date
 * that fits that state. The dirty flag ties these together: a change of either date raises it,
 * loading and saving lower it, and queryClose() asks while it is up.
 */
#include "followup/frmVLDAReceived.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"

#include "components/claims/clsBenevant.h"

#include "platform/db/DateText.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace followup {

frmVLDAReceived::frmVLDAReceived(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmVLDAReceived"));
    setWindowTitle(QStringLiteral("VLDA RECEIVED"));
    build();
    loadOnFirstShow(&frmVLDAReceived::Form_Load);
}

frmVLDAReceived::~frmVLDAReceived() = default;

void frmVLDAReceived::build()
{
    auto *root = new QVBoxLayout(this);
    fraPatient = ui::named<QGroupBox>(this, QStringLiteral("fraPatient"),
                                      QStringLiteral(" Patient Information"));
    auto *g = new QGridLayout(fraPatient);
    // The index is the link to Form_Load(), which fills the labels from an array in the same
    // order: 0 name, 1 hospital number, 2 confinement, 3 member, 4 member number, 5 date of claim.
    for (int i = 0; i < 6; ++i)
        lblPatInfo[i] = ui::named<QLabel>(fraPatient, QStringLiteral("lblPatInfo(%1)").arg(i));
    auto caption = [this](const char *text) {
        return new QLabel(QString::fromLatin1(text), fraPatient);
    };
    g->addWidget(caption("Name"), 0, 0);
    g->addWidget(lblPatInfo[0], 0, 1, 1, 3);
    g->addWidget(caption("Hospital #"), 1, 0);
    g->addWidget(lblPatInfo[1], 1, 1);
    g->addWidget(caption("Confinement"), 1, 2);
    g->addWidget(lblPatInfo[2], 1, 3);
    g->addWidget(caption("Member"), 2, 0);
    g->addWidget(lblPatInfo[3], 2, 1, 1, 3);
    g->addWidget(caption("Number"), 3, 0);
    g->addWidget(lblPatInfo[4], 3, 1);
    g->addWidget(caption("Date of Claim"), 3, 2);
    g->addWidget(lblPatInfo[5], 3, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    root->addWidget(fraPatient);

    fraReceived =
        ui::named<QGroupBox>(this, QStringLiteral("fraReceived"), QStringLiteral("VLDA Received"));
    auto *v = new QVBoxLayout(fraReceived);
    auto *first = new QHBoxLayout;
    first->addWidget(new QLabel(QStringLiteral("Date Received"), fraReceived));
    dtpDateReceived = ui::datePicker(QStringLiteral("dtpDateReceived"), fraReceived);
    first->addWidget(dtpDateReceived);
    first->addStretch(1);
    v->addLayout(first);
    // Uncovered for a refiled claim only.
    fraRefiled = ui::named<QWidget>(fraReceived, QStringLiteral("fraRefiled"));
    auto *rv = new QVBoxLayout(fraRefiled);
    // The frame sits inside the group box, whose own margins already apply; more here would indent
    // the second date against the first.
    rv->setContentsMargins(0, 0, 0, 0);
    auto *line = new QFrame(fraRefiled);
    line->setFrameShape(QFrame::HLine);
    rv->addWidget(line);
    rv->addWidget(new QLabel(QStringLiteral("REFILED CLAIMS"), fraRefiled));
    auto *second = new QHBoxLayout;
    second->addWidget(new QLabel(QStringLiteral("Re-filed Date Received"), fraRefiled));
    dtpRefiledDateReceived = ui::datePicker(QStringLiteral("dtpRefiledDateReceived"), fraRefiled);
    second->addWidget(dtpRefiledDateReceived);
    second->addStretch(1);
    rv->addLayout(second);
    v->addWidget(fraRefiled);
    // Stays hidden until Form_Load() has read whether the claim was refiled.
    fraRefiled->setVisible(false);
    root->addWidget(fraReceived);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    cmdExit = ui::named<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    root->addLayout(buttons);
    for (QPushButton *b : {cmdSave, cmdExit})
        b->setAutoDefault(false);
    bind(cmdSave, &QPushButton::clicked, &frmVLDAReceived::cmdSave_Click);
    bind(cmdExit, &QPushButton::clicked, [this] { reject(); });
    // Also reacts to dates set by the program, which is why Form_Load() lowers the flag as its
    // last step.
    markDirtyOnChange({dtpDateReceived, dtpRefiledDateReceived});
}

bool frmVLDAReceived::queryClose()
{
    // True lets the window close. Without changes no question is asked; with changes only Yes
    // closes it.
    return !isDirty() ||
           ask(QStringLiteral("Close without saving the changes?"), QStringLiteral("MESSAGE"),
               ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
}

void frmVLDAReceived::Form_Load()
{
    // Without the shared claims object, or when the claim cannot be loaded, the labels stay as
    // they are and the dates below are still set.
    if (clsBenevant *c = app::State().claims) {
        // Load() gets a copy, so IDNum keeps the number that the later reads and the save rely on.
        QString id = IDNum;
        if (c->Load(id)) {
            const clsMember &m = c->Member;
            // The discharge text may carry its time of day: the label shows the date.
            const QString discharged = db::date::mdyOf(c->DischargeDate);
            // Must keep the order of the labels made in build(). The third text joins admission
            // and discharge dates with a hyphen.
            const QString values[6] = {c->PatientName(),
                                       c->HospitalNumber,
                                       db::text::mdy(c->AdmissionDate.date()) +
                                           QStringLiteral("-") + discharged,
                                       db::search::fullName(m.LastName, m.FirstName, m.MiddleName),
                                       m.MemberNumber,
                                       db::text::mdy(c->DateOfClaim())};
            // The leading space keeps the text off the label's edge.
            for (int i = 0; i < 6; ++i)
                lblPatInfo[i]->setText(QStringLiteral(" ") + values[i]);
        }
    }
    const QDate today = QDate::currentDate();
    const ReceivedDates d = data().receivedDates(IDNum);
    fraRefiled->setVisible(d.refiled);
    // A refiled claim shows both stored dates (today where none is); any other claim today's.
    dtpDateReceived->setDate(d.refiled ? d.received.value_or(today) : today);
    // Set for other claims as well, where the picker is hidden. A refiled claim with only its
    // first date stored shows that date above and today here.
    dtpRefiledDateReceived->setDate(d.refiledReceived.value_or(today));
    // Has to follow the setDate() calls, or closing an untouched window would ask about changes.
    setDirty(false);
}

void frmVLDAReceived::cmdSave_Click()
{
    // The go-ahead is taken from the application-wide TransactionValidated flag, which is tested
    // below whether or not this sign-in was called for.
    if (app::Settings().isAllowUserVerification)
        app::RequireSupervisor(QStringLiteral("Save VLDA Received"), IDNum,
                               app::SignIn::WhenVerificationOn, this);
    if (!app::State().TransactionValidated)
        return;
    // Read anew instead of kept from Form_Load(), as the claim may have been transmitted or
    // refiled while the window stood open.
    const ReceivedDates stored = data().receivedDates(IDNum);
    // Selects both the wording of the question and the picker that is saved. The question is put
    // only when a row exists that is not transmitted; its preset answer is No, and anything but
    // Yes leaves without saving and with the dirty flag still up.
    const bool refiled = stored.refiled;
    // The insurer receives only what a transmittal sent: a date for anything else asks first.
    if (stored.hasRow && !stored.transmitted &&
        ask(refiled
                ? QStringLiteral(
                      "No transmittal holds the refiling of this claim, so the insurer cannot have "
                      "received it. Record the re-filed date received anyway?")
                : QStringLiteral(
                      "No transmittal holds this claim, so the insurer cannot have received it. "
                      "Record the date received anyway?"),
            QStringLiteral("MESSAGE"), ui::Buttons::YesNo, ui::Icon::Question,
            ui::Answer::No) != ui::Answer::Yes)
        return;
    // Only one picker counts: the second for a refiled claim, the first for any other.
    const QDate shown = refiled ? dtpRefiledDateReceived->date() : dtpDateReceived->date();
    // The call carries the claim number and the date at midnight, not which picker the date came
    // from.
    data().setReceived({IDNum}, QDateTime(shown, QTime(0, 0)));
    // The window stays open after a save; with the flag lowered it then closes without a question.
    setDirty(false);
}

BENEVANT_WINDOW_OPENER("frmVLDAReceived", app::propertyOpener<frmVLDAReceived>());

} // namespace followup
