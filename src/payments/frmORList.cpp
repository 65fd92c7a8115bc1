/*
 * Lists receipts, shows the breakdown of the selected one and opens a report for a receipt or a
 * period. The member type, the All tick and the search text lead to LoadORList, which fills the
 * list through a pager and then loads the details of its first row; moving to another row reloads
 * the details. Both loaders read the All tick themselves and pass an empty type when it is set.
 * The date option hides the search field and disables the list, and cmdGenerate_Click then may
 * take its period from the date fields.
 */
#include "payments/frmORList.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/BillingLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "app/lookups/LookupResults.h"

#include "components/membertypes/clsBenevantType.h"

#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/KeyConventions.h"
#include "platform/ui/ListPager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmORList", app::propertyOpener<payments::frmORList>());

namespace payments {

frmORList::frmORList(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmORList"));
    setWindowTitle(QStringLiteral("O.R. Information"));
    setEnterMovesToNextField(false);
    build();
}

frmORList::~frmORList() = default;

PaymentsDb &frmORList::data()
{
    // Created on the first query and kept for later ones.
    if (!m_db)
        m_db = std::make_unique<PaymentsDb>(app::Db());
    return *m_db;
}

void frmORList::build()
{
    auto *root = new QVBoxLayout(this);
    frmDescription =
        ui::named<QGroupBox>(this, QStringLiteral("frmDescription"), QStringLiteral("Report Name"));
    auto *d = new QHBoxLayout(frmDescription);
    txtDescription = ui::named<QLineEdit>(frmDescription, QStringLiteral("txtDescription"));
    txtDescription->setReadOnly(true);
    d->addWidget(txtDescription);
    root->addWidget(frmDescription);
    auto *top = new QHBoxLayout;
    auto *type =
        ui::named<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("&Benevant Type"));
    auto *t = new QHBoxLayout(type);
    chkAll = ui::named<QCheckBox>(type, QStringLiteral("chkAll"), QStringLiteral("All"));
    cmbType = ui::named<QComboBox>(type, QStringLiteral("cmbType"));
    t->addWidget(chkAll);
    t->addWidget(cmbType, 1);
    top->addWidget(type, 1);
    auto *search = ui::named<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("&Search"));
    auto *s = new QGridLayout(search);
    OptByOR = ui::named<QRadioButton>(search, QStringLiteral("OptByOR"), QStringLiteral("OR"));
    OptByDate =
        ui::named<QRadioButton>(search, QStringLiteral("OptByDate"), QStringLiteral("Date"));
    txtSearch = ui::named<QLineEdit>(search, QStringLiteral("txtSearch"));
    dpStart = ui::datePicker(QStringLiteral("dpStart"), search);
    dpEnd = ui::datePicker(QStringLiteral("dpEnd"), search);
    lblFrom = new QLabel(QStringLiteral("From"), search);
    lblTo = new QLabel(QStringLiteral("To"), search);
    // Hidden by hand because the window starts in OR mode, and the OptByDate handler that shows or
    // hides these fields runs on a change of mode only.
    for (QDateEdit *p : {dpStart, dpEnd}) {
        p->hide();
    }
    lblFrom->hide();
    lblTo->hide();
    s->addWidget(OptByOR, 0, 0);
    s->addWidget(OptByDate, 0, 1);
    s->addWidget(txtSearch, 1, 0, 1, 4);
    s->addWidget(lblFrom, 2, 0);
    s->addWidget(dpStart, 2, 1);
    s->addWidget(lblTo, 2, 2);
    s->addWidget(dpEnd, 2, 3);
    top->addWidget(search, 1);
    root->addLayout(top);
    auto *grids = new QHBoxLayout;
    auto *list = ui::named<QGroupBox>(this, QStringLiteral("Frame3"), QStringLiteral("&O.R. List"));
    auto *l = new QVBoxLayout(list);
    flexMSHORList = ui::named<ui::BoundGrid>(list, QStringLiteral("flexMSHORList"));
    flexMSHORList->setMinimumSize(260, 300);
    m_pager = new ui::ListPager(flexMSHORList);
    l->addWidget(flexMSHORList);
    grids->addWidget(list, 1);
    fraOrDetails =
        ui::named<QGroupBox>(this, QStringLiteral("fraOrDetails"), QStringLiteral("O.R. List"));
    auto *dl = new QVBoxLayout(fraOrDetails);
    flexMSHORDetails = ui::named<ui::BoundGrid>(fraOrDetails, QStringLiteral("flexMSHORDetails"));
    flexMSHORDetails->setMinimumSize(560, 300);
    dl->addWidget(flexMSHORDetails);
    grids->addWidget(fraOrDetails, 2);
    root->addLayout(grids, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdGenerate =
        ui::named<QPushButton>(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate"));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdGenerate, cmdClose}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);

    // The starting state is set before the signals are bound, so none of these changes sets off a
    // query while the window is still being built.
    emptyORList();
    emptyDetails();
    OptByOR->setChecked(true);
    for (QDateEdit *p : {dpStart, dpEnd}) {
        p->setMaximumDate(QDate::currentDate());
        p->setDate(QDate::currentDate());
    }

    // QComboBox emits activated for a user's choice, not for setCurrentIndex, so filling the box
    // in firstActivation does not reload the list.
    bind(cmbType, &QComboBox::activated, [this] { reload(); });
    // Ticking All drops the search text from this query, though it stays in the field. The "1" has
    // no effect, since LoadORList replaces the type with an empty text while All is ticked.
    // Unticking goes back to the chosen type and the search text.
    bind(chkAll, &QCheckBox::clicked, [this] {
        cmbType->setEnabled(!chkAll->isChecked());
        if (chkAll->isChecked())
            LoadORList(QStringLiteral("1"), QString());
        else
            LoadORList(memberType(), txtSearch->text());
    });
    ui::typeInCapitals(txtSearch);
    // Runs a new query on each change of the text, including when the switch to date mode clears a
    // filled field.
    bind(txtSearch, &QLineEdit::textChanged,
         [this] { LoadORList(memberType(), txtSearch->text()); });
    bind(flexMSHORList, &ui::BoundGrid::RowColChange, [this](int row) {
        const QString orNumber = flexMSHORList->TextMatrix(row, 0);
        fraOrDetails->setTitle(QStringLiteral("O.R. # ") + orNumber + QStringLiteral(" Details"));
        LoadORDetails(orNumber, memberType());
    });
    // The two radio buttons exclude each other, so this one signal covers both directions. In date
    // mode the list and the All box are disabled; switching back enables them again.
    bind(OptByDate, &QRadioButton::toggled, [this](bool byDate) {
        for (QWidget *w : std::initializer_list<QWidget *>{dpStart, dpEnd, lblFrom, lblTo})
            w->setVisible(byDate);
        txtSearch->setVisible(!byDate);
        if (byDate)
            txtSearch->clear();
        flexMSHORList->setEnabled(!byDate);
        chkAll->setEnabled(!byDate);
    });
    bind(cmdGenerate, &QPushButton::clicked, &frmORList::cmdGenerate_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
}

void frmORList::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    // Later shows skip the loading, so the member types are not added twice. The flag is cleared
    // before the call, which means a failed first load is not repeated on the next show.
    if (!m_first)
        return;
    m_first = false;
    guard([this] { firstActivation(); });
}

void frmORList::firstActivation()
{
    if (app::Settings().isAllowShowReportDescription) {
        const QString description =
            app::lookups::GetReportDescription(QString::number(m_descriptionType));
        // Splits at the first dash: "Register-Monthly" puts "Register" in the field and "Monthly"
        // in the box title. Without a dash the title "Report Name" and the empty field stay.
        const int dash = description.indexOf(QLatin1Char('-'));
        if (dash >= 0) {
            frmDescription->setTitle(description.mid(dash + 1));
            txtDescription->setText(description.left(dash));
        }
    }
    if (clsBenevantType *types = app::State().memberTypes) {
        const colMemberTypes &list = types->MemberTypes();
        // The collection counts from 1, the combo box from 0; memberType() adds the one back.
        for (int i = 1; i <= list.Count(); ++i)
            cmbType->addItem(list.Item(i).Description);
    }
    cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);
    if (m_reportType == 1)
        setWindowTitle(QStringLiteral("Refundable by O.R. #"));
    else if (m_reportType == 2)
        setWindowTitle(QStringLiteral("Payment Register"));
    // The first load has to be asked for here, as setting the combo index above does not emit
    // activated.
    LoadORList(memberType(), txtSearch->text());
}

