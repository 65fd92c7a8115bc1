/*
 * Runs a window that gathers admission numbers for one transmittal date in a grid and turns them
 * into a printed letter. A typed number goes through the checks in cmdAdd_Click, which leaves the
 * matching claim loaded in claims(); AddPatientToGrid then copies it from there into the grid.
 * Below the listed claims the grid carries a blank entry row. The row the user stands on decides
 * between adding and changing, and that mode is held in the caption of cmdAdd, which other methods
 * compare as text. Generating reads the admission numbers back out of the grid.
 */
#include "transmittal/frmTransmittalTBDots.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"
#include "app/lookups/TextUtils.h"

#include "components/claims/clsBenevant.h"

#include "platform/db/DateText.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace transmittal {

namespace {

const QString kMessage = QStringLiteral("MESSAGE");

} // namespace

frmTransmittalTBDots::frmTransmittalTBDots(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmTransmittalTBDots"));
    setWindowTitle(QStringLiteral("Transmittal Report for TB-Dots Patient"));
    // Enter in the admission box submits the number through returnPressed, so it must not be spent
    // on moving the focus.
    setEnterMovesToNextField(false);
    build();
    // Loading: the workstation's day and its list.
    dpTransDate->blockSignals(true);
    dpTransDate->setMaximumDate(QDate::currentDate());
    // Signals are blocked here because dateChanged is already bound to LoadList; the list is then
    // loaded once, explicitly, at the end of the constructor.
    dpTransDate->setDate(QDate::currentDate());
    dpTransDate->blockSignals(false);
    cmdAdd->setEnabled(false);
    txtAdmNum->clear();
    guard([this] { LoadList(dpTransDate->date()); });
}

frmTransmittalTBDots::~frmTransmittalTBDots() = default;

TransmittalDb &frmTransmittalTBDots::data()
{
    if (!m_db)
        m_db = std::make_unique<TransmittalDb>(app::Db());
    return *m_db;
}

