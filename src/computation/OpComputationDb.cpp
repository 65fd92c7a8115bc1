/*
 * Reads and writes the out-patient side of a claim: the visit, its deduction work rows, its
 * case-rate amounts and the full save. The small queries supply what the window needs before
 * saving and mostly return an empty optional when there is no row, so "none" differs from zero.
 * save writes the log first and then does everything else in one transaction, sharing savesteps
 * with the other computation save. Several methods only add the out-patient choice to a helper of
 * the same namespace.
 */
#include "computation/OpComputationDb.h"

#include "app/ClientRules.h"
#include "app/lookups/GeneralLookups.h"

#include "components/claims/ClaimTree.h"

#include "platform/db/Connection.h"

namespace computation {

namespace {

const QString kSource = QStringLiteral("op computation");

} // namespace

OutPatientVisit OpComputationDb::visit(const QString &idNum)
{
    OutPatientVisit v;
    // The left joins keep the visit even when its master or company row is missing. An unknown
    // number returns a visit whose found flag was never set.
    const db::ResultSet rs = m_c.query(
        QStringLiteral(
            "SELECT o.IDNum, o.HospNum, o.AdmDate, m.LastName, m.FirstName, m.MiddleName, "
            "c.Company "
            "FROM Patient_Data.tbOutPatient o LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = "
            "o.HospNum "
            "LEFT JOIN Patient_Data.tbCompany c ON c.AccountNum = o.AccountNum WHERE o.IDNum = ?"),
        {idNum.trimmed()}, kSource);
    if (rs.isEmpty())
        return v;
    v.found = true;
    v.idNum = rs.text(QStringLiteral("IDNum"));
    v.hospNum = rs.text(QStringLiteral("HospNum"));
    v.admitted = rs.dateTime(QStringLiteral("AdmDate"));
    v.lastName = rs.text(QStringLiteral("LastName"));
    v.firstName = rs.text(QStringLiteral("FirstName"));
    v.middleName = rs.text(QStringLiteral("MiddleName"));
    v.company = rs.text(QStringLiteral("Company"));
    return v;
}

void OpComputationDb::clearDeductionWork(const QString &idNum, bool compensableToo)
{
    // The namespace must be spelled out: inside the class the bare name finds this method and
    // hides the free function. daysDiffer needs it for the same reason.
    computation::clearDeductionWork(m_c, idNum, compensableToo, kSource);
}

bool OpComputationDb::hasSlashingRows(const QString &idNum, const QString &employeeCode)
{
    // Rows count only when this employee made them, although deleteSlashingRows removes the
    // claim's rows whoever wrote them.
    return !m_c.query(QStringLiteral("SELECT 1 AS Found FROM Benevant.Medic_DumpCompensable WHERE "
                                     "IDNum = ? AND UserID = ? "
                                     "LIMIT 1"),
                      {idNum.trimmed(), employeeCode.trimmed()}, kSource)
                .isEmpty();
}

void OpComputationDb::deleteSlashingRows(const QString &idNum, bool keepPharmacy)
{
    // COALESCE makes a null location count as different from '20', so those rows are deleted too.
    // A bare comparison with null is never true in SQL and would leave them behind.
    if (keepPharmacy)
        m_c.execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? "
                                   "AND COALESCE(LocationID, '') <> '20'"),
                    {idNum.trimmed()}, kSource);
    else
        m_c.execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
                    {idNum.trimmed()}, kSource);
}

bool OpComputationDb::isDistributed(const QString &idNum)
{
    return distributedFlag(m_c, idNum, true, kSource);
}

std::optional<BillingDates> OpComputationDb::billingDates(const QString &idNum)
{
    QString id = idNum;
    // All spaces are removed, inner ones included, where most methods here only trim the ends.
    id.remove(QLatin1Char(' '));
    const db::ResultSet rs =
        m_c.callQuery(QStringLiteral("Benevant..Medic_GetBillingDateAndSysDateOP"), {id});
    if (rs.isEmpty())
        return std::nullopt;
    return BillingDates{rs.value(QStringLiteral("BillingDate")),
                        rs.dateTime(QStringLiteral("ServerDate"))};
}

