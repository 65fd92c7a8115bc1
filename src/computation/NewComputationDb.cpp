/*
 * Stores a fee-for-service computation and answers the package questions its window asks.
 * saveNewComputation is the centre: it checks the record, writes the log, then runs the private
 * store helpers and the shared savesteps inside one transaction. The helpers open no transaction
 * of their own and rely on the caller's. Their order matters, because the flags update a row that
 * must already exist and doctors are cleared before they are written again.
 */
#include "computation/NewComputationDb.h"

#include "app/ClientRules.h"
#include "app/lookups/BillingLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/GeneralLookups.h"

#include "components/claims/ClaimTree.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Text.h"

namespace computation {

namespace {

const QString kSource = QStringLiteral("computation save");

bool recordFound(db::Connection &c, const QString &id)
{
    // The empty test comes first, so no table is chosen for an empty number. A table name cannot
    // be a bound parameter, which is why it is put into the text while the number is bound.
    return !id.isEmpty() && !c.query(QStringLiteral("SELECT 1 AS Found FROM %1 WHERE IDNum = ?")
                                         .arg(patientAccountTable(id)),
                                     {id}, kSource)
                                 .isEmpty();
}

void storeAmounts(db::Connection &c, const NewComputationSave &s)
{
    // An out-patient claim goes through the claims component and returns here, so neither
    // in-patient procedure below runs for it.
    if (s.outPatient) {
        clsComputation::SaveArgs a;
        a.idNum = s.recordId;
        a.hospNum = s.hospNum;
        a.employeeCode = s.employeeCode;
        a.rvsCode = s.rvsCaption;
        a.actual = s.actualHB;
        a.claim = s.claim;
        a.patient = s.patient;
        a.hospitalClaim = s.hospitalClaim;
        a.patientType = 2;
        a.ruv = s.ruv;
        clsComputation::SaveComputation(c, a);
        return;
    }
    // The arguments are positional: record, hospital number, then the bill, claim and patient
    // columns in full, one after the other, and then the employee. Changing the order of the
    // columns would store amounts under the wrong heading.
    QVariantList args{s.recordId, s.hospNum};
    for (const auto *column : {&s.actualHB, &s.claim, &s.patient})
        for (const Money &m : *column)
            args << (s.ptbYes ? QVariant(db::text::trimmed(m)) : money(m));
    args << s.employeeCode;
    // The two procedures take different tails. The ptbYes one also gets the late filing code ("2"
    // late, "1" not) and the patient kind, and its amounts go as trimmed texts instead of money
    // values.
    if (s.ptbYes) {
        args << (s.lateFiling ? QStringLiteral("2") : QStringLiteral("1"))
             << QString::number(s.patientKind) << db::text::trimmed(s.ruv)
             << s.rvsCaption.trimmed();
        c.call(QStringLiteral("Benevant..Medic_SaveActualComputation_New"), args);
    } else {
        args << money(s.ruv) << s.rvsCaption;
        c.call(QStringLiteral("Benevant..Medic_SaveActualComputationNew"), args);
    }
}

void storeFlags(db::Connection &c, const NewComputationSave &s)
{
    // An empty package is stored as null, not 0, and packageToShow depends on that: it skips null
    // packages and falls back to the first case rate.
    const QString package = s.packageId.trimmed();
    c.execute(QStringLiteral("UPDATE Benevant.tbMedActual SET isPTB = ?, isCataract = ?, "
                             "PackageID = ?, OperationType = ? WHERE IDNum = ?"),
              {s.ptbYes ? QStringLiteral("Y") : QStringLiteral("N"), s.cataract ? 1 : 0,
               package.isEmpty() ? db::Params::null() : QVariant(package.toInt()), s.operationType,
               s.shownId},
              kSource);
}

void storeStatementOfAccount(db::Connection &c, const NewComputationSave &s, const QString &id)
{
    // With slashing off, posting the hospital claim is the whole step, and no deduction rows are
    // touched.
    if (!s.slashingOn) {
        savesteps::postHospitalClaim(c, id, s.employeeCode);
        return;
    }
    if (s.outPatient || (s.totalBenevantNonZero && s.ptbYes)) {
        // The distributed flag is looked up only when slashingForm3 is off; with it on, the plain
        // procedure is chosen without a query.
        const bool distributing = !s.slashingForm3 && distributedFlag(c, id, s.outPatient, kSource);
        c.call(distributing ? QStringLiteral("Benevant..Medic_SaveVLDASOANew")
                            : QStringLiteral("Benevant..Medic_SaveVLDASOA"),
               {id, s.employeeCode});
    } else {
        // An in-patient claim with a zero total, or without ptbYes, keeps no statement rows: they
        // are deleted before the hospital claim is posted.
        c.execute(QStringLiteral("DELETE FROM Benevant.tbMedSOA WHERE IDNum = ?"), {s.shownId},
                  kSource);
        savesteps::postHospitalClaim(c, id, s.employeeCode);
    }
    if (s.slashingForm3)
        return;
    // Rows marked compensable go before the non-compensable amounts are worked out again. The
    // client rule then decides whether the procedure gets the claim alone or the claim and the
    // employee.
    c.execute(QStringLiteral(
                  "DELETE FROM Benevant.Medic_Compensable WHERE IDNum = ? AND isCompensable = 1"),
              {id}, kSource);
    if (app::clients::nonCompensableByClaimAlone())
        c.call(QStringLiteral("Benevant..Medic_AutoComputeNonCompensableNew"), {id});
    else
        c.call(QStringLiteral("Benevant..Medic_AutoComputeNonCompensable"), {id, s.employeeCode});
}

} // namespace

QVector<FeePackage> activePackages(db::Connection &c)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT PackageID, Package, Amount, PF, IsAllowSlashing, isZBenefit FROM "
                       "Benevant.tbMedPackage WHERE Status = 1 ORDER BY PackageID"),
        {}, kSource);
    QVector<FeePackage> out;
    for (const auto &r : rs.rows()) {
        FeePackage p;
        // A null ID or name reads as "1", the same value packageToShow gives when there is no case
        // rate.
        p.packageId = r[0].isNull() ? QStringLiteral("1") : r[0].toString().trimmed();
        p.name = r[1].isNull() ? QStringLiteral("1") : r[1].toString();
        p.amount = Money::fromVariant(r[2]);
        p.pf = Money::fromVariant(r[3]);
        p.allowSlashing = !r[4].isNull() && r[4].toInt() != 0;
        // Three states are kept apart: empty for null, "True" for any non-zero value and "False"
        // for 0.
        p.zBenefit = r[5].isNull()
                         ? QString()
                         : (r[5].toInt() != 0 ? QStringLiteral("True") : QStringLiteral("False"));
        out.push_back(p);
    }
    return out;
}