// One-based number of the chosen member type; with nothing selected the index is -1 and the result
// is "0".
QString frmORList::memberType() const { return QString::number(cmbType->currentIndex() + 1); }

void frmORList::emptyORList()
{
    ui::BoundGrid &g = *flexMSHORList;
    g.Clear();
    g.setCols(2);
    g.setFormatString(QStringLiteral("<OR. # |<Date"));
    const int half = g.WidthTwips() / 2;
    g.setColWidth(0, half);
    g.setColWidth(1, half);
}

void frmORList::emptyDetails()
{
    ui::BoundGrid &g = *flexMSHORDetails;
    g.Clear();
    g.setCols(5);
    g.setFormatString(QStringLiteral("<Adm. # |<Patient Name |<Amount |<Confinement |<Index #"));
    const int fifth = g.WidthTwips() / 5;
    // Widths in halves of a fifth of the grid. At 10000 twips a fifth is 2000, giving 1000, 3000,
    // 1000, 2000 and 2000, together 9000, so a tenth of the width stays free.
    const int factors[] = {1, 3, 1, 2, 2};
    for (int c = 0; c < 5; ++c)
        g.setColWidth(c, fifth * factors[c] / 2);
}

void frmORList::reload() { LoadORList(memberType(), txtSearch->text()); }

