#pragma once

#include "platform/db/Money.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace db {
class Connection;
}

// What the claim-form printing reads of one claim besides the claims component: every
// statement of the fillers, the driver and the preview lives here.
namespace printing::data {

// Rows of the claim's diagnoses.
int DiagnosisRowCount(db::Connection &c, const QString &idNum);
// The number of sheets of a case-rate-era form: one per four diagnoses, "1" to "8";
// "1" for none and for 33 or more.
QString DiagnosisCountCode(int diagnosisRows);
QString GetDiagnosisCountCode(db::Connection &c, const QString &idNum);

struct RVSAndIllness
{
    QString RVS;
    QString IllnessCode;
};
// Empty values when the admission has no row.
RVSAndIllness LoadRVSAndIllnessCode(db::Connection &c, const QString &idNum);
QString GetRoomClass(db::Connection &c, const QString &idNum);

struct PackageAmounts
{
    db::Money Amount;
    db::Money PF;
};
// The active package of a code; zeros when there is none.
PackageAmounts GetPackageAmountPF(db::Connection &c, const QString &packageCode);
// The case rate a case-rate code names, found by its code as the computation finds it (the
// claim keeps the code, not the package ID); zeros when it names none.
PackageAmounts GetCaseRateAmountPF(db::Connection &c, const QString &caseRateCode);
db::Money GetActualPFTotal(db::Connection &c, const QString &idNum);
db::Money GetTotalPFWithBilling(db::Connection &c, const QString &idNum);

struct DiagnosisLineDetails
{
    QString Laterality;
    QString RelatedOperation; // at most 254 characters
    QString DateOfOperation;
    QString RVSCode;
};
// The details of the claim's lines numbered `diagIds`, in one statement, by line number; a
// number without a row is left out (of two rows of one number, the first). No statement for none.
QHash<int, DiagnosisLineDetails> DiagnosisLineDetailsOf(db::Connection &c, const QString &idNum,
                                                        const QList<int> &diagIds);

struct CaseRateCodes
{
    QString First, Second, FirstAddOn, SecondAddOn;
};
std::optional<CaseRateCodes> LoadCaseRateCodes(db::Connection &c, const QString &idNum);

// The re-print guard's record: the sheet numbers printed so far ("" when none or no row).
std::optional<QString> Form2Printed(db::Connection &c, const QString &idNum);
void RecordForm2Printed(db::Connection &c, const QString &idNum, const QString &printed);

// The claim's parts 3 and 4 print counter (0 when empty or no row).
int CountPrinting(db::Connection &c, const QString &idNum);
void SetCountPrinting(db::Connection &c, const QString &idNum, int count);

} // namespace printing::data
