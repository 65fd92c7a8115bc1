/*
 * Finds claims by period, member type and patient type, lets the user tick rows, and opens a
 * report for each ticked row. A search has two steps: a procedure picked by report type and the
 * view-all tick makes the selection, then LoadPatientList reads the claims back; both steps are
 * given the employee code. The grid itself holds the ticks, as "0" or "1" in a hidden column that
 * grid_Click flips and cmdPrint_Click reads. The controls are built in the constructor but filled
 * on the first show.
 */
#include "payments/frmMedPaymentByPatient.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "components/membertypes/clsBenevantType.h"

#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmMedPaymentByPatient",
                       app::propertyOpener<payments::frmMedPaymentByPatient>());

namespace payments {

namespace {

// These positions are shared by the row values and titles in LoadPatientList and by the widths in
// Grid_Init, so a column moved here must be moved there too. Member and Flag hold data but have
// zero width.
enum Column {
    Tick,
    Adm,
    Name,
    Claim,
    Paid,
    Balance,
    Admitted,
    Discharged,
    Member,
    Flag,
    ColumnCount
};

} // namespace

QString frmMedPaymentByPatient::procedureFor(const QString &reportType, bool allTypes)
{
    bool ok = false;
    const int type = reportType.trimmed().toInt(&ok);
    // Empty or non-numeric text leaves ok false. The range test also keeps both array indexes
    // below within 0 to 2.
    if (!ok || type < 1 || type > 9)
        return QString();
    // The nine types form a three by three table: the remainder of (type - 1) by 3 picks the
    // status, the quotient picks the scope.
    static const char *status[] = {"UnderPaid", "OverPaid", "FullyPaid"};
    static const char *scope[] = {"", "ByIndividual", "ByCompany"};
    // Type "5" with allTypes gives remainder 1 and quotient 1, so
    // MedicRep_GetPaymentOverPaidAllByIndividual. Type "1" without it gives
    // MedicRep_GetPaymentUnderPaid.
    return QStringLiteral("MedicRep_GetPayment%1%2%3")
        .arg(QLatin1String(status[(type - 1) % 3]), allTypes ? QStringLiteral("All") : QString(),
             QLatin1String(scope[(type - 1) / 3]));
}

frmMedPaymentByPatient::frmMedPaymentByPatient(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmMedPaymentByPatient"));
    setWindowTitle(QStringLiteral("Payments by Patient"));
    setEnterMovesToNextField(false);
    build();
}

frmMedPaymentByPatient::~frmMedPaymentByPatient() = default;

PaymentsDb &frmMedPaymentByPatient::data()
{
    // Built on the first query and reused afterwards, so constructing the window needs no database
    // object.
    if (!m_db)
        m_db = std::make_unique<PaymentsDb>(app::Db());
    return *m_db;
}

void frmMedPaymentByPatient::build()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *period = ui::named<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Period"));
    auto *p = new QHBoxLayout(period);
    dpStart = ui::datePicker(QStringLiteral("dpStart"), period);
    dpEnd = ui::datePicker(QStringLiteral("dpEnd"), period);
    p->addWidget(new QLabel(QStringLiteral("From"), period));
    p->addWidget(dpStart);
    p->addWidget(new QLabel(QStringLiteral("To"), period));
    p->addWidget(dpEnd);
    top->addWidget(period);
    auto *type = ui::named<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("Type"));
    auto *t = new QVBoxLayout(type);
    chkViewAll = ui::named<QCheckBox>(type, QStringLiteral("chkViewAll"),
                                      QStringLiteral("View All Member Type"));
    cmbType = ui::named<QComboBox>(type, QStringLiteral("cmbType"));
    t->addWidget(chkViewAll);
    t->addWidget(cmbType);
    top->addWidget(type, 1);
    auto *patient =
        ui::named<QGroupBox>(this, QStringLiteral("Frame3"), QStringLiteral("Member Type"));
    auto *pt = new QVBoxLayout(patient);
    cmbPatientType = ui::named<QComboBox>(patient, QStringLiteral("cmbPatientType"));
    // The order of these entries is part of the query: cmdSearch_Click sends the index plus one,
    // so BOTH goes out as 1 and DOS PATIENT as 4.
    cmbPatientType->addItems({QStringLiteral("BOTH"), QStringLiteral("INPATIENT"),
                              QStringLiteral("OUTPATIENT"), QStringLiteral("DOS PATIENT")});
    pt->addWidget(cmbPatientType);
    top->addWidget(patient);
    cmdSearch = ui::named<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("Search"));
    top->addWidget(cmdSearch, 0, Qt::AlignBottom);
    root->addLayout(top);
    grdMedPayment = ui::named<ui::BoundGrid>(this, QStringLiteral("grdMedPayment"));
    grdMedPayment->setMinimumSize(900, 360);
    root->addWidget(grdMedPayment, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Click on the selected patient to print"), this));
    bottom->addStretch(1);
    cmdPrint = ui::named<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // Auto-default buttons in a Qt dialog can react to Enter pressed in another field; this keeps
    // Enter from starting a search, print or close that way.
    for (QPushButton *b : {cmdSearch, cmdPrint, cmdClose})
        b->setAutoDefault(false);
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdClose);
    root->addLayout(bottom);

    bind(cmdSearch, &QPushButton::clicked, &frmMedPaymentByPatient::cmdSearch_Click);
    bind(grdMedPayment, &ui::BoundGrid::Click, &frmMedPaymentByPatient::grid_Click);
    bind(cmdPrint, &QPushButton::clicked, &frmMedPaymentByPatient::cmdPrint_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
}

