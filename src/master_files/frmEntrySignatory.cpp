/*
 * Adds a signatory or edits an existing one, depending on m_mode. Form_Load copies the member
 * values into the fields and marks the window unchanged; from then on edits make it dirty, and
 * queryClose asks before they are dropped. Saving checks the two required texts, asks for a
 * supervisor, writes the record and closes the window.
 */
#include "master_files/frmEntrySignatory.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"

#include "platform/ui/FormLayout.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace master_files {

frmEntrySignatory::frmEntrySignatory(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmEntrySignatory"));
    auto *root = new QVBoxLayout(this);
    auto *fields = new QWidget(this);
    ui::FormLayout form(fields);
    txtSignatory[0] =
        form.add<QLineEdit>(QStringLiteral("&Name"), QStringLiteral("txtSignatory(0)"));
    txtSignatory[1] = form.add<QLineEdit>(QStringLiteral("&Official Capacity"),
                                          QStringLiteral("txtSignatory(1)"));
    txtSignatory[2] =
        form.add<QLineEdit>(QStringLiteral("Code"), QStringLiteral("txtSignatory(2)"));
    txtSignatory[0]->setMaxLength(100);
    txtSignatory[1]->setMaxLength(100);
    // Not only for display: cmdSave_Click tells adding from editing by the text "NEW" in this box,
    // so the user must not be able to change it.
    txtSignatory[2]->setReadOnly(true);
    chekStatus =
        ui::named<QCheckBox>(fields, QStringLiteral("chekStatus"), QStringLiteral("Active"));
    chkTransmittalSig = ui::named<QCheckBox>(fields, QStringLiteral("chkTransmittalSig"),
                                             QStringLiteral("Transmittal Signatory"));
    form.addControls(QString(), {chekStatus, chkTransmittalSig});
    root->addWidget(fields);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdSave, cmdClose}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);
    resize(460, 190);
    bind(cmdSave, &QPushButton::clicked, &frmEntrySignatory::cmdSave_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
    // The code box is left out, since only Form_Load writes to it.
    markDirtyOnChange({txtSignatory[0], txtSignatory[1], chekStatus, chkTransmittalSig});
    loadOnFirstShow(&frmEntrySignatory::Form_Load);
}

frmEntrySignatory::~frmEntrySignatory() = default;

void frmEntrySignatory::Form_Load()
{
    m_updated = false;
    // Mode 2 edits; every other value adds, and then the name, capacity and check boxes start
    // empty whatever the members hold.
    const bool adding = m_mode != 2;
    setWindowTitle(adding ? QStringLiteral("Add Signatory") : QStringLiteral("Edit Signatory"));
    txtSignatory[0]->setText(adding ? QString() : m_name);
    txtSignatory[1]->setText(adding ? QString() : m_capacity);
    txtSignatory[2]->setText(adding ? QStringLiteral("NEW") : QString::number(m_code));
    chekStatus->setChecked(!adding && m_active);
    chkTransmittalSig->setChecked(!adding && m_transmittal);
    // Comes last because filling the fields above counts as changing them, and an untouched window
    // would otherwise ask before closing.
    setDirty(false);
}

bool frmEntrySignatory::queryClose()
{
    // The question is put only when there are unsaved changes; a window without any closes at
    // once.
    return !isDirty() ||
           ask(QStringLiteral("Close without saving the signatory?"), QStringLiteral("Message"),
               ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
}

void frmEntrySignatory::cmdSave_Click()
{
    // Trimmed before the tests, so a name or capacity of spaces alone is refused, and the stored
    // text has no blanks around it.
    const QString name = txtSignatory[0]->text().trimmed();
    const QString capacity = txtSignatory[1]->text().trimmed();
    if (name.isEmpty()) {
        tell(QStringLiteral("Enter the signatory's name."), QStringLiteral("Message"));
        txtSignatory[0]->setFocus();
        return;
    }
    if (capacity.isEmpty()) {
        tell(QStringLiteral("Enter the signatory's official capacity."), QStringLiteral("Message"));
        txtSignatory[1]->setFocus();
        return;
    }
    const bool adding = txtSignatory[2]->text() == QLatin1String("NEW");
    const int next = adding ? data().nextSignatoryCode() : m_code;
    if (!app::RequireSupervisor(QStringLiteral("Save Signatory"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    // When adding, m_code takes the code that addSignatory returns, which need not be the proposed
    // next. An edit keeps the code the window was opened with.
    if (adding)
        m_code = data().addSignatory(name, capacity, next, chkTransmittalSig->isChecked());
    else
        data().editSignatory(name, capacity, m_code, chekStatus->isChecked(),
                             chkTransmittalSig->isChecked());
    // Reached only after the write has returned; if it throws, the window stays open and dirty
    // with m_updated still false. The dirty mark is cleared before accept() so that the saved
    // values no longer count as unsaved.
    m_updated = true;
    setDirty(false);
    accept();
}

BENEVANT_WINDOW_OPENER("frmEntrySignatory",
                       app::propertyOpener<frmEntrySignatory>({QStringLiteral("Updated")}));

} // namespace master_files
