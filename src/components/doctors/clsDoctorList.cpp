/*
 * Lets the user pick one doctor from a modal list and hands back the chosen code. InitConnection
 * has to succeed first, since ShowList throws without a connection. ShowList builds the dialog;
 * its fill step sends the text of the search box through doctorsLike and loads the rows into the
 * table, once before the dialog opens and again on Enter in the box. The result is then read from
 * the first column of the current row.
 */
#include "components/doctors/clsDoctorList.h"

#include "components/common/ComponentConnection.h"

#include "platform/db/DbError.h"
#include "platform/db/SearchText.h"
#include "platform/ui/Bind.h"
#include "platform/ui/ModalHost.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

clsDoctorList::clsDoctorList() = default;
clsDoctorList::~clsDoctorList() = default;

bool clsDoctorList::InitConnection(QString &connectionString)
{
    // The probe names the same five columns that doctorsLike reads, so keep the two lists in step.
    // The result is assigned directly, so a later call that returns false also drops the
    // connection held before.
    m_conn = components::connectShared(
        connectionString, {QStringLiteral("Build_File.tbcoDoctor")},
        QStringLiteral("SELECT DoctorID, LastName, FirstName, MiddleName, Specialization FROM "
                       "Build_File.tbcoDoctor LIMIT 1"));
    return m_conn != nullptr;
}

namespace {

db::ResultSet doctorsLike(db::Connection &c, const QString &filter)
{
    const QString text = filter.trimmed().toUpper();
    db::Params p;
    QString where;
    if (!text.isEmpty()) {
        where = QStringLiteral(" WHERE (%1 OR %2)")
                    .arg(db::search::prefixRange(QStringLiteral("UPPER(LastName)")),
                         db::search::prefixRange(QStringLiteral("UPPER(DoctorID)")));
        // Each of the two conditions has its own placeholders, so the same prefix is added twice,
        // in the order of the WHERE text. Blank text skips both and the query runs without a
        // filter.
        db::search::addPrefix(p, text);
        db::search::addPrefix(p, text);
    }
    // The limit cuts after sorting: with more than 200 matches, the later names are reached only
    // by a narrower search. DoctorID as the last key keeps doctors of the same name in a fixed
    // order.
    return c.query(
        QStringLiteral(
            "SELECT DoctorID, LastName, FirstName, MiddleName, Specialization "
            "FROM Build_File.tbcoDoctor%1 ORDER BY LastName, FirstName, DoctorID LIMIT 200")
            .arg(where),
        p, QStringLiteral("doctor list"));
}

} // namespace

QString clsDoctorList::ShowList(const QString &filter, QWidget *parent)
{
    if (!m_conn)
        throw db::DbError(QStringLiteral("PRJDOCTORLIST"), QStringLiteral("not connected"));
    db::Connection &c = *m_conn;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("frmDoctorList"));
    dialog.setWindowTitle(QStringLiteral("Doctors"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *search = new QLineEdit(&dialog);
    search->setObjectName(QStringLiteral("txtSearch"));
    search->setText(filter.trimmed());
    layout->addWidget(search);
    auto *list = new QTableWidget(&dialog);
    list->setObjectName(QStringLiteral("lstDoctors"));
    list->setColumnCount(3);
    list->setHorizontalHeaderLabels({QStringLiteral("Code"), QStringLiteral("Doctor's Name"),
                                     QStringLiteral("Specialization")});
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys walk the list; Tab goes on to OK.
    list->setTabKeyNavigation(false);
    // Each name on one line, the columns as wide as their names: the dialog opens as wide as
    // the list asks.
    list->setWordWrap(false);
    list->verticalHeader()->hide();
    list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    list->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(list);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("&OK"), &dialog);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    auto fill = [&] {
        // The query runs before the table is touched, so an exception here keeps the old rows.
        // Columns are read by position, 0 to 4 in the order of the SELECT.
        const db::ResultSet rs = doctorsLike(c, search->text());
        list->setRowCount(rs.rowCount());
        int r = 0;
        for (const auto &row : rs.rows()) {
            list->setItem(r, 0, new QTableWidgetItem(row[0].toString()));
            list->setItem(r, 1,
                          new QTableWidgetItem(db::search::fullName(
                              row[1].toString(), row[2].toString(), row[3].toString())));
            list->setItem(r, 2, new QTableWidgetItem(row[4].toString()));
            ++r;
        }
        list->resizeColumnsToContents();
        if (r > 0)
            list->selectRow(0);
    };
    // Called directly and not through ui::bind: a DbError from this first read leaves ShowList and
    // reaches its caller before the dialog is shown.
    fill();
    // A search that fails says so and leaves the list as it was.
    ui::bind(search, &QLineEdit::returnPressed, &dialog, fill);
    ui::bind(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    ui::bind(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    ui::bind(list, &QTableWidget::cellDoubleClicked, &dialog, &QDialog::accept);
    if (ui::ModalHost::exec(dialog) != QDialog::Accepted)
        return QString();
    const int row = list->currentRow();
    // After a search without matches the current row is -1, so OK returns the same empty text as
    // Cancel.
    return row < 0 || !list->item(row, 0) ? QString() : list->item(row, 0)->text();
}