void frmMedPaymentByPatient::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    // A window can be shown more than once. The flag stops a later show from filling cmbType twice
    // and resetting the user's choices, and it is set before open() runs, so a failed open() is
    // not tried again.
    if (m_opened)
        return;
    m_opened = true;
    guard([this] { open(); });
}

void frmMedPaymentByPatient::open()
{
    if (clsBenevantType *types = app::State().memberTypes) {
        const colMemberTypes &list = types->MemberTypes();
        // The collection counts from 1 and the combo box from 0, so member type n lands at index n
        // - 1. That is why the search sends the index plus one.
        for (int i = 1; i <= list.Count(); ++i)
            cmbType->addItem(list.Item(i).Description);
    }
    cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);
    if (m_fromReport) {
        // The passed text is used as a zero-based index and kept within the list: with 5 entries
        // "7" becomes 4, and text that is no number becomes 0. With no entries the upper bound is
        // -1, which means no selection.
        cmbType->setCurrentIndex(qBound(-1, m_medType.toInt(), cmbType->count() - 1));
        cmbPatientType->setCurrentIndex(
            qBound(0, m_patientType.toInt(), cmbPatientType->count() - 1));
        // The limits are set before the dates because QDateEdit confines a date to its current
        // range; in the other order a date could be cut back to the old limit.
        dpStart->setMaximumDate(m_startDate);
        dpEnd->setMaximumDate(m_endDate);
        dpStart->setDate(m_startDate);
        dpEnd->setDate(m_endDate);
        chkViewAll->setChecked(m_viewAll);
        // Reads the stored selection without running a selection procedure first, unlike
        // cmdSearch_Click.
        LoadPatientList();
    } else {
        cmbPatientType->setCurrentIndex(0);
        for (QDateEdit *d : {dpStart, dpEnd}) {
            d->setMaximumDate(QDate::currentDate());
            d->setDate(QDate::currentDate());
        }
        chkViewAll->setChecked(false);
    }
    // Uses the same remainder as procedureFor: type 6 gives (6 - 1) % 3 = 2, "Fullypaid Claims".
    // Outside 1 to 9 the title from the constructor stays.
    const int type = m_reportType.toInt();
    if (type >= 1 && type <= 9) {
        static const char *captions[] = {"Underpaid Claims", "Overpaid Claims", "Fullypaid Claims"};
        setWindowTitle(QString::fromLatin1(captions[(type - 1) % 3]));
    }
    // Needed when the window was not opened from a report, since LoadPatientList has not formatted
    // the grid then.
    Grid_Init();
}

void frmMedPaymentByPatient::cmdSearch_Click()
{
    const bool all = chkViewAll->isChecked();
    const QString procedure = procedureFor(m_reportType, all);
    // A report type without a procedure skips the selection, but the list is still read again
    // below.
    if (!procedure.isEmpty()) {
        const QString start = db::date::toMdy(dpStart->date());
        const QString end = db::date::toMdy(dpEnd->date());
        const QString patientType = QString::number(cmbPatientType->currentIndex() + 1);
        // The two lists differ in order as well as length. With all types the patient type comes
        // before the employee code; otherwise the member type takes the third place and the
        // patient type goes last.
        const QVariantList args =
            all ? QVariantList{start, end, patientType, app::EmployeeCode()}
                : QVariantList{start, end, QString::number(cmbType->currentIndex() + 1),
                               app::EmployeeCode(), patientType};
        data().runSelection(procedure, args);
    }
    LoadPatientList();
}

