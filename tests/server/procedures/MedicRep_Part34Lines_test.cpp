#include "support/TestDb.h"

#include "platform/db/Money.h"

#include <ostream>

#ifndef BENEVANT_QSTRING_PRINTTO
#define BENEVANT_QSTRING_PRINTTO
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
#endif

namespace {

QString amount(const db::ResultSet &rs, const char *column)
{
    return rs.money(QLatin1String(column)).format(QStringLiteral("#########0.00"));
}

// Bare schema: one in-patient claim with its computation, doctors and a user's rebuilt totals.
class Part34Lines : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    void SetUpDb() override
    {
        conn().execute(QStringLiteral(
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName) "
            "VALUES ('H1', 'CRUZ', 'ANA', 'LIM')"));
        conn().execute(QStringLiteral(
            "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate, AccountNum) "
            "VALUES ('100', 'H1', '2024-03-01 09:30:00', '2024-03-04 15:00:00', 'A-77')"));
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedActual (IDNum, ActualRoomBoard, ActualDrugs, "
            "ActualXrayLabOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR) "
            "VALUES ('100', 3000, 2000, 1000, 0, 2400, 1600, 800, 0)"));
        conn().execute(QStringLiteral(
            "INSERT INTO Build_File.tbcoDoctor (DoctorID, LastName, FirstName, MiddleName, "
            "VLDAAccreditationNo) VALUES ('D1', 'ABAD', 'MARIA', 'S.', '1001-1'), "
            "('D2', 'BAUTISTA', 'JOSE', 'R.', '1001-2'), ('D3', 'CASTRO', 'ELENA', 'T.', "
            "'1001-3')"));
        // Physicians: two lines of the claim, a third line the component does not keep, and
        // the grid's Physician 3; a surgeon line left empty; one anesthesiologist.
        // clang-format off
        const char *const lines[][5] = {
            {"P", "1", "", "D1", "2000"}, {"P", "2", "", "D2", "1500"}, {"P", "3", "", "D3", "900"},
            {"P", "9", "9", "D3", "700"}, {"S", "1", "", "", "0"},       {"A", "1", "", "D2", "1200"},
        };
        // clang-format on
        for (const auto &l : lines)
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, GridRow, DocCode, "
                    "ActualPF, BenevantPF) VALUES ('100', ?, ?, ?, ?, ?, 500)"),
                {QString::fromLatin1(l[0]), QString::fromLatin1(l[1]).toInt(),
                 *l[2] ? QVariant(QString::fromLatin1(l[2]).toInt()) : QVariant(),
                 QString::fromLatin1(l[3]), QString::fromLatin1(l[4]).toInt()});
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedTempActual (IDNum, UserID, Category, Amount) "
                           "VALUES ('100', 'ENC', '1', 3500), ('100', 'ENC', '2', 2100)"));
    }

    // "Section Line Description Actual/Benevant/Patient" per row.
    QStringList lines(const QString &user, const char *p, const char *s, const char *a)
    {
        const db::ResultSet rs = conn().callQuery(
            QStringLiteral("Benevant..MedicRep_Part34Lines"),
            {QStringLiteral(" 100 "), user, QLatin1String(p), QLatin1String(s), QLatin1String(a)});
        QStringList out;
        for (int i = 0; i < rs.rowCount(); ++i) {
            const_cast<db::ResultSet &>(rs).move(i);
            EXPECT_EQ(rs.text(QStringLiteral("PatientName")), QStringLiteral("CRUZ, ANA LIM"));
            out << rs.text(QStringLiteral("Section")) + QLatin1Char(' ') +
                       rs.text(QStringLiteral("Description")) + QLatin1Char(' ') +
                       amount(rs, "Actual") + QLatin1Char('/') + amount(rs, "Benevant") +
                       QLatin1Char('/') + amount(rs, "Patient");
        }
        return out;
    }
};

} // namespace

