/*
 * Reads an admission's maternity record together with the patient's name and spreads it over a
 * fixed set of rows, one for each consultation label. Several values of the record share one text
 * field, either as a semicolon list or as a string of flags whose places carry the meaning. Small
 * helpers take these apart and give a blank, "No" or "None" where nothing is stored. Column names
 * and row values are built separately and meet by position alone, so a change to one needs the
 * same change to the other.
 */
#include "platform/db/Procedures.h"

#include <QDateTime>

namespace {

// The order is part of the stored format: name i belongs to character i of ObstetricRisk, so
// "100000010" reads as "Multiple pregnancy, History of eclampsia". Sorting the names or inserting
// one in the middle would change what existing records say.
const char *const kObstetric[] = {"Multiple pregnancy",
                                  "Ovarian cyst",
                                  "Myoma uteri",
                                  "Placenta previa",
                                  "History of 3 miscarriages",
                                  "History of stillbirth",
                                  "History of pre-eclampsia",
                                  "History of eclampsia",
                                  "Premature contraction"};
// Matched by place with the characters of MedSurgRisk, so a new factor can only go at the end.
const char *const kMedSurg[] = {"Hypertension",
                                "Heart Disease",
                                "Diabetes",
                                "Thyroid Disorder",
                                "Obesity",
                                "Moderate to severe asthma",
                                "History of pre-eclampsia",
                                "History of eclampsia",
                                "Premature contraction",
                                "History of previous cesarian section",
                                "History of uterine myomectomy"};
// Rows per record. The row loop and the label array both depend on it, and entry 0 of each visit
// list belongs to the 2nd consultation.
constexpr int kVisits = 11;
// Used once for the column names and once for the values, which keeps the Done and Remarks pairs
// equal in number on both sides.
constexpr int kPostpartum = 7;

// The names of the ticked factors ("1" at their place), joined; "None" when none is.
template <size_t N> QString ticked(const QString &flags, const char *const (&names)[N])
{
    QStringList out;
    // N comes from the array passed in. A flag string shorter than N leaves the remaining factors
    // unticked, and characters beyond N are ignored.
    for (size_t i = 0; i < N; ++i)
        if (int(i) < flags.size() && flags.at(int(i)) == QLatin1Char('1'))
            out << QString::fromLatin1(names[i]);
    return out.isEmpty() ? QStringLiteral("None") : out.join(QStringLiteral(", "));
}

// Entry i of a split list without its surrounding blanks, or an empty string when the list is too
// short. This lets a record with only three visits filled in still produce all its rows. Only the
// upper bound is tested, so i must not be negative.
QString item(const QStringList &items, int i)
{
    return i < items.size() ? items.at(i).trimmed() : QString();
}

} // namespace