void frmMedPaymentByPatient::LoadPatientList()
{
    const db::ResultSet rs = data().selectedClaims(app::EmployeeCode());
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &r : rs.rows()) {
        // One text carries both dates: its first 10 characters become Admitted and its last 10
        // Discharged. A text of 10 characters or fewer appears whole in both columns.
        const QString confinement = r[5].toString();
        // The values follow the Column order. The first is the empty tick cell, r[6] goes to the
        // hidden Member column, and the closing "0" marks the row as not ticked.
        rows.push_back({QString(), r[0], r[1], db::text::plain(db::Money::fromVariant(r[2])),
                        db::text::plain(db::Money::fromVariant(r[3])),
                        db::text::plain(db::Money::fromVariant(r[4])),
                        confinement.left(10).trimmed(), confinement.right(10).trimmed(), r[6],
                        QStringLiteral("0")});
    }
    // An empty result empties the list, so no claim of an earlier search is printed.
    grdMedPayment->setEnabled(!rows.isEmpty());
    grdMedPayment->setResultSet(
        db::ResultSet({QString(), QStringLiteral("Adm. #"), QStringLiteral("Patient Name"),
                       QStringLiteral("P.B.B."), QStringLiteral("Amount Paid"),
                       QStringLiteral("Excess/Credit Bal"), QStringLiteral("Admitted"),
                       QStringLiteral("Discharged"), QString(), QString()},
                      rows));
    Grid_Init();
}

void frmMedPaymentByPatient::Grid_Init()
{
    ui::BoundGrid &g = *grdMedPayment;
    g.setRedraw(false);
    g.setCols(ColumnCount);
    // Covers the first eight columns; Member and Flag get no heading.
    g.setFormatString(QStringLiteral(
        "|<Adm. # |<Patient Name |> P.B.B. |>Amount Paid |>Excess/Credit Bal |<Admitted "
        "|<Discharged"));
    const int widths[] = {250, 1200, 4000, 1500, 1500, 1500, 1500, 1500, 0, 0};
    for (int c = 0; c < ColumnCount; ++c)
        g.setColWidth(c, widths[c]);
    // Row 0 holds the headings. The pictures are reset here but the flags are not, so the two
    // agree for a freshly loaded list, where the flags are "0".
    for (int r = 1; r < g.Rows(); ++r)
        if (!g.TextMatrix(r, Adm).isEmpty())
            g.setCellPicture(r, Tick, ui::CellPicture::Empty);
    g.setRedraw(true);
}

void frmMedPaymentByPatient::grid_Click(int row)
{
    ui::BoundGrid &g = *grdMedPayment;
    // Ignores the heading row, positions outside the grid and rows without an admission number,
    // which get no tick box in Grid_Init either.
    if (row < 1 || row >= g.Rows() || g.TextMatrix(row, Adm).isEmpty())
        return;
    // The flag decides and the picture follows it, so both must be changed together: printing
    // looks at the flag alone.
    const bool tick = g.TextMatrix(row, Flag) == QLatin1String("0");
    g.setCellPicture(row, Tick, tick ? ui::CellPicture::Check : ui::CellPicture::Empty);
    g.setTextMatrix(row, Flag, tick ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmMedPaymentByPatient::cmdPrint_Click()
{
    ui::BoundGrid &g = *grdMedPayment;
    // Opens one report window per ticked row, in grid order. The ticks remain afterwards, so a
    // second click prints the same claims again.
    for (int r = 1; r < g.Rows(); ++r) {
        if (g.TextMatrix(r, Flag) != QLatin1String("1"))
            continue;
        app::WindowRequest req;
        req.window = QStringLiteral("frmView");
        req.parent = this;
        req.set(QStringLiteral("IDNum"), g.TextMatrix(r, Adm).trimmed())
            .set(QStringLiteral("WhatReport"), 55);
        app::WindowDispatch::open(req);
        // Takes one override cursor off Qt's stack after each report; with none set the call does
        // nothing.
        QApplication::restoreOverrideCursor();
    }
}

} // namespace payments