TEST_F(Part34Lines,
       charges_of_the_computation_or_the_users_rebuilt_totals_and_the_doctors_the_component_holds)
{
    const QStringList saved = lines(QString(), "", "", "");
    // clang-format off
    EXPECT_EQ(saved, (QStringList{
                         "1 Room and Board 3000.00/2400.00/600.00",
                         "1 Drugs and Medicines 2000.00/1600.00/400.00",
                         "1 X-Ray, Laboratory and Others 1000.00/800.00/200.00",
                         "1 Operating Room 0.00/0.00/0.00",
                         "2 Attending Physician: ABAD, MARIA S. 2000.00/500.00/1500.00",
                         "2 Attending Physician: BAUTISTA, JOSE R. 1500.00/500.00/1000.00",
                         "2 Attending Physician: CASTRO, ELENA T. 700.00/500.00/200.00",
                         "2 Anesthesiologist: BAUTISTA, JOSE R. 1200.00/500.00/700.00",
                     }));
    // clang-format on
    // The user who rebuilt the admission's totals sees them as the actual charges.
    const QStringList rebuilt = lines(QStringLiteral("ENC"), "", "", "");
    ASSERT_GE(rebuilt.size(), 4);
    EXPECT_EQ(rebuilt[0], QStringLiteral("1 Room and Board 3500.00/2400.00/1100.00"));
    EXPECT_EQ(rebuilt[2], QStringLiteral("1 X-Ray, Laboratory and Others 0.00/800.00/-800.00"));
    EXPECT_EQ(lines(QStringLiteral("NOBODY"), "", "", ""), saved);

    // A copy's positions: the first physician and anesthesiologist; then the second physician
    // alone; the third (the grid's Physician 3); the fourth copy names nobody.
    auto doctors = [&](const char *p, const char *s, const char *a) {
        QStringList out = lines(QString(), p, s, a);
        out.erase(out.begin(), out.begin() + 4);
        for (QString &l : out)
            l = l.section(QLatin1Char(' '), 1).section(QLatin1Char(' '), 0, -2);
        return out;
    };
    EXPECT_EQ(doctors("1", "2", "3"), (QStringList{"Attending Physician: ABAD, MARIA S.",
                                                   "Anesthesiologist: BAUTISTA, JOSE R."}));
    EXPECT_EQ(doctors("4", "5", "6"), QStringList{"Attending Physician: BAUTISTA, JOSE R."});
    EXPECT_EQ(doctors("9", "7", "8"), QStringList{"Attending Physician: CASTRO, ELENA T."});
    EXPECT_EQ(doctors("13", "11", "12"), QStringList());
}

TEST_F(Part34Lines, the_admission_details_give_the_days_of_confinement_and_the_account)
{
    const db::ResultSet rs = conn().callQuery(QStringLiteral("Benevant..MedicRep_AddInfo_Part34"),
                                              {QStringLiteral("100 ")});
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("Confinement")), QStringLiteral("3"));
    EXPECT_EQ(rs.text(QStringLiteral("AccountNumber")), QStringLiteral("A-77"));
    EXPECT_EQ(rs.dateTime(QStringLiteral("DCRDate")), QDateTime(QDate(2024, 3, 4), QTime(15, 0)));
    EXPECT_TRUE(conn()
                    .callQuery(QStringLiteral("Benevant..MedicRep_AddInfo_Part34"),
                               {QStringLiteral("200B")})
                    .isEmpty());
}

// Once the computation stored its doctors' fees, the form lists those and its fee total is
// theirs; a copy's positions still count the claim's lines.
TEST_F(Part34Lines, the_saved_computations_doctor_fees_are_the_forms_fees_and_total)
{
    auto totalPF = [&] {
        const db::ResultSet rs = conn().callQuery(
            QStringLiteral("Benevant..Medic_GetDeductionAndPF"), {QStringLiteral("100 ")});
        EXPECT_EQ(rs.rowCount(), 1);
        return amount(rs, "TotalPF") + QLatin1Char('/') + amount(rs, "TotalBenevant");
    };
    // The doctor list the entry keeps has no fees: the claim's own lines still count.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor (IDNum, SortOrder, "
                                  "DoctorID, DocType) VALUES ('100', 1, 'D1', 'P')"));
    EXPECT_EQ(totalPF(), QStringLiteral("3000.00/4800.00"));
    ASSERT_EQ(lines(QString(), "", "", "").size(), 8);

    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActualDoctor"));
    // clang-format off
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedActualDoctor (IDNum, SortOrder, DoctorID, DocType, ActualPF, "
        "BenevantPF) VALUES ('100', 1, 'D3', 'S', 8000, 6000), ('100', 2, 'D1', 'P', 3000, 1200), "
        "('100', 3, 'D2', 'S2', 4000, 0), ('100', 4, 'D9', 'C', 900, 300)"));
    // clang-format on
    EXPECT_EQ(totalPF(), QStringLiteral("7500.00/4800.00"));
    const QStringList all = lines(QString(), "", "", "");
    EXPECT_EQ(all.mid(4), (QStringList{
                              "2 Attending Physician: ABAD, MARIA S. 3000.00/1200.00/1800.00",
                              "2 Surgeon: CASTRO, ELENA T. 8000.00/6000.00/2000.00",
                              "2 Surgeon: BAUTISTA, JOSE R. 4000.00/0.00/4000.00",
                          }));
    const QStringList copy = lines(QString(), "4", "5", "6");
    ASSERT_EQ(copy.size(), 5);
    EXPECT_EQ(copy[4],
              QStringLiteral("2 Attending Physician: BAUTISTA, JOSE R. 1500.00/500.00/1000.00"));
}
