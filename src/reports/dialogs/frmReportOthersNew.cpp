/*
 * Opens one of fifteen reports, chosen by ReportType, for a period and in some cases a member
 * type. Loading the window enables the member-type frame according to ReportType, so the type has
 * to be set before that. Generate checks the range and calls run, which picks a preparation
 * procedure in one switch and fills the viewer request in a second one. The database is touched
 * only after both, in the order prepare, open viewer, clear.
 */
#include "reports/dialogs/frmReportOthersNew.h"

#include "reports/dialogs/ReportDialogsDb.h"

#include "app/AppState.h"
#include "components/membertypes/clsBenevantType.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmReportOthersNew::frmReportOthersNew()
    : ReportDialog(QStringLiteral("frmReportOthersNew"), QStringLiteral("Benevant Logbook"), 3165,
                   1905)
{}

// Builds the period on the left and the member-type column on the right, then connects the
// buttons. The members are QPointers to widgets owned by their Qt parents.
void frmReportOthersNew::buildDesign(QWidget &body)
{
    auto *outer = new QVBoxLayout(&body);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    outer->addLayout(row);

    const auto period =
        periodFrame(QStringLiteral("Period"), QStringLiteral("&Report Period"), &body);
    Period = period.frame;
    dpStart = period.start;
    dpEnd = period.end;
    row->addWidget(Period);

    Frame1 = new QGroupBox(QStringLiteral("Type"), &body);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *typeLayout = new QVBoxLayout(Frame1);
    cmbType = new QComboBox(Frame1);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    typeLayout->addWidget(cmbType);
    auto *typeColumn = new QVBoxLayout;
    typeColumn->addWidget(Frame1);
    // A child of the body and not of Frame1, so it can still be used while loadStep has the frame
    // disabled.
    chkViewAll = new QCheckBox(QStringLiteral("View All"), &body);
    chkViewAll->setObjectName(QStringLiteral("chkViewAll"));
    typeColumn->addWidget(chkViewAll);
    row->addLayout(typeColumn);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cmdGenerate = new QPushButton(QStringLiteral("Generate Report"), &body);
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
    auto *cmdClose = new QPushButton(QStringLiteral("&Close"), &body);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);

    bind(cmdGenerate, &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    bind(cmdClose, &QPushButton::clicked, [this] { closeWindow(); });
    // "View All" disables the list alone; the frame keeps its state.
    bind(chkViewAll, &QCheckBox::toggled, [this](bool on) { cmbType->setEnabled(!on); });
}

// Runs on the built window: fills the member types and sets what depends on ReportType. Types
// without a caption entry keep the present title.
void frmReportOthersNew::loadStep()
{
    fillMemberTypes(cmbType);
    // These are the three types whose request in run uses the chosen member type. While the frame
    // is disabled its list stays disabled too, even if unticking View All calls setEnabled(true)
    // on the list.
    Frame1->setEnabled(ReportType == 12 || ReportType == 14 || ReportType == 15);
    // clang-format off
    static const QHash<int, QString> captions = {
        {1, QStringLiteral("Benevant Deductions/Claims")},
        {8, QStringLiteral("Claims Payment Performance")},
        {9, QStringLiteral("UNPAID REPORT BY DISCHARGED DATE")},
        {10, QStringLiteral("UNDERPAID REPORT BY DISCHARGED DATE")},
        {11, QStringLiteral("UNDERPAID REPORT BY DISCHARGED DATE")},
        {12, QStringLiteral("REPORT ON UNCLAIMED REFUNDS")},
    };
    // clang-format on
    if (captions.contains(ReportType))
        window().setWindowTitle(captions.value(ReportType));
}

void frmReportOthersNew::cmdGenerate_Click()
{
    // Stops an unknown type before generate is entered. The bounds have to follow the cases in
    // run: a new type 16 would need both.
    if (ReportType < 1 || ReportType > 15)
        return;
    generate([this] { run(); });
}

