/*
 * Lays out three boxes in the constructor and fills them later from one lookup of the admission's
 * medical records. Load runs on the first show, so the caller has to set IDNum between
 * constructing the window and showing it. What Load reads goes both to the controls and to m_icd
 * and m_diag1, from which the header's accessors answer after closing.
 */
#include "claim_entry/frmDiagnosis.h"

#include "claim_entry/EntryDialogsDb.h"

#include "app/AppState.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmDiagnosis::frmDiagnosis(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmDiagnosis"));
    setWindowTitle(QStringLiteral("Final Diagnosis from Medical Records"));
    auto *top = new QVBoxLayout(this);

    auto *adm = new QGroupBox(QStringLiteral("Admission Diagnosis"), this);
    auto *admBox = new QVBoxLayout(adm);
    txtAdmDiagnosis = ui::named<QLineEdit>(adm, QStringLiteral("txtAdmDiagnosis"));
    txtAdmDiagnosis->setReadOnly(true);
    admBox->addWidget(txtAdmDiagnosis);
    top->addWidget(adm);

    auto *fin = new QGroupBox(QStringLiteral("Final Diagnosis"), this);
    auto *finBox = new QVBoxLayout(fin);
    txtFinalDiagnosis = ui::named<QPlainTextEdit>(fin, QStringLiteral("txtFinalDiagnosis"));
    txtFinalDiagnosis->setReadOnly(true);
    finBox->addWidget(txtFinalDiagnosis);
    top->addWidget(fin, 1);

    auto *codes = new QGroupBox(QStringLiteral("ICD-10 Codes"), this);
    auto *codesBox = new QVBoxLayout(codes);
    grdICD = ui::named<ui::BoundGrid>(codes, QStringLiteral("grdICD"));
    codesBox->addWidget(grdICD);
    top->addWidget(codes, 1);

    cmdClose = ui::plainButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this);
    top->addLayout(ui::buttonRow({cmdClose}));
    resize(620, 460);

    bind(cmdClose, &QPushButton::clicked, std::function<void()>([this] { accept(); }));
    loadOnFirstShow(&frmDiagnosis::Load);
}

void frmDiagnosis::Load()
{
    // Emptied first, so that a second Load with fewer codes leaves none of the earlier ones
    // behind.
    m_icd = {};
    m_diag1.clear();
    const entry_dialogs::MedicalRecordsDiagnoses d =
        entry_dialogs::medicalRecordsDiagnoses(app::Db(), IDNum);
    txtAdmDiagnosis->setText(d.admittingDiagnosis);
    txtFinalDiagnosis->setPlainText(d.finalDiagnosis);
    m_diag1 = d.finalDiagnosis;
    // The accessors reach five codes only: of seven, the first five are kept here, and the grid
    // below still lists all seven.
    for (int i = 0; i < 5 && i < d.codes.size(); ++i)
        m_icd[size_t(i)] = d.codes[i].code;

    grdICD->Clear();
    grdICD->setFormatString(QStringLiteral("<ICD-10 Code|<Description"));
    // One row more than the codes, for the heading in row 0: three codes make four rows, and code
    // i stands in row i + 1.
    grdICD->setRows(int(d.codes.size()) + 1);
    for (int i = 0; i < d.codes.size(); ++i) {
        grdICD->setTextMatrix(i + 1, 0, d.codes[i].code);
        grdICD->setTextMatrix(i + 1, 1, d.codes[i].description);
    }
    grdICD->setColWidth(0, 1500);
    grdICD->setColWidth(1, 6500);
}
