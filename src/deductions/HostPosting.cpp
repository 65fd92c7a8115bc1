#include "deductions/HostPosting.h"

#include "deductions/SlashingDispatch.h"

#include <QDebug>

namespace deductions {

db::Money cellAmount(const app::ComputationHost &host, int row, int col)
{
    return db::Money::parse(host.computeCell(row, col)).value_or(db::Money());
}

QString grouped2(const db::Money &m) { return m.format(QStringLiteral("###,##0.00")); }

QString groupedNoLeadingZero(const db::Money &m)
{
    QString t = grouped2(m);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0.")))
        t.remove(1, 1);
    return t;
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
    const int row = rowOfPosition(host.computationKind(), p);
    if (row <= 0)
        return;
    host.setComputeCell(row, 2,
                        p == QLatin1String("2") ? groupedNoLeadingZero(posted) : grouped2(posted));
    const db::Money rest = (cellAmount(host, row, 1) - posted).rounded(2);
    host.setComputeCell(row, 3, grouped2(rest));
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
    host.setComputeCell(totalRow(kind), 2, groupedNoLeadingZero(insurer));
    host.setComputeCell(totalRow(kind), 3, groupedNoLeadingZero(patient));
    host.updateComputeDisplay();
    host.clearRecompute();
}

void lockCommands(app::ComputationHost &host)
{
    host.setSaveEnabled(false);
    host.setDistributeEnabled(false);
    host.setPrint34Enabled(false);
}

} // namespace deductions
