/*
 * Holds the single work area of claim-form printing, empties its case-rate part and words a list
 * of transaction dates.
 */
#include "printing/ClaimFormWorkData.h"

#include <QStringList>

namespace printing {

void ClaimFormWorkData::clearCaseRateLines()
{
    // All 20 slots are emptied, whatever DiagnosisCount says; the diagnosis texts and ICD codes
    // stay.
    for (auto *g : {&DiagnosisLaterality, &DiagnosisRelatedOperation, &DiagnosisRVSCode,
                    &DiagnosisOperationDate})
        g->fill(QString());
    FirstCaseRateText.clear();
    SecondCaseRateText.clear();
}

ClaimFormWorkData &WorkData()
{
    static ClaimFormWorkData data;
    return data;
}

QString TransactionDatesFromList(const QStringList &mdyDates)
{
    if (mdyDates.isEmpty())
        return QString();
    if (mdyDates.size() == 1)
        return mdyDates.front();
    // 01/05/2024 and 01/07/2024 become "01/05 & 01/07/2024".
    QStringList head;
    for (int i = 0; i + 1 < mdyDates.size(); ++i)
        head << mdyDates.at(i).left(5);
    return head.join(QStringLiteral(", ")) + QStringLiteral(" & ") + mdyDates.back();
}

} // namespace printing
