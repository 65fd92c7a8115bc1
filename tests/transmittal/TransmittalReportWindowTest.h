/*
 * Finds the child widgets of frmTransmittalReport by object name to set or click them, and reads
 * the outcome from the window's grid or from the claim's row in tbMedPatient.
 */
#pragma once

// The transmittal window on the demo hospital, driven as the clerk drives it.

#include "TransmittalWindowTest.h"

#include "transmittal/frmTransmittalReport.h"

#include "platform/ui/BoundGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

using transmittal::frmTransmittalReport;

class TransmittalWindow : public TransmittalWindowTest
{
protected:
    ui::BoundGrid *grid(frmTransmittalReport &w)
    {
        return uitest::find<ui::BoundGrid>(&w, QStringLiteral("flexMSHEntry"));
    }
    QStringList listed(frmTransmittalReport &w)
    {
        QStringList ids;
        // Row 0 is passed over, and rows with nothing in column 1 are left out, so the list keeps
        // the grid's order without gaps.
        for (int r = 1; r < grid(w)->Rows(); ++r)
            if (!grid(w)->TextMatrix(r, 1).isEmpty())
                ids << grid(w)->TextMatrix(r, 1);
        return ids;
    }
    void chooseType(frmTransmittalReport &w, const QString &code)
    {
        // The code is taken as a position counted from 1: "3" selects index 2. Text that is not a
        // number becomes index -1, which clears the selection.
        uitest::find<QComboBox>(&w, QStringLiteral("cmbType"))->setCurrentIndex(code.toInt() - 1);
    }
    void setDay(frmTransmittalReport &w, const QDate &d)
    {
        uitest::find<QDateEdit>(&w, QStringLiteral("dpTransDate"))->setDate(d);
    }
    // "Refiled" clicked on and off: the admission-number entry opens.
    void openEntry(frmTransmittalReport &w)
    {
        uitest::click(&w, QStringLiteral("chkRefiled"));
        uitest::click(&w, QStringLiteral("chkRefiled"));
    }
    void add(frmTransmittalReport &w, const QString &id)
    {
        uitest::retype(&w, QStringLiteral("txtAdmNum"), id);
        uitest::key(&w, QStringLiteral("txtAdmNum"), Qt::Key_Return);
    }
    QString mark(const QString &column, const QString &id)
    {
        // The cast lets columns of different types be compared as text. A null column and an
        // unknown claim both give an empty string.
        return one(QStringLiteral("SELECT COALESCE(CAST(%1 AS VARCHAR(30)), '') FROM "
                                  "Benevant.tbMedPatient WHERE IDNum = ?")
                       .arg(column),
                   {id});
    }
};
