/*
 * Lists the claims that can join a transmittal and passes the clerk's picks to the transmittal
 * window through the Transmittal pointer. The caller sets the public properties and then calls
 * load(), which reads the first page, lays out the columns and marks the rows; a change of period
 * repeats those three steps in that order. Hidden column 5 holds the state of a row, 0 not picked,
 * 1 picked here, 2 already listed in the transmittal window, and compareRows, the click handler
 * and cmdExit_Click all work from it. Further pages come through the pager, marked by a callback.
 */
#include "transmittal/frmForTransmittal.h"

#include "transmittal/TickPictures.h"
#include "transmittal/TransmittalDb.h"
#include "transmittal/TransmittalRules.h"
#include "transmittal/TransmittalValues.h"
#include "transmittal/frmTransmittalReport.h"

#include "app/AppState.h"

#include "components/membertypes/clsBenevantType.h"

#include "platform/db/DateText.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace transmittal {

namespace {

const QDate kPeriodStart(2009, 9, 3);

QLabel *legend(QWidget *parent, const QString &name, const QIcon &icon, const QString &text,
               QHBoxLayout *row)
{
    auto *pic = ui::named<QLabel>(parent, name);
    pic->setPixmap(icon.pixmap(14, 14));
    auto *label = new QLabel(text, parent);
    row->addWidget(pic);
    row->addWidget(label);
    return pic;
}

} // namespace

frmForTransmittal::frmForTransmittal(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmForTransmittal"));
    setWindowTitle(QStringLiteral("List of Patient For Transmittal"));
    setEnterMovesToNextField(false);
    build();
}

