/*
 * Turns a numeric report type into a request for a report window. A table built on first use holds
 * one row per supported type, and the rest of the code is driven by that table, so adding a report
 * mostly means adding a row. ReportType has to be set before the window loads, since loading picks
 * the title and visible controls from it. Generate looks up the row, and run then fills the row's
 * inputs from constants, controls or dialog fields and opens the target window. Two derived fields
 * live in the dialog object, not in its widgets, and keep their values between windows.
 */
#include "reports/dialogs/frmReportOthers.h"

#include "reports/dialogs/ReportDialogsDb.h"

#include "app/AppState.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reports {

namespace {

using From = OthersRoute::From;
using Input = OthersRoute::Input;

// Leaves every other member at its default, so a plain row opens a viewer with the period, under
// the hourglass and without a preparation. The wrappers below change single defaults.
OthersRoute viewer(int type, const char *window, int report, QVector<Input> inputs = {})
{
    OthersRoute r;
    r.type = type;
    r.window = QString::fromLatin1(window);
    r.report = report;
    r.inputs = std::move(inputs);
    return r;
}

// The QVariant keeps the type of the literal: an int 1 for "ReportType" and a string "1" for
// "Title" reach the viewer as different types. Keep the type when editing a row.
Input fixed(const char *name, QVariant value)
{
    return {QString::fromLatin1(name), From::Fixed, std::move(value)};
}

// The value stays an invalid QVariant here, because run reads it for Fixed inputs alone and works
// out the others when the report is generated.
Input from(const char *name, From source) { return {QString::fromLatin1(name), source, {}}; }

// Sets the procedure and the clean-up together, so rows written for the user before the report are
// cleared after it. The route is taken and returned by value, which lets these wrappers be nested
// around viewer().
OthersRoute prepared(OthersRoute r, const char *procedure)
{
    r.prepare = QString::fromLatin1(procedure);
    r.cleanUp = true;
    return r;
}

// run does not look at this flag; cmdGenerate_Click reads it to choose the pointer before run
// starts.
OthersRoute noHourglass(OthersRoute r)
{
    r.busy = false;
    return r;
}

// For reports found by a reference number: run then sends neither StartDate nor EndDate.
OthersRoute noPeriod(OthersRoute r)
{
    r.period = false;
    return r;
}

} // namespace

