// Demo rows of the monthly statistics: three months of in-patient stays (September to
// November 2026) with medical records' coded diagnoses and procedures, deaths and births,
// the nursery's newborn counts of those months, and October's mandatory report saved with
// every section filled.
#include "demo/Demo.h"

#include "platform/db/DateText.h"

#include <QDateTime>

namespace {

// Holds the clinical facts of one stay. Everything else the step needs (ids, names, clock times,
// room, doctor) is worked out from the row's position in kStays, so moving or inserting a row
// changes those values for all the rows after it.
struct Stay
{
    // The year is not kept here; the step fixes it at 2026.
    int month, admDay;     // admitted
    // Keep this at 1 or more. The clock times come from the row's position, and the hour of
    // discharge can be earlier than that of admission: row 9 comes in at 17:03 and leaves at
    // 13:00, so with 0 days it would leave before it came.
    int days;              // discharged this many days later
    // The first letter matters too: an adult whose code begins with "O" is made female whatever
    // the row's position.
    const char *icd;       // the principal diagnosis
    const char *procedure; // "" none; "A+B" two
    // A member gets MemberType 1 to 4 by position and IsVLDA 1; the others get MemberType 5 and
    // IsVLDA 0.
    bool member;           // under the insurer's programme
    bool died;
    bool newborn; // born on the day of admission
};

// Stays by the month they are discharged in.
// clang-format off
const Stay kStays[] = {
    // September
    {9, 2, 4, "J18.9", "", true, false, false},
    {9, 5, 3, "J18.9", "", false, false, false},
    {9, 8, 5, "A90", "", true, false, false},
    {9, 11, 4, "A90", "", true, false, false},
    {9, 14, 6, "A90", "", false, false, false},
    {9, 15, 3, "K35.8", "APPENDECTOMY", true, false, false},
    {9, 18, 2, "O80.0", "EPISIOTOMY AND REPAIR", false, false, false},
    {9, 18, 2, "Z38.0", "", false, false, true},
    {9, 20, 7, "A41.9", "", true, true, false},
    {9, 22, 3, "N39.0", "", true, false, false},
    // October (one stay comes over from September)
    {9, 28, 5, "J18.9", "", true, false, false},
    {10, 1, 5, "J18.9", "", false, false, false},
    {10, 3, 4, "J18.9", "", true, false, false},
    {10, 4, 5, "A90", "", true, false, false},
    {10, 6, 4, "A90", "", false, false, false},
    {10, 7, 3, "K35.8", "APPENDECTOMY", true, false, false},
    {10, 8, 3, "K35.8", "APPENDECTOMY", false, false, false},
    {10, 9, 4, "K80.2", "CHOLECYSTECTOMY", true, false, false},
    {10, 10, 4, "O82.9", "LOW TRANSVERSE CESAREAN SECTION+BILATERAL TUBAL LIGATION", true, false, false},
    {10, 10, 3, "Z38.0", "", true, false, true},
    {10, 12, 2, "O80.0", "EPISIOTOMY AND REPAIR", false, false, false},
    {10, 12, 2, "Z38.0", "", false, false, true},
    {10, 13, 4, "O64.1", "LOW TRANSVERSE CESAREAN SECTION", false, false, false},
    {10, 13, 6, "P07.3", "", false, false, true},
    {10, 14, 3, "N39.0", "", true, false, false},
    {10, 15, 5, "A01.0", "", false, false, false},
    {10, 16, 2, "I21.9", "", true, true, false},
    {10, 17, 3, "I64", "", false, true, false},
    {10, 18, 6, "A41.9", "DEBRIDEMENT", true, true, false},
    {10, 19, 8, "C34.9", "BRONCHOSCOPY", false, true, false},
    {10, 20, 4, "J44.9", "", true, true, false},
    {10, 21, 5, "E11.9", "DEBRIDEMENT", false, false, false},
    {10, 22, 4, "S06.9", "CRANIOTOMY", false, false, false},
    {10, 23, 2, "K40.9", "HERNIORRHAPHY", true, false, false},
    {10, 24, 1, "O03.9", "DILATATION AND CURETTAGE", true, false, false},
    // November (one stay comes over from October)
    {10, 29, 6, "A91", "", true, false, false},
    {11, 2, 4, "J18.9", "", true, false, false},
    {11, 4, 3, "A90", "", false, false, false},
    {11, 6, 4, "K80.2", "CHOLECYSTECTOMY", true, false, false},
    {11, 9, 4, "O82.9", "LOW TRANSVERSE CESAREAN SECTION+BILATERAL TUBAL LIGATION", true, false, false},
    {11, 9, 3, "Z38.0", "", true, false, true},
    {11, 12, 5, "I50.0", "", true, true, false},
    {11, 14, 9, "N18.5", "HEMODIALYSIS CATHETER INSERTION", false, true, false},
    {11, 16, 2, "Z38.0", "", false, false, true},
    {11, 18, 3, "J45.9", "", true, false, false},
    {11, 21, 4, "E11.9", "", false, false, false},
    {11, 26, 3, "I10", "", true, false, false},
};
// clang-format on

const char *const kBabyNames[] = {"BABY BOY", "BABY GIRL"};
// Adults take their family names from here as well. The step picks with % 3, and with % 4 from the
// adult names, so a change of either array's length needs the same change there.
const char *const kBabyFamilies[] = {"CRUZ", "SANTOS", "REYES"};
const char *const kAdultNames[] = {"MARIA", "JOSE", "ELENA", "RAMON"};

// A procedure's code, the same on every run.
QString procedureCode(const QString &name)
{
    // A polynomial hash cut to five digits: "AB" gives 65 * 31 + 66 = 2081, hence "P02081". Since
    // sum stays below 100000, the product and the added character fit easily in an int.
    int sum = 0;
    for (const QChar ch : name)
        sum = (sum * 31 + ch.unicode()) % 100000;
    return QStringLiteral("P%1").arg(sum, 5, 10, QLatin1Char('0'));
}

} // namespace