// Collects everything in local values first and talks to the database at the end, so a type that
// falls to the default case leaves without any effect.
void frmReportOthersNew::run()
{
    const QString start = mdy(dpStart->date());
    const QString end = mdy(dpEnd->date());
    const QString user = app::EmployeeCode();
    // Read for every type, but only types 12, 14 and 15 pass it on.
    const QString code = memberTypeCode(cmbType);
    const auto title = [](const char *t) { return QString::fromLatin1(t); };

    QString prepare;
    app::WindowRequest r;
    r.set(QStringLiteral("StartDate"), start).set(QStringLiteral("EndDate"), end);
    // Types 1 to 6 have a preparation, shared in pairs: 1 and 2, 3 and 5, 4 and 6. For 7 to 15 the
    // name stays empty, and that emptiness is what later skips both prepareDaily and clearDaily.
    switch (ReportType) {
    case 1:
    case 2:
        prepare = QStringLiteral("Benevant..MedicRep_DailyBenevantNew");
        break;
    case 3:
    case 5:
        prepare = QStringLiteral("Benevant..MedicRep_IPDailyBenevantNew");
        break;
    case 4:
    case 6:
        prepare = QStringLiteral("Benevant..MedicRep_OPDailyBenevantNew");
        break;
    default:
        break;
    }
    switch (ReportType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        // One report serves all six types and tells them apart by the ReportType passed through
        // unchanged. UserID is the same user that prepareDaily and clearDaily receive, so the
        // three calls concern the same rows.
        r.window = QStringLiteral("frmView");
        r.set(QStringLiteral("WhatReport"), 29)
            .set(QStringLiteral("UserID"), user)
            .set(QStringLiteral("ReportType"), ReportType);
        break;
    case 7:
        // Every member type, not what an earlier request left in the viewer.
        r.window = QStringLiteral("frmView");
        r.set(QStringLiteral("WhatReport"), 13)
            .set(QStringLiteral("ReportType"), 7)
            .set(QStringLiteral("MedicType"), QStringLiteral("0"))
            .set(QStringLiteral("Agency"), QStringLiteral("ALL"));
        break;
    case 8:
        r.window = QStringLiteral("frmView2");
        r.set(QStringLiteral("WhatReport"), 10)
            .set(QStringLiteral("Title"), title("Claims Payment Performance"));
        break;
    // Types 9, 10 and 11 share report 11 and send ReportType 1, 2 and 3, which is the dialog's
    // type minus 8. The viewer's ReportType is thus not the dialog's here.
    case 9:
        r.window = QStringLiteral("frmView2");
        r.set(QStringLiteral("WhatReport"), 11)
            .set(QStringLiteral("ReportType"), 1)
            .set(QStringLiteral("Title"), title("UNPAID REPORT BY DISCHARGED DATE"));
        break;
    case 10:
        r.window = QStringLiteral("frmView2");
        r.set(QStringLiteral("WhatReport"), 11)
            .set(QStringLiteral("ReportType"), 2)
            .set(QStringLiteral("Title"), title("UNDERPAID REPORT BY DISCHARGED DATE"));
        break;
    case 11:
        r.window = QStringLiteral("frmView2");
        r.set(QStringLiteral("WhatReport"), 11)
            .set(QStringLiteral("ReportType"), 3)
            .set(QStringLiteral("Title"), title("UNALLOCATED PAYMENT REPORT"));
        break;
    case 12:
        r.window = QStringLiteral("frmView2");
        r.set(QStringLiteral("WhatReport"), 18)
            .set(QStringLiteral("Title"), title("REPORT ON UNCLAIMED REFUNDS"))
            .set(QStringLiteral("MedicType"), code);
        break;
    case 13:
        r.window = QStringLiteral("frmView2");
        r.set(QStringLiteral("WhatReport"), 27)
            .set(QStringLiteral("Title"), title("UNPRINTED CLAIM FORM 2"));
        break;
    // The one type that reads View All. When ticked it sends MedicType "0" with Agency "ALL", the
    // same pair type 7 uses; otherwise it sends the chosen code and its description.
    case 14: {
        const bool all = chkViewAll->isChecked();
        QString agency = QStringLiteral("ALL");
        if (!all) {
            clsBenevantType *types = app::State().memberTypes;
            // Item counts from 1 while the list counts from 0, so the first entry becomes position
            // 1. No selection gives 0 and fails the range test, leaving the agency empty, as does
            // a missing collection. The lookup relies on the list showing the types in the order
            // of the collection.
            const int position = cmbType->currentIndex() + 1;
            agency = types && position >= 1 && position <= types->MemberTypes().Count()
                         ? types->MemberTypes().Item(position).Description
                         : QString();
        }
        r.window = QStringLiteral("frmView3");
        r.set(QStringLiteral("WhatReport"), 11)
            .set(QStringLiteral("Title"), title("UNPAID CLAIMS REPORT(New Format)"))
            .set(QStringLiteral("MedicType"), all ? QStringLiteral("0") : code)
            .set(QStringLiteral("Agency"), agency);
        break;
    }
    // This report takes the code under the name MemberType, whereas types 12 and 14 use MedicType.
    // Its ReportType is the constant 1, not 15.
    case 15:
        r.window = QStringLiteral("frmView3");
        r.set(QStringLiteral("WhatReport"), 17)
            .set(QStringLiteral("ReportType"), 1)
            .set(QStringLiteral("MemberType"), code)
            .set(QStringLiteral("Title"), title("AGING BY YEAR"));
        break;
    // Leaves before the database object is created, so nothing is prepared that would need
    // clearing.
    default:
        return;
    }
    reports::ReportDialogsDb data(app::Db());
    if (!prepare.isEmpty())
        data.prepareDaily(prepare, start, end, user);
    // The rows are cleared after the viewer is opened; the other way round the report would lose
    // what prepareDaily has just written.
    openViewer(r);
    if (!prepare.isEmpty())
        data.clearDaily(user);
}

BENEVANT_WINDOW_OPENER("frmReportOthersNew", reports::dialogOpener<frmReportOthersNew>());
