/*
 * Turns the loaded claim into numbered parameter values of an open report. FillClaimFormII drives
 * the fill: it makes the claim the current one, works out its era, and writes member, stay,
 * charges and diagnoses in turn, with the era and the client rules choosing which positions are
 * used. The helpers share the work area, where they leave totals, diagnosis lines and codes that
 * the printing code reads after the fill. The current ID number must therefore be set before the
 * charges are filled, and the diagnosis lines loaded before the positions that show them. Since
 * add puts a value after those already present, filling one form twice would double its values.
 */
#include "printing/FillClaimFormII.h"

#include "printing/ClaimFormData.h"
#include "printing/ClaimFormEra.h"
#include "printing/ClaimFormWorkData.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/BillingLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/DoctorRateLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "app/lookups/LookupResults.h"
#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Text.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace printing {

using db::Money;

void FormFields::add(int position, const QVariant &value)
{
    m_form.parameterFields().item(position).addCurrentValue(value);
    m_form.invalidate();
}

void FormFields::set(int position, const QVariant &value)
{
    m_form.parameterFields().item(position).setCurrentValue(value);
    m_form.invalidate();
}

namespace {

// Tries the layouts with a time first, then the bare date. Text that fits none of them is read by
// its first ten characters, so "01/05/2020 3:04 PM" gives 01/05/2020 at midnight. Empty or
// unreadable text gives no value, which callers have to handle.
std::optional<QDateTime> readDate(const QString &text)
{
    const QString t = text.trimmed();
    for (const char *f :
         {"MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy H:mm:ss", "MM/dd/yyyy HH:mm", "MM/dd/yyyy"}) {
        const QDateTime d = QDateTime::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    const QDate d = QDate::fromString(t.left(10), QStringLiteral("MM/dd/yyyy"));
    if (d.isValid())
        return QDateTime(d, QTime(0, 0));
    return std::nullopt;
}

// "#####": no digit for zero.
QString wholeNumber(qint64 n) { return n == 0 ? QString() : QString::number(n); }

// The stored age as a number ("35", "1.5"); nothing for "3M" and other text.
std::optional<db::Ratio> ageNumber(const QString &t) { return db::Ratio::fromDecimalText(t); }

} // namespace

// Counts whole months between the two dates and drops the full years. For birth 11/25/2019 and
// 02/10/2021 the birth date is first moved to 12/10/2019, which makes 14 months and one full year,
// so the result is "2M". A date that cannot be read gives an empty text.
QString FormatAge(const QString &birthDateText, const QString &onDateText)
{
    const QString b = birthDateText.trimmed();
    // A blank date mask still holds its slashes after trimming, so it is compared in its untrimmed
    // form.
    if (b.isEmpty() || birthDateText == QLatin1String("  /  /    "))
        return QString(); // an unknown birth date gives no age
    const auto birthAt = readDate(b);
    const auto endAt = readDate(onDateText);
    if (!birthAt || !endAt)
        return QString();
    QDate birth = birthAt->date();
    const QDate end = endAt->date();
    // The last month is not complete when the end day comes before the birth day. Moving the birth
    // date into the next month, on the end day, takes that unfinished month out of the count.
    if (end.day() < birth.day()) {
        int month = birth.month() + 1;
        int year = birth.year();
        if (month > 12) {
            month = 1;
            ++year;
        }
        // The end day may not exist in the month the birth date moves to, and an invalid date
        // would spoil the subtraction. Birth 01/31/2021 and end 03/30/2021 would give February 30;
        // the day becomes 28 and the result is "1M".
        int day = end.day();
        if (month == 2) {
            if (year % 4 != 0 && day >= 29)
                day = 28;
            else if (year % 4 == 0 && day >= 30)
                day = 29;
        }
        day = std::min(day, QDate(year, month, 1).daysInMonth());
        birth = QDate(year, month, day);
    }
    const int months = (end.year() - birth.year()) * 12 + end.month() - birth.month();
    int years = end.year() - birth.year();
    // The year difference counts one too many when the birth month has not yet come round in the
    // end year.
    if (birth.month() > end.month())
        --years;
    return QString::number(months - 12 * years) + QLatin1Char('M');
}

// The place of an ID in the list decides its slot in the work area, so the caller must pass the
// IDs in the order of the diagnosis lines.
void FillDiagnosisLines(const QString &idNum, const QList<int> &diagIds)
{
    const QList<int> shown = diagIds.mid(0, DiagnosisLines);
    const auto details = data::DiagnosisLineDetailsOf(app::Db(), idNum, shown);
    ClaimFormWorkData &w = WorkData();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const auto row = details.constFind(shown[i]);
        // A diagnosis without details leaves its slot untouched rather than moving the later ones
        // up. loadDiagnosisLines clears the case-rate lines before it calls this.
        if (row == details.cend())
            continue;
        w.DiagnosisLaterality[size_t(i)] = row->Laterality;
        w.DiagnosisRelatedOperation[size_t(i)] = row->RelatedOperation;
        w.DiagnosisRVSCode[size_t(i)] = row->RVSCode;
        w.DiagnosisOperationDate[size_t(i)] = row->DateOfOperation;
    }
}