// The order of the parts matters. The stays go in first, because the rewriting of the admitting
// diagnosis, the newborn counts and the counted sections of October's report are all worked out by
// the database afterwards.
BENEVANT_DEMO_STEP(1970,
                   "monthly statistics: three months of stays, newborn counts and a saved report")
{
    db::Connection &c = ctx.conn;
    // The values of each add() further down are matched to these columns by position, so a column
    // added or moved here needs the same change there.
    demo::Inserter admissions(
        c, QStringLiteral("Patient_Data.tbPatient"),
        {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"),
         QStringLiteral("DcrDate"), QStringLiteral("AccountNum"), QStringLiteral("RoomID"),
         QStringLiteral("AttendingDr"), QStringLiteral("AdmittingDiagnosis"),
         QStringLiteral("MemberType"), QStringLiteral("IsVLDA"), QStringLiteral("IsHemodialysis"),
         QStringLiteral("IsChemo"), QStringLiteral("IsRadiotherapy"),
         QStringLiteral("DischargeCondition")});
    demo::Inserter diagnoses(
        c, QStringLiteral("Patient_Data.tbPatientICDDiagnosis"),
        {QStringLiteral("IDNum"), QStringLiteral("Seq"), QStringLiteral("ICDCode")});
    demo::Inserter procedures(c, QStringLiteral("Patient_Data.tbPatientICDProcedure"),
                              {QStringLiteral("IDNum"), QStringLiteral("Seq"),
                               QStringLiteral("ProcedureCode"), QStringLiteral("Description")});
    // The stays' own patients, newborns among them.
    demo::Inserter babies(c, QStringLiteral("Patient_Data.tbMaster"),
                          {QStringLiteral("HospNum"), QStringLiteral("LastName"),
                           QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                           QStringLiteral("Sex"), QStringLiteral("BirthDate"),
                           QStringLiteral("CivilStatus"), QStringLiteral("Address")});
    // The row's position counted from 1; every derived value below depends on it.
    int n = 0;
    for (const Stay &s : kStays) {
        ++n;
        // Gives "97260001" to "97260047". The UPDATE after the loop finds these stays by the
        // "9726" prefix, so the two must change together.
        const QString id = QStringLiteral("9726%1").arg(n, 4, 10, QLatin1Char('0'));
        const QDate admitted(2026, s.month, s.admDay);
        // The hour runs from 8 to 17 and the minute is reduced by % 60, so the time is valid for
        // any n.
        const QDateTime in(admitted, QTime(8 + n % 10, (n * 7) % 60));
        const QDateTime out(admitted.addDays(s.days), QTime(10 + n % 6, 0));
        // Patients of their own, so that no other demo patient's days of the year grow.
        QString hosp = QStringLiteral("MS26%1").arg(n, 4, 10, QLatin1Char('0'));
        // The n + 1 gives an adult the same family name as the newborn in the next row: stay 7, a
        // delivery, and newborn 8 both take index 2, "REYES". A mother therefore has to stand
        // directly before her baby. The day of birth is at most 27, which exists in every month.
        if (!s.newborn)
            babies.add({hosp, QString::fromLatin1(kBabyFamilies[(n + 1) % 3]),
                        QString::fromLatin1(kAdultNames[n % 4]), QString(),
                        s.icd[0] == 'O' || n % 2 == 0 ? QStringLiteral("F") : QStringLiteral("M"),
                        QDateTime(QDate(1950 + n, 1 + n % 12, 1 + n % 27), QTime(0, 0)),
                        QStringLiteral("MARRIED"), QStringLiteral("45 RIZAL AVE., VALDORA CITY")});
        if (s.newborn) {
            // Replaces the "MS26" number before the admission is written, so that the stay points
            // at the newborn's own master row.
            hosp = QStringLiteral("NB26%1").arg(n, 4, 10, QLatin1Char('0'));
            babies.add({hosp, QString::fromLatin1(kBabyFamilies[n % 3]),
                        QString::fromLatin1(kBabyNames[n % 2]), QString(),
                        n % 2 ? QStringLiteral("F") : QStringLiteral("M"),
                        QDateTime(admitted, QTime(0, 0)), QStringLiteral("SINGLE"),
                        QStringLiteral("12 MABINI ST., VALDORA CITY")});
        }
        // The diagnosis goes in as its code and is turned into the name after the loop; a code
        // missing from tbMedICD10 stays as it is. With no demo doctors, qMax keeps the remainder
        // from dividing by zero and value() gives an empty id.
        admissions.add({id, hosp, in, out,
                        QStringLiteral("A9726%1").arg(n, 4, 10, QLatin1Char('0')),
                        QStringLiteral("R%1").arg(201 + n % 40),
                        ctx.doctorIds.value(n % qMax(1, int(ctx.doctorIds.size()))),
                        QString::fromLatin1(s.icd), s.member ? 1 + n % 4 : 5, s.member ? 1 : 0, 0,
                        0, 0, s.died ? QStringLiteral("4") : QStringLiteral("1")});
        diagnoses.add({id, 1, QString::fromLatin1(s.icd)});
        // Every third row gets one unless it is a newborn. The one stay with I10 as its principal
        // diagnosis is row 47, not a multiple of three, so no stay lists the code twice.
        if (!s.newborn && n % 3 == 0)
            diagnoses.add({id, 2, QStringLiteral("I10")}); // a secondary diagnosis is not counted
        // Without SkipEmptyParts an empty text would split into one empty part, and a stay without
        // a procedure would get a nameless procedure row.
        const QStringList done =
            QString::fromLatin1(s.procedure).split(QLatin1Char('+'), Qt::SkipEmptyParts);
        for (int k = 0; k < done.size(); ++k)
            procedures.add({id, k + 1, procedureCode(done[k]), done[k]});
    }

    // The admitting diagnosis as the admitting clerk writes it: the diagnosis's name.
    c.execute(
        QStringLiteral(
            "UPDATE Patient_Data.tbPatient SET AdmittingDiagnosis = (SELECT UPPER(i.Description) "
            "FROM Benevant.tbMedICD10 i WHERE i.ICDCode = "
            "Patient_Data.tbPatient.AdmittingDiagnosis) "
            "WHERE IDNum LIKE '9726%' AND EXISTS (SELECT 1 FROM Benevant.tbMedICD10 i "
            "WHERE i.ICDCode = Patient_Data.tbPatient.AdmittingDiagnosis)"),
        {}, QStringLiteral("demo monthly statistics"));

    // The nursery's counts of the three months: the newborns of each month.
    for (int month = 9; month <= 11; ++month) {
        const QDate first(2026, month, 1);
        // The range ends on the month's last day, found by stepping a month ahead and a day back:
        // 1 September gives 1 October, then 30 September.
        const db::ResultSet born =
            c.callQuery(QStringLiteral("Benevant..Medic_GetMandatoryNewBorn"),
                        {db::date::toMdy(first), db::date::toMdy(first.addMonths(1).addDays(-1))});
        c.execute(QStringLiteral("INSERT INTO Benevant.Medic_NewBornMandatory (ReportMonth, NHIP, "
                                 "NONNHIP) VALUES (?, ?, ?)"),
                  {QDateTime(first, QTime(0, 0)), born.at(0, 0), born.at(0, 1)},
                  QStringLiteral("demo newborn counts"));
    }

    // October's report as the clerk saved it: the counted sections as gathered, the
    // hand-entered ones as typed (an apostrophe stored as a backquote).
    const QString from = QStringLiteral("10/01/2026"), to = QStringLiteral("10/31/2026");
    // Stores one line of the October report under its section letter. The text is stored as it is
    // given, so a caller must already have put backquotes in place of apostrophes.
    auto save = [&](const char *letter, int row, const QString &text, const QVariant &nhip,
                    const QVariant &others) {
        c.call(QStringLiteral("Benevant..Medic_SaveMandatoryData"),
               {from, to, QString::fromLatin1(letter), text, nhip, others, row});
    };
    // Runs the section's procedure once for October and saves exactly the given number of lines,
    // numbered from 1. Results past that number are dropped, and missing ones are saved as empty
    // text with zeros, so that the section is complete even when few rows come back.
    auto counted = [&](const char *letter, const char *procedure, const char *column, int rows) {
        const db::ResultSet rs = c.callQuery(QString::fromLatin1(procedure), {from, to});
        for (int r = 0; r < rows; ++r) {
            if (r < rs.rowCount())
                save(letter, r + 1,
                     rs.rows()[r][rs.columnIndex(QString::fromLatin1(column))].toString().replace(
                         QLatin1Char('\''), QLatin1Char('`')),
                     rs.rows()[r][rs.columnIndex(QStringLiteral("VLDA"))],
                     rs.rows()[r][rs.columnIndex(QStringLiteral("NONVLDA"))]);
            else
                save(letter, r + 1, QString(), 0, 0);
        }
    };
    counted("A", "Benevant..Medic_GetCausesOfConfinement", "ICDDiagnosis", 10);
    // October's discharges carry ten different procedure names, as many as the section has lines.
    counted("B", "Benevant..Medic_GetSurgicalOutput", "SurgicalDesc", 10);
    save("H", 1, QStringLiteral("BILATERAL TUBAL LIGATION"), 1, 0);
    save("H", 2, QStringLiteral("VASECTOMY"), 0, 1);
    // Typed in, but in step with kStays: of the deliveries discharged in October, row 19 is a
    // member's and rows 21 and 23 are not, hence 1 and 2. Rows 19 and 23 are the caesareans, hence
    // 1 and 1 below. A change to those stays has to be repeated here by hand.
    save("I", 1, QStringLiteral("TOTAL NUMBER OF DELIVERIES"), 1, 2);
    save("I", 2, QStringLiteral("TOTAL NUMBER OF CEASARIAN CASES"), 1, 1);
    const std::tuple<const char *, int, int> indications[] = {{"BREECH PRESENTATION", 0, 1},
                                                              {"PREVIOUS CAESAREAN SECTION", 1, 0},
                                                              {"CEPHALOPELVIC DISPROPORTION", 1, 0},
                                                              {"FETAL DISTRESS", 0, 1},
                                                              {"PROLONGED LABOR", 0, 1}};
    // Raised before each use, so the first line is number 1.
    int row = 0;
    for (const auto &[text, nhip, others] : indications)
        save("E", ++row, QString::fromLatin1(text), nhip, others);
    counted("F", "Benevant..Medic_GetMortalityCensus", "ICDDiagnosis", 5);
    // These texts bypass the replacement made in counted, which is why the last one is written
    // with the backquote already in it.
    const std::tuple<const char *, int, int> referrals[] = {{"FOR HEMODIALYSIS", 2, 1},
                                                            {"NO AVAILABLE ICU BED", 1, 1},
                                                            {"FOR CARDIAC CATHETERIZATION", 1, 0},
                                                            {"FOR RADIOTHERAPY", 0, 1},
                                                            {"PATIENT`S OWN REQUEST", 0, 1}};
    row = 0;
    for (const auto &[text, nhip, others] : referrals)
        save("G", ++row, QString::fromLatin1(text), nhip, others);
}
