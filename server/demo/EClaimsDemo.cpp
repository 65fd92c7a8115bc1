// Demo rows of the electronic-claims export: its settings, and for the claims of the demo
// day's numbered transmittals everything the document carries, spread so that every element
// group appears: session dates, maternity check-ups, TB-DOTS, animal bite, newborn care, both
// consumption forms, case rates, a cataract pre-authorization and drugs bought.
#include "demo/Demo.h"
#include "platform/db/Text.h"

namespace {

// Takes the first selected column of the result as text, in the order the SQL returns the rows. No
// rows give an empty list, so a loop over the result simply does not run.
QStringList column(db::Connection &c, const QString &sql, const db::Params &params = {})
{
    QStringList out;
    const db::ResultSet rs = c.query(sql, params, QStringLiteral("demo electronic claims"));
    for (const auto &row : rs.rows())
        out << row[0].toString();
    return out;
}

// Binds `id` to the statement's one placeholder and reads the first cell without checking for
// rows. That holds for a plain COUNT(*), which returns one row even when nothing matches; a
// statement that can come back empty does not belong here.
int count(db::Connection &c, const QString &sql, const QString &id)
{
    return c.query(sql, {id}, QStringLiteral("demo electronic claims")).at(0, 0).toInt();
}

} // namespace