QString packageToShow(db::Connection &c, const QString &idNum)
{
    // Both conditions matter: a row without DateComputed or without a package counts as no answer,
    // and the case-rate lookup decides instead.
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT PackageID FROM Benevant.tbMedActual WHERE IDNum = ? AND "
                               "DateComputed IS NOT NULL AND PackageID IS NOT NULL"),
                {idNum.trimmed()}, QStringLiteral("computation load package"));
    if (!rs.isEmpty())
        return QString::number(rs.integer(QStringLiteral("PackageID")));
    return app::lookups::GetFirstCaseRate(c, idNum);
}

void clearSlashingWork(db::Connection &c, const QString &idNum, bool taggedToo)
{
    const QString id = idNum.trimmed();
    // The dump rows go on every call, the tagged rows only when asked. No transaction is opened
    // here, so a caller that needs both deletes to stand or fall together must hold one.
    c.execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"), {id},
              kSource);
    if (taggedToo)
        c.execute(QStringLiteral("DELETE FROM Benevant.Medic_Compensable WHERE IDNum = ?"), {id},
                  kSource);
}

SaveOutcome saveNewComputation(db::Connection &c, const NewComputationSave &s)
{
    const QString id = s.idNum.trimmed();
    // All three numbers are tested before the first write: the claim number, the opened record's
    // number and the number shown, which must also exist in its account table.
    if (id.isEmpty() || s.recordId.trimmed().isEmpty() || !recordFound(c, s.shownId))
        return SaveOutcome::NotFound;
    // This runs before the transaction opens, so a later failure or refusal does not take the log
    // row with it.
    if (savesteps::loggedButEndorsed(c, id, s.employeeCode, s.remark))
        return SaveOutcome::Endorsed;

    db::Transaction tx(c);
    // Only an in-patient claim without ptbYes is tested for an unpaid bill. The return precedes
    // the transaction's first store, so a refusal leaves the earlier computation alone.
    if (!s.outPatient && !s.ptbYes && savesteps::unpaidBill(c, s.idNum, s.packageTicked))
        return SaveOutcome::UnpaidBill;
    // Amounts come before flags, since storeFlags only updates and would change nothing if the
    // claim had no row yet.
    storeAmounts(c, s);
    storeFlags(c, s);
    if (app::clients::computationRecordsQualityObjective())
        c.call(QStringLiteral("Benevant..sp_Medic_UpdateQualityObjective"),
               {id, app::lookups::GetUserName(c, s.employeeCode), QStringLiteral("2"), QString(),
                s.employeeCode});
    savesteps::writeAnswers(c, id, s, s.cmNumber.trimmed(), kSource);
    savesteps::writeLateAndClearDoctors(c, id, s.late, kSource);
    storeStatementOfAccount(c, s, id);
    savesteps::closeAdjusting(c, s.shownId, kSource);
    if (app::clients::computationDropsDoctorBillLines())
        c.execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ? AND RevenueID = 'MD'")
                      .arg(s.outPatient ? QStringLiteral("Billing.tbBillOPDailyOut")
                                        : QStringLiteral("Billing.tbBillDailyBill")),
                  {id}, kSource);
    // This delete must stay ahead of the doctors' lines written next, or it could remove the ones
    // just saved.
    if (app::clients::computationDeletesDoctorsFirst())
        c.call(QStringLiteral("Benevant..Medic_DeleteDoctor"), {id});
    savesteps::writeDoctorsLineByLine(c, id, s.employeeCode, s.doctors);
    if (s.hasPackage && !s.outPatient)
        c.call(QStringLiteral("Billing..sp_TOLV_LoadSOA_PackageVLDA"), {id});
    // Nothing since the transaction opened is kept until this point; an exception from any step
    // above skips it.
    tx.commit();
    return SaveOutcome::Saved;
}

} // namespace computation
