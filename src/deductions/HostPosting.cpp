/*
 * Writes slashing results into the computation window's grid, where column 3 is kept as column 1
 * less the posted amount in column 2. callingHost first settles which window may be written to,
 * and may give none. postCategoryAmount fills one category row, and writeTotalRow sums the rows as
 * they stand, so it has to run after the postings.
 */
#include "deductions/HostPosting.h"

#include "deductions/SlashingDispatch.h"
#include "platform/db/Text.h"

#include <QDebug>

namespace deductions {

// A cell that doesn't parse as an amount counts as zero, so blank cells don't stop the sums.
db::Money cellAmount(const app::ComputationHost &host, int row, int col)
{
    return db::Money::parse(host.computeCell(row, col)).value_or(db::Money());
}

app::ComputationHost *callingHost(app::ComputationHost *handed, const QString &patientType,
                                  bool newCircularPatient, const QString &idNum)
{
    if (!handed)
        return nullptr;
    const app::ComputationKind expected = callingWindow(patientType, newCircularPatient, idNum);
    if (handed->computationKind() != expected) {
        // Another window than the inputs name: write into none rather than the wrong one.
        qWarning() << "slashing: the computation window that opened the slashing is not the one "
                      "its inputs name";
        return nullptr;
    }
    return handed;
}

void postCategoryAmount(app::ComputationHost &host, const QString &position,
                        const db::Money &posted)
{
    const QString p = position.trimmed();
    if (p != QLatin1String("2") && p != QLatin1String("3"))
        return;
    // A row of zero or less means there is no category row to write.
    const int row = rowOfPosition(host.computationKind(), p);
    if (row <= 0)
        return;
    host.setComputeCell(row, 2,
                        p == QLatin1String("2") ? db::text::dottedGrouped(posted)
                                                : db::text::grouped(posted));
    // With 1000.00 in column 1 and 250.50 posted, column 3 gets 749.50.
    const db::Money rest = (cellAmount(host, row, 1) - posted).rounded(2);
    host.setComputeCell(row, 3, db::text::grouped(rest));
    host.updateComputeDisplay();
}

void writeTotalRow(app::ComputationHost &host)
{
    const app::ComputationKind kind = host.computationKind();
    db::Money insurer, patient;
    for (int row = 1; row <= categoryRowCount(kind); ++row) {
        insurer += cellAmount(host, row, 2);
        patient += cellAmount(host, row, 3);
    }
    host.setComputeCell(totalRow(kind), 2, db::text::dottedGrouped(insurer));
    host.setComputeCell(totalRow(kind), 3, db::text::dottedGrouped(patient));
    host.updateComputeDisplay();
    // Comes last, after the totals are written and shown.
    host.clearRecompute();
}

void lockCommands(app::ComputationHost &host)
{
    host.setSaveEnabled(false);
    host.setDistributeEnabled(false);
    host.setPrint34Enabled(false);
}

} // namespace deductions