// Order 1300 puts this after the lower-numbered steps, whose transmitted claims and
// `ctx.doctorIds` it reads. With no claim in the window the loop is skipped and just the settings
// and the accreditation number are written. Nothing is drawn from `ctx.rng`: values vary by a
// claim's position in the list, so changes here leave the random sequence of later steps alone.
BENEVANT_DEMO_STEP(1300, "electronic claims")
{
    db::Connection &c = ctx.conn;
    // The insurer password is sealed with a key kept outside the database: benevant-db sets it
    // (eclaims-settings); the demo leaves it empty.
    c.execute(QStringLiteral("INSERT INTO Benevant.tbMedEClaimsSetting (SettingID, XMLNumPrefix, "
                             "HospitalMailingAddress, HospitalEmail, InsurerWebAddress, "
                             "InsurerUserName) VALUES (1, '123456', ?, ?, ?, ?)"),
              {QStringLiteral("123 Mabini Street, Poblacion, San Isidro, Bulacan 3007"),
               QStringLiteral("claims@sanisidrogeneral.example"),
               QStringLiteral("https://eclaims.valdunia.example/documents"),
               QStringLiteral("H0301234-CLAIMS")},
              QStringLiteral("demo electronic-claims settings"));
    // Fills a blank only: a hospital row that already has an accreditation number keeps it.
    c.execute(QStringLiteral("UPDATE Benevant.tbMedHospital SET AccreditationNo = 'H12345' WHERE "
                             "AccreditationNo IS NULL OR AccreditationNo = ''"),
              {}, QStringLiteral("demo accreditation number"));

    // A half-open window of one day, so a transmittal at any hour of it matches: with `ctx.today`
    // at 1 December 2026 it runs from 24 November 00:00 up to, but not including, 25 November
    // 00:00. The ORDER BY matters, because the position of a claim in this list decides below
    // which groups of data it gets; without it the same seed could give different rows.
    const QStringList ids =
        column(c,
               QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE TransmittalNum IS NOT "
                              "NULL AND TransmittalNum <> '' AND TransDate >= ? AND TransDate < ? "
                              "ORDER BY IDNum"),
               {QDateTime(ctx.today.addDays(-7), QTime(0, 0)),
                QDateTime(ctx.today.addDays(-6), QTime(0, 0))});
    // Base of the clinical dates below: ten days before the demo's today, 21 November 2026 at
    // 09:00. It follows `ctx.today` and not the clock, so the rows stay the same whenever the demo
    // is made.
    const QDateTime day(ctx.today.addDays(-10), QTime(9, 0));
    // The names are split at single spaces, so a doubled space would become an empty column name.
    // Values are matched by position: the 31 names here and the list given to `eclaim.add` have to
    // change together, and the assertion in `add` compares the count but not the order.
    demo::Inserter eclaim(
        c, QStringLiteral("Benevant.tbMedEClaim"),
        QStringLiteral("IDNum IsEmergency ReferredIHCPAccreCode ReferralIHCPAccreCode "
                       "HemoSessionDate ChemoSessionDate PeritonealSessionDate "
                       "RadioLINACSessionDate RadioCOBALTSessionDate BloodSessionDate "
                       "BrachySessionDate SDebrimentSessionDate TBType NTPCardNo ABPSpecify "
                       "NewbornHearingScreeningTest NewbornScreeningTest HCIDiscount HCIHMO "
                       "HCIOthers PFDiscount PFHMO PFOthers DrugsMedicinesSupplies DMSTotalAmount "
                       "Examinations ExamTotalAmount MemberSex LandlineNo MobileNo EmailAddress")
            .split(QLatin1Char(' ')));
    demo::Inserter drugs(c, QStringLiteral("Benevant.tbMedDrugsPurchased"),
                         QStringLiteral("IDNum LineNo PurchaseDate DrugCode PNDFCode GenericName "
                                        "BrandName Preparation Quantity")
                             .split(QLatin1Char(' ')));
    const QStringList generics = {QStringLiteral("PARACETAMOL"), QStringLiteral("AMOXICILLIN"),
                                  QStringLiteral("ORAL REHYDRATION SALTS")};
    // The member a claim is filed under, on its header as the entry window stores it: the
    // member file's row of the claim's relationship, or the patient when no member file row
    // names one (the patient is the member). The document's member fields read the header.
    const QString memberOf = QStringLiteral(
        "SELECT COALESCE(r.MemberNumber, ''), mm.LastName, mm.FirstName, mm.MiddleName, "
        "mm.BirthDate, "
        "pm.LastName, pm.FirstName, pm.MiddleName, pm.BirthDate, COALESCE(p.MemberNumber, '') "
        "FROM Benevant.tbMedPatient p LEFT JOIN Benevant.tbMedRelationship r ON r.IDNum = p.IDNum "
        "LEFT JOIN Benevant.tbMedMember mm ON mm.MemberNumber = r.MemberNumber "
        "LEFT JOIN Patient_Data.tbMaster pm ON pm.HospNum = p.HospNum WHERE p.IDNum = ? "
        "ORDER BY CASE WHEN mm.MemberNumber IS NULL THEN 1 ELSE 0 END, r.MemberNumber LIMIT 1");
    // Prepared once and run for each claim that needs it. The claim's ID is bound last, for the
    // WHERE.
    auto setMember =
        c.prepare(QStringLiteral("UPDATE Benevant.tbMedPatient SET MemberNumber = ?, "
                                 "MemberLastName = ?, MemberFirstName = ?, "
                                 "MemberMiddleName = ?, MemberBirthDate = ? WHERE IDNum = ?"),
                  QStringLiteral("demo claim members"));
    // The remainders of `i` overlap on purpose of coverage: claim 0 is an emergency with a
    // referral code, session dates and drugs; claim 1 has the special data and no drugs; claim 4
    // has the special data, an emergency and drugs.
    for (int i = 0; i < ids.size(); ++i) {
        const QString &id = ids[i];
        const db::ResultSet m = c.query(memberOf, {id}, QStringLiteral("demo claim members"));
        // Column 9 is the member number already on the claim's header. A header that has one is
        // left untouched, names included.
        if (!m.isEmpty() && m.at(0, 9).toString().trimmed().isEmpty()) {
            // The member file's last name is null when the join found no member, and the patient's
            // own names are then used.
            const bool filed = !m.at(0, 1).isNull();
            // A number on the relationship row is kept even if the member file lacks it. Otherwise
            // one is made from the position, which keeps it distinct within this step: claim 12
            // gets 19-500000012-2.
            const QString number = m.at(0, 0).toString().trimmed().isEmpty()
                                       ? QStringLiteral("19-%1-%2").arg(500000000 + i).arg(i % 10)
                                       : m.at(0, 0).toString().trimmed();
            // Columns 1 to 4 are the member's last, first and middle name and birth date, 5 to 8
            // the patient's in the same order. One offset serves both only while the SELECT keeps
            // the two groups parallel.
            const int from = filed ? 1 : 5;
            setMember->execute({number, m.at(0, from), m.at(0, from + 1), m.at(0, from + 2),
                                m.at(0, from + 3), id});
        }
        // Every third claim gets session dates, the next one the special data, and the third
        // neither (claims 2, 5, 8), so the export also meets claims with these fields null.
        const bool sessions = i % 3 == 0, special = i % 3 == 1;
        // A date for session claims and a null for the others: for claim 0, `on(3)` is 24 November
        // 2026 at 09:00.
        auto on = [&](int offset) { return sessions ? QVariant(day.addDays(offset)) : QVariant(); };
        eclaim.add({id,
                    i % 4 == 0 ? QStringLiteral("Y") : QStringLiteral("N"),
                    i % 5 == 0 ? QStringLiteral("H98765") : QString(),
                    QString(),
                    on(0),
                    on(1),
                    on(2),
                    on(3),
                    on(4),
                    on(5),
                    on(6),
                    on(7),
                    special ? QVariant(QStringLiteral("I")) : QVariant(),
                    special ? QVariant(QStringLiteral("NTP-%1").arg(1000 + i)) : QVariant(),
                    special ? QVariant(QStringLiteral("Dog bite, left leg")) : QVariant(),
                    special ? QVariant(QStringLiteral("Y")) : QVariant(),
                    special ? QVariant(QStringLiteral("Y")) : QVariant(),
                    QStringLiteral("150.00"),
                    QStringLiteral("0"),
                    QStringLiteral("0"),
                    i % 2 == 0 ? QVariant(QStringLiteral("0")) : QVariant(),
                    QStringLiteral("0"),
                    QStringLiteral("0"),
                    QStringLiteral("Y"),
                    QStringLiteral("%1.50").arg(100 + i),
                    QStringLiteral("N"),
                    QStringLiteral("0"),
                    i % 2 == 0 ? QStringLiteral("M") : QStringLiteral("F"),
                    QStringLiteral("032-255-%1").arg(1000 + i, 4, 10, QLatin1Char('0')),
                    QStringLiteral("0917%1").arg(7000000 + i),
                    QStringLiteral("member%1@example.ph").arg(i)});
        // Two purchases for every even claim, on the first and second day after `day`, with
        // quantities 10 and 20. The generic name rotates with claim and line: claim 0 takes
        // entries 1 and 2 of the list, claim 2 entries 0 and 1.
        if (i % 2 == 0)
            for (int line = 1; line <= 2; ++line)
                drugs.add({id, line, day.addDays(line), QStringLiteral("DRG-%1").arg(line),
                           QStringLiteral("PNDF-%1").arg(100 + line), generics[(i + line) % 3],
                           line == 1 ? QStringLiteral("BIOGESIC") : QString(),
                           QStringLiteral("500 mg tablet"), QStringLiteral("%1").arg(10 * line)});

        // The claim form's confinement block, where the claim record has none yet.
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedConfinementInfo (IDNum, "
                                 "isPatientReferred, ReferralReason, PatientDisposition, "
                                 "AccomodationType) VALUES (?, 0, NULL, 'I', 'P') "
                                 "ON CONFLICT DO NOTHING"),
                  {id}, QStringLiteral("demo confinement block"));
        // An UPDATE suffices because the insert just above has made sure the row exists, so it
        // must stay after it. It also writes over these fields in a block an earlier step made.
        // The bite doses fall on days 0, 3 and 7, here 21, 24 and 28 November.
        if (special)
            c.execute(QStringLiteral(
                          "UPDATE Benevant.tbMedConfinementInfo SET MCPPackageFirst = ?, "
                          "MCPPackageSecond = ?, MCPPackageThird = ?, MCPPackageFourth = ?, "
                          "ABPackageDayZero = ?, ABPackageDayThree = ?, ABPackageDaySeven = ?, "
                          "NewbornCarePackge = 'Y', ENewbornCareIDON = 'Y', ENewbornCareEStSC = "
                          "'Y', ENewbornCareTCC = 'Y', ENewbornCareEP = 'Y', ENewbornCareWotN = "
                          "'Y', ENewbornCareVkA = 'Y', ENewbornCareBCGV = 'N', "
                          "ENewbornCareNsoMBfEBFI = 'Y', ENewbornCareHepaB = 'Y', FilterCardNo = "
                          "?, CataractPreAuth = ? WHERE IDNum = ?"),
                      {day.addDays(-90), day.addDays(-60), day.addDays(-30), day.addDays(-7), day,
                       day.addDays(3), day.addDays(7), QStringLiteral("FC-%1").arg(5000 + i),
                       QStringLiteral("CPA-%1").arg(300 + i), id},
                      QStringLiteral("demo maternity, bite and newborn data"));
        // Codes and procedures, doctors and the claim's charges where the record has none.
        if (count(c, QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedDiagnosis WHERE IDNum = ?"),
                  id) == 0) {
            // Reached only when the claim has no diagnosis at all, so the fixed DiagID 1 and 2
            // cannot meet existing lines.
            c.execute(QStringLiteral("INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, "
                                     "Diagnosis, ICDCode) VALUES (?, 1, 'DENGUE FEVER', 'A90')"),
                      {id}, QStringLiteral("demo diagnosis"));
            // The second line carries the procedure. Its operation date is bound as text formatted
            // by `mdy`, unlike the session and purchase dates, which are bound as date-times.
            c.execute(QStringLiteral("INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, "
                                     "Diagnosis, ICDCode, RVSCode, RelatedOperation, "
                                     "DateOfOperation, Laterality) VALUES (?, 2, 'ABSCESS, THIGH', "
                                     "'L02.4', '10060', 'INCISION AND DRAINAGE', ?, 'L')"),
                      {id, db::text::mdy(day.date().addDays(1))}, QStringLiteral("demo procedure"));
        }
        // One attending physician, taken from the doctors in turn. The `max` with 1 keeps the
        // remainder from dividing by zero when the list is empty; `value` then gives an empty
        // code. On even claims the fee of 3000 splits into 2400 and 600.
        if (count(c, QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedDoctors WHERE IDNum = ?"),
                  id) == 0)
            c.execute(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, "
                                     "DocCode, DocName, DatePerformed, VLDANumber, ActualPF, "
                                     "BenevantPF, PatientPF) VALUES (?, 'P', 1, ?, NULL, ?, NULL, "
                                     "?, ?, ?)"),
                      {id, ctx.doctorIds.value(i % std::max<qsizetype>(1, ctx.doctorIds.size())),
                       day.addDays(2), QStringLiteral("3000"), QStringLiteral("2400"),
                       i % 2 == 0 ? QStringLiteral("600") : QStringLiteral("0")},
                      QStringLiteral("demo attending doctor"));
        // For even claims 350 is the whole gap between the actual charges (1200 + 800 + 500 =
        // 2500) and those claimed (1000 + 700 + 450 = 2150), all put under room and board.
        const QString patientPays = i % 2 == 0 ? QStringLiteral("350") : QStringLiteral("0");
        // A charges row that already exists is kept whole; its amounts are not merged with these.
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedClaimCharges (IDNum, ActualRoomBoard, "
                                 "ActualDrugs, ActualXrayLabOthers, ActualOR, ActualOutside, "
                                 "ClaimRoomBoard, ClaimDrugs, ClaimXrayLabOthers, ClaimOR, "
                                 "ClaimOutside, PatientRoomBoard, PatientDrugs, "
                                 "PatientXrayLabOthers, PatientOR, PatientOutside) VALUES (?, "
                                 "1200, 800, 500, 0, 0, 1000, 700, 450, 0, 0, ?, 0, 0, 0, 0) "
                                 "ON CONFLICT DO NOTHING"),
                  {id, patientPays}, QStringLiteral("demo claim charges"));
    }
}