int OpComputationDb::otherVisitCount(const QString &hospNum, const QDate &admitted)
{
    // Only visits with a saved insurer amount above 0 qualify. COALESCE is needed because one null
    // column would make the whole sum null and drop the visit.
    db::ResultSet rs = m_c.query(
        QStringLiteral("SELECT o.AdmDate FROM Patient_Data.tbOutPatient o JOIN "
                       "Benevant.tbMedActual a ON a.IDNum = o.IDNum "
                       "WHERE o.HospNum = ? AND COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) "
                       "+ COALESCE(a.MedOR, 0) > 0"),
        {hospNum}, kSource);
    int count = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QDate a = rs.date(QStringLiteral("AdmDate"));
        // A visit in the same calendar year counts whatever the gap. From the year before, one 60
        // days back counts and one 120 days back does not. Without a valid admission date the
        // count stays 0.
        if (admitted.isValid() && (a.year() == admitted.year() || a.daysTo(admitted) <= 90))
            ++count;
    }
    return count;
}

std::optional<int> OpComputationDb::daysDiffer(const QString &hospNum, const QString &idNum)
{
    return computation::daysDiffer(m_c, QStringLiteral("Benevant..Medic_GetOPConfinedDaysDiffer"),
                                   hospNum, idNum);
}

db::ResultSet OpComputationDb::benefitsList(const QString &hospNum, const QString &idNum)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetBenefitsListOP"),
                         {hospNum, idNum.trimmed()});
}

std::optional<Money> OpComputationDb::caseRateShare(const QString &firstCode,
                                                    const QString &secondCode, int firstMultiplier,
                                                    int secondMultiplier, bool firstOnly,
                                                    bool withPF)
{
    // The single-case procedure takes one code and its multiplier; the other takes both codes
    // first and then both multipliers.
    const db::ResultSet rs =
        firstOnly
            ? m_c.callQuery(QStringLiteral("Benevant..Medic_CaseRateComputation_New"),
                            {firstCode.trimmed(), firstMultiplier})
            : m_c.callQuery(
                  QStringLiteral("Benevant..Medic_CaseRateComputation_New_SecondCase"),
                  {firstCode.trimmed(), secondCode.trimmed(), firstMultiplier, secondMultiplier});
    if (rs.isEmpty())
        return std::nullopt;
    // The professional fee is added only on request: 1000 with a PF of 400 gives 1400 with it and
    // 1000 without. Rounding comes last, on the sum.
    Money share = rs.money(QStringLiteral("MedRoomBoard"));
    if (withPF)
        share += rs.money(QStringLiteral("PF"));
    return share.rounded(2);
}

std::optional<std::array<Money, 3>> OpComputationDb::savedInsurerAmounts(const QString &idNum)
{
    const db::ResultSet rs =
        m_c.query(QStringLiteral(
                      "SELECT MedDrug, MedOthers, MedOR FROM Benevant.tbMedActual WHERE IDNum = ?"),
                  {idNum.trimmed()}, kSource);
    if (rs.isEmpty())
        return std::nullopt;
    // The order is drugs, others, operating room, the same as the three-element arrays that save
    // reads.
    return std::array<Money, 3>{rs.money(QStringLiteral("MedDrug")),
                                rs.money(QStringLiteral("MedOthers")),
                                rs.money(QStringLiteral("MedOR"))};
}

