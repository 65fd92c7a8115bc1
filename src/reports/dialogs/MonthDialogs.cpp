/*
 * Builds two small dialogs that ask for months and turn the answer into a window request for a
 * report viewer. In both, buildDesign creates the controls and ties the buttons to their handlers,
 * loadStep sets what depends on the report or on the member types, and the generate handler fills
 * an app::WindowRequest inside the function it hands to generate. ReportType has to be set
 * beforehand on the single-month dialog, because it picks the title, the viewer and the report
 * number. The month-range dialog sends the same report number whatever its ReportType.
 */
#include "reports/dialogs/MonthDialogs.h"

#include "reports/dialogs/EnterPresses.h"

#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

namespace {} // namespace

// ---- frmReportByMonth --------------------------------------------------------------------

frmReportByMonth::frmReportByMonth()
    : ReportDialog(QStringLiteral("frmReportByMonth"), QStringLiteral("Form1"), 2970, 1755)
{}

// Rebuilds the date with day 1, so 15 February 2024 gives "02/01/2024".
QString frmReportByMonth::firstDay(const QDate &date)
{
    return mdy(QDate(date.year(), date.month(), 1));
}

// Goes to the first of the month, on one month and back one day, which gets month lengths, leap
// years and the year's end right without a table. 15 February 2024 goes to 1 February, then 1
// March, then "02/29/2024"; a December date passes through 1 January of the next year.
QString frmReportByMonth::lastDay(const QDate &date)
{
    return mdy(QDate(date.year(), date.month(), 1).addMonths(1).addDays(-1));
}

void frmReportByMonth::buildDesign(QWidget &body)
{
    auto *layout = new QGridLayout(&body);
    // Month and year only are shown; future months may be chosen.
    dtpReportMonth = datePicker(QStringLiteral("dtpReportMonth"), &body, false);
    ui::showMonthOnly(dtpReportMonth);
    // The control still holds a full date behind the month and year it shows, so the day set here
    // can reach a report that is sent the picked date itself.
    dtpReportMonth->setDateTime(now());
    layout->addWidget(new QLabel(QStringLiteral("Report Month"), &body), 0, 0);
    layout->addWidget(dtpReportMonth, 0, 1);
    cmdOk = ui::plainButton(QStringLiteral("cmdOptions(0)"), QStringLiteral("&OK"), &body);
    cmdCancel = ui::plainButton(QStringLiteral("cmdOptions(1)"), QStringLiteral("&Cancel"), &body);
    // As the default button, OK also answers Enter when no other button takes the key.
    cmdOk->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons, 1, 0, 1, 2);
    new EnterPresses(dtpReportMonth, cmdOk);
    bind(cmdOk.data(), &QPushButton::clicked, [this] { cmdOptions_Click(0); });
    bind(cmdCancel.data(), &QPushButton::clicked, [this] { cmdOptions_Click(1); });
}

void frmReportByMonth::loadStep()
{
    // Types 3 and 4 have no title of their own and share the default one.
    switch (ReportType) {
    case 1:
        window().setWindowTitle(QStringLiteral("Details of Monthly Transmittal"));
        break;
    case 2:
        window().setWindowTitle(
            QStringLiteral("Summary of Monthly Transmittal by Month of Discharged"));
        break;
    default:
        window().setWindowTitle(QStringLiteral("Monthly Report"));
        break;
    }
}

void frmReportByMonth::cmdOptions_Click(int index)
{
    const QDate picked = dtpReportMonth->date();
    // Both ends of the month are worked out before the function below, which captures them by
    // reference; they last only as long as this call. Types 1 and 2 don't use them.
    const QString first = firstDay(picked);
    const QString last = lastDay(picked);
    // Index 1 is Cancel. Every other index goes on to generate, though the buttons pass only 0 and
    // 1.
    if (index == 1) {
        closeWindow();
        return;
    }
    generate(
        [&] {
            app::WindowRequest r;
            switch (ReportType) {
            // Both transmittal reports share number 50, so ReportType goes along to tell details
            // from summary. StartDate is the picked date as it stands, not the first of the month,
            // and no EndDate is sent.
            case 1:
            case 2:
                r.window = QStringLiteral("frmView");
                r.set(QStringLiteral("StartDate"), mdy(picked));
                r.set(QStringLiteral("ReportType"), int(ReportType));
                r.set(QStringLiteral("WhatReport"), 50);
                break;
            case 3:
            case 4:
                // These two take the whole month as a range. Type 3 asks frmView for report 52 and
                // type 4 asks frmView2 for report 14; window and number must change together,
                // since each viewer has its own numbering.
                r.window = ReportType == 3 ? QStringLiteral("frmView") : QStringLiteral("frmView2");
                r.set(QStringLiteral("StartDate"), first).set(QStringLiteral("EndDate"), last);
                r.set(QStringLiteral("WhatReport"), ReportType == 3 ? 52 : 14);
                break;
            default:
                // An unknown type leaves before openViewer, so no viewer is asked for.
                return;
            }
            openViewer(r);
        },
        Pointer::Normal);
}

// ---- frmReportMonthMember ----------------------------------------------------------------

frmReportMonthMember::frmReportMonthMember()
    : ReportDialog(QStringLiteral("frmReportMonthMember"), QStringLiteral("Monthly Receivable"),
                   4755, 3315)
{}

void frmReportMonthMember::buildDesign(QWidget &body)
{
    auto *layout = new QVBoxLayout(&body);
    // A list to choose from only: a typed text could match no member type.
    cmbType = framedList(layout, QStringLiteral("Type"), QStringLiteral("fraType"),
                         QStringLiteral("cmbType"), &body);
    cmbType->setEditable(false);

    const auto period =
        periodFrame(QStringLiteral("fraPeriod"), QStringLiteral("&Report Period"), &body);
    dpStart = period.start;
    dpEnd = period.end;
    for (QDateEdit *d : {dpStart.data(), dpEnd.data()})
        ui::showMonthOnly(d);
    layout->addWidget(period.frame);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(animation(&body));
    cmdGenerate =
        ui::plainButton(QStringLiteral("cmdGenerate(0)"), QStringLiteral("&Generate"), &body);
    cmdClose = ui::plainButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), &body);
    buttons->addStretch();
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    bind(cmdClose.data(), &QPushButton::clicked, [this] { closeWindow(); });
}

void frmReportMonthMember::loadStep() { fillMemberTypes(cmbType); }

void frmReportMonthMember::cmdGenerate_Click()
{
    generate([&] {
        const QString description = cmbType->currentText();
        app::WindowRequest r;
        r.window = QStringLiteral("frmView2");
        r.set(QStringLiteral("WhatReport"), 16);
        // Only month and year are sent, for example "03/2024", unlike the full dates of the
        // single-month dialog. The day held by the control is dropped here.
        r.set(QStringLiteral("StartDate"), dpStart->date().toString(QStringLiteral("MM/yyyy")));
        r.set(QStringLiteral("EndDate"), dpEnd->date().toString(QStringLiteral("MM/yyyy")));
        // The code and the shown text of the same list entry go together: MedicType carries the
        // code, Agency the description.
        r.set(QStringLiteral("MedicType"), memberTypeCode(cmbType));
        r.set(QStringLiteral("Agency"), description);
        openViewer(r);
    });
}

// Each quoted name equals the one its constructor hands to ReportDialog, so a rename has to touch
// both places.
BENEVANT_WINDOW_OPENER("frmReportByMonth", dialogOpener<frmReportByMonth>());
BENEVANT_WINDOW_OPENER("frmReportMonthMember", dialogOpener<frmReportMonthMember>());

} // namespace reports
