#pragma once

// The demo hospital's admissions of one claim-form era, read as the entry windows read them:
// the hospital's era dates, a count of rows, the computation's doctor list.

#include "main_window/EraDispatch.h"

#include "components/claims/clsBenevant.h"
#include "components/patient/clsPatient.h"

#include "support/TestDb.h"

#include <QStringList>

#include <memory>

class EntryDemoTest : public DbTest
{
protected:
    QDate setting(const char *column)
    {
        return conn()
            .query(QStringLiteral("SELECT %1 AS d FROM Benevant.tbMedHospital LIMIT 1")
                       .arg(QLatin1String(column)))
            .dateTime(QStringLiteral("d"))
            .date();
    }
    int count(const QString &sql, const QString &id)
    {
        return conn().query(sql, {id}).integer(QStringLiteral("n"));
    }
    QStringList doctorTypes(const QString &id)
    {
        QStringList out;
        const db::ResultSet rs =
            conn().callQuery(QStringLiteral("Benevant..Medic_ListActualDoctor"), {id});
        for (const auto &row : rs.rows())
            out << row[0].toString();
        return out;
    }
    // The hospital's patients, read through the test's connection.
    clsPatient &patients()
    {
        if (!patients_) {
            patients_ = std::make_unique<clsPatient>();
            QString cs = conn().connectionString();
            patients_->OpenConnection(cs);
        }
        return *patients_;
    }
    // The demo admission (an out-patient's when its number ends in B) opens in the window its
    // admission date's era names, and its stored claim (if any) holds that many diagnosis lines.
    void expectOpensIn(const QString &window, const QString &id, bool stored, int lines)
    {
        QDateTime admitted;
        if (id.endsWith(QLatin1Char('B'))) {
            ASSERT_TRUE(patients().OutPatient().OpenOutPatient(id));
            admitted = patients().OutPatient().AdmissionDate;
        } else {
            patients().Admission().OpenAdmission(id);
            ASSERT_TRUE(patients().Admission().Found);
            admitted = patients().Admission().AdmissionDate;
        }
        EXPECT_EQ(main_window::entryWindowForEra(admitted.date(),
                                                 setting("ACRFormsImplementationDate"),
                                                 setting("FormsImplementationDate")),
                  window);
        ClaimObject claim;
        ASSERT_EQ(claim.LoadClaim(conn(), id), stored);
        if (stored) {
            EXPECT_EQ(claim.Diagnosis.FinalDiagnoses.Count(), lines);
        }
    }

private:
    std::unique_ptr<clsPatient> patients_;
};
