/*
 * Serves a family of receivables reports from one dialog, with ReportType deciding the title, the
 * visible controls, the preparation procedure and the viewer. On generate, types 1 to 4 first have
 * their rows prepared for the current user, then a request is filled and the viewer opened, and
 * afterwards the rows of types 1 to 4 and 7 are cleared. Preparation and clearing are tied
 * together by the employee code alone, so both must use the same one. The opener sets ReportType
 * before loadStep runs, and isUpdated and PatientType before the generate click.
 */
#include "reports/dialogs/frmReport.h"

#include "reports/dialogs/ReceivablesDialogsDb.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "platform/ui/OnFailure.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmReport", reports::dialogOpener<reports::frmReport>());

namespace reports {

namespace {

// The clients whose payment and package reports come from the second and third viewers.
bool viewerClient() { return app::clients::paymentReportsInOtherViewers(); }

// The preparation procedure of the four receivables lists, by type and form.
QString preparation(int type, bool updated, bool allTypes)
{
    // The order is that of types 1 to 4, since type - 1 is the index. The range check below keeps
    // other types out of the array, and their empty result tells the caller that there is nothing
    // to prepare.
    static const char *const statuses[] = {"UnderPaid", "OverPaid", "FullyPaid", "UnPaid"};
    if (type < 1 || type > 4)
        return QString();
    // The updated form wins when both flags are set. Type 2 with updated gives
    // MedicRep_GetOverPaidUpdated, type 4 with allTypes alone gives MedicRep_GetUnPaidAll, and
    // type 1 with neither gives MedicRep_GetUnderPaid.
    const QString form = updated    ? QStringLiteral("Updated")
                         : allTypes ? QStringLiteral("All")
                                    : QString();
    return QStringLiteral("MedicRep_Get") + QLatin1String(statuses[type - 1]) + form;
}

} // namespace

frmReport::frmReport()
    : ReportDialog(QStringLiteral("frmReport"), QStringLiteral("Valdunia Reports"), 6225, 4000)
{}

void frmReport::buildDesign(QWidget &body)
{
    auto *layout = new QVBoxLayout(&body);
    chkViewAll = new QCheckBox(QStringLiteral("View All Member Type"), &body);
    chkViewAll->setObjectName(QStringLiteral("chkViewAll"));
    layout->addWidget(chkViewAll);

    cmbType = framedList(layout, QStringLiteral("Type"), QStringLiteral("Frame1"),
                         QStringLiteral("cmbType"), &body);
    Frame1 = qobject_cast<QGroupBox *>(cmbType->parentWidget());

    chkPerDoctor = new QCheckBox(QStringLiteral("Per Doctor"), &body);
    chkPerDoctor->setObjectName(QStringLiteral("chkPerDoctor"));
    // loadStep shows this box for type 11 only. Left unticked, it makes the full request carry
    // Category "2".
    chkPerDoctor->setVisible(false);
    layout->addWidget(chkPerDoctor);

    const auto period = periodFrame(QStringLiteral("Period"), QStringLiteral("Period"), &body);
    Period = period.frame;
    dpStart = period.start;
    dpEnd = period.end;
    layout->addWidget(Period);

    auto *buttons = new QHBoxLayout;
    cmdGenerate = new QPushButton(QStringLiteral("&Generate Report"), &body);
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
    cmdGenerate->setFlat(true);
    cmdClose = new QPushButton(QStringLiteral("&Close"), &body);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setFlat(true);
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    bind(chkViewAll.data(), &QCheckBox::toggled, [this](bool on) { Frame1->setEnabled(!on); });
    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    bind(cmdClose.data(), &QPushButton::clicked, [this] { closeWindow(); });
}

void frmReport::loadStep()
{
    fillMemberTypes(cmbType);
    QWidget &w = window();
    if (ReportType == 9) {
        // The period and the two buttons alone, in a short window.
        chkViewAll->setVisible(false);
        Frame1->setVisible(false);
        if (frmDescription())
            frmDescription()->setVisible(false);
        w.adjustSize();
        // The height is the larger of 3150 twips and what the layout needs now that the other
        // controls are hidden, so big fonts don't cut off the buttons. At 96 dpi 3150 twips are
        // 210 pixels, and a size hint of 230 would win.
        w.resize(w.width(), std::max(ui::twipsToPixels(3150, &w), w.sizeHint().height()));
    }
    switch (ReportType) {
    case 1:
        w.setWindowTitle(QStringLiteral("UnderPaid Report"));
        break;
    case 2:
        w.setWindowTitle(QStringLiteral("OverPaid Report"));
        break;
    case 3:
        w.setWindowTitle(QStringLiteral("FullyPaid Report"));
        break;
    case 6:
    case 8:
        break; // the opener names it
    case 11:
        w.setWindowTitle(QStringLiteral("Reports"));
        chkPerDoctor->setVisible(true);
        break;
    case 15:
        w.setWindowTitle(QStringLiteral("Claims in Progress Report"));
        break;
    case 16:
        w.setWindowTitle(QStringLiteral("Patient List With Tracking Number"));
        // With the box disabled the user can't switch to all member types, so this list is made
        // for the type chosen in the combo box.
        chkViewAll->setEnabled(false);
        break;
    default:
        w.setWindowTitle(QStringLiteral("Valdunia Reports"));
        break;
    }
}

void frmReport::cmdGenerate_Click()
{
    generate([this] {
        const QString name = cmbType->currentText();
        const QString code = memberTypeCode(cmbType);
        const bool all = chkViewAll->isChecked();
        // The inputs are copied once, so the preparation, the request and the clean-up after the
        // viewer all work with the same period and user.
        const QString start = mdy(dpStart->date());
        const QString end = mdy(dpEnd->date());
        const QString user = app::EmployeeCode();
        const int type = ReportType;
        ReceivablesDialogsDb data(app::Db());

        const QString procedure = preparation(type, isUpdated, all);
        if (!procedure.isEmpty())
            data.prepare(procedure, {start, end, code, user});
        // Type 7 has no preparation procedure here, yet the user's rows are cleared after it too.
        const bool clears = (type >= 1 && type <= 4) || type == 7;

        const QString agency = all ? QStringLiteral("ALL") : name;
        app::WindowRequest r;
        // The full set differs from the brief one by PatientName, which carries PatientType, and
        // Category. It takes the member type code as an argument because one branch below sends it
        // empty.
        auto full = [&](const QString &medicType) {
            r.set(QStringLiteral("ReportType"), type)
                .set(QStringLiteral("PatientName"), PatientType)
                .set(QStringLiteral("StartDate"), start)
                .set(QStringLiteral("Category"),
                     chkPerDoctor->isChecked() ? QStringLiteral("1") : QStringLiteral("2"))
                .set(QStringLiteral("EndDate"), end)
                .set(QStringLiteral("Agency"), agency)
                .set(QStringLiteral("MedicType"), medicType);
        };
        auto brief = [&] {
            r.set(QStringLiteral("ReportType"), type)
                .set(QStringLiteral("StartDate"), start)
                .set(QStringLiteral("EndDate"), end)
                .set(QStringLiteral("Agency"), agency)
                .set(QStringLiteral("MedicType"), code);
        };
        auto viewer = [&](const char *window, int report) {
            r.window = QString::fromLatin1(window);
            r.set(QStringLiteral("WhatReport"), report);
        };
        // Branch order matters: type 16, type 15 and types 17 to 20 are settled before the client
        // is considered. Types 17 to 20 become reports 22 to 25 of the second viewer, and type 15
        // becomes report 9.
        if (type == 16) {
            viewer("frmView2", 17);
            r.set(QStringLiteral("StartDate"), start)
                .set(QStringLiteral("EndDate"), end)
                .set(QStringLiteral("Agency"), agency)
                .set(QStringLiteral("MedicType"), code);
        } else if (type == 15 || (type >= 17 && type <= 20)) {
            // Only the second viewer prints these, for every client.
            viewer("frmView2", type == 15 ? 9 : type + 5);
            brief();
        } else if (!viewerClient()) {
            viewer("frmView", 5);
            full(code);
        } else if (type == 4) {
            viewer("frmView3", 21);
            full(code);
        } else if (type == 14) {
            viewer("frmView2", 8);
            brief();
        } else {
            viewer("frmView", 5);
            // Here "all" is sent as an empty MedicType beside the Agency "ALL"; the other branches
            // send the list's code even then.
            full(all ? QString() : code);
        }
        // Once prepared, the user's rows go again after the viewer, however it ended.
        {
            // The inner block ends the guard's life before the plain clean-up below, so a failure
            // clears the rows through the guard and a normal return clears them once, after the
            // block.
            ui::OnFailure clearAfterFailure([&] {
                if (clears)
                    data.clearReceivables(user);
            });
            openViewer(r);
        }
        if (clears)
            data.clearReceivables(user);
    });
}

} // namespace reports
