#pragma once

#include "app/WindowDispatch.h"

#include <QObject>
#include <QString>

#include <optional>

class frmBenevant;

namespace main_window {

// The commands of the main window's menus and toolbar. Each reads the list on show, runs
// its checks and opens its window through the window dispatch.
class MainCommands : public QObject
{
    Q_OBJECT
public:
    explicit MainCommands(frmBenevant &window);

    // Computation and entry.
    void mnuAutomaticComputation_Click();
    void mnuBenevantDataEntry_Click();
    void mnuDirect_Click();
    void mnuMaternityEntry_Click();

    // Claim form 2 and Part 4/5.
    void printClaimForm2(int formType, const QString &progressText);
    void mnuSFNew_Click();
    void mnuPart4and5_Click();
    void mnuPartVStandard_Click();
    void mnuPartVBlank_Click();

    // Claim forms 3 and 4.
    enum class Form34 { Old, New, ACR };
    // Of the selected row, or of the admission named (the claim form 2 printing's own).
    void form3And4(Form34 format, const QString &idNum = QString(),
                   const QString &patientName = QString());
    void claimForm3(bool maternity);

    // Statements and reports.
    // Report 58's statements and report 21's departmental ledger; no type leaves the viewer's.
    void statementOfAccount(int whatReport, std::optional<int> reportType);
    void insurerSummary(int reportType);
    void ShowChargesStatement();
    void mnuReceivable_Click();
    void mnuHemoLedger_Click();
    void ledger(int reportType);
    void mnuViewResults_Click();

    // Task commands.
    void openPlain(const QString &window, const QString &property = QString(),
                   const QVariant &value = QVariant());
    void mnuSlashing_Click();
    void mnuForm1_Click();
    void mnuVLDAReceived_Click();
    void mnuRTHClaims_Click();
    void mnuPaymentEntry_Click();
    void mnuReason_Click();
    void mnuBuildFilesClassification_Click();
    void mnuPrinterSetup_Click();
    void mnuUserSetting_Click();
    void mnuLock_Click();

private:
    app::WindowResult open(app::WindowRequest request);
    frmBenevant &m_w;
};

} // namespace main_window
