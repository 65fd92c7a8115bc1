// The demo hospital's oldest-era admissions: each opens in the oldest entry window and holds
// what the demo's header says it gives that window's load path.
#include "main_window/EntryDemoTest.h"

using OldEntryDemo = EntryDemoTest;

TEST_F(OldEntryDemo, every_row_opens_in_the_oldest_entry_with_what_its_path_reads)
{
    const struct
    {
        const char *id;
        bool stored;
        int lines;        // stored diagnosis lines
        bool computed;    // a saved computation
        bool attending;   // the hospital record names an attending doctor
        const char *list; // the computation's doctor list, in its order
    } rows[] = {
        {"2800001", true, 22, true, true, ""},
        {"2800002", false, 0, true, true, "P,S,A,P2,S2,A2,C,P4,P5,S3,S4,S5"},
        {"2800003", false, 0, true, true, "P,P,P,P,P,P,S,S,A,A"},
        {"2800004", false, 0, true, true, ""},
        {"2800005", false, 0, false, false, ""},
        {"2800101B", true, 8, true, true, ""},
        {"2800102B", false, 0, true, true, "S,S,S,S,S,S2,A"},
        {"2800103B", false, 0, false, false, ""},
    };
    for (const auto &r : rows) {
        const QString id = QString::fromLatin1(r.id);
        SCOPED_TRACE(r.id);
        ASSERT_NO_FATAL_FAILURE(
            expectOpensIn(QStringLiteral("frmOldEntry"), id, r.stored, r.lines));
        const QString attending =
            id.endsWith(QLatin1Char('B'))
                ? conn()
                      .query(QStringLiteral("SELECT COALESCE(AttendingDr, '') AS v FROM "
                                            "Patient_Data.tbOutPatient WHERE IDNum = ?"),
                             {id})
                      .text(QStringLiteral("v"))
                : patients().Admission().AttendingDoctor1.code;
        EXPECT_EQ(!attending.isEmpty(), r.attending);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedActual WHERE "
                                       "IDNum = ?"),
                        id) == 1,
                  r.computed);
        EXPECT_EQ(doctorTypes(id).join(QLatin1Char(',')), QLatin1String(r.list));
    }

    // The stored claim with every section: physicians 3 and 4 under grid rows 7 and 10, the
    // fourth dated "12/30/1899"; five surgeons; filed; a footer.
    ClaimObject full;
    ASSERT_TRUE(full.LoadClaim(conn(), QStringLiteral("2800001")));
    EXPECT_EQ(full.Doctors.Surgeons.Count(), 5);
    EXPECT_EQ(full.Doctors.Anesthesiologists.Count(), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedDoctors WHERE IDNum = "
                                   "? AND GridRow IN (7, 10) AND COALESCE(DocCode, '') <> ''"),
                    QStringLiteral("2800001")),
              2);
    const db::ResultSet header = conn().query(
        QStringLiteral("SELECT p.isFiled, a.isPTB, f.FooterRemarks FROM Benevant.tbMedPatient p "
                       "JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum "
                       "JOIN Benevant.tbMedFooterRemarks f ON f.IDNum = p.IDNum "
                       "WHERE p.IDNum = '2800001'"));
    ASSERT_EQ(header.rowCount(), 1);
    EXPECT_EQ(header.integer(QStringLiteral("isFiled")), 1);
    EXPECT_EQ(header.text(QStringLiteral("isPTB")), QStringLiteral("N"));
    EXPECT_FALSE(header.text(QStringLiteral("FooterRemarks")).isEmpty());
    // Three coded diagnoses under two written ones.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Patient_Data.tbPatientICDDiagnosis "
                                   "WHERE IDNum = ?"),
                    QStringLiteral("2800004")),
              3);
}
