/*
 * Reads what the first-generation computation windows need and stores a finished computation. The
 * reads stand alone, each one query or procedure call on the shared connection. A save first
 * passes two checks that can end it, then writes amounts, answers, case data, statement and
 * doctors in one transaction that only the final commit makes lasting. In-patients and
 * out-patients differ in how the amounts are stored and share most of the later steps.
 */
#include "computation/FirstGenDb.h"

#include "app/ClientRules.h"
#include "app/lookups/BillingLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "components/claims/ClaimTree.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"

namespace computation {

namespace {

const QString kSource = QStringLiteral("first-generation computation");

} // namespace

// Should several rows match, the ordering puts the one with the lowest room and board first.
std::optional<CaseDRates> FirstGenDb::caseDRates()
{
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT RoomAndBoard, Drugs, Others FROM Benevant.tbMedRates "
                                 "WHERE Category = 'D' AND Type = '1' ORDER BY RoomAndBoard"),
                  {}, kSource);
    if (rs.isEmpty())
        return std::nullopt;
    return CaseDRates{rs.money(QStringLiteral("RoomAndBoard")), rs.money(QStringLiteral("Drugs")),
                      rs.money(QStringLiteral("Others"))};
}

// A caption without a row and a row with a zero amount look the same to the caller.
Money FirstGenDb::ruvAmount(const QString &ruvCaption)
{
    const db::ResultSet rs =
        m_c.callQuery(QStringLiteral("Benevant..Medic_GetRVUPts"), {ruvCaption});
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

// Without a stored row isPTB comes back empty, not "Y": the "Y" stands in only for a null in a row
// that exists. Callers need to look at `exists` before they rely on the answers.
StoredAnswers FirstGenDb::answers(const QString &idNum)
{
    StoredAnswers a;
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT COALESCE(isPTB, 'Y') AS isPTB, COALESCE(isMaximize, 0) AS "
                                 "isMaximize, COALESCE(isCataract, 0) AS isCataract FROM "
                                 "Benevant.tbMedActual WHERE IDNum = ?"),
                  {idNum.trimmed()}, kSource);
    if (rs.isEmpty())
        return a;
    a.exists = true;
    a.isPTB = rs.text(QStringLiteral("isPTB"));
    a.maximize = rs.integer(QStringLiteral("isMaximize")) != 0;
    a.cataract = rs.integer(QStringLiteral("isCataract")) != 0;
    return a;
}

// An invalid date gives 0 without a query, while nothing is returned only when the count itself is
// missing. The admission at hand is counted too if it is already stored, as the query leaves none
// out.
std::optional<int> FirstGenDb::admissionsInYear(const QString &hospNum, const QDate &admitted)
{
    if (!admitted.isValid())
        return 0;
    // The range runs from 1 January 00:00 up to, but not including, the next 1 January, so an
    // admission late on 31 December still counts whatever its time.
    const QDateTime from(QDate(admitted.year(), 1, 1), QTime(0, 0));
    const db::ResultSet rs = m_c.query(
        QStringLiteral("SELECT COUNT(*) AS AdmList FROM Patient_Data.tbPatient WHERE HospNum = ? "
                       "AND AdmDate >= ? AND AdmDate < ?"),
        {hospNum, from, from.addYears(1)}, kSource);
    if (rs.isEmpty() || rs.isNull(QStringLiteral("AdmList")))
        return std::nullopt;
    return rs.integer(QStringLiteral("AdmList"));
}

std::optional<int> FirstGenDb::daysDiffer(const QString &hospNum, const QString &idNum)
{
    // The namespace is spelled out because the member of the same name hides the free function;
    // clearDeductionWork below needs it for the same reason.
    return computation::daysDiffer(m_c, QStringLiteral("Benevant..Medic_GetConfinedDaysDiffer"),
                                   hospNum, idNum);
}

void FirstGenDb::clearDeductionWork(const QString &idNum, bool compensableToo)
{
    computation::clearDeductionWork(m_c, idNum, compensableToo, kSource);
}

// Arguments go by position: id and hospital number, four actual amounts, four claim amounts, four
// patient amounts, then the employee code. Changing the order of the arrays would store amounts in
// the wrong columns without an error.
void FirstGenDb::saveInPatientAmounts(const FirstGenSave &s, const QString &id)
{
    QVariantList args = {id, s.hospNum};
    for (const auto *column : {&s.actualHB, &s.claim, &s.patient})
        for (const Money &m : *column)
            args << money(m);
    args << s.employeeCode;
    // Only the procedure for hospital claims takes these two values, between the employee code and
    // the RUV: 19 arguments against 17. This test and the choice of procedure below must change
    // together.
    if (s.hospitalClaim)
        args << s.filingCode << 1;
    args << money(s.ruv) << s.rvsCode;
    m_c.call(s.hospitalClaim ? QStringLiteral("Benevant..Medic_SaveActualComputation_New")
                             : QStringLiteral("Benevant..Medic_SaveActualComputationNew"),
             args);
}

