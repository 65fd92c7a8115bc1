/*
 * Fills the doctor sections of claim form 2 for one line number i: physician, surgeon,
 * anesthesiologist and cardiologist. The first three read the current claim's doctors and share
 * one fee record, from which part V takes its total, so they depend on their order: the physician
 * part starts that record and the attachment flag afresh and has to run before the other two. The
 * cardiologist part reads its own role object and leaves the fees alone. A doctor who is missing
 * or skipped prints as n/a.
 */
#include "printing/DoctorParts.h"

#include "printing/ClaimFormEra.h"
#include "printing/ClaimFormWorkData.h"
#include "printing/DoctorRoles.h"
#include "printing/FillClaimFormII.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/BillingLookups.h"
#include "app/lookups/DoctorRateLookups.h"
#include "app/lookups/LookupResults.h"
#include "components/claims/clsBenevant.h"

#include "platform/db/Money.h"
#include "platform/db/Text.h"

#include <QDate>

namespace printing {

using db::Money;

namespace {

const QString kNA = QStringLiteral("n/a");

app::lookups::ClaimFormDoctorFees &fees() { return app::lookups::Results().ClaimFormFees; }

// Needed after a single fee is zeroed by hand, or the total would still hold it.
void recomputeTotal()
{
    auto &f = fees();
    f.TotalPF = f.PhysicianPF + f.SurgeonPF + f.AnesthesiologistPF;
}

// The services text: client XPB prints "SEE ATTACHED" for a text longer than the form holds.
QString servicesText(const QString &services, int limit)
{
    // Length is measured without outer spaces, and a text of exactly the limit still prints. The
    // flag raised here stays up until the next FillPhysicianPart, so it covers all the parts of a
    // sheet.
    if (app::clients::printsServicesAttachment() && services.trimmed().size() > limit) {
        WorkData().SeeAttachedFlag = true;
        return QStringLiteral("SEE ATTACHED");
    }
    return services;
}

// For client XPB a text of 120 characters prints in full on an Old form and becomes SEE ATTACHED
// on a newer one.
int servicesLimit(Era era) { return era == Era::Old ? 137 : 110; }

Era claimEra() { return eraOfAdmission(app::State().claims->IDNum); }

// Lines count from 1, so 0 and anything past Count are missing.
template <typename List> bool hasLine(const List &list, int i)
{
    return i >= 1 && i <= list.Count();
}

// A line with no code or a skipped code keeps its place in the list, so later doctors don't move
// up.
template <typename Line> bool printed(const Line &l)
{
    return !l.DocCode.isEmpty() && !isSkippedDoctorCode(l.DocCode);
}

// A doctor's line into the seven positions of its part from `first`: name, accreditation,
// TIN, services, actual fee, insurer's fee and the patient's share, which for TQWN's forms
// (`hmoShown`) leaves out the HMO and discount amounts printed at `hmoAt` and the next.
template <typename Line>
void addFeeLine(FormFields &f, const Line &l, int first, Era era, bool hmoShown, int hmoAt)
{
    // With first 53 the name goes to 53 and the patient's share to 59.
    f.add(first, l.DocName);
    f.add(first + 1, l.VLDANumber);
    f.add(first + 2, l.TinNumber);
    f.add(first + 3, servicesText(l.ServicePerformed, servicesLimit(era)));
    f.add(first + 4, db::text::grouped(l.ActualPF));
    f.add(first + 5, db::text::grouped(l.BenevantPF));
    if (hmoShown) {
        const Money hmo = app::lookups::GetDoctorHMO(app::State().CurrentIDNum, l.DocCode);
        const Money fd = app::lookups::GetDoctorFDAmount(app::State().CurrentIDNum, l.DocCode);
        // An actual fee of 5,000 with 2,000 from the insurer, 1,000 HMO and 500 discount leaves
        // 1,500.
        f.add(first + 6, db::text::grouped(l.ActualPF - (fd + hmo + l.BenevantPF)));
        f.add(hmoAt, db::text::grouped(hmo));
        f.add(hmoAt + 1, db::text::grouped(fd));
    } else {
        f.add(first + 6, db::text::grouped(l.PatientPF));
    }
}

} // namespace

bool isSkippedDoctorCode(const QString &docCode)
{
    return docCode == QLatin1String("37M") || docCode == QLatin1String("36M");
}

// An invalid date and anything up to 1 January 1900 count as no date; 2 January 1900 is the first
// that prints.
QString doctorDateText(const QDate &date)
{
    if (!date.isValid() || date <= QDate(1900, 1, 1))
        return kNA;
    return db::text::mdy(date);
}

// Fills positions 53 to 59 and, depending on client and era, 94, 109, 120 and 121.
void FillPhysicianPart(report::Report &form, int i)
{
    FormFields f(form);
    clsBenevant &claim = *app::State().claims;
    const clsDoctors &d = claim.Doctors;
    WorkData().SeeAttachedFlag = false;
    const Era era = claimEra();
    const bool xpbForms = app::clients::printsPhysicianDate() && era != Era::Old;
    const bool tqwnOld = app::clients::printsDoctorHmoAndDiscount() && era == Era::Old;
    auto blank = [&] {
        for (int p = 53; p <= 59; ++p)
            f.add(p, kNA);
        if (xpbForms)
            f.add(109, kNA);
        if (tqwnOld) {
            f.add(120, QStringLiteral("0.00"));
            f.add(121, QStringLiteral("0.00"));
        }
    };
    // With no physician on this line, another role's fee is cleared only if that role has no line
    // i either; otherwise its own part deals with it.
    if (!hasLine(d.Physicians, i)) {
        fees().TotalPF = Money();
        fees().PhysicianPF = Money();
        if (!hasLine(d.Surgeons, i))
            fees().SurgeonPF = Money();
        if (!hasLine(d.Anesthesiologists, i))
            fees().AnesthesiologistPF = Money();
        blank();
        return;
    }
    const clsPhysicianLine &l = d.Physicians.Item(i);
    if (!printed(l)) {
        // A line that holds a place counts nothing towards part V's total.
        fees().PhysicianPF = Money();
        recomputeTotal();
        blank();
        return;
    }
    // Clears the whole record, the surgeon's and anesthesiologist's fees included. Run after their
    // parts, it would wipe what they had put there.
    fees() = {};
    // Called for the fees it leaves in the shared results; its return value is not used.
    app::lookups::GetDoctorBenevantPF(l.DocCode, QStringLiteral("P"));
    // The HMO and discount positions are filled here in every era but CaseRate, whereas the
    // surgeon and anesthesiologist parts fill theirs only in the Old era.
    addFeeLine(f, l, 53, era, app::clients::printsDoctorHmoAndDiscount() && era != Era::CaseRate,
               120);
    if (xpbForms) {
        // The date comes from the role object, which must be given the admission before it loads;
        // a failed load or a line it lacks prints n/a.
        DoctorRole &r = clsPhysician();
        r.setIDNum(app::State().CurrentIDNum);
        const bool loaded = r.load(app::Db());
        f.add(109, loaded && r.counts(i) ? doctorDateText(r.DatePeformed(i)) : kNA);
    }
    if (app::clients::printsPhysicianFeeLabel())
        f.add(94, i <= 2 ? QStringLiteral("Medical Fee") : QStringLiteral("Referral Date"));
}

// Fills positions 60 to 66 and the operation date at 99; 93, 122 and 123 depend on client,
// settings and era.
void FillSurgeonPart(report::Report &form, int i)
{
    FormFields f(form);
    clsBenevant &claim = *app::State().claims;
    const clsDoctors &d = claim.Doctors;
    const auto &s = app::Settings();
    const Era era = claimEra();
    const bool tqwnOld = app::clients::printsDoctorHmoAndDiscount() && era == Era::Old;
    // Only a line that is really missing empties position 93; a skipped doctor leaves it as it
    // was.
    auto blank = [&](bool missing) {
        for (int p = 60; p <= 66; ++p)
            f.add(p, kNA);
        f.add(99, kNA);
        if (missing && s.isAllowOperationDate)
            f.add(93, QString());
        if (tqwnOld) {
            f.add(122, QStringLiteral("0.00"));
            f.add(123, QStringLiteral("0.00"));
        }
    };
    if (!hasLine(d.Surgeons, i)) {
        if (!hasLine(d.Physicians, i))
            fees().PhysicianPF = Money();
        fees().SurgeonPF = Money();
        if (!hasLine(d.Anesthesiologists, i))
            fees().AnesthesiologistPF = Money();
        blank(true);
        return;
    }
    const clsSurgeonLine &l = d.Surgeons.Item(i);
    if (!printed(l)) {
        fees().SurgeonPF = Money();
        recomputeTotal();
        blank(false);
        return;
    }
    // Only the surgeon's own fee is reset, so the physician's fee already in the record survives.
    fees().SurgeonPF = Money();
    app::lookups::GetDoctorBenevantPF(l.DocCode, QStringLiteral("S"));
    addFeeLine(f, l, 60, era, tqwnOld, 122);
    f.add(99, doctorDateText(l.OperationDate));
    if (app::clients::printsSurgeonDate()) {
        // A line never given a date holds the empty date, which prints as nothing.
        const QString performed =
            l.DatePerformed > QDate(1900, 1, 1) ? db::text::mdy(l.DatePerformed) : QString();
        const QString operation = app::lookups::GetOperationDate(claim.IDNum);
        // The setting chooses between the date on the surgeon's line and the operation date looked
        // up for the claim.
        f.add(93, s.IsAllowShowPerformedDate ? performed : operation);
    }
}

// Fills positions 67 to 73 and the date at 100, with 124 and 125 for the client that prints HMO
// and discount on Old forms.
void FillAnesthesiologistPart(report::Report &form, int i)
{
    FormFields f(form);
    clsBenevant &claim = *app::State().claims;
    const clsDoctors &d = claim.Doctors;
    const Era era = claimEra();
    const bool tqwnOld = app::clients::printsDoctorHmoAndDiscount() && era == Era::Old;
    auto blank = [&] {
        for (int p = 67; p <= 73; ++p)
            f.add(p, kNA);
        f.add(100, kNA);
        if (tqwnOld) {
            f.add(124, QStringLiteral("0.00"));
            f.add(125, QStringLiteral("0.00"));
        }
    };
    if (!hasLine(d.Anesthesiologists, i)) {
        if (!hasLine(d.Physicians, i))
            fees().PhysicianPF = Money();
        if (!hasLine(d.Surgeons, i))
            fees().SurgeonPF = Money();
        fees().AnesthesiologistPF = Money();
        blank();
        return;
    }
    const clsAnesthesiologistLine &l = d.Anesthesiologists.Item(i);
    if (!printed(l)) {
        fees().AnesthesiologistPF = Money();
        recomputeTotal();
        blank();
        return;
    }
    fees().AnesthesiologistPF = Money();
    app::lookups::GetDoctorBenevantPF(l.DocCode, QStringLiteral("A"));
    addFeeLine(f, l, 67, era, tqwnOld, 124);
    DoctorRole &r = clsAnesthesiologist();
    r.setIDNum(app::State().CurrentIDNum);
    const bool loaded = r.load(app::Db());
    // The anesthesiologist's own date comes first, then the operation date of the surgeon on the
    // same line; a date that doctorDateText rejects prints n/a in either case.
    if (loaded && r.counts(i))
        f.add(100, doctorDateText(r.DatePeformed(i)));
    else if (hasLine(d.Surgeons, i))
        f.add(100, doctorDateText(d.Surgeons.Item(i).OperationDate));
    else
        f.add(100, kNA); // no surgeon line to take the date from
}

// Takes the admission from the caller and not from the current claim. Nothing here enters the
// shared fee record, so part V's total is unchanged.
void FillCardiologistPart(report::Report &form, int i, const QString &idNum)
{
    FormFields f(form);
    DoctorRole &r = clsCardiologist();
    r.setIDNum(idNum);
    const bool loaded = r.load(app::Db());
    // The checks run left to right, so the doctor's code is read only after the load succeeded and
    // line i is known to exist.
    if (!loaded || !r.counts(i) || r.DocCode(i).isEmpty() || isSkippedDoctorCode(r.DocCode(i))) {
        for (int p = 101; p <= 107; ++p)
            f.add(p, kNA);
        return;
    }
    f.add(101, r.DocName(i));
    f.add(102, r.VLDANumber(i));
    // The limit is 110 in every era here, without the longer one of Old forms.
    f.add(103, servicesText(r.ServicePerformed(i), 110));
    f.add(104, db::text::grouped(r.ActualPF(i)));
    f.add(105, db::text::grouped(r.BenevantPF(i)));
    f.add(106, db::text::grouped(r.PatientPF(i)));
    f.add(107, doctorDateText(r.DatePeformed(i)));
}

} // namespace printing