// The table is a function-local static, filled once on the first call and not changed afterwards.
// Pointers to its rows therefore stay valid until the program ends, which othersRoute and the
// Generate handler depend on.
const QVector<OthersRoute> &othersRoutes()
{
    static const QVector<OthersRoute> routes = [] {
        QVector<OthersRoute> r;
        // Types 1 and 2 open the same report 31 for the same user. The difference is that type 1
        // runs the preparation first and clears the rows afterwards, while type 2 does neither.
        r << prepared(viewer(1, "frmView2", 31, {from("UserID", From::User)}),
                      "MedicRep_DailyBenevant")
          << viewer(2, "frmView2", 31, {from("UserID", From::User)}) << viewer(3, "frmView", 9)
          << prepared(viewer(4, "frmView", 12, {from("UserID", From::User)}),
                      "MedicRep_DailyBenevantActual")
          // Every member type, not what an earlier request left in the viewer.
          << viewer(
                 5, "frmView", 13,
                 {fixed("MedicType", QStringLiteral("0")), fixed("Agency", QStringLiteral("ALL"))})
          << viewer(6, "frmView", 16) << viewer(7, "frmView", 19) << viewer(8, "frmView", 28)
          << viewer(9, "frmView", 32) << viewer(10, "frmView", 33) << viewer(11, "frmView", 36);
        // Built by hand because viewer() makes rows of the Viewer kind. For this kind run reads
        // just the window name, so a report number, inputs or a preparation set here would have no
        // effect.
        OthersRoute status;
        status.type = 12;
        status.kind = OthersRoute::Kind::ClaimStatus;
        status.window = QStringLiteral("frmStatusofClaims");
        status.busy = false;
        r << status;
        // Types 13, 15, 16 and 17 share report 49 and are told apart by two inputs: ReportType 1
        // is untransmitted and 2 is unprinted, while Title is "1" or "2". Type 17, for example,
        // sends ReportType 1 with Title "2".
        r << viewer(13, "frmView", 49,
                    {fixed("ReportType", 1),
                     fixed("CaptionName", QStringLiteral("UNTRANSMITTED CLAIMS")),
                     fixed("Title", QStringLiteral("1"))})
          << viewer(14, "frmView", 47, {fixed("Title", QStringLiteral("UNTAGGED CLAIMS"))})
          << viewer(15, "frmView", 49,
                    {fixed("ReportType", 2),
                     fixed("CaptionName", QStringLiteral("UNPRINTED CLAIMS")),
                     fixed("Title", QStringLiteral("1"))})
          << viewer(16, "frmView", 49,
                    {fixed("CaptionName", QStringLiteral("UNPRINTED CLAIMS")),
                     fixed("ReportType", 2), fixed("Title", QStringLiteral("2"))})
          << viewer(17, "frmView", 49,
                    {fixed("ReportType", 1),
                     fixed("CaptionName", QStringLiteral("UNTRANSMITTED CLAIMS")),
                     fixed("Title", QStringLiteral("2"))})
          << viewer(18, "frmView", 50, {fixed("ReportType", 3)}) << viewer(19, "frmView", 59)
          << viewer(20, "frmView", 63)
          << viewer(21, "frmView", 68, {fixed("ReportType", 1), from("Month", From::EndDate)})
          << viewer(22, "frmView", 68, {fixed("ReportType", 2), from("Month", From::EndDate)})
          << viewer(23, "frmView", 68, {fixed("ReportType", 3), from("Month", From::EndDate)})
          << noHourglass(viewer(24, "frmView", 70, {fixed("ReportType", 1)}))
          << noHourglass(viewer(25, "frmView", 70, {fixed("ReportType", 2)}))
          << viewer(26, "frmView", 71) << viewer(27, "frmView2", 12)
          << viewer(28, "frmView2", 5, {fixed("Title", QStringLiteral("UNRECEIVED CLAIMS"))})
          << viewer(29, "frmView2", 19,
                    {from("IDNum", From::IDNum), fixed("strtype", QStringLiteral("1")),
                     fixed("Title", QStringLiteral("HEMODIALYSIS REPORTS"))})
          << viewer(30, "frmView2", 20) << viewer(31, "frmView2", 21)
          << noHourglass(viewer(32, "frmView3", 1)) << viewer(34, "frmView3", 2)
          << viewer(35, "frmView3", 3) << viewer(36, "frmView3", 4) << viewer(37, "frmView3", 5)
          << viewer(38, "frmView3", 6, {from("ReportType", From::MemberPosition)})
          << viewer(39, "frmView3", 7, {from("ReportType", From::MemberPosition)})
          << viewer(40, "frmView3", 8, {from("ReportType", From::MemberPosition)})
          << viewer(41, "frmView3", 10)
          // The template reads the user's rows.
          << viewer(42, "frmView2", 32, {from("UserID", From::User)})
          << viewer(43, "frmView3", 20, {from("PatientType", From::PatientType)})
          << viewer(44, "frmView", 74,
                    {from("strBenevantType", From::MemberTypeNumber),
                     from("strPatientType", From::PatientTypeLetter)})
          << viewer(45, "frmView", 75) << viewer(46, "frmView2", 33) << viewer(47, "frmView2", 34)
          << noPeriod(viewer(48, "frmView2", 35, {from("mvarPackageRefnum", From::Refnum)}))
          << noPeriod(viewer(49, "frmView2", 36, {from("mvarPackageRefnum", From::Refnum)}))
          << viewer(50, "frmView2", 37);
        return r;
    }();
    return routes;
}

// A linear search that returns the first match, so a second row with the same type would never be
// reached. Types such as 0, 33 or 51 give null, which the caller has to test.
const OthersRoute *othersRoute(int type)
{
    for (const OthersRoute &r : othersRoutes())
        if (r.type == type)
            return &r;
    return nullptr;
}

// The number is the position in this list plus one, so the order of the names is part of the
// result: "INDIGENT" at index 3 gives 4. An unknown text makes indexOf return -1, which becomes 0.
// The comparison is exact, including upper and lower case.
int memberTypeNumberOf(const QString &text)
{
    static const QStringList names = {
        QStringLiteral("SSS"),          QStringLiteral("GSIS"),
        QStringLiteral("OWWA"),         QStringLiteral("INDIGENT"),
        QStringLiteral("SSS-RETIREE"),  QStringLiteral("GSIS-RETIREE"),
        QStringLiteral("SELF-EMPLOYED")};
    return int(names.indexOf(text)) + 1;
}

} // namespace reports

using reports::OthersRoute;

frmReportOthers::frmReportOthers()
    : ReportDialog(QStringLiteral("frmReportOthers"), QStringLiteral("Benevant Logbook"), 5280,
                   4860)
{}

