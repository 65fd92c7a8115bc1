/*
 * Builds three dialogs that turn a picked year into report parameters and pass them to the first
 * viewer as a window request. In each, buildDesign creates the widgets, loadStep then sets the
 * title and fills the member type list where there is one, and the generate click reads the
 * widgets as they stand at that moment. loadStep relies on widgets from buildDesign, so that has
 * to run first. Two of the dialogs also depend on ReportType, which the opener sets and which has
 * to be in place before loadStep for the title to fit.
 */
#include "reports/dialogs/YearDialogs.h"

#include "reports/dialogs/PeriodDialogs.h"

#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

namespace {

// The frame "Period" holding one picker.
QGroupBox *yearFrame(QDateEdit *picker, const QString &label, QWidget *parent)
{
    auto *g = new QGroupBox(QStringLiteral("Period"), parent);
    g->setObjectName(QStringLiteral("fraPeriod"));
    auto *row = new QHBoxLayout(g);
    // The picker was made as a child of the dialog body; from here on the frame owns it, so it is
    // disabled, hidden and destroyed together with the frame.
    picker->setParent(g);
    // An empty label leaves the picker alone in the frame, without a blank QLabel taking up space
    // beside it.
    if (!label.isEmpty())
        row->addWidget(new QLabel(label, g));
    row->addWidget(picker);
    return g;
}

// A year picker: a capped date picker showing the year only.
QDateEdit *yearPicker(QDateEdit *picker)
{
    // Only the display changes: the widget still holds a full date, from which the callers take
    // the year or, for the yearly report, the whole date.
    ui::showYearOnly(picker);
    return picker;
}

} // namespace

// ---- frmReportByYear ---------------------------------------------------------------------

frmReportByYear::frmReportByYear()
    : ReportDialog(QStringLiteral("frmReportByYear"), QStringLiteral("ZORVAN - Benevant"), 4860,
                   3105)
{}

void frmReportByYear::buildDesign(QWidget &body)
{
    auto *layout = new QVBoxLayout(&body);
    cmbType = framedList(layout, QStringLiteral("Type"), QStringLiteral("fraType"),
                         QStringLiteral("cmbType"), &body);
    chooseOnly(cmbType);
    // The last argument asks for the capped picker, where frmReportOR passes false to allow future
    // dates.
    dpYear = yearPicker(datePicker(QStringLiteral("dpYear"), &body, true));
    layout->addWidget(yearFrame(dpYear, QString(), &body));
    cmdGenerate =
        ui::plainButton(QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"), &body);
    cmdClose = ui::plainButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), &body);
    layout->addLayout(ui::buttonRow({cmdGenerate, cmdClose}));
    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    bind(cmdClose.data(), &QPushButton::clicked, [this] { closeWindow(); });
}

void frmReportByYear::loadStep()
{
    fillMemberTypes(cmbType);
    window().setWindowTitle(QStringLiteral("Aging Report ( by Member Type )"));
}

void frmReportByYear::cmdGenerate_Click()
{
    // The code is read before generate starts and the lambda captures it by reference, so generate
    // has to run the lambda before it returns.
    const QString code = memberTypeCode(cmbType);
    generate([&] {
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        // ReportType goes on unchanged; if the opener set nothing, the viewer receives the default
        // 0.
        r.set(QStringLiteral("WhatReport"), 11).set(QStringLiteral("ReportType"), ReportType);
        r.set(QStringLiteral("YearNumber"), dpYear->date().year());
        r.set(QStringLiteral("MedicType"), code);
        openViewer(r);
    });
}

// ---- frmReportAllYear --------------------------------------------------------------------

frmReportAllYear::frmReportAllYear()
    : ReportDialog(QStringLiteral("frmReportAllYear"), QStringLiteral("ZORVAN - Benevant"), 4605,
                   2540)
{}

void frmReportAllYear::buildDesign(QWidget &body)
{
    auto *layout = new QVBoxLayout(&body);
    dpYear = yearPicker(datePicker(QStringLiteral("dpYear"), &body, true));
    layout->addWidget(yearFrame(dpYear, QString(), &body));
    cmdGenerate =
        ui::plainButton(QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"), &body);
    cmdClose = ui::plainButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), &body);
    cmdGenerate->setFlat(true);
    cmdClose->setFlat(true);
    layout->addLayout(ui::buttonRow({cmdGenerate, cmdClose}));
    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    bind(cmdClose.data(), &QPushButton::clicked, [this] { closeWindow(); });
}

void frmReportAllYear::loadStep()
{
    // Only type 2 is the yearly report; any other value, the default 0 included, gets the aging
    // title. The test matches the one in cmdGenerate_Click, and the two must stay alike or the
    // title would announce a different report from the one opened.
    window().setWindowTitle(ReportType == 2 ? QStringLiteral("DOH Yearly Report")
                                            : QStringLiteral("Aging Report ( All )"));
}