// The maternity care package report of an admission (@IDNUM): one row per follow-up
// prenatal consultation (2nd to 12th), each carrying the whole record with its lists split
// and its flags named, so the report's header and footer print the record's single values.
// No row when the admission has no record.
BENEVANT_PROCEDURE("Benevant..MedicRep_Maternity", 1)
{
    const QString id = args.value(0).toString().trimmed();
    // The LEFT JOIN keeps the record when the patient is not found. Joining text with a null gives
    // null, so a missing last or first name empties the whole PatientName, while a missing middle
    // name is replaced beforehand and leaves only a trailing blank, which text() trims.
    const db::ResultSet m = conn.query(
        QStringLiteral("SELECT m.*, COALESCE(p.LastName || ', ' || p.FirstName || ' ' || "
                       "COALESCE(p.MiddleName, ''), '') "
                       "AS PatientName FROM Benevant.tbMedMaternity m "
                       "LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = m.IDNum WHERE m.IDNum = ?"),
        {id}, source);
    // Declared outside the test for a record, so that an empty result still carries its column
    // names. Some differ from the field they are filled from: LMP comes from MenstrualHistLMP,
    // Benefits from BenefitsAvailment.
    QStringList columns{QStringLiteral("IDNum"),
                        QStringLiteral("PatientName"),
                        QStringLiteral("PrenatalDate"),
                        QStringLiteral("VitalSigns"),
                        QStringLiteral("Ascertain"),
                        QStringLiteral("LMP"),
                        QStringLiteral("MenarcheAge"),
                        QStringLiteral("ObstetricHist"),
                        QStringLiteral("ObstetricRisk"),
                        QStringLiteral("MedSurgRisk"),
                        QStringLiteral("AdmDiagnosis"),
                        QStringLiteral("Benefits"),
                        QStringLiteral("ExpectedDelivery"),
                        QStringLiteral("Consultation"),
                        QStringLiteral("VisitDate"),
                        QStringLiteral("AOG"),
                        QStringLiteral("Weight"),
                        QStringLiteral("CR"),
                        QStringLiteral("RR"),
                        QStringLiteral("BP"),
                        QStringLiteral("Temperature"),
                        QStringLiteral("DeliveryDate"),
                        QStringLiteral("ObstetricIndex"),
                        QStringLiteral("AOGbyLMP"),
                        QStringLiteral("DeliveryManner"),
                        QStringLiteral("Presentation"),
                        QStringLiteral("FetalOutcome"),
                        QStringLiteral("Sex"),
                        QStringLiteral("BirthWeight"),
                        QStringLiteral("APGARScore"),
                        QStringLiteral("PostpartumDate"),
                        QStringLiteral("DCRDate")};
    // Appends Done1, Remarks1, Done2, Remarks2 and so on after the 32 fixed columns, which makes
    // 46 in all.
    for (int i = 0; i < kPostpartum; ++i)
        columns << QStringLiteral("Done%1").arg(i + 1) << QStringLiteral("Remarks%1").arg(i + 1);
    QVector<QVector<QVariant>> rows;
    if (!m.isEmpty()) {
        // These helpers read m by reference and are called only here, where m is known to have a
        // row.
        const auto yesNo = [&](const char *c) {
            return m.flag(QString::fromLatin1(c)) ? QStringLiteral("Yes") : QStringLiteral("No");
        };
        const auto text = [&](const char *c) { return m.text(QString::fromLatin1(c)).trimmed(); };
        // Entries are left untrimmed because item() trims each one when it is read.
        const auto list = [&](const char *c) {
            return m.text(QString::fromLatin1(c)).split(QLatin1Char(';'));
        };
        const QStringList history = list("ObstetricHist");
        // The multi-argument arg() fills all places in one pass, so a stored value containing a
        // percent sign and digit is not replaced again. "2;1;1;0;0;1" becomes "G2 P1 (1-0-0-1)",
        // and an empty history becomes "G P (---)".
        const QString obstetricHist =
            QStringLiteral("G%1 P%2 (%3-%4-%5-%6)")
                .arg(item(history, 0), item(history, 1), item(history, 2), item(history, 3),
                     item(history, 4), item(history, 5));
        // Parallel lists: the same index in each visit list means the same consultation. The
        // remarks are indexed by postpartum item instead.
        const QStringList visit = list("VisitDate"), aog = list("AOG"), weight = list("Weight"),
                          cr = list("CR"), rr = list("RR"), bp = list("BP"),
                          temp = list("Temperature"), remarks = list("PospartumRemarks");
        const QString care = text("PostpartumCare");
        // Raising kVisits needs further labels here, since unfilled entries of the array would be
        // null pointers.
        const char *const numbers[kVisits] = {"2nd", "3rd", "4th",  "5th",  "6th", "7th",
                                              "8th", "9th", "10th", "11th", "12th"};
        for (int i = 0; i < kVisits; ++i) {
            // The values follow the order of the fixed columns exactly. Those read through
            // item(..., i) and the label change from row to row; the others repeat the record's
            // single values.
            QVector<QVariant> row{id,
                                  text("PatientName"),
                                  QVariant(m.dateTime(QStringLiteral("PrenatalDate"))),
                                  yesNo("PrenatalVitalSigns"),
                                  yesNo("PrenatalAscertain"),
                                  QVariant(m.dateTime(QStringLiteral("MenstrualHistLMP"))),
                                  text("MenarcheAge"),
                                  obstetricHist,
                                  ticked(text("ObstetricRisk"), kObstetric),
                                  ticked(text("MedSurgRisk"), kMedSurg),
                                  text("AdmDiagnosis"),
                                  yesNo("BenefitsAvailment"),
                                  QVariant(m.dateTime(QStringLiteral("ExpectedDeliveryDate"))),
                                  QString::fromLatin1(numbers[i]),
                                  item(visit, i),
                                  item(aog, i),
                                  item(weight, i),
                                  item(cr, i),
                                  item(rr, i),
                                  item(bp, i),
                                  item(temp, i),
                                  QVariant(m.dateTime(QStringLiteral("DeliveryDate"))),
                                  text("ObstetricIndex"),
                                  text("AOGbyLMP"),
                                  text("DeliveryManner"),
                                  text("Presentation"),
                                  text("FetalOutcome"),
                                  text("Sex"),
                                  text("BirthWeight"),
                                  text("APGARScore"),
                                  QVariant(m.dateTime(QStringLiteral("PostpartumDate"))),
                                  QVariant(m.dateTime(QStringLiteral("DCRDate")))};
            // Flag p and remark p describe the same item, so p = 2 fills Done3 and Remarks3. An
            // unticked or missing flag leaves the cell blank, and its remark is still printed.
            for (int p = 0; p < kPostpartum; ++p)
                row << (p < care.size() && care.at(p) == QLatin1Char('1') ? QStringLiteral("Done")
                                                                          : QString())
                    << item(remarks, p);
            rows << row;
        }
    }
    db::ProcResult r;
    r.rows = db::ResultSet(columns, rows);
    return r;
}