// The widgets are owned by their Qt parents; the members that refer to them are QPointers, which
// turn null when the widgets are destroyed with the window.
void frmReportOthers::buildDesign(QWidget &body)
{
    auto *outer = new QVBoxLayout(&body);
    outer->setContentsMargins(0, 0, 0, 0);

    // The reference-number frame lies at the place of the period and covers it when shown.
    auto *place = new QGridLayout;
    outer->addLayout(place);
    // The grid that comes back is extended below: row 1 takes the patient-type options and row 2
    // the member-type frame.
    const auto period = periodFrame(QStringLiteral("Period"), QStringLiteral("&Report Period"),
                                    &body, PeriodRows::SideBySide);
    Period = period.frame;
    dpStart = period.start;
    dpEnd = period.end;
    QGridLayout *grid = period.grid;

    // The options lie over the patient-type frame's area, not in it: hiding the frame alone
    // leaves them.
    fraType = new QGroupBox(QStringLiteral("Type"), Period);
    fraType->setObjectName(QStringLiteral("fraType"));
    fraType->setMinimumHeight(48);
    grid->addWidget(fraType, 1, 0, 1, 4);
    // Shares the grid cell of fraType and is created after it, so it is stacked on top and its
    // buttons receive the clicks. The common parent also makes the three radio buttons exclude
    // each other.
    auto *options = new QWidget(Period);
    auto *row = new QHBoxLayout(options);
    row->setContentsMargins(12, 16, 12, 4);
    optOptIn = new QRadioButton(QStringLiteral("IN"), options);
    optOptIn->setObjectName(QStringLiteral("optOptIn"));
    optOut = new QRadioButton(QStringLiteral("OUT"), options);
    optOut->setObjectName(QStringLiteral("optOut"));
    optAll = new QRadioButton(QStringLiteral("ALL"), options);
    optAll->setObjectName(QStringLiteral("optAll"));
    // Checking a button from code does not emit clicked, so PatientTypeLetter may still hold the
    // letter of an earlier window at this point. cmdGenerate_Click reads the buttons again for
    // that reason.
    optAll->setChecked(true);
    row->addWidget(optOptIn);
    row->addWidget(optOut);
    row->addWidget(optAll);
    grid->addWidget(options, 1, 0, 1, 4);

    frmMedType = new QGroupBox(QStringLiteral("&4. Benevant Type"), Period);
    frmMedType->setObjectName(QStringLiteral("frmMedType"));
    cmbType = new QComboBox(frmMedType);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    (new QVBoxLayout(frmMedType))->addWidget(cmbType);
    // Starts hidden; loadStep shows it for the types that ask for a member type.
    frmMedType->setVisible(false);
    grid->addWidget(frmMedType, 2, 0, 1, 4);
    place->addWidget(Period, 0, 0);

    frmRefnum = new QGroupBox(QStringLiteral("Enter Refnum/ORNumber"), &body);
    frmRefnum->setObjectName(QStringLiteral("frmRefnum"));
    // Both frames sit in cell 0, 0. Without a filled background the period controls would show
    // through this one.
    frmRefnum->setAutoFillBackground(true);
    txtRefnum = new QLineEdit(frmRefnum);
    txtRefnum->setObjectName(QStringLiteral("txtRefnum"));
    auto *refLayout = new QVBoxLayout(frmRefnum);
    refLayout->addWidget(txtRefnum);
    refLayout->addStretch();
    frmRefnum->setVisible(false);
    place->addWidget(frmRefnum, 0, 0);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cmdGenerate = new QPushButton(QStringLiteral("Generate Report"), &body);
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
    cmdGenerate->setFlat(true);
    auto *cmdClose = new QPushButton(QStringLiteral("&Close"), &body);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setFlat(true);
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);

    bind(cmdGenerate, &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    bind(cmdClose, &QPushButton::clicked, [this] { closeWindow(); });
    // activated is emitted for a choice by the user, not for a change made by code, so loadStep
    // has to derive the number for the initial entry itself. A text without a number leaves the
    // previous MemberTypeNumber in place.
    bind(cmbType, &QComboBox::activated, [this] {
        if (const int n = reports::memberTypeNumberOf(cmbType->currentText()))
            MemberTypeNumber = n;
    });
    bind(optOptIn, &QRadioButton::clicked, [this] { PatientTypeLetter = QStringLiteral("A"); });
    bind(optOut, &QRadioButton::clicked, [this] { PatientTypeLetter = QStringLiteral("B"); });
    bind(optAll, &QRadioButton::clicked, [this] { PatientTypeLetter = QStringLiteral("C"); });
}

