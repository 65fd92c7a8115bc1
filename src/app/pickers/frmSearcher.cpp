#include "app/pickers/frmSearcher.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"

#include "app/pickers/PickerGrid.h"
#include "app/pickers/SearchBoxKeys.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace app {

namespace {

const QString kMarker = QStringLiteral("##");

[[noreturn]] void refuse(const QString &why)
{
    throw db::DbError(QStringLiteral("frmSearcher"), why);
}

// One argument of the procedure form: the marker (bound to the criteria), or a constant of
// the program's own text: a number or a quoted text without quotes inside.
QVariant procedureArgument(const QString &arg, const QString &criteria)
{
    const QString a = arg.trimmed();
    if (a == kMarker || a == QStringLiteral("'##'"))
        return criteria;
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    if (number.match(a).hasMatch())
        return a;
    if (a.size() >= 2 && a.startsWith(QLatin1Char('\'')) && a.endsWith(QLatin1Char('\'')) &&
        !a.mid(1, a.size() - 2).contains(QLatin1Char('\'')))
        return a.mid(1, a.size() - 2);
    refuse(QStringLiteral("unsupported argument in the search statement"));
}

} // namespace

db::ResultSet frmSearcher::run(db::Connection &conn, const QString &query, const QString &criteria,
                               qint64 offset, qint64 count)
{
    offset = qMax<qint64>(0, offset);
    count = qMax<qint64>(0, count);
    QString q = query.trimmed();
    static const QRegularExpression statement(QStringLiteral("^(SELECT|WITH)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (statement.match(q).hasMatch()) {
        q.replace(QStringLiteral("'##'"), kMarker);
        // A "?" of the text itself would take a criteria value meant for a marker.
        if (q.contains(QLatin1Char('?')))
            refuse(QStringLiteral("the search statement may hold no \"?\""));
        db::Params params;
        for (int at = q.indexOf(kMarker); at >= 0; at = q.indexOf(kMarker, at + 1)) {
            q.replace(at, kMarker.size(), QStringLiteral("?"));
            params.add(criteria);
        }
        params.add(count).add(offset);
        return conn.query(q + QStringLiteral(" LIMIT ? OFFSET ?"), params,
                          QStringLiteral("frmSearcher"));
    }

    static const QRegularExpression exec(QStringLiteral("^EXEC(UTE)?\\s+"),
                                         QRegularExpression::CaseInsensitiveOption);
    q.remove(exec);
    const int space = q.indexOf(QRegularExpression(QStringLiteral("\\s")));
    const QString name = space < 0 ? q : q.left(space);
    const QString rest = space < 0 ? QString() : q.mid(space + 1).trimmed();
    static const QRegularExpression procName(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.{1,2}[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!procName.match(name).hasMatch())
        refuse(QStringLiteral("the search statement names no procedure"));
    QVariantList args;
    if (!rest.isEmpty())
        for (const QString &a : rest.split(QLatin1Char(',')))
            args << procedureArgument(a, criteria);
    args << offset << count;
    return conn.callQuery(name, args);
}

frmSearcher::frmSearcher(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmSearcher"));
    setEnterMovesToNextField(false);

    auto *top = new QVBoxLayout(this);
    auto *titleRow = new QHBoxLayout;
    imgTitle = ui::named<QLabel>(this, QStringLiteral("imgTitle"));
    titleRow->addWidget(imgTitle);
    auto *titles = new QVBoxLayout;
    lblTitle = ui::named<QLabel>(this, QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    lblTitle->setFont(big);
    lblSTitle = ui::named<QLabel>(this, QStringLiteral("lblSTitle"));
    lblHospital = ui::named<QLabel>(this, QStringLiteral("lblHospital"));
    titles->addWidget(lblHospital);
    titles->addWidget(lblTitle);
    titles->addWidget(lblSTitle);
    titleRow->addLayout(titles, 1);
    imgHelpTip = ui::named<QLabel>(this, QStringLiteral("imgHelpTip"));
    titleRow->addWidget(imgHelpTip);
    top->addLayout(titleRow);

    txtSearchStr = ui::named<QLineEdit>(this, QStringLiteral("txtSearchStr"));
    top->addWidget(txtSearchStr);

    fraDispWinFrame = ui::named<QGroupBox>(this, QStringLiteral("fraDispWinFrame"),
                                           QStringLiteral("Records List"));
    auto *frameBox = new QVBoxLayout(fraDispWinFrame);
    grdDispWindow = ui::named<ui::BoundGrid>(fraDispWinFrame, QStringLiteral("grdDispWindow"));
    QFont bold = grdDispWindow->horizontalHeader()->font();
    bold.setBold(true);
    grdDispWindow->horizontalHeader()->setFont(bold);
    frameBox->addWidget(grdDispWindow);
    top->addWidget(fraDispWinFrame, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSelect = ui::named<QPushButton>(this, QStringLiteral("cmdSelect"), QStringLiteral("Select"));
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    for (QPushButton *b : {cmdSelect, cmdCancel}) {
        b->setAutoDefault(false);
        b->setFlat(true);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    resize(520, 420);
    cmdSelect->setEnabled(false);
    m_pager = new ui::ListPager(grdDispWindow);

    SearchBoxKeys::install(txtSearchStr, SearchBoxKeys::Apostrophe::Ignore);
    txtSearchStr->installEventFilter(this);
    grdDispWindow->installEventFilter(this);

    bind(cmdSelect, &QPushButton::clicked, &frmSearcher::cmdSelect_Click);
    bind(cmdCancel, &QPushButton::clicked, &frmSearcher::cmdCancel_Click);
    bind(grdDispWindow, &ui::BoundGrid::DblClick, [this] {
        if (cmdSelect->isEnabled())
            cmdSelect_Click();
    });
    bind(grdDispWindow, &ui::BoundGrid::RowColChange, [this](int row) {
        if (row >= 1)
            txtSearchStr->setText(grdDispWindow->TextMatrix(row, 1));
    });
}

db::Connection &frmSearcher::conn() const { return m_conn ? *m_conn : Db(); }

void frmSearcher::Load()
{
    m_loaded = true;
    m_valid = false;
    const bool found = m_pager->start([this](int offset, int count) {
        db::ResultSet page = withLeadingColumn(run(conn(), Query, Criteria, offset, count));
        if (offset == 0)
            m_columnsRead = page.columns();
        return page;
    });
    // A list without a row still shows its headings.
    if (!found)
        grdDispWindow->setResultSet(db::ResultSet(m_columnsRead, {}));
    cmdSelect->setEnabled(grdDispWindow->Rows() > 1);

    lblHospital->setText(Settings().Company);
    setWindowTitle(SearchCaption);
    lblTitle->setText(SearchCaption);
    lblSTitle->setText(SearchCaption);

    if (grdDispWindow->Rows() > 1) {
        grdDispWindow->setRow(1);
        grdDispWindow->setCol(1);
    }
    grdDispWindow->setColWidth(0, 200);
    grdDispWindow->setColWidth(1, 4150);
    grdDispWindow->setColWidth(2, 2000);
}

void frmSearcher::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    if (!m_loaded)
        guard([this] { Load(); });
    txtSearchStr->setFocus();
}

bool frmSearcher::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        txtSearchStr->setFocus();
    return ui::TaskWindow::event(event);
}

int frmSearcher::topVisibleRow() const
{
    const int viewRow = grdDispWindow->rowAt(0);
    return viewRow < 0 ? 1 : viewRow + 1;
}

void frmSearcher::chooseTopRow()
{
    grdDispWindow->setRow(topVisibleRow());
    cmdSelect_Click();
}

bool frmSearcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtSearchStr && key == Qt::Key_Down) {
            if (grdDispWindow->Rows() > 1)
                grdDispWindow->setRow(topVisibleRow());
            grdDispWindow->setFocus();
            return true;
        }
        if (watched == txtSearchStr && enter) {
            if (grdDispWindow->Rows() > 1)
                guard([this] { chooseTopRow(); });
            else
                focusNextChild();
            return true;
        }
        if (watched == grdDispWindow && enter) {
            if (cmdSelect->isEnabled())
                guard([this] { cmdSelect_Click(); });
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

void frmSearcher::cmdSelect_Click()
{
    const int row = grdDispWindow->Row();
    if (row < 1)
        return;
    m_code = grdDispWindow->TextMatrix(row, 2);
    m_description = grdDispWindow->TextMatrix(row, 1);
    m_valid = true;
    accept();
}

void frmSearcher::cmdCancel_Click()
{
    m_valid = false;
    reject();
}

} // namespace app