void frmForTransmittal::build()
{
    auto *root = new QVBoxLayout(this);
    lblMemberType = ui::named<QLabel>(this, QStringLiteral("lblMemberType"));
    QFont f = lblMemberType->font();
    f.setBold(true);
    lblMemberType->setFont(f);
    root->addWidget(lblMemberType);

    Frame5 = ui::named<QGroupBox>(this, QStringLiteral("Frame5"), QStringLiteral("SSS -Type"));
    auto *sub = new QHBoxLayout(Frame5);
    const QStringList subTypes = {QStringLiteral("Employed"), QStringLiteral("Pensioner"),
                                  QStringLiteral("Self Employed")};
    for (int i = 0; i < 3; ++i) {
        optOptions[i] = ui::named<QRadioButton>(
            Frame5, ui::arrayName(QStringLiteral("optOptions"), i), subTypes[i]);
        sub->addWidget(optOptions[i]);
    }
    Frame5->hide();
    root->addWidget(Frame5);

    auto *search = new QHBoxLayout;
    cmbSearch = ui::named<QComboBox>(this, QStringLiteral("cmbSearch"));
    cmbSearch->setEditable(true);
    cmbSearch->addItems(
        {QStringLiteral("Last Name"), QStringLiteral("Adm #"), QStringLiteral("Dcr. Date")});
    cmbSearch->setEditText(QStringLiteral("Search By"));
    txtSearch = ui::named<QLineEdit>(this, QStringLiteral("txtSearch"));
    dtpStartDate = ui::datePicker(QStringLiteral("dtpStartDate"), this);
    dtpEndDate = ui::datePicker(QStringLiteral("dtpEndDate"), this);
    for (QDateEdit *d : {dtpStartDate, dtpEndDate}) {
        d->setDate(kPeriodStart);
        d->hide();
    }
    search->addWidget(cmbSearch);
    search->addWidget(txtSearch, 1);
    auto *from = new QLabel(QStringLiteral("From"), this);
    auto *to = new QLabel(QStringLiteral("to"), this);
    search->addWidget(from);
    search->addWidget(dtpStartDate);
    search->addWidget(to);
    search->addWidget(dtpEndDate);
    root->addLayout(search);

    grdForTransmittal = ui::named<ui::BoundGrid>(this, QStringLiteral("grdForTransmittal"));
    grdForTransmittal->setMinimumSize(640, 320);
    // The list takes no clicks until bindList has found at least one claim.
    grdForTransmittal->setEnabled(false);
    grdForTransmittal->setCols(6);
    // A page read as the clerk scrolls is marked as the rows above it were; the ticks of the
    // rows read before stay.
    m_pager = new ui::ListPager(grdForTransmittal);
    m_pager->pageShown = [this](int first, int last) {
        // The first page is left out because load() and the date handlers lay it out and mark it
        // themselves once it is in.
        if (first > 1) {
            grdForTransmittal->setCols(6);
            compareRows(first, last);
        }
    };
    grdForTransmittal->setRows(2);
    root->addWidget(grdForTransmittal, 1);

    auto *picture =
        ui::named<QGroupBox>(this, QStringLiteral("Picture1"),
                             QStringLiteral("Click to select patient ready for transmittal"));
    auto *legendRow = new QHBoxLayout(picture);
    legend(picture, QStringLiteral("imgPrint"), pictures::checked(),
           QStringLiteral("For Transmittal"), legendRow);
    legend(picture, QStringLiteral("imgEmpty"), pictures::empty(),
           QStringLiteral("Not for Transmittal"), legendRow);
    legend(picture, QStringLiteral("ImgPrinted"), pictures::filled(),
           QStringLiteral("Already Ready"), legendRow);
    legendRow->addStretch(1);
    cmdExit = ui::named<QPushButton>(picture, QStringLiteral("cmdExit"), QStringLiteral("&Close"));
    cmdExit->setAutoDefault(false);
    legendRow->addWidget(cmdExit);
    root->addWidget(picture);

    bind(cmdExit, &QPushButton::clicked, &frmForTransmittal::cmdExit_Click);
    bind(grdForTransmittal, &ui::BoundGrid::Click,
         [this](int row) { grdForTransmittal_Click(row); });
    bind(cmbSearch, &QComboBox::currentIndexChanged, &frmForTransmittal::cmbSearch_Change);
    bind(cmbSearch, &QComboBox::editTextChanged, &frmForTransmittal::cmbSearch_Change);
    ui::typeInCapitals(txtSearch);
    bind(txtSearch, &QLineEdit::textChanged, &frmForTransmittal::txtSearch_Change);
    bind(dtpEndDate, &QDateEdit::editingFinished, &frmForTransmittal::dtpEndDate_Validate);
    bind(dtpStartDate, &QDateEdit::editingFinished, &frmForTransmittal::dtpStartDate_Validate);
    // The period pickers show with "Dcr. Date" only.
    bind(cmbSearch, &QComboBox::currentIndexChanged, [from, to, this] {
        // This handler is bound after cmbSearch_Change and so runs after it, when the pickers
        // already have their new visibility; isVisibleTo gives that answer even while the window
        // itself is not shown yet.
        from->setVisible(dtpStartDate->isVisibleTo(this));
        to->setVisible(dtpEndDate->isVisibleTo(this));
    });
    from->hide();
    to->hide();
}

// MemberType is a number kept as text that counts the member types from 1. With six types "6"
// gives the last description, while "7", "0" and an empty or non-numeric text (toInt gives 0) give
// an empty string, as does a missing type list.
QString frmForTransmittal::memberDescription() const
{
    const clsBenevantType *types = app::State().memberTypes;
    const int n = MemberType.trimmed().toInt();
    if (!types || n < 1 || n > types->MemberTypes().Count())
        return QString();
    return types->MemberTypes().Item(n).Description;
}