// Adapts the built window to ReportType. A type without an entry in the caption table keeps the
// title the window already has.
void frmReportOthers::loadStep()
{
    // clang-format off
    static const QHash<int, QString> captions = {
        {1, QStringLiteral("Benevant Deductions/Claims")},
        {3, QStringLiteral("Benevant Aging Report")},
        {4, QStringLiteral("Daily Benevant Deductions")},
        {5, QStringLiteral("Payment Summary")},
        {6, QStringLiteral("Patients With Benevant Claims")},
        {7, QStringLiteral("Patients With Benevant Claims")},
        {8, QStringLiteral("Doctors Patient With Valdunia")},
        {9, QStringLiteral("VLDA Licensing Report")},
    };
    // clang-format on
    if (captions.contains(ReportType))
        window().setWindowTitle(captions.value(ReportType));
    // The list must be filled before its current text is read; on an empty list the text gives 0
    // and MemberTypeNumber would keep its old value.
    fillMemberTypes(cmbType);
    if (const int n = reports::memberTypeNumberOf(cmbType->currentText()))
        MemberTypeNumber = n;
    // The membership reports take the member type the clerk picks.
    if (ReportType >= 38 && ReportType <= 40)
        frmMedType->setVisible(true);
}

// "C" is also the result when no button is checked, so the caller gets one of three letters in
// every case.
QString frmReportOthers::letterFromOptions() const
{
    if (optOptIn->isChecked())
        return QStringLiteral("A");
    if (optOut->isChecked())
        return QStringLiteral("B");
    return QStringLiteral("C");
}

void frmReportOthers::cmdGenerate_Click()
{
    // Taken from the buttons and not trusted from the field, which outlives the window: after an
    // earlier "A", a newly built window shows ALL while the field would still say "A".
    PatientTypeLetter = letterFromOptions();
    // The lookup comes before generate, so a type without a row does nothing at all and the
    // pointer does not change.
    const OthersRoute *route = reports::othersRoute(ReportType);
    if (!route)
        return;
    // This dialog's failures end the command without a message.
    generate([this, route] { run(*route); }, route->busy ? Pointer::Busy : Pointer::Normal,
             Failures::Silent);
}

// Carries out one route in a fixed order: prepare the user's rows, build the request, open the
// viewer, clear the rows.
void frmReportOthers::run(const OthersRoute &route)
{
    const QString start = mdy(dpStart->date());
    const QString end = mdy(dpEnd->date());
    const QString user = app::EmployeeCode();
    // This window gets the two dates and nothing else. The dialog closes once it is open, whereas
    // the viewer routes below leave the dialog standing for another report.
    if (route.kind == OthersRoute::Kind::ClaimStatus) {
        app::WindowRequest r;
        r.window = route.window;
        r.set(QStringLiteral("StartDate"), start).set(QStringLiteral("EndDate"), end);
        openViewer(r);
        closeWindow();
        return;
    }
    reports::ReportDialogsDb data(app::Db());
    if (!route.prepare.isEmpty())
        data.prepareDaily(route.prepare, start, end, user);

    app::WindowRequest r;
    r.window = route.window;
    r.set(QStringLiteral("WhatReport"), route.report);
    if (route.period)
        r.set(QStringLiteral("StartDate"), start).set(QStringLiteral("EndDate"), end);
    // The switch has no default, so a compiler can warn when a From value lacks a case. Such an
    // input would otherwise be sent with an invalid QVariant.
    for (const OthersRoute::Input &in : route.inputs) {
        QVariant value;
        switch (in.from) {
        case OthersRoute::From::Fixed:
            value = in.value;
            break;
        case OthersRoute::From::User:
            value = user;
            break;
        case OthersRoute::From::EndDate:
            value = end;
            break;
        // Depends on the order of the list: the third entry gives 3, and no selection gives -1 + 1
        // = 0. It is sent as an int.
        case OthersRoute::From::MemberPosition:
            value = cmbType->currentIndex() + 1;
            break;
        case OthersRoute::From::PatientType:
            value = QString::number(PatientType);
            break;
        // Unlike MemberPosition, this number comes from the entry's text through
        // memberTypeNumberOf, so it does not depend on where the entry stands in the list.
        case OthersRoute::From::MemberTypeNumber:
            value = QString::number(MemberTypeNumber);
            break;
        case OthersRoute::From::PatientTypeLetter:
            value = PatientTypeLetter;
            break;
        case OthersRoute::From::Refnum:
            value = txtRefnum->text().trimmed();
            break;
        case OthersRoute::From::IDNum:
            value = IDNum;
            break;
        }
        r.set(in.name, value);
    }
    // The viewer has to be opened before the clean-up, because clearing first would remove the
    // rows the preparation has just written for this user.
    openViewer(r);
    if (route.cleanUp)
        data.clearDaily(user);
}

BENEVANT_WINDOW_OPENER("frmReportOthers", reports::dialogOpener<frmReportOthers>());
