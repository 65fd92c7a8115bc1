/*
 * Prepares and shows payment reports by member type and patient type, and can lead on to a list of
 * individual payments. ReportType is text here; kindOf parses it and picks the caption and
 * procedure from a table of thirteen kinds. Generate assembles the procedure name, runs the
 * preparation and opens the viewer. For types 5 to 13 it then asks whether to open the individual
 * list, and a yes closes the dialog.
 */
#include "reports/dialogs/frmReportWPatienttype.h"

#include "reports/dialogs/ReceivablesDialogsDb.h"

#include "app/AppState.h"
#include "platform/ui/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmReportWPatienttype",
                       reports::dialogOpener<reports::frmReportWPatienttype>());

namespace reports {

namespace {

// One row of the table below, where the row order is the numbering: type "1" is the first row. The
// name is split in two because "All" goes between the parts and not at the end.
struct Kind
{
    const char *caption;
    const char *procedure; // "All" goes in front of the ending of the all-types form
    const char *ending;
};

// Report types "1" to "13".
// clang-format off
const Kind kKinds[] = {
    {"UnPaid Report", "MedicRep_GetUnPaid", ""},
    {"UnderPaid Report", "MedicRep_GetUnderPaid", ""},
    {"FullyPaid Report", "MedicRep_GetFullyPaid", ""},
    {"OverPaid Report", "MedicRep_GetOverPaid", ""},
    {"UnderPaid Report", "MedicRep_GetPaymentUnderPaid", ""},
    {"OverPaid Report", "MedicRep_GetPaymentOverPaid", ""},
    {"FullyPaid Report", "MedicRep_GetPaymentFullyPaid", ""},
    {"UnderPaid by Individual Account", "MedicRep_GetPaymentUnderPaid", "ByIndividual"},
    {"OverPaid by Individual Account", "MedicRep_GetPaymentOverPaid", "ByIndividual"},
    {"FullyPaid by Individual Account", "MedicRep_GetPaymentFullyPaid", "ByIndividual"},
    {"UnderPaid by Company Account", "MedicRep_GetPaymentUnderPaid", "ByCompany"},
    {"OverPaid by Company Account", "MedicRep_GetPaymentOverPaid", "ByCompany"},
    {"FullyPaid by Company Account", "MedicRep_GetPaymentFullyPaid", "ByCompany"},
};
// clang-format on

// The kind of a report type, or null outside "1" to "13".
const Kind *kindOf(const QString &type, int *number = nullptr)
{
    // Blanks around the number are accepted. The parsed number is handed back even when it has no
    // kind: "20" gives 20 with a null result, and text that is no number gives 0.
    bool ok = false;
    const int n = type.trimmed().toInt(&ok);
    if (number)
        *number = ok ? n : 0;
    // Type n is row n - 1, so "8" reads row 7. The 13 must equal the number of rows in kKinds and
    // has to change with it.
    return ok && n >= 1 && n <= 13 ? &kKinds[n - 1] : nullptr;
}

} // namespace

frmReportWPatienttype::frmReportWPatienttype()
    : ReportDialog(QStringLiteral("frmReportWPatienttype"),
                   QStringLiteral("Benevant Payment Reports"), 6945, 4695)
{}

void frmReportWPatienttype::buildDesign(QWidget &body)
{
    auto *layout = new QVBoxLayout(&body);
    chkViewAll = new QCheckBox(QStringLiteral("View All Member Type"), &body);
    chkViewAll->setObjectName(QStringLiteral("chkViewAll"));
    layout->addWidget(chkViewAll);

    // The helper returns the list and not its frame, so the frame is taken as the list's parent.
    // The cast gives null if that parent is not a group box, and the View All handler below uses
    // the frame without a test.
    cmbType = framedList(layout, QStringLiteral("Type"), QStringLiteral("Frame1"),
                         QStringLiteral("cmbType"), &body);
    Frame1 = qobject_cast<QGroupBox *>(cmbType->parentWidget());

    cmbPatientType = patientTypeList(layout, QStringLiteral("Frame2"), &body);
    Frame2 = qobject_cast<QGroupBox *>(cmbPatientType->parentWidget());

    Period = new QGroupBox(QStringLiteral("Period"), &body);
    Period->setObjectName(QStringLiteral("Period"));
    auto *dates = new QGridLayout(Period);
    dpStart = datePicker(QStringLiteral("dpStart"), Period, true);
    dpEnd = datePicker(QStringLiteral("dpEnd"), Period, true);
    dates->addWidget(new QLabel(QStringLiteral("From"), Period), 0, 0);
    dates->addWidget(dpStart, 0, 1);
    dates->addWidget(new QLabel(QStringLiteral("To"), Period), 1, 0);
    dates->addWidget(dpEnd, 1, 1);
    layout->addWidget(Period);

    auto *buttons = new QHBoxLayout;
    cmdGenerate = new QPushButton(QStringLiteral("&Generate Report"), &body);
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), &body);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    // View All disables the frame together with its list. The list keeps its selection, which
    // cmdGenerate_Click still reads.
    bind(chkViewAll.data(), &QCheckBox::toggled, [this](bool on) { Frame1->setEnabled(!on); });
    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    bind(cmdClose.data(), &QPushButton::clicked, [this] { closeWindow(); });
}