FirstGenOutcome FirstGenDb::save(const FirstGenSave &s)
{
    const QString id = s.idNum.trimmed();
    // Runs before the transaction opens, so a later rollback does not take the log row with it.
    if (savesteps::loggedButEndorsed(m_c, id, s.employeeCode, s.remark))
        return FirstGenOutcome::Endorsed;
    if (!s.outPatient && !s.hospitalClaim && savesteps::unpaidBill(m_c, id, s.package))
        return FirstGenOutcome::Unpaid;

    db::Transaction tx(m_c);
    if (s.outPatient) {
        clsComputation::SaveArgs a;
        a.idNum = id;
        a.hospNum = s.hospNum;
        a.employeeCode = s.employeeCode;
        a.rvsCode = s.rvsCode;
        a.actual = s.actualHB;
        a.claim = s.claim;
        a.patient = s.patient;
        a.hospitalClaim = s.filingCode;
        a.patientType = 2;
        a.ruv = s.ruv;
        clsComputation::SaveComputation(m_c, a);
    } else {
        saveInPatientAmounts(s, id);
    }
    // The placeholders are filled by position, so each value is added in the same order as its
    // column joins the text, with the id last for the WHERE. An out-patient with storeMaximize
    // binds four values.
    db::Params flags;
    QString sql = QStringLiteral("UPDATE Benevant.tbMedActual SET isPTB = ?");
    flags.add(s.hospitalClaim ? QStringLiteral("Y") : QStringLiteral("N"));
    // When the flag is not to be stored, the column is left out and keeps its earlier value;
    // isCataract is likewise left alone for an in-patient.
    if (s.storeMaximize) {
        sql += QStringLiteral(", isMaximize = ?");
        flags.add(s.maximize ? 1 : 0);
    }
    if (s.outPatient) {
        sql += QStringLiteral(", isCataract = ?");
        flags.add(s.cataract ? 1 : 0);
    }
    flags.add(id);
    m_c.execute(sql + QStringLiteral(" WHERE IDNum = ?"), flags, kSource);

    if (app::clients::computationRecordsQualityObjective(s.client))
        m_c.call(QStringLiteral("Benevant..sp_Medic_UpdateQualityObjective"),
                 {id, app::lookups::GetUserName(m_c, s.employeeCode), QStringLiteral("2"),
                  QString(), s.employeeCode});
    m_c.call(QStringLiteral("Benevant..Medic_UpdateCaseType"), {id, s.caseCode});
    m_c.call(QStringLiteral("Benevant..Medic_UpdateMemberType"), {id, s.memberType});
    savesteps::writeLateAndClearDoctors(m_c, id, s.late, kSource);

    if (s.slashing) {
        // An in-patient's statement of account is kept for a hospital claim with a total.
        const bool soa = s.outPatient || (s.hospitalClaim && s.claimTotal != Money());
        const bool distributed =
            !s.slashingForm3 && distributedFlag(m_c, id, s.outPatient, kSource);
        // Without a statement to keep, one stored by an earlier save is deleted, so it cannot
        // outlast a change to a non-hospital claim or a zero total.
        if (soa)
            m_c.call(distributed ? QStringLiteral("Benevant..Medic_SaveVLDASOANew")
                                 : QStringLiteral("Benevant..Medic_SaveVLDASOA"),
                     {id, s.employeeCode});
        else
            m_c.execute(QStringLiteral("DELETE FROM Benevant.tbMedSOA WHERE IDNum = ?"), {id},
                        kSource);
        // The compensable rows are deleted before the procedure computes again. With slashingForm3
        // set, both steps are skipped and the stored rows stay.
        if (!s.slashingForm3) {
            m_c.execute(
                QStringLiteral(
                    "DELETE FROM Benevant.Medic_Compensable WHERE IDNum = ? AND isCompensable = 1"),
                {id}, kSource);
            if (app::clients::nonCompensableByClaimAlone(s.client))
                m_c.call(QStringLiteral("Benevant..Medic_AutoComputeNonCompensableNew"), {id});
            else
                m_c.call(QStringLiteral("Benevant..Medic_AutoComputeNonCompensable"),
                         {id, s.employeeCode});
        }
    }
    savesteps::closeAdjusting(m_c, id, kSource);
    // A table name cannot be bound as a parameter, so it is put into the text, chosen from two
    // fixed names; the id is still bound.
    if (app::clients::computationDropsDoctorBillLines(s.client))
        m_c.execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ? AND RevenueID = 'MF'")
                        .arg(s.outPatient ? QStringLiteral("Billing.tbBillOPDailyOut")
                                          : QStringLiteral("Billing.tbBillDailyBill")),
                    {id}, kSource);
    savesteps::writeDoctors(m_c, id, s.employeeCode, s.doctors);
    // Depends on the package look-up, not on the "Package" box, which only the unpaid-bill check
    // uses.
    if (!s.outPatient && s.hasPackage)
        m_c.call(QStringLiteral("Billing..sp_TOLV_LoadSOA_PackageVLDA"), {id});
    // Nothing after this line may fail the save; an exception before it leaves the earlier
    // computation in place.
    tx.commit();
    return FirstGenOutcome::Saved;
}

} // namespace computation