Money OpComputationDb::compensableTotal(const QString &idNum)
{
    const db::ResultSet rs = m_c.query(
        QStringLiteral(
            "SELECT SUM(Amount) AS Total FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
        {idNum.trimmed()}, kSource);
    // SUM without a GROUP BY returns one row even when no rows match, with a null Total, so a
    // claim without deductions passes through rs.money and not the empty branch.
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Total")).rounded(2);
}

SaveOutcome OpComputationDb::save(const OutPatientSave &s)
{
    const QString id = s.idNum.trimmed();
    const QString user = s.employeeCode;
    // The log step stands before the transaction so that its row survives a rollback, and an
    // endorsed account is refused before any amount is stored.
    if (savesteps::loggedButEndorsed(m_c, id, user, s.remark))
        return SaveOutcome::Endorsed;

    db::Transaction tx(m_c);
    clsComputation::SaveArgs amounts;
    amounts.idNum = id;
    amounts.hospNum = s.hospNum;
    for (size_t k = 0; k < 3; ++k) {
        // The claims component keeps room and board in slot 0, so drugs, others and operating room
        // move up by one. Slot 0 is left unset because an out-patient visit has no room charge.
        amounts.actual[k + 1] = s.actualHB[k];
        amounts.claim[k + 1] = s.claim[k];
        amounts.patient[k + 1] = s.patient[k];
    }
    amounts.employeeCode = user;
    amounts.hospitalClaim = s.hospitalClaim;
    amounts.patientType = 2;
    amounts.ruv = s.ruv;
    amounts.rvsCode = s.rvsCode;
    clsComputation::SaveComputation(m_c, amounts);

    // A split case rate sends the amounts a second time, to the package procedure. Each column
    // starts with a zero for room and board, which makes four values per column; leaving it out
    // would shift every argument after it.
    if (s.splitCaseRate) {
        QVariantList args = {id, s.hospNum};
        for (const auto *column : {&s.actualHB, &s.claim, &s.patient}) {
            args << money(Money());
            for (const Money &m : *column)
                args << money(m);
        }
        // remove changes the string it is called on, so a copy is used and the caller's code stays
        // as it was.
        QString rvs = s.rvsCode;
        args << user << s.hospitalClaim << QStringLiteral("2") << money(s.ruv)
             << rvs.remove(QLatin1Char(' ')) << money(s.firstAmount) << money(s.secondAmount);
        m_c.call(QStringLiteral("Benevant..Medic_SaveActualComputation_New_Package"), args);
    }

    // The values are bound by position and must follow the SET list exactly, with the claim number
    // last for the WHERE. The statement only updates, so the amounts have to be saved before it.
    db::Params p;
    p.add(s.ptbYes ? QStringLiteral("Y") : QStringLiteral("N")).add(s.cataract ? 1 : 0);
    // An empty or non-numeric package text becomes 0 here, where the in-patient save stores null
    // for an empty one.
    p.add(s.packageId.trimmed().toInt()).add(s.packageIdSecondary.trimmed().toInt());
    p.add(s.firstMultiplier).add(s.secondMultiplier).add(s.firstCode).add(s.secondCode);
    p.add(money(s.firstAmount)).add(money(s.secondAmount)).add(s.memberType).add(id);
    m_c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedActual SET isPTB = ?, isCataract = ?, PackageID = ?, "
            "PackageIDSecondary = ?, FirstMultiplier = ?, SecondMultiplier = ?, FirstICDRVS = ?, "
            "SecondICDRVS = ?, FirstICDRVSAmount = ?, SecondICDRVSAmount = ?, MemberType = ? "
            "WHERE IDNum = ?"),
        p, kSource);
    // This row takes packageFirstCode and packageSecondCode, not the firstCode and secondCode used
    // in the update above.
    if (s.splitCaseRate)
        m_c.execute(
            QStringLiteral(
                "UPDATE Benevant.tbMedActual_Package SET PackageID = ?, PackageIDSecondary = ?, "
                "FirstMultiplier = ?, SecondMultiplier = ?, FirstICDRVS = ?, SecondICDRVS = ? "
                "WHERE IDNum = ?"),
            {s.packageId.trimmed().toInt(), s.packageIdSecondary.trimmed().toInt(),
             s.firstMultiplier, s.secondMultiplier, s.packageFirstCode, s.packageSecondCode, id},
            kSource);
    // Every space is taken out of the memo number, on a copy, whereas the in-patient save only
    // trims it.
    savesteps::writeAnswers(m_c, id, s, QString(s.cmNumber).remove(QLatin1Char(' ')), kSource);
    if (app::clients::computationRecordsQualityObjective(s.client))
        m_c.call(QStringLiteral("Benevant..sp_Medic_UpdateQualityObjective"),
                 {id, app::lookups::GetUserName(m_c, user), QStringLiteral("2"), QString(), user});
    savesteps::writeLateAndClearDoctors(m_c, id, s.late, kSource);
    if (s.slashing) {
        // With form 3 the statement is saved without asking whether the amounts were distributed,
        // and the compensable rows are left as they are.
        if (s.slashingForm3) {
            m_c.call(QStringLiteral("Benevant..Medic_SaveVLDASOA"), {id, user});
            if (s.splitCaseRate)
                m_c.call(QStringLiteral("Benevant..Medic_SaveVLDASOA_Package"), {id, user});
        } else {
            // A distributed claim uses the other statement procedure and makes no package call,
            // even with a split case rate.
            if (isDistributed(id)) {
                m_c.call(QStringLiteral("Benevant..Medic_SaveVLDASOANew"), {id, user});
            } else {
                m_c.call(QStringLiteral("Benevant..Medic_SaveVLDASOA"), {id, user});
                if (s.splitCaseRate)
                    m_c.call(QStringLiteral("Benevant..Medic_SaveVLDASOA_Package"), {id, user});
            }
            // The delete must come before the non-compensable amounts are computed again, and it
            // spares rows whose isCompensable is not 1.
            m_c.execute(
                QStringLiteral(
                    "DELETE FROM Benevant.Medic_Compensable WHERE IDNum = ? AND isCompensable = 1"),
                {id}, kSource);
            if (app::clients::nonCompensableByClaimAlone(s.client))
                m_c.call(QStringLiteral("Benevant..Medic_AutoComputeNonCompensableNew"), {id});
            else
                m_c.call(QStringLiteral("Benevant..Medic_AutoComputeNonCompensable"), {id, user});
        }
    } else {
        savesteps::postHospitalClaim(m_c, id, user);
    }
    savesteps::closeAdjusting(m_c, id, kSource);
    const QString codes[] = {s.firstCode, s.secondCode};
    // Both codes are tested with spaces ignored, so "90 935" matches as well. If both match, the
    // update simply runs twice with the same result. Nothing here sets the mark back when a later
    // save has other codes.
    for (const QString &code : codes)
        if (QString(code).remove(QLatin1Char(' ')) == QLatin1String("90935"))
            m_c.execute(
                QStringLiteral(
                    "UPDATE Patient_Data.tbOutPatient SET IsHemodialysis = 1 WHERE IDNum = ?"),
                {id}, kSource);
    if (app::clients::computationDropsDoctorBillLines(s.client))
        m_c.execute(
            QStringLiteral(
                "DELETE FROM Billing.tbBillOPDailyOut WHERE IDNum = ? AND RevenueID = 'MD'"),
            {id}, kSource);
    // As in the in-patient save, the delete has to precede writeDoctors, or the new lines could go
    // with the old.
    if (app::clients::computationDeletesDoctorsFirst(s.client))
        m_c.call(QStringLiteral("Benevant..Medic_DeleteDoctor"), {id});

    // The fee total goes from the lines saved, never from a total box an edit left behind.
    Money totalPF;
    for (const DoctorLine &d : s.doctors)
        if (!d.code.trimmed().isEmpty())
            totalPF += cellAmountOrZero(d.insurer);
    // The optional stays empty unless the case rate is split, which is how writeDoctors learns
    // whether there are package fees to handle.
    std::optional<savesteps::PackageFees> package;
    if (s.splitCaseRate)
        package = savesteps::PackageFees{totalPF, s.firstPF, s.secondPF};
    savesteps::writeDoctors(m_c, id, user, s.doctors, package);
    // Until this commit none of the claim's writes are final, so an exception in any step, the
    // doctors included, leaves the earlier computation standing.
    tx.commit();
    return SaveOutcome::Saved;
}

ComputationDb::ReportTotals OpComputationDb::reportTotals(const QString &idNum)
{
    ComputationDb::ReportTotals t;
    QString id = idNum;
    id.remove(QLatin1Char(' '));
    // The claim's totals are filled in first, and the visit then supplies the hospital number. The
    // room is the fixed text "OPD", set only when the visit exists.
    claimTotals(m_c, id, t);
    const db::ResultSet visitRow =
        m_c.query(QStringLiteral("SELECT HospNum FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                  {id}, kSource);
    if (!visitRow.isEmpty()) {
        t.hospNum = visitRow.text(QStringLiteral("HospNum"));
        t.roomID = QStringLiteral("OPD");
    }
    return t;
}

void OpComputationDb::prepareChargesReport(const QString &idNum, const QString &employeeCode)
{
    // The clearing call has to run before the filling one, and the transaction keeps a failure in
    // the second from leaving the first committed alone.
    db::Transaction tx(m_c);
    m_c.call(QStringLiteral("Benevant..Medic_ChargesClearTable"), {idNum.trimmed(), employeeCode});
    m_c.call(QStringLiteral("Benevant..Medic_ChargesPatientOP"), {idNum.trimmed(), employeeCode});
    tx.commit();
}

} // namespace computation