void frmReportAllYear::cmdGenerate_Click()
{
    generate([&] {
        const QDate picked = dpYear->date();
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        if (ReportType == 2) {
            // The yearly report reads its period: the picked date's whole year.
            const QString year = QString::number(picked.year());
            // Any day picked in 2023 gives StartDate 01/01/2023 and EndDate 12/31/2023, while
            // ReportDate keeps the picked day itself.
            r.set(QStringLiteral("WhatReport"), 20).set(QStringLiteral("ReportDate"), mdy(picked));
            r.set(QStringLiteral("StartDate"), QStringLiteral("01/01/") + year);
            r.set(QStringLiteral("EndDate"), QStringLiteral("12/31/") + year);
        } else {
            // The aging reports take the year as a number and no period, so 2023 arrives as
            // YearNumber 2023 with neither StartDate nor EndDate set.
            r.set(QStringLiteral("WhatReport"), 10).set(QStringLiteral("ReportType"), ReportType);
            r.set(QStringLiteral("YearNumber"), picked.year());
        }
        openViewer(r);
    });
}

// ---- frmReportByYearNew ------------------------------------------------------------------

frmReportByYearNew::frmReportByYearNew()
    : ReportDialog(QStringLiteral("frmReportByYearNew"), QStringLiteral("Form1"), 6075, 4380)
{}

void frmReportByYearNew::buildDesign(QWidget &body)
{
    auto *layout = new QVBoxLayout(&body);
    cmbType = framedList(layout, QStringLiteral("Type"), QStringLiteral("fraType"),
                         QStringLiteral("cmbType"), &body);
    // The frame is reached through the list's parent, so framedList must place the list directly
    // inside a QGroupBox. With another parent the cast gives null, and the toggle handler bound
    // below relies on a valid frame.
    fraType = qobject_cast<QGroupBox *>(cmbType->parentWidget());
    chooseOnly(cmbType);
    chkViewAll = new QCheckBox(QStringLiteral("View All Member Type"), &body);
    chkViewAll->setObjectName(QStringLiteral("chkViewAll"));
    layout->addWidget(chkViewAll);

    cmbPatientType = patientTypeList(layout, QStringLiteral("fraPatientType"), &body);

    dpStart = datePicker(QStringLiteral("dpStart"), &body, true);
    layout->addWidget(yearFrame(dpStart, QStringLiteral("From"), &body));

    cmdGenerate =
        ui::plainButton(QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"), &body);
    cmdClose = ui::plainButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), &body);
    layout->addLayout(ui::buttonRow({cmdGenerate, cmdClose}));
    // The toggled signal comes with user clicks and with setChecked alike, so the frame follows
    // the box however it changes. Disabling the frame leaves the list's selection as it was.
    bind(chkViewAll.data(), &QCheckBox::toggled, [this](bool on) { fraType->setEnabled(!on); });
    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    bind(cmdClose.data(), &QPushButton::clicked, [this] { closeWindow(); });
}

void frmReportByYearNew::loadStep()
{
    fillMemberTypes(cmbType);
    cmbPatientType->setCurrentIndex(0);
    window().setWindowTitle(QStringLiteral("Possible Benevant Charges ( by Year )"));
}

void frmReportByYearNew::cmdGenerate_Click()
{
    // "View All Member Type" hands on the all-member-type codes, as the period dialog does.
    const QString medicType = memberTypeCode(cmbType);
    // The tick box acts through this value, which combines it with the position in the patient
    // type list and travels as Title. MedicType is still taken from the member type list, even
    // while its frame is disabled.
    const QString patientType =
        unpaidChargesPatientType(cmbPatientType->currentIndex(), chkViewAll->isChecked());
    generate([&] {
        // Padding keeps the year four digits wide inside the date texts: 2023 stays as it is,
        // while 987 would become 0987.
        const QString year =
            QString::number(dpStart->date().year()).rightJustified(4, QLatin1Char('0'));
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        r.set(QStringLiteral("WhatReport"), 53);
        r.set(QStringLiteral("StartDate"), QStringLiteral("01/01/") + year);
        r.set(QStringLiteral("EndDate"), QStringLiteral("12/31/") + year);
        r.set(QStringLiteral("MedicType"), medicType).set(QStringLiteral("Title"), patientType);
        openViewer(r);
    });
}

// Each name here equals the one its class passes to the ReportDialog constructor; rename both
// together.
BENEVANT_WINDOW_OPENER("frmReportByYear", dialogOpener<frmReportByYear>());
BENEVANT_WINDOW_OPENER("frmReportAllYear", dialogOpener<frmReportAllYear>());
BENEVANT_WINDOW_OPENER("frmReportByYearNew", dialogOpener<frmReportByYearNew>());

} // namespace reports