void frmTransmittalTBDots::build()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    Frame1 = ui::named<QGroupBox>(this, QStringLiteral("Frame1"),
                                  QStringLiteral("&1. Admission No. Entry"));
    auto *f1 = new QHBoxLayout(Frame1);
    txtAdmNum = ui::named<QLineEdit>(Frame1, QStringLiteral("txtAdmNum"));
    txtAdmNum->setMaxLength(20);
    cmdAdd = ui::named<QPushButton>(Frame1, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    f1->addWidget(txtAdmNum);
    f1->addWidget(cmdAdd);
    Frame2 = ui::named<QGroupBox>(this, QStringLiteral("Frame2"),
                                  QStringLiteral("&3. Transmittal Date"));
    auto *f2 = new QHBoxLayout(Frame2);
    dpTransDate = ui::datePicker(QStringLiteral("dpTransDate"), Frame2);
    f2->addWidget(dpTransDate);
    top->addWidget(Frame1, 2);
    top->addWidget(Frame2, 1);
    root->addLayout(top);
    Frame4 = ui::named<QGroupBox>(this, QStringLiteral("Frame4"),
                                  QStringLiteral("&2. Claims for Transmittal"));
    auto *f4 = new QVBoxLayout(Frame4);
    flexMSHEntry = ui::named<ui::BoundGrid>(Frame4, QStringLiteral("flexMSHEntry"));
    flexMSHEntry->setMinimumSize(600, 280);
    cmdDelete =
        ui::named<QPushButton>(Frame4, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    f4->addWidget(flexMSHEntry, 1);
    f4->addWidget(cmdDelete, 0, Qt::AlignRight);
    root->addWidget(Frame4, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    cmdGenerate = ui::named<QPushButton>(this, QStringLiteral("cmdGenerate"),
                                         QStringLiteral("&Generate Transmittal Report"));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    bottom->addWidget(cmdGenerate);
    bottom->addWidget(cmdClose);
    root->addLayout(bottom);
    // In a dialog, Enter also presses an auto-default button. With that left on, one Enter in the
    // admission box could reach a button as well as returnPressed.
    for (QPushButton *b : {cmdAdd, cmdDelete, cmdGenerate, cmdClose})
        b->setAutoDefault(false);

    bind(cmdAdd, &QPushButton::clicked, &frmTransmittalTBDots::cmdAdd_Click);
    bind(txtAdmNum, &QLineEdit::returnPressed, &frmTransmittalTBDots::cmdAdd_Click);
    ui::typeInCapitals(txtAdmNum);
    // Typing governs the button only in add mode. In change mode currentRow has enabled it, and an
    // empty box does not disable it.
    bind(txtAdmNum, &QLineEdit::textChanged, [this] {
        if (cmdAdd->text() == QLatin1String("&Add"))
            cmdAdd->setEnabled(!txtAdmNum->text().isEmpty());
    });
    bind(cmdDelete, &QPushButton::clicked, &frmTransmittalTBDots::cmdDelete_Click);
    bind(cmdGenerate, &QPushButton::clicked, &frmTransmittalTBDots::cmdGenerate_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
    // Picking another day rebuilds the whole grid from that day's stored list, so rows added but
    // not yet generated are dropped.
    bind(dpTransDate, &QDateEdit::dateChanged, [this](const QDate &d) { LoadList(d); });
    bind(flexMSHEntry, &ui::BoundGrid::Click, &frmTransmittalTBDots::currentRow);
    bind(flexMSHEntry, &ui::BoundGrid::RowColChange, &frmTransmittalTBDots::currentRow);
}

bool frmTransmittalTBDots::queryClose()
{
    return ask(QStringLiteral("Are sure to close Transmittal Report windows?"), kMessage,
               ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
}

// Leaves the grid with its header and one blank entry row numbered 1. In the format string "|"
// parts the columns, and ">" and "<" align them right and left; the closing "|" makes the fifth
// column, which is kept at zero width.
void frmTransmittalTBDots::ClearGrid()
{
    ui::BoundGrid &g = *flexMSHEntry;
    g.Clear();
    g.setFormatString(QStringLiteral(">#|<Adm. #|<Patient Name|<Member Name|"));
    g.setCols(5);
    // The visible columns take 1 + 2 + 7 + 7 = 17 tenths of the grid's width, so they run past its
    // right edge. A width of 9000 twips gives 900, 1800, 6300 and 6300.
    const int tenth = qRound(g.WidthTwips() / 10.0);
    g.setColWidth(0, tenth);
    g.setColWidth(1, tenth * 2);
    g.setColWidth(2, tenth * 7);
    g.setColWidth(3, tenth * 7);
    g.setColWidth(4, 0);
    g.setRows(2);
    g.setTextMatrix(1, 0, QStringLiteral("1"));
}

// Rebuilds the grid for a day and ends in add mode on the entry row. When the day has no claims,
// the blank row left by ClearGrid serves as the entry row.
void frmTransmittalTBDots::LoadList(const QDate &date)
{
    ui::BoundGrid &g = *flexMSHEntry;
    g.setRedraw(false);
    ClearGrid();
    const db::ResultSet rs = data().list(QStringLiteral("Benevant..Medic_TBDotsTransmittalList"),
                                         {db::date::toMdy(date)});
    if (!rs.isEmpty()) {
        // A "#" column is put in front, which moves the procedure's first column to grid column 1,
        // where SearchFromList and listedIds expect the admission number. At most four result
        // columns are copied, and a shorter result is accepted.
        QStringList columns = {QStringLiteral("#")};
        for (int c = 0; c < qMin(4, rs.columnCount()); ++c)
            columns << rs.columns().value(c);
        QVector<QVector<QVariant>> rows;
        for (const auto &row : rs.rows()) {
            QVector<QVariant> r = {QVariant(QString())};
            for (int c = 0; c < qMin(4, rs.columnCount()); ++c)
                r << row.value(c);
            rows << r;
        }
        g.setResultSet(db::ResultSet(columns, std::move(rows)));
        // Adds the blank entry row below the claims: with three claims in rows 1 to 3, it is row
        // 4.
        g.setRows(g.Rows() + 1);
        g.setCols(5);
        g.setColWidth(4, 0);
    }
    for (int r = 1; r < g.Rows(); ++r)
        g.setTextMatrix(r, 0, QString::number(r));
    g.setRow(g.Rows() - 1);
    app::lookups::SetGridSelColor(g, false, QColor());
    g.setRedraw(true);
    // Caption and Delete button are set to match the entry row just selected; they have to agree
    // with what currentRow would choose for it.
    cmdAdd->setText(QStringLiteral("&Add"));
    cmdDelete->setEnabled(false);
}

// Returns the first matching grid row, or 0 for no match, which is unambiguous because row 0 is
// the header. Both sides are trimmed, and case counts.
int frmTransmittalTBDots::SearchFromList(const QString &IDNum) const
{
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        if (flexMSHEntry->TextMatrix(r, 1).trimmed() == IDNum.trimmed())
            return r;
    return 0;
}

// Skips rows without an admission number, which keeps the entry row out of the transmittal. Grid
// order is preserved.
QStringList frmTransmittalTBDots::listedIds() const
{
    QStringList ids;
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        if (!flexMSHEntry->TextMatrix(r, 1).trimmed().isEmpty())
            ids << flexMSHEntry->TextMatrix(r, 1).trimmed();
    return ids;
}

// Sets the mode from the current row. With Rows() at 5, row 4 is the entry row and means add; rows
// 1 to 3 mean change and may be deleted.
void frmTransmittalTBDots::currentRow()
{
    const bool last = flexMSHEntry->Row() == flexMSHEntry->Rows() - 1;
    if (last) {
        cmdAdd->setText(QStringLiteral("&Add"));
        cmdAdd->setEnabled(!txtAdmNum->text().isEmpty());
        cmdDelete->setEnabled(false);
    } else {
        // "&Change" gives its letter to "&Close".
        cmdAdd->setText(QStringLiteral("C&hange"));
        cmdAdd->setEnabled(true);
        cmdDelete->setEnabled(true);
    }
    app::lookups::SetGridSelColor(*flexMSHEntry, false, QColor());
}

// The checks run in order and the first failure ends the call with the grid untouched. The member
// check must follow Load, since it reads the claim that Load has just filled. In change mode the
// duplicate search includes the row being changed.
void frmTransmittalTBDots::cmdAdd_Click()
{
    const QString n = txtAdmNum->text().trimmed();
    auto refuse = [this](const QString &text) {
        tell(text, kMessage);
        txtAdmNum->clear();
        txtAdmNum->setFocus();
    };
    if (const int r = SearchFromList(n); r > 0)
        return refuse(QStringLiteral("%1 is already in line number %2.").arg(n).arg(r));
    // A non-empty date means the claim has already gone out; the date is shown at the end of the
    // message.
    const QString transmitted = app::lookups::GetTransmittalDate(n);
    if (!transmitted.isEmpty())
        return refuse(QStringLiteral("Patients already transmitted.! ") + transmitted);
    if (!data().isTBDotsPatient(n))
        return refuse(QStringLiteral("Record does not belong to TBDots Patient! "));
    QString id = n;
    if (!claims().Load(id))
        return refuse(QStringLiteral("Record not found!"));
    if (claims().Member.MemberNumber.trimmed().isEmpty())
        return refuse(QStringLiteral("You have not yet entered data for member."));
    AddPatientToGrid();
}

// Call only after claims().Load has succeeded for the wanted number, because the values come from
// that shared claim and not from the text box.
void frmTransmittalTBDots::AddPatientToGrid()
{
    ui::BoundGrid &g = *flexMSHEntry;
    clsBenevant &c = claims();
    if (cmdAdd->text() == QLatin1String("&Add")) {
        app::lookups::SetGridSelColor(g, false, QColor());
        // The entry row is filled and a new one is added beneath it. From Rows() = 2, row 1 gets
        // the patient, Rows() becomes 3, and row 2 is numbered "2" and made current.
        const int entry = g.Rows() - 1;
        g.setTextMatrix(entry, 1, c.IDNum);
        g.setTextMatrix(entry, 2, c.PatientName());
        g.setRows(g.Rows() + 1);
        g.setTextMatrix(g.Rows() - 1, 0, QString::number(g.Rows() - 1));
        g.setRow(g.Rows() - 1);
        app::lookups::SetGridSelColor(g, false, QColor());
        txtAdmNum->clear();
        txtAdmNum->setFocus();
    } else {
        g.setTextMatrix(g.Row(), 1, c.IDNum);
        g.setTextMatrix(g.Row(), 2, c.PatientName());
        txtAdmNum->clear();
        g.setFocus();
    }
}

void frmTransmittalTBDots::cmdDelete_Click()
{
    if (app::Settings().isAllowUserVerification)
        app::RequireSupervisor(QStringLiteral("Deleted TBDots Patient for transmittal"), QString(),
                               app::SignIn::WhenVerificationOn, this);
    // With verification switched off no sign-in is requested, and the value already in this shared
    // flag decides.
    if (!app::State().TransactionValidated)
        return;
    if (ask(QStringLiteral("Are you sure to delete?"), kMessage, ui::Buttons::YesNo,
            ui::Icon::Question) != ui::Answer::Yes)
        return;
    const int row = flexMSHEntry->Row();
    // The number is read before RemoveItem, after which the same row index would point at the next
    // claim.
    const QString id = flexMSHEntry->TextMatrix(row, 1).trimmed();
    data().untag(id);
    flexMSHEntry->RemoveItem(row);
    if (flexMSHEntry->Rows() < 2)
        flexMSHEntry->setRows(2);
    // Closes the gap in the numbering: deleting row 2 of 4 leaves 1, 3, 4, which become 1, 2, 3.
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        flexMSHEntry->setTextMatrix(r, 0, QString::number(r));
}

void frmTransmittalTBDots::cmdGenerate_Click()
{
    const QStringList ids = listedIds();
    if (ids.isEmpty()) {
        tell(QStringLiteral("There are not entries."), kMessage);
        txtAdmNum->setFocus();
        return;
    }
    const QString employee = app::EmployeeCode();
    const QString day = db::date::toMdy(dpTransDate->date());
    // The same employee and day go to both resets, and the report receives the same employee as
    // UserID, so these values must stay in step. The entries are generated before the report
    // window is requested, and the second reset waits until open() has returned.
    claims().ResetTransmittal(employee, day);
    data().generateTBDots(ids, employee, dpTransDate->date());
    app::WindowRequest r;
    r.window = QStringLiteral("frmView2");
    r.parent = this;
    r.set(QStringLiteral("WhatReport"), 13);
    r.set(QStringLiteral("Title"), QStringLiteral("Transmittal Letter"));
    r.set(QStringLiteral("UserID"), employee);
    r.set(QStringLiteral("Signatory"), claims().Signatory.SignatoryName.toUpper());
    r.set(QStringLiteral("OffCap"), claims().Signatory.OfficialCapacity);
    app::WindowDispatch::open(r);
    claims().ResetTransmittal(employee, day);
}

// Registers the window under the name by which a WindowRequest asks for it, as cmdGenerate_Click
// does with frmView2.
BENEVANT_WINDOW_OPENER("frmTransmittalTBDots", app::propertyOpener<frmTransmittalTBDots>());

} // namespace transmittal
