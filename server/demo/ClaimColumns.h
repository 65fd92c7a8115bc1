#pragma once

// The columns the demo steps that store whole claims fill, named once: an admission, its
// history, its doctor list, its bill lines, the claim's charges and its doctors' fee lines; and
// their timestamp values.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace demo {

// A timestamp column's value: the day at the hour and minute.
inline QVariant at(const QDate &d, int hour = 0, int minute = 0)
{
    return QDateTime(d, QTime(hour, minute));
}

// Patient_Data.tbPatient: an admission with its billing date.
inline QStringList admissionColumns()
{
    return QStringLiteral("IDNum HospNum AdmDate DcrDate AccountNum RoomID AttendingDr "
                          "AdmittingDiagnosis MemberType "
                          "IsVLDA IsHemodialysis IsChemo IsRadiotherapy BillingDate")
        .split(QLatin1Char(' '));
}

// Patient_Data.tbPatientHistory: the admitting and the final diagnosis of an admission.
inline QStringList historyColumns()
{
    return {QStringLiteral("IDNum"), QStringLiteral("AdmDiagnosis"),
            QStringLiteral("FinalDiagnosis")};
}

// Benevant.tbMedActualDoctor: the admission's doctor list in its order.
inline QStringList doctorListColumns()
{
    return {QStringLiteral("IDNum"), QStringLiteral("SortOrder"), QStringLiteral("DoctorID"),
            QStringLiteral("DocType")};
}

// Billing.tbBillDailyBill and Billing.tbBillOPDailyOut: a charge line.
inline QStringList billLineColumns()
{
    return QStringLiteral("IDNum TransDate RevenueID ItemID Quantity Amount Discount")
        .split(QLatin1Char(' '));
}

// Benevant.tbMedClaimCharges: actual, claimed and patient's charges, each per category and outside.
inline QStringList claimChargeColumns()
{
    QStringList columns{QStringLiteral("IDNum")};
    for (const char *side : {"Actual", "Claim", "Patient"})
        for (const char *category : {"RoomBoard", "Drugs", "XrayLabOthers", "OR", "Outside"})
            columns << QLatin1String(side) + QLatin1String(category);
    return columns;
}

// Benevant.tbMedDiagnosis: a final-diagnosis line of the claim.
inline QStringList claimDiagnosisColumns()
{
    return {QStringLiteral("IDNum"), QStringLiteral("DiagID"), QStringLiteral("Diagnosis"),
            QStringLiteral("ICDCode")};
}

// Benevant.tbMedDoctors: a doctor's fee line as the claims component writes it.
inline QStringList claimDoctorColumns()
{
    return QStringLiteral("IDNum DocType LineNo DocCode DocName ServicePerformed DatePerformed "
                          "ActualPF BenevantPF "
                          "PatientPF TinNumber VLDANumber")
        .split(QLatin1Char(' '));
}

} // namespace demo
