/*
 * Lets a clerk find a claim by admission number and recompute its deductions. The search copies
 * the claim's number and name into disabled boxes, and processing works on that copied number, not
 * on the typed one. Processing passes its checks in a fixed order (claim shown, menu right,
 * supervisor, confirmation for a transmitted claim), and each can end it before anything is
 * written. All reads and writes of the claim go through m_db.
 */
#include "computation/frmRecompute.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"

#include "platform/ui/FormLayout.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmRecompute", app::propertyOpener<frmRecompute>());

namespace {

const QString kMessage = QStringLiteral("Message");
// The menu right to recompute a claim's deductions.
const QString kRecomputeRight = QStringLiteral("211");

} // namespace

frmRecompute::frmRecompute(QWidget *parent)
    : ui::TaskWindow(parent)
    , m_db(app::Db())
{
    setObjectName(QStringLiteral("frmRecompute"));
    setWindowTitle(QStringLiteral("Recompute Patient"));
    // Enter in the number box runs the search.
    setEnterMovesToNextField(false);
    auto *top = new QVBoxLayout(this);

    auto *entry = new QHBoxLayout;
    entry->addWidget(new QLabel(QStringLiteral("Enter Admission Number"), this));
    txtIdnum = ui::named<QLineEdit>(this, QStringLiteral("txtIdnum"));
    txtIdnum->setMaxLength(20); // an admission number's length
    entry->addWidget(txtIdnum, 1);
    cmdSearch =
        ui::named<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    // In a Qt dialog an auto-default button can be pressed by Enter; with this off, Enter in the
    // number box reaches the search through returnPressed alone.
    cmdSearch->setAutoDefault(false);
    entry->addWidget(cmdSearch);
    top->addLayout(entry);

    auto *info = ui::named<QGroupBox>(this, QStringLiteral("fraPatientInfo"),
                                      QStringLiteral("Patient Info"));
    ui::FormLayout form(info);
    txtAdmissionNum =
        form.add<QLineEdit>(QStringLiteral("Idnum"), QStringLiteral("txtAdmissionNum"));
    txtLastName = form.add<QLineEdit>(QStringLiteral("Last Name"), QStringLiteral("txtLastName"));
    txtMiddleName =
        form.add<QLineEdit>(QStringLiteral("Middle Name"), QStringLiteral("txtMiddleName"));
    txtFirstName =
        form.add<QLineEdit>(QStringLiteral("First Name"), QStringLiteral("txtFirstName"));
    // Disabled so that the clerk can't type over them: the number processed later is one that a
    // search put there.
    for (QLineEdit *box : {txtAdmissionNum, txtLastName, txtMiddleName, txtFirstName})
        box->setEnabled(false);
    top->addWidget(info);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdProcess =
        ui::named<QPushButton>(this, QStringLiteral("cmdProcess"), QStringLiteral("&Process"));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdProcess, cmdClose}) {
        b->setFlat(true);
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    cmdProcess->setEnabled(!txtIdnum->text().isEmpty());
    resize(460, 260);

    bind(cmdSearch, &QPushButton::clicked, &frmRecompute::cmdSearch_Click);
    bind(txtIdnum, &QLineEdit::returnPressed, &frmRecompute::txtIdnum_Enter);
    bind(cmdProcess, &QPushButton::clicked, &frmRecompute::cmdProcess_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
}

void frmRecompute::cmdSearch_Click()
{
    computation::RecomputePatient p;
    if (!m_db.search(txtIdnum->text(), p))
        return;
    txtAdmissionNum->setText(p.idNum);
    txtLastName->setText(p.lastName);
    txtMiddleName->setText(p.middleName);
    txtFirstName->setText(p.firstName);
}

// Enables Process whatever the search found; the check at the top of cmdProcess_Click stops a run
// when no claim is shown.
void frmRecompute::txtIdnum_Enter()
{
    cmdSearch_Click();
    cmdProcess->setEnabled(true);
}

void frmRecompute::cmdProcess_Click()
{
    // Nothing typed, or nothing found: there is no claim to recompute.
    if (txtIdnum->text().isEmpty() || txtAdmissionNum->text().trimmed().isEmpty()) {
        tell(QStringLiteral("Please Enter Valid Admission number...!"), kMessage,
             ui::Icon::Critical);
        txtIdnum->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Checked before the supervisor's sign-in, so that no supervisor is called for a user who
    // couldn't go on anyway.
    if (!app::lookups::HasMenuRight(kRecomputeRight)) {
        tell(QStringLiteral("You have no right to recompute a patient's deductions."), kMessage);
        return;
    }
    if (!app::RequireSupervisor(QStringLiteral("Computation - Recompute"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    // Taken from the claim shown, since the text in the search box may have been changed after the
    // search.
    const QString id = txtAdmissionNum->text().trimmed();
    // Must be read before the recompute, which takes the claim out of its batch; the number is
    // still needed for the message afterwards. Empty means not transmitted, and then no question
    // is asked.
    const QString batch = m_db.transmittalNumber(id);
    if (!batch.isEmpty() &&
        ask(QStringLiteral("Patient have been already transmitted, Do you want to Recompute?"),
            QStringLiteral("REMINDER")) != ui::Answer::Yes)
        return;
    // Told only once committed: a failed recompute leaves the claim in its batch.
    m_db.recompute(id);
    if (!batch.isEmpty())
        tell(QStringLiteral("Patient has been remove from transmittal batch no: %1.").arg(batch),
             kMessage);
    tell(QStringLiteral("Successfully Recompute...!"), kMessage, ui::Icon::Critical);
    // Only a finished recompute closes the window here; the early returns above leave it open for
    // another try.
    accept();
}