void LoadCaseRateCodes(const QString &idNum)
{
    // When no codes are found, the two texts in the work area stay as they are.
    const auto codes = data::LoadCaseRateCodes(app::Db(), idNum);
    if (!codes)
        return;
    ClaimFormWorkData &w = WorkData();
    w.FirstCaseRateText = codes->First + QStringLiteral("   ") + codes->FirstAddOn;
    w.SecondCaseRateText = codes->Second + QStringLiteral("   ") + codes->SecondAddOn;
}

// Writes one stored row of confinement details. The positions come from the order of the column
// names in the lists below, so inserting or moving a name shifts the values after it onto other
// positions. Without a row, nothing is added to the form.
void FillConfinementInfo(report::Report &form, const QString &idNum)
{
    const db::ResultSet rs = app::Db().callQuery(
        QStringLiteral("Benevant..Medic_GetConfinementInfo"), {idNum.trimmed()});
    if (rs.isEmpty())
        return;
    FormFields f(form);
    auto text = [&](const char *column) { return rs.text(QString::fromLatin1(column)); };
    auto flag = [&](const char *column) { return QVariant(rs.flag(QString::fromLatin1(column))); };
    auto dashed = [&](const char *column) {
        return text(column).replace(QLatin1Char('/'), QLatin1Char('-'));
    };
    f.add(110, text("PatientDisposition"));
    f.add(111, flag("isPatientReferred"));
    f.add(112, text("NameOfReferralHCI"));
    f.add(113, text("ReferralAddress"));
    f.add(114, text("ReferralReason"));
    f.add(115, text("AccomodationType"));
    // The eight flags take 116 to 123, and p runs on into the next loop, which puts the matching
    // dates at 124 to 131 in the same order of procedures.
    int p = 116;
    for (const char *c :
         {"isHemoProcedure", "isPDProcedure", "isRLINACProcedure", "isRCOBALTProcedure",
          "isBTProcedure", "isBrachyProcedure", "isChemoProcedure", "isSDProcedure"})
        f.add(p++, flag(c));
    for (const char *c :
         {"HemoProcedureDates", "PDProcedureDates", "RLINACProcedureDates", "RCOBALTProcedureDates",
          "BTProcedureDates", "BrachyProcedureDates", "ChemoProcedureDates", "SDProcedureDates"})
        f.add(p++, text(c));
    f.add(132, text("ZBPCode"));
    p = 133;
    for (const char *c : {"ABPackageDayZero", "ABPackageDayThree", "ABPackageDaySeven",
                          "ABPackageRIG", "ABPackageOthers"})
        f.add(p++, dashed(c));
    // Four dates take 150 to 153. The block is written before 138 to 149, so p is set anew for
    // both.
    p = 150;
    for (const char *c :
         {"MCPPackageFirst", "MCPPackageSecond", "MCPPackageThird", "MCPPackageFourth"})
        f.add(p++, dashed(c));
    // Twelve texts fill 138 to 149, ending just below the block that starts at 150.
    p = 138;
    for (const char *c :
         {"ENewbornCareIDON", "ENewbornCareEStSC", "ENewbornCareTCC", "ENewbornCareEP",
          "ENewbornCareWotN", "ENewbornCareVkA", "ENewbornCareBCGV", "ENewbornCareNsoMBfEBFI",
          "ENewbornCareHepaB", "TBDotsPackge", "NewbornCarePackge", "LaboratoryNumber"})
        f.add(p++, text(c));
}