void frmORList::LoadORList(const QString &type, const QString &searchKey)
{
    // The All tick wins over the type the caller passes.
    const QString types = chkAll->isChecked() ? QString() : type;
    const QString key = searchKey.trimmed();
    // The filter texts are captured by value, so they remain valid for a page fetched after this
    // method has returned. A false result from start() is handled as an empty list.
    if (!m_pager->start([this, types, key](int offset, int count) {
            return data().receiptList(types, key, offset, count);
        })) {
        emptyORList();
        // No receipt: its details are gone too, so nothing stale is printed.
        emptyDetails();
        // Generate takes its OR number from the selected row, so it is disabled until a later load
        // finds a receipt.
        cmdGenerate->setEnabled(false);
        return;
    }
    // Row 0 holds the headings, so the first receipt is in row 1. Its details are loaded directly
    // below instead of being left to the RowColChange handler.
    flexMSHORList->setRow(1);
    LoadORDetails(flexMSHORList->TextMatrix(1, 0), type);
    cmdGenerate->setEnabled(true);
}

void frmORList::LoadORDetails(const QString &orNumber, const QString &type)
{
    db::ResultSet rs = data().receiptBreakdown(orNumber, chkAll->isChecked() ? QString() : type);
    // Tested before the move below, after which rs must not be read. A receipt without a breakdown
    // clears the rows of the one shown before.
    if (rs.isEmpty()) {
        emptyDetails();
        return;
    }
    flexMSHORDetails->setResultSet(std::move(rs));
    flexMSHORDetails->setRow(1);
}

void frmORList::cmdGenerate_Click()
{
    const int row = flexMSHORList->Row();
    const QString orNumber = flexMSHORList->TextMatrix(row, 0);
    // A client rule chooses between two reports. This branch prints the selected receipt whatever
    // the search mode and returns before the register request below.
    if (app::clients::receiptListPrintsPaymentSummary()) {
        // Must run before the request is built: its return value is not used, and the amount is
        // read from the shared lookup results further down.
        app::lookups::GetORAmount(orNumber);
        // clang-format off
        static const QHash<QString, QString> codes = {
            {QStringLiteral("SSS"), QStringLiteral("1")},
            {QStringLiteral("GSIS"), QStringLiteral("2")},
            {QStringLiteral("Indigent"), QStringLiteral("3")},
            {QStringLiteral("OWP"), QStringLiteral("4")},
            {QStringLiteral("Voluntary"), QStringLiteral("5")},
            {QStringLiteral("Lifetime"), QStringLiteral("6")}};
        // clang-format on
        const QString name = cmbType->currentText();
        app::WindowRequest r;
        r.window = QStringLiteral("frmView3");
        r.parent = this;
        // The member type name is translated through codes, so "GSIS" goes out as "2"; a name
        // missing from the table is sent unchanged. An amount text that cannot be read as a
        // decimal becomes a default Money value.
        r.set(QStringLiteral("WhatReport"), 16)
            .set(
                QStringLiteral("TotalORAmount"),
                QVariant::fromValue(db::Money::fromDecimalText(app::lookups::Results().ORAmountText)
                                        .value_or(db::Money())))
            .set(QStringLiteral("StartDate"), flexMSHORList->TextMatrix(row, 1))
            .set(QStringLiteral("ORNumber"), orNumber)
            .set(QStringLiteral("MemberType"), codes.value(name, name));
        app::WindowDispatch::open(r);
        return;
    }
    const bool byDate = OptByDate->isChecked();
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    // All replaces the window's own report type with 4.
    r.set(QStringLiteral("WhatReport"), 24)
        .set(QStringLiteral("ReportType"), chkAll->isChecked() ? 4 : m_reportType);
    // The request carries either the period or the OR number, never both; PaymentRegisterByDate
    // below tells which.
    if (byDate)
        // The viewer's period texts are "MM/dd/yyyy", whatever the workstation's own date form.
        r.set(QStringLiteral("StartDate"), db::text::mdy(dpStart->date()))
            .set(QStringLiteral("EndDate"), db::text::mdy(dpEnd->date()));
    else
        r.set(QStringLiteral("ORNumber"), orNumber);
    // The chosen type goes along as number and as name, even while All is ticked.
    r.set(QStringLiteral("MedicType"), memberType())
        .set(QStringLiteral("Agency"), cmbType->currentText())
        .set(QStringLiteral("PaymentRegisterByDate"), byDate);
    app::WindowDispatch::open(r);
}

} // namespace payments
