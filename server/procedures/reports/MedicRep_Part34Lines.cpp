#include "platform/db/AdmissionNumber.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "procedures/reports/Part34Patient.h"

#include <array>

// The lines of parts 3 and 4 of a claim: the hospital charges per category (Section "1":
// actual charges, the insurer's share of the saved computation, the patient's rest) and the
// professional fees (Section "2": one line per doctor of the saved computation, else per
// doctor the claim names, with the insurer's share), each row with the patient's particulars.
//
// Arguments: admission number; user (the actual charges are that user's rebuilt totals of
// the admission when there are any, else those of the saved computation; "" for the saved
// ones); the positions of the physician, surgeon and anesthesiologist to print (all empty:
// every doctor). A position names the doctor of a role by the copy it prints on: 1, 2, 3
// the first physician, surgeon and anesthesiologist; 4, 5, 6 the second; 9, 7, 8 the third;
// 13, 11, 12 the fourth. The doctors of a role are counted as the claims component holds
// them: physicians 1 and 2 from the claim's own lines, 3 and 4 from the rows of the entry
// grid's rows 9 and 13; surgeons and anesthesiologists from the claim's lines in order.
//
// Columns: IDNum, PatientName, HospNum, AdmDate, DcrDate, Section, Line, Description,
// Accreditation, Actual, Benevant, Patient.
BENEVANT_PROCEDURE("Benevant..MedicRep_Part34Lines", 5)
{
    const QString idNum = args.value(0).toString().trimmed();
    const QString user = args.value(1).toString().trimmed();
    const QString positions[3] = {args.value(2).toString().trimmed(),
                                  args.value(3).toString().trimmed(),
                                  args.value(4).toString().trimmed()};
    const bool everyDoctor =
        positions[0].isEmpty() && positions[1].isEmpty() && positions[2].isEmpty();

    const procedures::Part34Patient who = procedures::part34PatientOf(conn, idNum, source);
    const QVariant &hospNum = who.hospNum, &admitted = who.admitted, &discharged = who.discharged;
    const QString &patient = who.name;
    QVector<QVector<QVariant>> rows;
    auto add = [&](const char *section, int line, const QString &description,
                   const QVariant &accreditation, db::Money actual, db::Money insurer) {
        rows.push_back({idNum, patient, hospNum, admitted, discharged, QString::fromLatin1(section),
                        line, description, accreditation, QVariant::fromValue(actual),
                        QVariant::fromValue(insurer), QVariant::fromValue(actual - insurer)});
    };

    // Hospital charges: only when there is a computation or rebuilt totals to print.
    const db::ResultSet saved =
        conn.query(QStringLiteral("SELECT ActualRoomBoard, ActualDrugs, ActualXrayLabOthers, "
                                  "ActualOR, MedRoomBoard, MedDrug, "
                                  "MedOthers, MedOR FROM Benevant.tbMedActual WHERE IDNum = ?"),
                   {idNum}, source);
    const db::ResultSet rebuilt =
        user.isEmpty()
            ? db::ResultSet()
            : conn.query(QStringLiteral("SELECT Category, Amount FROM Benevant.tbMedTempActual "
                                        "WHERE IDNum = ? AND UserID = ?"),
                         {idNum, user}, source);
    if (!saved.isEmpty() || !rebuilt.isEmpty()) {
        static const char *const actualColumns[4] = {"ActualRoomBoard", "ActualDrugs",
                                                     "ActualXrayLabOthers", "ActualOR"};
        static const char *const insurerColumns[4] = {"MedRoomBoard", "MedDrug", "MedOthers",
                                                      "MedOR"};
        std::array<db::Money, 4> actual{}, insurer{};
        for (size_t k = 0; k < 4 && !saved.isEmpty(); ++k) {
            actual[k] = saved.money(QLatin1String(actualColumns[k]));
            insurer[k] = saved.money(QLatin1String(insurerColumns[k]));
        }
        if (!rebuilt.isEmpty()) {
            actual = {};
            for (const auto &row : rebuilt.rows()) {
                const int k = row[0].toString().trimmed().toInt();
                if (k >= 1 && k <= 4)
                    actual[size_t(k - 1)] = db::Money::fromVariant(row[1]);
            }
        }
        for (size_t k = 0; k < 4; ++k)
            add("1", int(k) + 1, QString::fromLatin1(procedures::kPart34Categories[k]), QVariant(),
                actual[k], insurer[k]);
    }

    // Professional fees, role by role: every doctor's line of the saved computation (what its
    // totals add up), or, for a claim never computed and for a copy's positions, the claim's.
    static const procedures::ComputedFeeSource computed{
        "Benevant.tbMedActualDoctor", "DocType", "DoctorID", "SortOrder",
        "AND (f.ActualPF IS NOT NULL OR f.BenevantPF IS NOT NULL)"};
    const QVector<procedures::Part34Fee> fees =
        everyDoctor ? procedures::computedFees(conn, computed, idNum, {}, source)
                    : QVector<procedures::Part34Fee>();
    int line = 0;
    for (const procedures::Part34Fee &f : fees)
        add("2", ++line, f.description, f.accreditation, f.actual, f.insurer);
    const db::ResultSet doctors =
        !fees.isEmpty()
            ? db::ResultSet()
            : conn.query(
                  QStringLiteral(
                      "SELECT d.DocType, d.LineNo, d.GridRow, d.DocCode, d.DocName, d.VLDANumber, "
                      "d.ActualPF, "
                      "d.BenevantPF, m.LastName, m.FirstName, m.MiddleName, m.VLDAAccreditationNo "
                      "FROM Benevant.tbMedDoctors d LEFT JOIN Build_File.tbcoDoctor m ON "
                      "m.DoctorID = d.DocCode "
                      "WHERE d.IDNum = ? AND d.DocType IN ('P', 'S', 'A') "
                      "AND (d.GridRow IS NULL OR (d.DocType = 'P' AND d.GridRow IN (9, 13))) "
                      "ORDER BY d.DocType, COALESCE(d.GridRow, 0), d.LineNo"),
                  {idNum}, source);
    static const char *const roles[3] = {"P", "S", "A"};
    static const char *const roleNames[3] = {"Attending Physician", "Surgeon", "Anesthesiologist"};
    // The position each copy prints a role's doctor at, copy by copy.
    static const int copyPositions[4][3] = {{1, 2, 3}, {4, 5, 6}, {9, 7, 8}, {13, 11, 12}};
    for (int role = 0; role < 3; ++role) {
        int held = 0;  // the role's line in the component's list
        int named = 0; // of those, the lines that name a doctor
        for (const auto &row : doctors.rows()) {
            if (row[0].toString() != QLatin1String(roles[role]))
                continue;
            const bool ownLine = row[2].isNull();
            // The component keeps two physicians of the claim's own lines, then grid rows 9 and 13.
            if (role == 0 && ownLine && held >= 2)
                continue;
            ++held;
            if (row[3].toString().trimmed().isEmpty())
                continue;
            ++named;
            if (!everyDoctor) {
                const int wanted = positions[role].toInt();
                if (named > 4 || copyPositions[named - 1][role] != wanted)
                    continue;
            }
            QString name = row[4].toString().trimmed();
            if (name.isEmpty())
                name =
                    db::search::fullName(row[8].toString(), row[9].toString(), row[10].toString());
            QVariant accreditation = row[5].toString().trimmed().isEmpty() ? row[11] : row[5];
            add("2", ++line, QString::fromLatin1(roleNames[role]) + QStringLiteral(": ") + name,
                accreditation, db::Money::fromVariant(row[6]), db::Money::fromVariant(row[7]));
        }
    }

    db::ProcResult r;
    r.rows = db::ResultSet(
        {QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("HospNum"),
         QStringLiteral("AdmDate"), QStringLiteral("DcrDate"), QStringLiteral("Section"),
         QStringLiteral("Line"), QStringLiteral("Description"), QStringLiteral("Accreditation"),
         QStringLiteral("Actual"), QStringLiteral("Benevant"), QStringLiteral("Patient")},
        rows);
    return r;
}