namespace {

// The claim's first package: by its package ID before the case-rate era, by its case-rate
// code from then on (the code and the package ID are two columns of one case rate).
data::PackageAmounts packageOf(db::Connection &c, const QString &id, Era era)
{
    const QString first = app::lookups::GetFirstCaseRate(id);
    return era == Era::CaseRate ? data::GetCaseRateAmountPF(c, first)
                                : data::GetPackageAmountPF(c, first);
}

// Positions 30 to 47 and the patient-share total, then the package and pre-forms amounts
// where the tail asks for them.
void fillCharges(FormFields &f, const clsBenevant &claim, bool cashMeds, Era era)
{
    // The three arrays below hold the charges in one order: room and board, drugs, X-ray and
    // laboratory, operating room, outside. Their index gives the position, 30 to 34 for actual, 35
    // to 39 for claimed and 40 to 44 for patient amounts, so the order must stay the same in all
    // three.
    const clsHospitalCharges &h = claim.Amounts.HospitalCharges;
    const QString &id = app::State().CurrentIDNum;
    db::Connection &c = app::Db();
    const Money actual[5] = {h.ActualRoomBoard, h.ActualDrugs, h.ActualXrayLabOthers, h.ActualOR,
                             h.ActualOutside};
    const Money claimed[5] = {h.ClaimRoomBoard, h.ClaimDrugs, h.ClaimXrayLabOthers, h.ClaimOR,
                              h.ClaimOutside};
    const Money patient[5] = {h.PatientRoomBoard, h.PatientDrugs, h.PatientXrayLabOthers,
                              h.PatientOR, h.PatientOutside};
    auto sum = [](const Money(&m)[5], int n = 5) {
        Money s;
        for (int i = 0; i < n; ++i)
            s = s + m[i];
        return s;
    };
    for (int i = 0; i < 5; ++i)
        f.add(30 + i, db::text::grouped(actual[i]));

    // At most one of the branches below changes the total, and the first that applies wins. The
    // entry-print rule therefore comes before the cash-medicine rule, and both come before the
    // package rules.
    Money total = sum(actual);
    if (app::clients::entryPrintLeavesOutTempActual() && WorkData().PrintFromEntry) {
        // A temporary total that does not parse counts as zero and leaves the sum unchanged.
        const auto temp = Money::parse(app::lookups::GetTempActualTotal(id, QStringLiteral("5")));
        total = total - temp.value_or(Money());
    } else if (app::clients::keepsCashMedsApart() && cashMeds && era == Era::Forms) {
        // Leaves out the fifth charge, the outside one. With actual charges of 100, 200, 300, 400
        // and 50, the total printed is 1000 instead of 1050.
        total = sum(actual, 4);
    } else if (app::clients::packageActualTotal() ==
               app::clients::PackageActualTotal::WithActualFees) {
        if (app::lookups::GetPackageID(id))
            total = total + data::GetActualPFTotal(c, id);
    } else if (app::clients::packageActualTotal() ==
               app::clients::PackageActualTotal::WithBilledFees) {
        if (app::lookups::GetPackageID(id))
            total = total + data::GetTotalPFWithBilling(c, id);
    }
    f.add(45, db::text::grouped(total));

    for (int i = 0; i < 5; ++i)
        f.add(35 + i, db::text::grouped(claimed[i]));
    if (app::lookups::GetPackageID(id)) {
        const auto pkg = packageOf(c, id, era);
        // Kept in the work area besides being used here. A claim without a package does not reach
        // these lines, so the fields then keep their earlier values.
        WorkData().PackageAmount = pkg.Amount;
        WorkData().PackagePF = pkg.PF;
        // A case-rate claim's benefit lines are its case rates spread over the charges (kept
        // to the actual charges where these are less); their sum is what the claim asks.
        f.add(46, db::text::grouped(era == Era::CaseRate ? sum(claimed) : pkg.Amount));
    } else {
        f.add(46, db::text::grouped(sum(claimed)));
    }
    if (app::clients::printsPatientShares()) {
        for (int i = 0; i < 4; ++i)
            f.add(40 + i, db::text::grouped(patient[i]));
        f.add(44, db::text::grouped(patient[4]));
        f.add(47, db::text::grouped(sum(patient)));
    }
    // Stored whether or not the client prints the patient shares, because printSheet passes this
    // total to the Part V report as its deduction.
    WorkData().PatientShareTotal = sum(patient);
}

// Writes HMO amounts to 110 to 113 and discounts to 115 to 118, with their totals at 114 and 119,
// then the patient shares less both. The amounts and totals also stay in the work area.
void fillTQWNPreForms(FormFields &f, const clsBenevant &claim)
{
    ClaimFormWorkData &w = WorkData();
    const QString &id = app::State().CurrentIDNum;
    const clsHospitalCharges &h = claim.Amounts.HospitalCharges;
    const Money patient[5] = {h.PatientRoomBoard, h.PatientDrugs, h.PatientXrayLabOthers,
                              h.PatientOR, h.PatientOutside};
    // The work area outlives a single form, so the total has to start from zero before the loop
    // adds to it; the same holds for the discounts below.
    w.HMOTotal = Money();
    for (int k = 0; k < 4; ++k) {
        // The lookup numbers the charge lines "1" to "4", while the arrays start at 0.
        w.HMOAmounts[size_t(k)] = app::lookups::GetHMOAmount(id, QString::number(k + 1));
        w.HMOTotal += w.HMOAmounts[size_t(k)];
        f.add(110 + k, db::text::grouped(w.HMOAmounts[size_t(k)]));
    }
    f.add(114, db::text::grouped(w.HMOTotal));
    w.DiscountTotal = Money();
    for (int k = 0; k < 4; ++k) {
        w.DiscountAmounts[size_t(k)] = app::lookups::GetDiscountAmount(id, QString::number(k + 1));
        w.DiscountTotal += w.DiscountAmounts[size_t(k)];
        f.add(115 + k, db::text::grouped(w.DiscountAmounts[size_t(k)]));
    }
    f.add(119, db::text::grouped(w.DiscountTotal));
    Money all;
    for (int k = 0; k < 5; ++k)
        all = all + patient[k];
    // A patient share of 500 with an HMO amount of 100 and a discount of 50 prints 350. The fifth
    // charge has neither, so it is written in full after the loop.
    for (int k = 0; k < 4; ++k)
        f.add(40 + k, db::text::grouped(patient[k] -
                                        (w.HMOAmounts[size_t(k)] + w.DiscountAmounts[size_t(k)])));
    f.add(44, db::text::grouped(patient[4]));
    f.add(47, db::text::grouped(all - (w.DiscountTotal + w.HMOTotal)));
}

// Three of these texts come from the work area and must be there before the fill. The ID is taken
// from the claim itself, not from the current ID number.
void fillZVEO(FormFields &f, const clsBenevant &claim, bool hideDoctor)
{
    const ClaimFormWorkData &w = WorkData();
    const QString &id = claim.IDNum;
    f.add(111, w.PFLabelText);
    f.add(112, w.PayToText);
    f.add(113, app::lookups::IsHemodialysisPatient(id));
    f.add(114, app::lookups::HasBloodComponent(id));
    f.add(115, app::lookups::GetERFlag(id));
    f.add(116, app::lookups::GetPackageDescription(id));
    f.add(117, app::lookups::HasEAECCharges(id));
    f.add(118, w.TransactionDatesText);
    f.add(119, hideDoctor);
    f.add(120, app::lookups::GetKidneySessionCount(id));
    f.add(121, app::lookups::GetBloodBagCount(id));
}

// The member's name, number and address, the address also as one text (fields 9 to 17).
void addMember(FormFields &f, const clsMember &m)
{
    // Parts that are empty or hold just spaces are dropped before joining, so a missing barangay
    // leaves no stray comma: street "A" and province "B" give "A, B".
    const QString addressText = QStringList{m.Street, m.Barangay, m.Province}
                                    .filter(QRegularExpression(QStringLiteral("\\S")))
                                    .join(QStringLiteral(", "));
    int p = 9;
    for (const QString &v : {m.LastName, m.FirstName, m.MiddleName, m.MemberNumber, m.Street,
                             m.Barangay, m.Province, addressText, m.ZipCode})
        f.add(p++, v);
}

// The work data's diagnosis lines of this claim, and nothing of an earlier one (with the
// case-rate lines in that era); returns the diagnoses joined.
QString loadDiagnosisLines(ClaimFormWorkData &w, const colFinalDiagnoses &dx, const QString &id,
                           Era era)
{
    // The full number of diagnoses, even when there are more than the work area has slots for.
    // printSheet compares it with the allowed number to decide on the separate diagnosis
    // print-out.
    w.DiagnosisCount = qint16(dx.Count());
    // Emptied first, because a claim with fewer diagnoses than the one before would otherwise show
    // the earlier claim's last lines.
    w.DiagnosisText.fill(QString());
    w.DiagnosisICDCode.fill(QString());
    w.clearCaseRateLines();
    QString joined;
    QList<int> lineIds;
    for (int i = 1; i <= dx.Count(); ++i) {
        const clsFinalDiagnosisLine &line = dx.Item(i);
        // The texts are joined with no separator, and lines past the last slot still go into the
        // joined text.
        joined += line.Diagnosis;
        if (i <= DiagnosisLines) {
            w.DiagnosisText[size_t(i - 1)] = line.Diagnosis;
            w.DiagnosisICDCode[size_t(i - 1)] = line.ICDCode;
        }
        lineIds << line.DiagID;
    }
    if (era == Era::CaseRate) {
        // Runs after the clearing above, so the details it finds are not wiped again. It takes the
        // whole ID list and cuts it to the available slots itself.
        FillDiagnosisLines(id, lineIds);
        LoadCaseRateCodes(id);
    }
    return joined;
}

// The case-rate era's further diagnosis lines and their laterality, operation, RVS and date
// columns, and the two case rates.
void addCaseRateLines(FormFields &f, const ClaimFormWorkData &w)
{
    auto text = [&](int line) { return w.DiagnosisText[size_t(line - 1)]; };
    auto icd = [&](int line) { return w.DiagnosisICDCode[size_t(line - 1)]; };
    for (int k : {197, 198, 201, 202, 203})
        f.add(k, text(k <= 198 ? k - 189 : k - 191));
    // The codes of the same five lines: 199 and 200 less 191 give 8 and 9, and 204 to 206 less 194
    // give 10 to 12.
    for (int k : {199, 200, 204, 205, 206})
        f.add(k, icd(k <= 200 ? k - 191 : k - 194));
    auto group = [&](const std::array<QString, DiagnosisLines> &g, int first, int eleven,
                     int twelve) {
        for (int i = 0; i < 10; ++i)
            f.add(first + i, g[size_t(i)]);
        f.add(eleven, g[10]);
        f.add(twelve, g[11]);
    };
    group(w.DiagnosisLaterality, 154, 213, 214);
    group(w.DiagnosisRelatedOperation, 164, 209, 210);
    group(w.DiagnosisRVSCode, 174, 207, 208);
    group(w.DiagnosisOperationDate, 184, 211, 212);
    f.add(194, w.FirstCaseRateText);
    f.add(195, w.SecondCaseRateText);
}

} // namespace

