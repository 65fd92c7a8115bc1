/*
 * Gives the pick-list tests a database with tables but no content, short helpers to insert the
 * rows they need, and two functions to read and double-click a grid. The helpers insert
 * independently of one another: a claim carries its own name and needs no patient row from here.
 */
#pragma once

#include "support/TestDb.h"
#include "support/Widgets.h"

#include "platform/ui/BoundGrid.h"

#include <QTest>

// Pick-list tests start from the bare schema and their own few rows.
class PickerTest : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    void patient(const QString &hosp, const QString &last, const QString &first)
    {
        conn().execute(
            QStringLiteral(
                "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName) "
                "VALUES (?, ?, ?, 'M')"),
            {hosp, last, first});
    }
    // A table name cannot be bound as a parameter, so it is put into the statement text; the
    // values are bound. The account number comes from the id: 100001 gets A100001.
    void admission(const QString &table, const QString &id, const QString &hosp, QDate adm,
                   QDate dcr)
    {
        conn().execute(
            QStringLiteral(
                "INSERT INTO Patient_Data.%1 (IDNum, HospNum, AdmDate, DcrDate, AccountNum) "
                "VALUES (?, ?, ?, ?, ?)")
                .arg(table),
            {id, hosp, QDateTime(adm, QTime(8, 0)), QDateTime(dcr, QTime(17, 0)),
             QStringLiteral("A") + id});
    }
    void claim(const QString &id, const QString &last, const QString &first, QDate adm, QDate dcr)
    {
        // Discharge is stored at 17:00, so a date range that ended at midnight of its last day
        // would miss it.
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, LastName, FirstName, AdmissionDate, "
                "DischargeDate) VALUES (?, ?, ?, ?, ?)"),
            {id, last, first, QDateTime(adm, QTime(8, 0)), QDateTime(dcr, QTime(17, 0))});
    }
};

// The data rows' texts of one grid column.
inline QStringList column(const ui::BoundGrid *grid, int col)
{
    QStringList out;
    // Row 0 holds the headings, so a grid without data gives an empty list.
    for (int r = 1; r < grid->Rows(); ++r)
        out << grid->TextMatrix(r, col);
    return out;
}

inline void doubleClickRow(ui::BoundGrid *grid, int row, int col = 1)
{
    grid->setRow(row);
    // The grid row counts the heading, the model row does not.
    const QModelIndex index = grid->model()->index(row - 1, col);
    const QPoint at = grid->visualRect(index).center();
    // visualRect answers in viewport coordinates, so the clicks go to the viewport and not to the
    // grid itself.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}