// Starts on the first patient type, so the position read later is 0 and not -1 unless that list is
// empty. A type without a kind keeps the title it has.
void frmReportWPatienttype::loadStep()
{
    fillMemberTypes(cmbType);
    cmbPatientType->setCurrentIndex(0);
    if (const Kind *k = kindOf(ReportType))
        window().setWindowTitle(QLatin1String(k->caption));
}

void frmReportWPatienttype::cmdGenerate_Click()
{
    // Filled by kindOf along with the kind, and used further down to choose the argument list and
    // to decide on the question.
    int type = 0;
    const Kind *kind = kindOf(ReportType, &type);
    const bool all = chkViewAll->isChecked();
    const QString start = mdy(dpStart->date());
    const QString end = mdy(dpEnd->date());
    // The same choice in two forms: the first entry is "0" as position and "1" as code. The
    // windows receive the position and the procedures receive the code, so the two must not be
    // swapped.
    const QString patientPosition = QString::number(cmbPatientType->currentIndex());
    const QString patientCode = QString::number(cmbPatientType->currentIndex() + 1);
    // The lambda captures local variables by reference, so it has to finish before this method
    // returns. The result tells whether to go on to the question.
    const bool shown = generate([&] {
        const QString name = cmbType->currentText().trimmed();
        const QString code = memberTypeCode(cmbType);
        const QString user = app::EmployeeCode();
        if (kind) {
            ReceivablesDialogsDb data(app::Db());
            // Type 8 with View All gives "MedicRep_GetPaymentUnderPaid" + "All" + "ByIndividual";
            // without View All the middle part is empty.
            const QString procedure = QLatin1String(kind->procedure) +
                                      (all ? QStringLiteral("All") : QString()) +
                                      QLatin1String(kind->ending);
            // The arguments go by position and differ in three ways. Types 1 to 4 take no patient
            // type in either form. Types 5 to 13 put the patient code last for one member type,
            // while their all-types form drops the member code and puts the patient code before
            // the user.
            if (type <= 4)
                data.prepare(procedure, {start, end, code, user});
            else if (!all)
                data.prepare(procedure, {start, end, code, user, patientCode});
            else
                data.prepare(procedure, {start, end, patientCode, user});
        }
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        // One report serves every type. The patient type travels under the name Title, as its
        // position, and MedicType carries the member type's name and not its code.
        r.set(QStringLiteral("WhatReport"), 54)
            .set(QStringLiteral("ReportType"), type)
            .set(QStringLiteral("StartDate"), start)
            .set(QStringLiteral("EndDate"), end)
            .set(QStringLiteral("Title"), patientPosition)
            .set(QStringLiteral("MedicType"), name);
        openViewer(r);
    });
    // Types 1 to 4 are finished once the report has been shown, and so is a run that generate
    // reports as not shown; the dialog stays open in both cases.
    if (!shown || type < 5 || type > 13)
        return;
    if (ui::Prompt::question(
            QStringLiteral("Do you want to print Individual Benevant Payment on this category?"),
            QString(), ui::Buttons::YesNo, std::nullopt, &window()) != ui::Answer::Yes)
        return;
    app::WindowRequest list;
    list.window = QStringLiteral("frmMedPaymentByPatient");
    // Types 5 to 13 become "1" to "9" for the list window: type 8, for example, is sent as "4".
    list.set(QStringLiteral("ReportType"), QString::number(type - 4))
        .set(QStringLiteral("FromReport"), true)
        .set(QStringLiteral("PatientType"), patientPosition)
        .set(QStringLiteral("MedType"), QString::number(cmbType->currentIndex()))
        .set(QStringLiteral("StartDate"), dpStart->date())
        .set(QStringLiteral("EndDate"), dpEnd->date())
        .set(QStringLiteral("ViewAll"), all);
    openViewer(list);
    // Comes last because the request above reads the dialog's controls.
    closeWindow();
}

} // namespace reports
