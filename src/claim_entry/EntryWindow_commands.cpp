// The standard body's commands: the filed mark, the print frame, the charges report and the
// medical-records procedures; the filed marks as the opening shows them.
#include "claim_entry/EntryWindow.h"

#include "claim_entry/OnlineCheckWait.h"
#include "claim_entry/frmProcedures.h"
#include "claim_entry/record/ClaimRecordDb.h"

#include "app/AppState.h"
#include "app/ChargesReport.h"
#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ModalHost.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

void EntryWindow::buildStandardCommands(QBoxLayout *buttons)
{
    lblStatus = ui::named<QLabel>(this, QStringLiteral("lblStatus"), QString());
    if (m_layout.benefitPackage) {
        auto *caseType =
            ui::named<QLabel>(this, QStringLiteral("Label1(6)"), QStringLiteral("Case Type"));
        special.cmbPackage[0] = ui::named<QComboBox>(this, QStringLiteral("cmbPackage"));
        special.cmbPackage[0]->setMinimumContentsLength(16);
        special.cmbPackage[0]->setSizeAdjustPolicy(
            QComboBox::AdjustToMinimumContentsLengthWithIcon);
        special.cmbPackageID[0] = ui::named<QComboBox>(this, QStringLiteral("cmbPackageID"));
        special.cmbPackageID[0]->hide();
        caseType->setBuddy(special.cmbPackage[0]);
        buttons->addWidget(caseType);
        buttons->addWidget(special.cmbPackage[0]);
    }
    // The maternity package is chosen on the window; the print frame's #1 reads it.
    chkMaternity->setParent(this);
    cmdCharges = ui::named<QPushButton>(this, QStringLiteral("cmdCharges"),
                                        QStringLiteral("Print &Charges"));
    cmdPrintClaim = ui::named<QPushButton>(this, QStringLiteral("cmdPrintClaim"),
                                           QStringLiteral("&Print Form 2"));
    // The online check's wait, over the window while the insurer is asked.
    fraWait = OnlineCheckWait::frame(this);
    buttons->addWidget(chkMaternity);
    buttons->addWidget(lblStatus);
    buttons->addWidget(cmdCharges);
    buttons->addWidget(cmdPrintClaim);
    for (QPushButton *b : {cmdCharges, cmdPrintClaim})
        b->setAutoDefault(false);
}

void EntryWindow::chkFiled_Click()
{
    // Only the clerk's click stores the mark; what the opening shows stores nothing.
    if (!claim_record::updatePatientFiledStatus(app::Db(), IDNum(),
                                                patientFrame.chkFiled->isChecked()))
        tell(QStringLiteral("The filed mark was not kept: admission %1 has no saved claim yet. "
                            "Please save the claim first.")
                 .arg(IDNum().trimmed()),
             QStringLiteral("MESSAGE"), ui::Icon::Information);
}

void EntryWindow::showPrintFrame(bool shown)
{
    fraPrint->setVisible(shown);
    // The frame's Print and Cancel stand for these while it is open.
    cmdCharges->setVisible(!shown);
    if (shown)
        cmdPrintClaim->hide();
    else
        cmdPrintClaim->setVisible(!cmdChkMDR->isVisible());
}

void EntryWindow::cmdPrintClaim_Click() { showPrintFrame(true); }

void EntryWindow::Command3_Click() { showPrintFrame(false); }

void EntryWindow::cmdCharges_Click()
{
    // The user's work table holds the admission's charges only while the report is shown.
    const QString user = app::EmployeeCode();
    lblStatus->setText(QStringLiteral("Gathering Data..."));
    const bool outPatient = !db::isNumericIDNum(IDNum());
    app::gatherCharges(app::Db(), IDNum(), user, outPatient);
    lblStatus->setText(QStringLiteral("Generating Report"));
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    r.set(QStringLiteral("WhatReport"), 1)
        .set(QStringLiteral("IDNum"), IDNum())
        .set(QStringLiteral("UserID"), user);
    app::WindowDispatch::open(r); // says so itself where no viewer is installed
    lblStatus->clear();
    app::clearCharges(app::Db(), IDNum(), user);
}

void EntryWindow::printFromFrame()
{
    if (!storeForPrint())
        return;
    askUnprintedList();
    openClaimForm();
    lblStatus->clear();
    showPrintFrame(false);
}

void EntryWindow::loadFiledMarks()
{
    showFiledBox();
    special.cmbPackage_Click(*this, 0);
    lblStatus->clear();
    stMed->setCurrentIndex(0);
    if (m_layout.daysRequired)
        patientFrame.txtDays_Change();
}

void EntryWindow::showFiledBox()
{
    db::Connection &c = app::Db();
    // The box shows the claim's transmittal tag (the filed flag without a stored claim);
    // setting it here stores nothing, only the clerk's click does.
    patientFrame.chkFiled->setChecked(app::lookups::IsClaimFiled(c, IDNum().trimmed()));
    if (const auto tags = claim_record::claimTags(c, IDNum())) {
        patientFrame.chkFiled->setChecked(tags->inTransmittal);
        if (m_layout.refiledBox)
            charges.chkRefiled.setChecked(tags->refiled);
    }
}
