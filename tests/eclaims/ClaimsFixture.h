/*
 * Builds claims as in-memory result sets, so that the claims document writer can run and have its
 * output checked without a database. A test fills a Claims through add() and detail(); write()
 * turns it into HeldClaims by way of held() and table() and runs the writer into a byte buffer;
 * lines() and linesStarting() cut the result into lines to compare. The column lists fix both the
 * names a test may set and the order of the values in a row.
 */
#pragma once

// Claims held in memory in the shape the claims query and the detail kinds deliver them, for
// the writer's tests: every column named, null unless a test gives it.

#include "eclaims/ClaimsDocument.h"

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QVariantHash>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace fixture {

inline const QStringList &claimColumns()
{
    // Names are parted by single spaces, so each literal but the last ends in one. Without it the
    // last name of one line and the first of the next would join into one column, and a doubled
    // space would add a column with an empty name.
    static const QStringList c =
        QStringLiteral(
            "PxID UserName UserPassword HospitalCode HospitalEmail XMLNum TotalClaims ClaimNumber "
            "TrackingNumber ValduniaClaimType PatientType IsEmergency MemberNumber MemberLastName "
            "MemberFirstName MemberMiddleName MemberBirthDate MembershipType ZipCode MemberSex "
            "LandlineNo MobileNo EmailAddress PatientIs PatientPIN PatientLastName "
            "PatientFirstName "
            "PatientMiddleName PatientBirthDate PatientSex PEN EmployerName PatientReferred "
            "ReferredIHCPAccreCode AdmissionDate AdmissionTime DischargeDate DischargeTime "
            "Disposition ExpiredDate ExpiredTime ReferralIHCPAccreCode ReferralReasons "
            "AccommodationType AdmissionDiagnosis FirstDischargeDiagnosis SecondDischargeDiagnosis "
            "HEMOSessionDate CHEMOSessionDate PeritonealSessionDate RadioLINACSessionDate "
            "RadioCOBALTSessionDate BloodSessionDate BrachySessionDate SDebrimentSessionDate "
            "MCPCheckUpDate1 MCPCheckUpDate2 MCPCheckUpDate3 MCPCheckUpDate4 TBType NTPCardNo "
            "Day0ARV Day3ARV Day7ARV RIG ABPOthers ABPSpecify EssentialNewbornCare "
            "NewbornHearingScreeningTest NewbornScreeningTest FilterCardNo Drying SkinToSkin "
            "CordClamping Prophylaxis Weighing VitaminK BCG NonSeparation HepatitisB "
            "EnoughBenefitsHCI EnoughBenefitsPF TotalHCIFees TotalProfFees GrandTotal "
            "HCITotalActualCharges HCIDiscount HCIValduniaBenefit HCIMemberPatient HCIHMO "
            "HCIOthers "
            "PFTotalActualCharges PFDiscount PFValduniaBenefit PFMemberPatient PFHMO PFOthers "
            "DrugsMedicinesSupplies DMSTotalAmount Examinations ExamTotalAmount CataractPreAuth")
            .split(QLatin1Char(' '));
    return c;
}

// A kind without a case, such as 5, gets an empty list, and table() then reports every value set
// in a row of that kind.
inline QStringList kindColumns(int kind)
{
    switch (kind) {
    case 1:
        return {"PxID", "ICDCode"};
    case 2:
        return {"PxID", "RelatedProcedure", "RVSCode", "ProcedureDate", "Laterality"};
    case 3:
        return {
            "PxID",      "DoctorAccreCode", "Doctorlastname", "DoctorFirstName", "DoctorMiddleName",
            "WithCoPay", "DoctorCoPay",     "DoctorSignDate"};
    case 4:
        return {"PxID",
                "ACRICDCode1",
                "ACRRVSCode1",
                "ACRICDCode2",
                "ACRRVSCode2",
                "ACRCaseRateCode1",
                "ACRCaseRateAmount1",
                "ACRCaseRateCode2",
                "ACRCaseRateAmount2"};
    case 6:
        return {"PxID",        "PurchaseDate", "DrugCode",    "PNDFCode",
                "GenericName", "BrandName",    "Preparation", "DRGQuantity"};
    default:
        return {};
    }
}

inline db::ResultSet table(const QStringList &columns, const std::vector<QVariantHash> &rows)
{
    QVector<QVector<QVariant>> out;
    for (const QVariantHash &r : rows) {
        // A misspelt key would otherwise vanish, since the row below is filled by column name.
        // ADD_FAILURE marks the test as failed but lets it run on, so each wrong name is reported.
        for (auto it = r.cbegin(); it != r.cend(); ++it)
            if (!columns.contains(it.key()))
                ADD_FAILURE() << "no column " << it.key().toStdString();
        QVector<QVariant> row;
        // QHash::value gives an invalid QVariant for a column the row doesn't set, which is how it
        // ends up null. With columns A, B, C and just B = 5 given, the row is null, 5, null.
        for (const QString &c : columns)
            row.push_back(r.value(c));
        out.push_back(row);
    }
    return db::ResultSet(columns, out);
}

// Claims with their detail rows; each detail row names its claim by PxID.
struct Claims
{
    std::vector<QVariantHash> claims;
    QHash<int, std::vector<QVariantHash>> details;

    // The px argument replaces any PxID in values. The returned reference points into the vector,
    // so more columns can be set through it, but only until the next add(), which may move the
    // rows.
    QVariantHash &add(const QString &px, QVariantHash values = {})
    {
        values.insert(QStringLiteral("PxID"), px);
        claims.push_back(values);
        return claims.back();
    }
    // Rows of one kind keep the order in which they were added. The kind isn't checked here, and
    // held() passes on 1, 2, 3, 4 and 6 only.
    void detail(int kind, const QString &px, QVariantHash values)
    {
        values.insert(QStringLiteral("PxID"), px);
        details[kind].push_back(values);
    }
    std::unique_ptr<eclaims::HeldClaims> held() const
    {
        QHash<int, db::ResultSet> d;
        // A kind without rows still gets a table with its columns, because details.value() returns
        // an empty vector for an absent key.
        for (int k : {1, 2, 3, 4, 6})
            d.insert(k, table(kindColumns(k), details.value(k)));
        return std::make_unique<eclaims::HeldClaims>(table(claimColumns(), claims), d);
    }
};

// The document the writer makes of `claims`.
inline QByteArray write(const Claims &claims, const eclaims::DocumentSettings &s = {})
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    auto source = claims.held();
    eclaims::WriteClaimsDocument(out, *source, s);
    return out.data();
}

inline QStringList lines(const QByteArray &doc)
{
    // Text of the form "A\r\nB\r\n" splits into A, B and an empty piece, which is dropped. Just
    // one piece is removed, so a blank line at the end of the document still shows, and an empty
    // document gives an empty list.
    QStringList out = QString::fromLatin1(doc).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// The lines of the first element named `tag` ("<CF1 ") and of every one.
inline QStringList linesStarting(const QByteArray &doc, const QString &head)
{
    QStringList out;
    for (const QString &l : lines(doc))
        if (l.startsWith(head))
            out << l;
    return out;
}

} // namespace fixture