// Expects the claim to be loaded in the application state already. The steps up to position 51
// serve every layout; the rest depends on NewFormFlag, the era and the client rules, and some
// branches return early.
void FillClaimFormII(report::Report &form, bool NewFormFlag, bool HideDoctor)
{
    clsBenevant &claim = *app::State().claims;
    const auto &s = app::Settings();
    ClaimFormWorkData &w = WorkData();
    FormFields f(form);
    db::Connection &c = app::Db();

    // The membership name of the member's type (code 1 when it has none).
    bool typeOk = false;
    int memberType = claim.Member.MemberType.trimmed().toInt(&typeOk);
    if (!typeOk)
        memberType = 1;
    const QString membership = app::lookups::GetMembershipName(memberType);

    const clsHospitalInfo &hi = claim.HospitalInfo;
    int p = 1;
    for (const QString *v :
         {&hi.AccreditationNo, &hi.Category, &hi.HospitalName, &hi.AddressLine1, &hi.AddressLine2,
          &hi.AddressLine3, &hi.AddressLine4, &hi.AddressLine5})
        f.add(p++, *v);
    f.add(18, claim.LastName.trimmed());
    f.add(19, claim.FirstName);
    f.add(20, claim.MiddleName);
    f.add(22, claim.Sex);

    // Set before the era lookup and fillCharges, which both work from the current ID number. The
    // reference below follows that shared value and is not a copy of it.
    app::State().CurrentIDNum = claim.IDNum;
    const QString &id = app::State().CurrentIDNum;
    const Era era = eraOfAdmission(id);

    // Age: the stored age when it is a number other than 0, else the months from the birth
    // date to the admission.
    const QString birth = app::lookups::GetBirthDate(claim.HospitalNumber);
    const std::optional<db::Ratio> age = ageNumber(claim.Age);
    const bool numericAge = age.has_value();
    // For these clients an age in months or days, or one that is no number, prints 0. For the
    // others "35" prints as it is, while "0" and "3M" go to FormatAge.
    if (app::clients::printsAgeInMonthsAsZero()) {
        if (claim.Age.contains(QLatin1Char('M')) || claim.Age.contains(QLatin1Char('D')) ||
            !numericAge)
            f.add(21, 0);
        else
            f.add(21, claim.Age);
    } else if (numericAge && !age->isZero()) {
        f.add(21, claim.Age);
    } else {
        f.add(21, FormatAge(birth, db::text::mdy(claim.AdmissionDate)));
    }

    addMember(f, claim.Member);

    const QString admitting = claim.Diagnosis.AdmittingDiagnosis;
    f.add(23, admitting.size() <= 254 ? admitting : admitting.left(254));
    // A discharge date that cannot be read is printed as its raw text at 25, and the discharge
    // time and the computed days are left empty.
    const auto discharged = readDate(claim.DischargeDate);
    f.add(24, db::text::mdy(claim.AdmissionDate));
    f.add(25, discharged ? db::text::mdy(*discharged) : claim.DischargeDate);
    f.add(26, db::text::clock(claim.AdmissionDate.time()));
    f.add(27, discharged ? db::text::clock(discharged->time()) : QString());
    f.add(29, claim.Condition == QLatin1String("E") && discharged ? db::text::mdy(*discharged)
                                                                  : QStringLiteral("n/a"));

    // The lookup is made only where the setting allows cash medicines; otherwise the charges are
    // totalled as if there were none.
    const bool cashMeds = s.isAllowCashMeds ? app::lookups::IsCashMeds(id) : false;

    // Days of confinement.
    const bool digitLast = !id.isEmpty() && id.back().isDigit();
    if (app::clients::printsNoDaysForLetteredClaims() && !digitLast) {
        f.add(28, QStringLiteral("0"));
    } else {
        // A stored number of days wins over the computed one, but only if editing is allowed and
        // the number is above 0. Otherwise 03/01 to 03/04 gives 3, and a discharge on the day of
        // admission gives an empty text.
        const int stored = s.IsAllowEditPatientDays ? app::lookups::GetPatientDays(id) : 0;
        if (stored > 0)
            f.add(28, QString::number(stored));
        else
            f.add(28, discharged
                          ? wholeNumber(claim.AdmissionDate.date().daysTo(discharged->date()))
                          : QString());
    }

    fillCharges(f, claim, cashMeds, era);

    // Signatory and print date.
    f.add(48, s.isAllowSignatoryUserAccount && app::State().login
                  ? app::State().login->EmployeeName()
                  : claim.Signatory.SignatoryName);
    f.add(49, db::text::mdy(QDate::currentDate()));
    f.add(50, claim.Signatory.OfficialCapacity);

    const colFinalDiagnoses &dx = claim.Diagnosis.FinalDiagnoses;
    // Called before the early return below because the work area is needed in both layouts. Just
    // the joined text is cut to 250 characters; the single lines keep their length.
    f.add(51, loadDiagnosisLines(w, dx, id, era).left(250));

    if (!NewFormFlag)
        return;

    auto text = [&](int line) { return w.DiagnosisText[size_t(line - 1)]; };
    auto icd = [&](int line) { return w.DiagnosisICDCode[size_t(line - 1)]; };
    for (int i = 1; i <= 5; ++i)
        f.add(73 + i, text(i));
    for (int i = 1; i <= 5; ++i)
        f.add(78 + i, icd(i));
    f.add(89, icd(6));
    f.add(90, icd(7));
    f.add(87, text(6));
    f.add(88, text(7));
    f.add(52, claim.CaseType.isEmpty() ? QStringLiteral("O") : claim.CaseType);

    if (era == Era::CaseRate)
        addCaseRateLines(f, w);

    f.add(86, id);
    f.add(91, dx.Count());
    if (!(app::clients::preFormsLeavesOutMembership() && era == Era::Old))
        f.add(92, membership);
    if (s.isAllowCashMeds)
        f.add(93, cashMeds);

    // The hospital-specific tail.
    const auto rvs = data::LoadRVSAndIllnessCode(c, id);
    w.PatientRVS = rvs.RVS;
    w.PatientIllnessCode = rvs.IllnessCode;
    if (app::clients::hasOwnPreFormsClaimForm() && era == Era::Old) {
        for (int k : {197, 198, 201, 202, 203})
            f.add(k, text(k <= 198 ? k - 189 : k - 191));
        f.add(99, text(13));
        f.add(100, text(14));
        for (int k : {199, 200, 204, 205, 206})
            f.add(k, icd(k <= 200 ? k - 191 : k - 194));
        f.add(106, icd(13));
        f.add(107, icd(14));
        fillTQWNPreForms(f, claim);
        return;
    }
    f.add(95, w.PatientRVS);
    f.add(96, w.PatientIllnessCode);
    f.add(97, app::lookups::GetEmployeeInitial().trimmed());
    f.add(98, app::lookups::Results().LastBirthDate.trimmed());
    if (era == Era::Old)
        return;
    if (app::clients::printsPackageFee()) {
        f.add(108, app::lookups::GetPackageID(id));
        // Fetched before the package check, so the work area is overwritten even for a claim
        // without a package; the form then shows a zero amount.
        const auto pkg = packageOf(c, id, era);
        w.PackageAmount = pkg.Amount;
        w.PackagePF = pkg.PF;
        f.add(110, db::text::grouped(app::lookups::GetPackageID(id) ? pkg.PF : Money()));
    } else {
        if (app::clients::printsConfinementLines())
            fillZVEO(f, claim, HideDoctor);
        f.add(108, app::lookups::GetPackageID(id));
    }
    // Position 97 already holds the employee initial, and add puts the room class after it.
    f.add(97, data::GetRoomClass(c, id).trimmed());
}

} // namespace printing