void frmForTransmittal::load()
{
    const bool caseTypes = rules::listsCaseTypes();
    const QString description = caseTypes ? CaseTypeName : memberDescription();
    if (rules::usesSubType()) {
        const QString d = description.trimmed().toUpper();
        if (d == QLatin1String("SSS") || d == QLatin1String("GSIS")) {
            const bool gsis = d == QLatin1String("GSIS");
            Frame5->setTitle(gsis ? QStringLiteral("GSIS-Type") : QStringLiteral("SSS-Type"));
            optOptions[2]->setText(gsis ? QStringLiteral("Indigent")
                                        : QStringLiteral("Self Employed"));
            Frame5->show();
            const QString s = MemberSubType.trimmed();
            if (s == QLatin1String("E"))
                optOptions[0]->setChecked(true);
            else if (s == QLatin1String("P"))
                optOptions[1]->setChecked(true);
            else if (s == QLatin1String("I") || s == QLatin1String("S"))
                optOptions[2]->setChecked(true);
        }
    }
    // When index 0 is current already, no index change is signalled, so cmbSearch_Change is called
    // directly to show the text box and hide the pickers.
    cmbSearch->setCurrentIndex(0);
    cmbSearch_Change();
    lblMemberType->setText(description);
    // The order matters: Grid_Init sets the layout on the loaded grid, and CompareGrid writes its
    // states last, over whatever the list left in column 5.
    LoadGrid();
    Grid_Init();
    CompareGrid();
}

// Hands the pager a reader that appends the offset and the row count to the given arguments, so
// these two must be the last parameters of a procedure named here. When no row is found, this
// method leaves the grid as it was, enabled or not.
void frmForTransmittal::bindList(const QString &procedure, const QVariantList &args)
{
    // The procedure and its arguments are captured by value because the pager calls the reader
    // again for later pages, after bindList has returned.
    const bool any = m_pager->start([procedure, args](int offset, int count) {
        QVariantList paged = args;
        paged << offset << count;
        return TransmittalDb(app::Db()).list(procedure, paged);
    });
    if (any) {
        grdForTransmittal->setEnabled(true);
        grdForTransmittal->setCols(6);
    }
}

// The first condition that holds picks the procedure: the client rules come before the Refiled
// property, and that before the case-rate choice, so a refiled batch gets the refiled list even
// with CaseRateListChosen set. The last three procedures take the member type's description, not
// its number.
void frmForTransmittal::LoadGrid()
{
    if (rules::usesSubType())
        bindList(QStringLiteral("Benevant..Medic_GetForTransmittal"), {MemberType, MemberSubType});
    else if (rules::listsCaseTypes())
        bindList(Refiled ? QStringLiteral("Benevant..Medic_GetForRefiledTransmittal_New")
                         : QStringLiteral("Benevant..Medic_GetForTransmittal_New"),
                 {CaseType, QString::number(PatientType)});
    else if (Refiled)
        bindList(QStringLiteral("Benevant..Medic_GetForTransmittal_Refiled"),
                 {memberDescription()});
    else if (Values().CaseRateListChosen)
        bindList(QStringLiteral("Benevant..Medic_GetForTransmittal_CaseService"),
                 {memberDescription()});
    else
        bindList(QStringLiteral("Benevant..Medic_GetForTransmittal_FeeService"),
                 {memberDescription()});
}

void frmForTransmittal::LoadGridByPeriod()
{
    const QString from = db::date::toMdy(dtpStartDate->date());
    const QString to = db::date::toMdy(dtpEndDate->date());
    if (rules::usesSubType())
        bindList(QStringLiteral("Benevant..Medic_GetForTransmittal"), {MemberType, MemberSubType});
    else if (rules::listsCaseTypes())
        bindList(Refiled ? QStringLiteral("Benevant..Medic_GetForRefiledTransmittalByPeriod_New")
                         : QStringLiteral("Benevant..Medic_GetForTransmittalByPeriod_New"),
                 {CaseType, from, to});
    else
        bindList(Refiled ? QStringLiteral("Benevant..Medic_GetForRefiledTransmittalByPeriod")
                         : QStringLiteral("Benevant..Medic_GetForTransmittalByPeriod"),
                 {MemberType, from, to});
}

