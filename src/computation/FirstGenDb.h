#pragma once

#include "computation/ComputationDb.h"
#include "computation/FirstGenRules.h"

#include <QString>

#include <array>
#include <optional>

namespace db {
class Connection;
}

// The reads and writes of the oldest computation windows that the case-rate windows do not
// already make (ComputationDb and OpComputationDb): the case D rates, the RUV amount, the
// stored answers, the year's admissions and the two saves. Every value is bound.
namespace computation {

// The case D rates of tbMedRates, the same for every member type.
struct CaseDRates
{
    Money roomBoard, drugs, others;
};

// The answers a stored computation holds; `exists` false without one.
struct StoredAnswers
{
    bool exists = false;
    QString isPTB; // "Y" for a null
    bool maximize = false, cataract = false;
};

// What the first-generation saves read from the screen. Amounts are the category rows of the
// window (room and board, drugs, x-ray/laboratory/others, O.R.; 0 room and board for a visit).
struct FirstGenSave
{
    QString idNum, hospNum, employeeCode, remark;
    bool outPatient = false;
    std::array<Money, 4> actualHB{}, claim{}, patient{};
    Money claimTotal;
    Money ruv;
    QString rvsCode;
    bool hospitalClaim = true; // "Hosp Claim" Yes
    int filingCode = 1;
    bool maximize = false, storeMaximize = false, cataract = false;
    bool package = false;    // the "Package" box ticked
    bool hasPackage = false; // the main window's package look-up found one
    QString caseCode, memberType;
    bool late = false;
    bool slashing = false, slashingForm3 = false;
    QString client;
    QVector<DoctorLine> doctors;
};

enum class FirstGenOutcome {
    Saved,
    Endorsed, // billing endorsed the account: nothing written but the log row
    Unpaid,   // not a hospital claim of a patient with an unpaid bill of his own
};

inline const QString kUnpaidBillMessage = QStringLiteral("This patient has an unpaid bill! ");

class FirstGenDb
{
public:
    explicit FirstGenDb(db::Connection &c)
        : m_c(c)
    {}

    // Nothing when tbMedRates has no case D row.
    std::optional<CaseDRates> caseDRates();
    // The Amount Medic_GetRVUPts gives the RUV caption as shown; 0 without a row.
    Money ruvAmount(const QString &ruvCaption);
    StoredAnswers answers(const QString &idNum);
    // The patient's in-patient admissions in the year of `admitted`; nothing for a null count.
    std::optional<int> admissionsInYear(const QString &hospNum, const QDate &admitted);
    // computation::daysDiffer of the in-patient procedure.
    std::optional<int> daysDiffer(const QString &hospNum, const QString &idNum);
    // computation::clearDeductionWork of the admission.
    void clearDeductionWork(const QString &idNum, bool compensableToo);

    // The log row first (it stays on a refusal); then the endorsed check, the unpaid-bill stop
    // of an in-patient that is not a hospital claim, and every write of the save in one
    // transaction, so a failure leaves the earlier computation as it was.
    FirstGenOutcome save(const FirstGenSave &s);

private:
    void saveInPatientAmounts(const FirstGenSave &s, const QString &id);

    db::Connection &m_c;
};

} // namespace computation