void frmForTransmittal::Grid_Init()
{
    ui::BoundGrid &g = *grdForTransmittal;
    g.setRedraw(false);
    g.setCols(6);
    g.setFormatString(QStringLiteral("<|<Adm #|<Patient Name|^Confinement Date|^Member Number|<"));
    const int widths[6] = {250, 1500, 3700, 2500, 2000, 0};
    for (int c = 0; c < 6; ++c)
        g.setColWidth(c, widths[c]);
    g.setRedraw(true);
}

void frmForTransmittal::CompareGrid() { compareRows(1, grdForTransmittal->Rows() - 1); }

// Resets each row to state 0, then raises it to 2 when its trimmed admission number stands in
// column 1 of the transmittal window's list. Without a Transmittal window the rows stay at 0. A
// last row beyond the end of the grid does no harm, since both loops also stop at Rows().
void frmForTransmittal::compareRows(int first, int last)
{
    ui::BoundGrid &g = *grdForTransmittal;
    ui::BoundGrid *list = Transmittal ? Transmittal->flexMSHEntry : nullptr;
    for (int r = first; r <= last && r < g.Rows(); ++r) {
        g.setTextMatrix(r, 5, QStringLiteral("0"));
        g.setTextMatrix(r, 0, QString());
        if (!list)
            continue;
        const QString id = g.TextMatrix(r, 1).trimmed();
        for (int k = 1; k < list->Rows(); ++k) {
            // Blank lines of the other list are skipped, or a blank row here would match them and
            // count as selected.
            const QString listed = list->TextMatrix(k, 1).trimmed();
            if (!listed.isEmpty() && listed == id)
                g.setTextMatrix(r, 5, QStringLiteral("2"));
        }
    }
    for (int r = first; r <= last && r < g.Rows(); ++r)
        if (!g.TextMatrix(r, 1).isEmpty())
            g.setCellPicture(r, 0,
                             g.TextMatrix(r, 5) == QLatin1String("2") ? pictures::filled()
                                                                      : pictures::empty());
}

// Acts on the state in column 5: 0 tries to add the claim, 1 takes it out again, 2 only tells the
// clerk. The header and rows lacking an admission or member number are ignored.
void frmForTransmittal::grdForTransmittal_Click(int r)
{
    ui::BoundGrid &g = *grdForTransmittal;
    if (r < 1 || g.TextMatrix(r, 4).isEmpty() || g.TextMatrix(r, 1).isEmpty() || !Transmittal)
        return;
    const QString state = g.TextMatrix(r, 5);
    if (state == QLatin1String("0")) {
        // AddForTransmittal has no argument and reports through blnAddForTransmittal, so the
        // number goes into txtAdmNum first and the row is marked only when the flag says the claim
        // was taken; a refused claim stays at 0.
        Transmittal->txtAdmNum->setText(g.TextMatrix(r, 1).trimmed());
        Transmittal->AddForTransmittal();
        if (Transmittal->blnAddForTransmittal) {
            g.setTextMatrix(r, 5, QStringLiteral("1"));
            g.setCellPicture(r, 0, pictures::checked());
        }
    } else if (state == QLatin1String("1")) {
        g.setTextMatrix(r, 5, QStringLiteral("0"));
        g.setCellPicture(r, 0, pictures::empty());
        const int n = Transmittal->GetRow(g.TextMatrix(r, 1));
        if (n > 0) {
            Transmittal->flexMSHEntry->RemoveItem(n);
            Transmittal->RowNumber();
        }
    } else if (state == QLatin1String("2")) {
        tell(QStringLiteral("Patient already selected!"), QString(), ui::Icon::None);
    }
}

void frmForTransmittal::cmbSearch_Change()
{
    // Typing into an editable combo leaves its current index alone, so index 2 could go with other
    // text; both must agree before the pickers replace the text box.
    const bool period =
        cmbSearch->currentIndex() == 2 && cmbSearch->currentText() == QLatin1String("Dcr. Date");
    txtSearch->setVisible(!period);
    dtpStartDate->setVisible(period);
    dtpEndDate->setVisible(period);
}

// Jumps to the first row whose column starts with the typed text: "10" under "Adm #" stops at
// "1024", since the left two characters agree. An emptied box matches the first row and so returns
// to the top. When nothing matches, the position stays.
void frmForTransmittal::txtSearch_Change()
{
    const QString choice = cmbSearch->currentText();
    const int column = choice == QLatin1String("Last Name") ? 2
                       : choice == QLatin1String("Adm #")   ? 1
                                                            : -1;
    if (column < 0)
        return;
    const QString typed = txtSearch->text();
    const QString text = typed.trimmed();
    ui::BoundGrid &g = *grdForTransmittal;
    const auto find = [&](int from) {
        for (int r = from; r < g.Rows(); ++r)
            if (g.TextMatrix(r, column).left(typed.size()) == text)
                return r;
        return 0;
    };
    int found = find(1);
    if (found == 0 && m_pager->canFetchMore()) {
        // The match may be on a page not read yet: the rest is read at once.
        const int from = g.Rows();
        m_pager->fetchAll();
        // Rows above this point were searched already, so the second pass starts at the first row
        // just read.
        found = find(from);
    }
    if (found == 0)
        return;
    g.setRedraw(false);
    g.setRow(found);
    // The model has no header row, so grid row 5 is model row 4.
    g.scrollTo(g.model()->index(found - 1, 0), QAbstractItemView::PositionAtTop);
    g.setRedraw(true);
}

// Runs when editing of the field ends. A date after today or before the start is replaced with
// today and no list is read; otherwise the list is read anew for the period. Equal dates are
// accepted.
void frmForTransmittal::dtpEndDate_Validate()
{
    const QDate today = QDate::currentDate();
    if (dtpEndDate->date() > today || dtpEndDate->date() < dtpStartDate->date()) {
        tell(QStringLiteral("Invalid Date! End period must be higher or equal the start period."),
             QStringLiteral("NOTIFICATION"), ui::Icon::Critical);
        dtpEndDate->setDate(today);
        return;
    }
    // The cells are emptied first because bindList itself does nothing to the grid when the period
    // has no claims, and old rows must not pass for the new period's.
    for (int r = 1; r < grdForTransmittal->Rows(); ++r)
        for (int c = 0; c < grdForTransmittal->Cols(); ++c)
            grdForTransmittal->setTextMatrix(r, c, QString());
    LoadGridByPeriod();
    Grid_Init();
    CompareGrid();
}

void frmForTransmittal::dtpStartDate_Validate()
{
    const QDate today = QDate::currentDate();
    if (dtpStartDate->date() > today || dtpStartDate->date() > dtpEndDate->date()) {
        tell(QStringLiteral("Invalid Date, Start period must be lower or equal the end period."),
             QStringLiteral("NOTIFICATION"), ui::Icon::Critical);
        dtpStartDate->setDate(today);
        return;
    }
    for (int r = 1; r < grdForTransmittal->Rows(); ++r)
        for (int c = 0; c < grdForTransmittal->Cols(); ++c)
            grdForTransmittal->setTextMatrix(r, c, QString());
    LoadGridByPeriod();
    Grid_Init();
    CompareGrid();
}

// Only rows at state 1 are handed over, as those at 2 were listed before. The test reads the
// shared RefiledChoice, not this window's Refiled property.
void frmForTransmittal::cmdExit_Click()
{
    if (!Values().RefiledChoice && Transmittal) {
        for (int r = 1; r < grdForTransmittal->Rows(); ++r)
            if (grdForTransmittal->TextMatrix(r, 5) == QLatin1String("1"))
                Transmittal->AddPatientToGrid(grdForTransmittal->TextMatrix(r, 1));
    }
    // The choice holds for one visit: once it is cleared here, LoadGrid no longer takes the
    // case-rate branch until the list is chosen again.
    Values().CaseRateListChosen = false;
    accept();
}

} // namespace transmittal
