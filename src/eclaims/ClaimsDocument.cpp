/*
 * Writes a batch of claims as one XML document, after checking that the date fields it holds read
 * as dates. WriteClaimsDocument runs datesToCorrect first, then the envelope, then four section
 * writers per claim, which must keep their order because CLAIM and CF2 are opened in one of them
 * and closed in another. Rows come from a ClaimSource: one result with a row per claim, and detail
 * results matched to the claim by PxID. Text goes through one Writer, which buffers whole lines,
 * and field lookups go through a Columns cache shared by the Row objects of a run.
 */
#include "eclaims/ClaimsDocument.h"

#include "eclaims/XmlValue.h"

#include "app/lookups/TextUtils.h"

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"

#include <QIODevice>

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eclaims {

// Takes over the results and indexes the detail rows by PxID once, so that details() needs no scan
// for each claim.
HeldClaims::HeldClaims(db::ResultSet claims, QHash<int, db::ResultSet> details)
    : m_claims(std::move(claims))
    , m_details(std::move(details))
{
    for (auto it = m_details.cbegin(); it != m_details.cend(); ++it) {
        // Creates the entry for this kind even when its result has no rows. Inserting here is
        // harmless to the loop, which walks m_details and not m_byClaim.
        QHash<QString, QVector<int>> &groups = m_byClaim[it.key()];
        const db::ResultSet &rs = it.value();
        const int key = rs.columnIndex(QStringLiteral("PxID"));
        // Checked before the rows are read, so a result without the key column is refused even
        // when it is empty.
        if (key < 0)
            throw db::DbError(QStringLiteral("electronic claims"),
                              QStringLiteral("A detail result has no PxID column."));
        // Row numbers are added in ascending order, so a claim's details keep the order of the
        // result. Rows with PxID A, B, A give A the rows 0 and 2, and B the row 1.
        for (int r = 0; r < rs.rowCount(); ++r)
            groups[rs.at(r, key).toString()].push_back(r);
    }
}

// Gives the rows of one kind that belong to one claim. A kind that was never supplied and a claim
// without rows both give an empty row list, so callers can loop over rows without a check but must
// not use rs outside such a loop.
DetailRows HeldClaims::details(const QString &pxId, int kind)
{
    const auto it = m_details.constFind(kind);
    if (it == m_details.cend())
        return {};
    // The pointer refers to the result held in m_details, so it is good only while this object
    // lives. The row list is returned by value.
    return DetailRows{&it.value(), m_byClaim.value(kind).value(pxId)};
}

namespace {

// A threshold rather than a maximum: the size is tested at line ends, so a chunk can exceed it by
// part of a line.
constexpr qsizetype kChunk = 64 * 1024;

// Lines are gathered into chunks and written whole; a chunk that held the password is wiped.
class Writer
{
public:
    explicit Writer(QIODevice &out)
        : m_out(out)
    {
        // Room for the first chunk and 4096 bytes more, so that a line starting just under the
        // threshold can finish without the buffer growing, which would leave a copy of the text in
        // the old block.
        m_buf.reserve(kChunk + 4096);
    }
    // Clears without writing. Lines not yet flushed are dropped, as happens when an exception
    // unwinds the writer, so a successful run has to end with flush().
    ~Writer() { wipe(); }

    // Copies markup as it stands, with no XML treatment. Data belongs in val() or text().
    Writer &lit(const char *literal)
    {
        m_buf += literal;
        return *this;
    }
    // A null value adds nothing, so the attribute around it is still written, but empty.
    Writer &val(const QVariant &v)
    {
        if (!v.isNull() && v.isValid())
            appendXmlValue(m_buf, v.toString());
        return *this;
    }
    // For values that do not come straight from a row, such as settings and name suffixes. The
    // view is read during the call and not kept.
    Writer &text(QStringView v)
    {
        appendXmlValue(m_buf, v);
        return *this;
    }
    // Ends the line and is the usual place where a chunk goes out, so the device receives whole
    // lines.
    void end()
    {
        m_buf += "\r\n";
        if (m_buf.size() >= kChunk)
            flush();
    }
    // One whole line.
    void line(const char *literal)
    {
        lit(literal);
        end();
    }
    void flush()
    {
        if (m_buf.isEmpty())
            return;
        // A short write counts as a failure too. On the throw the buffer still holds its text, and
        // the destructor wipes it.
        if (m_out.write(m_buf) != m_buf.size())
            throw std::runtime_error(
                QStringLiteral("The electronic-claims file could not be written: %1")
                    .arg(m_out.errorString())
                    .toStdString());
        wipe();
    }
    void wipe()
    {
        // The bytes are zeroed before clear(), which gives up the block and with it the chance to
        // reach them. sodium_memzero is used because the compiler may not drop it, as it may drop
        // a plain memset.
        if (!m_buf.isEmpty())
            sodium_memzero(m_buf.data(), size_t(m_buf.size()));
        m_buf.clear();
    }

private:
    QIODevice &m_out;
    QByteArray m_buf;
};

// Text is not trimmed, so a value of blanks counts as present.
bool present(const QVariant &v) { return !v.isNull() && v.isValid() && !v.toString().isEmpty(); }

// The text 1/1/1900 stands for no date, and the comparison is exact. An empty string is not
// treated as absent here, unlike in present().
bool notAbsentDate(const QVariant &v)
{
    return !v.isNull() && v.isValid() && v.toString() != QLatin1String("1/1/1900");
}

// Looks for a suffix in the first name and tries the last name only when none was found. It works
// on local copies, so the name attributes are still written from the row as read.
QString suffixOf(const QVariant &first, const QVariant &last)
{
    QString name = first.toString();
    QString s = app::lookups::SplitNameSuffix(name);
    if (s.isEmpty()) {
        name = last.toString();
        s = app::lookups::SplitNameSuffix(name);
    }
    return s;
}

// The difference of three amounts; null when one is null or no number.
QVariant difference(const QVariant &a, const QVariant &b, const QVariant &c)
{
    db::Money total;
    int i = 0;
    for (const QVariant *v : {&a, &b, &c}) {
        if (v->isNull() || !v->isValid())
            return {};
        const auto m = db::Money::fromDecimalText(v->toString().trimmed());
        if (!m)
            return {};
        // The first amount is the starting value and the other two are taken from it. There is no
        // clamp at zero here.
        total = i++ == 0 ? *m : total - *m;
    }
    return total.toPlainText();
}

// The column of a name as this file writes it (a literal), looked up once per result: a
// thousand claims ask for the same hundred names on every claim.
class Columns
{
public:
    // The names met so far in one result, and where the next search starts.
    struct Known
    {
        // Each entry pairs the address of a literal with its column number. The pointer is kept,
        // so a name must outlive the cache, as string literals do.
        std::vector<std::pair<const char *, int>> names;
        size_t next = 0;
    };

    // The names of `rs`, found once per row rather than once per field.
    Known &of(const db::ResultSet &rs) { return m_byResult[&rs]; }

    // The column of `rs` named `column`, `known` being what of() gave for `rs`.
    static int column(Known &known, const db::ResultSet &rs, const char *column)
    {
        // Every claim asks in the same order: the search starts after the name asked last.
        const size_t n = known.names.size();
        // Starts at the expected name and wraps round once. With names A, B, C known and C asked
        // last, next is 3, and asking A gives (3 + 0) % 3 = 0, a hit on the first try. With no
        // names known the loop does not run, so there is no division by zero.
        for (size_t k = 0; k < n; ++k) {
            const size_t i = (known.next + k) % n;
            // Compares addresses, not text. The same name written at another place in the code may
            // have another address; it then gets its own entry with the same column number, which
            // costs a lookup but gives the same answer.
            if (known.names[i].first == column) {
                known.next = i + 1;
                return known.names[i].second;
            }
        }
        const QString name = QString::fromLatin1(column);
        const int c = rs.columnIndex(name);
        // A missing column stops the run instead of producing an empty attribute that would look
        // like missing data.
        if (c < 0)
            throw db::DbError(QStringLiteral("electronic claims"),
                              QStringLiteral("The claims data has no column %1.").arg(name));
        known.names.emplace_back(column, c);
        // The new entry is the last one, so the one that follows it in the cycle is the first.
        known.next = 0;
        return c;
    }

private:
    // Keyed by the address of the result, so the results must stay where they are while the cache
    // is used. Row keeps a reference to the mapped value; unordered_map leaves such references
    // valid when it grows, which not every hash container does.
    std::unordered_map<const db::ResultSet *, Known> m_byResult;
};

// Fields of one row by column name.
class Row
{
public:
    // Holds references only, so a Row must not outlive its result or the Columns. The name list is
    // fetched here once, which spares a map lookup for each field.
    Row(const db::ResultSet &rs, int row, Columns &columns)
        : m_rs(rs)
        , m_row(row)
        , m_columns(columns)
        , m_known(columns.of(rs))
    {}
    // A row of another result (a claim's detail rows), its columns looked up the same way.
    Row of(const db::ResultSet &rs, int row) const { return Row(rs, row, m_columns); }
    // Although const, it can add names to the cache and move its search position, because m_known
    // is a reference to shared state.
    const QVariant &operator[](const char *column) const
    {
        return m_rs.at(m_row, Columns::column(m_known, m_rs, column));
    }

private:
    const db::ResultSet &m_rs;
    int m_row;
    Columns &m_columns;
    Columns::Known &m_known;
};

struct Attr
{
    const char *literal; // closes the previous value and opens this one
    const char *column;
};

// An element from its attribute list: the first literal opens the tag, the last closes it.
void element(Writer &w, const Row &row, std::initializer_list<Attr> attrs, const char *close)
{
    // The quote that ends a value sits at the start of the next literal, or of the closing one for
    // the last value. ICDCode A09 thus comes out as pICDCode='A09', its second quote supplied by
    // close.
    for (const Attr &a : attrs)
        w.lit(a.literal).val(row[a.column]);
    w.lit(close);
    w.end();
}

// Takes the values common to the batch from the first claim row. Both elements opened here stay
// open around the claims and are closed by WriteClaimsDocument.
void writeEnvelope(Writer &w, const Row &first, const DocumentSettings &s)
{
    w.lit("<eCLAIMS pUserName='").val(first["UserName"]).lit("' pUserPassword='");
    const QVariant sealed = first["UserPassword"];
    // Without a stored password the attribute stays empty and no key is needed. The missing opener
    // is an error only when there is something to open.
    if (present(sealed)) {
        if (!s.openPassword)
            throw std::runtime_error("The insurer password cannot be opened: no key is set.");
        const security::SecretBytes plain = s.openPassword(sealed.toString());
        QString password = QString::fromUtf8(plain.bytes());
        w.text(password);
        std::fill(password.begin(), password.end(), QChar());
    }
    w.lit("' pHospitalCode='").val(first["HospitalCode"]);
    w.lit("' pHospitalEmail='").val(first["HospitalEmail"]).lit("'>");
    w.end();
    w.flush(); // the line with the password leaves memory at once
    w.lit("<eTRANSMITTAL pHospitalTransmittalNo='").val(first["XMLNum"]);
    w.lit("' pTotalClaims='").val(first["TotalClaims"]).lit("'>");
    w.end();
}

// Leaves CLAIM open for writeRest to close. CF1 is written by hand rather than with element()
// because it mixes row columns with computed suffixes and a setting.
void writeClaimAndCf1(Writer &w, const Row &row, const DocumentSettings &s)
{
    element(w, row,
            {{"<CLAIM pClaimNumber='", "ClaimNumber"},
             {"' pTrackingNumber='", "TrackingNumber"},
             {"' pValduniaClaimType='", "ValduniaClaimType"},
             {"' pPatientType='", "PatientType"},
             {"' pIsEmergency='", "IsEmergency"}},
            "'>");
    const QString memberSuffix = suffixOf(row["MemberFirstName"], row["MemberLastName"]);
    const QString patientSuffix = suffixOf(row["PatientFirstName"], row["PatientLastName"]);
    w.lit("<CF1 pMemberPIN='").val(row["MemberNumber"]);
    w.lit("' pMemberLastName='").val(row["MemberLastName"]);
    w.lit("' pMemberFirstName = '").val(row["MemberFirstName"]);
    w.lit("' pMemberSuffix = '").text(memberSuffix);
    w.lit("' pMemberMiddleName = '").val(row["MemberMiddleName"]);
    w.lit("' pMemberBirthDate='").val(row["MemberBirthDate"]);
    w.lit("' pMemberShipType='").val(row["MembershipType"]);
    // Comes from the settings, so every claim of the document carries the same mailing address.
    w.lit("' pMailingAddress='").text(s.mailingAddress);
    w.lit("' pZipCode='").val(row["ZipCode"]);
    w.lit("' pMemberSex='").val(row["MemberSex"]);
    w.lit("' pLandlineNo='").val(row["LandlineNo"]);
    w.lit("' pMobileNo='").val(row["MobileNo"]);
    w.lit("' pEmailAddress='").val(row["EmailAddress"]);
    w.lit("' pPatientIs='").val(row["PatientIs"]);
    w.lit("' pPatientPIN='").val(row["PatientPIN"]);
    w.lit("' pPatientLastName='").val(row["PatientLastName"]);
    w.lit("' pPatientFirstName='").val(row["PatientFirstName"]);
    w.lit("' pPatientSuffix='").text(patientSuffix);
    w.lit("' pPatientMiddleName='").val(row["PatientMiddleName"]);
    w.lit("' pPatientBirthDate='").val(row["PatientBirthDate"]);
    w.lit("' pPatientSex='").val(row["PatientSex"]);
    w.lit("' pPEN='").val(row["PEN"]);
    w.lit("' pEmployerName='").val(row["EmployerName"]).lit("' />");
    w.end();
}

// Opens CF2 and leaves it open, since the special procedures, professionals and consumption that
// follow belong inside it. DIAGNOSIS is opened and closed here.
void writeCf2Diagnoses(Writer &w, const Row &row, ClaimSource &src, const QString &px)
{
    element(w, row,
            {{"<CF2 pPatientReferred='", "PatientReferred"},
             {"' pReferredIHCPAccreCode='", "ReferredIHCPAccreCode"},
             {"' pAdmissionDate='", "AdmissionDate"},
             {"' pAdmissionTime='", "AdmissionTime"},
             {"' pDischargeDate='", "DischargeDate"},
             {"' pDischargeTime='", "DischargeTime"},
             {"' pDisposition='", "Disposition"},
             {"' pExpiredDate='", "ExpiredDate"},
             {"' pExpiredTime='", "ExpiredTime"},
             {"' pReferralIHCPAccreCode='", "ReferralIHCPAccreCode"},
             {"' pReferralReasons='", "ReferralReasons"},
             {"' pAccommodationType='", "AccommodationType"}},
            "'>");
    element(w, row, {{"<DIAGNOSIS pAdmissionDiagnosis='", "AdmissionDiagnosis"}}, "'>");
    element(w, row, {{"<DISCHARGE pDischargeDiagnosis='", "FirstDischargeDiagnosis"}}, "'>");
    const DetailRows codes = src.details(px, Diagnoses);
    for (int r : codes.rows) {
        const Row d = row.of(*codes.rs, r);
        // A row without a code writes no element at all, rather than one with an empty code.
        if (present(d["ICDCode"]))
            element(w, d, {{"<ICDCODE pICDCode='", "ICDCode"}}, "'/>");
    }
    const DetailRows procedures = src.details(px, Procedures);
    for (int r : procedures.rows) {
        const Row d = row.of(*procedures.rs, r);
        // Procedures without an RVS code are left out as well, yet datesToCorrect still checks
        // their dates, so such a row can hold up the document.
        if (present(d["RVSCode"]))
            element(w, d,
                    {{"<RVSCODES pRelatedProcedure='", "RelatedProcedure"},
                     {"' pRVSCode='", "RVSCode"},
                     {"' pProcedureDate='", "ProcedureDate"},
                     {"' pLaterality='", "Laterality"}},
                    "' />");
    }
    // Closed only now so that the ICD and RVS codes lie inside the first discharge diagnosis. The
    // second one below carries text alone.
    w.line("</DISCHARGE>");
    if (present(row["SecondDischargeDiagnosis"])) {
        element(w, row, {{"<DISCHARGE pDischargeDiagnosis='", "SecondDischargeDiagnosis"}}, "'>");
        w.line("</DISCHARGE>");
    }
    w.line("</DIAGNOSIS>");
}

void writeSpecialAndProfessionals(Writer &w, const Row &row, ClaimSource &src, const QString &px)
{
    w.line("<SPECIAL >");
    w.line("<PROCEDURES>");
    // One entry per kind of session; the table order is the order in the document. The column both
    // decides whether the element appears and supplies its date. PROCEDURES itself is written even
    // when no session has a date.
    static const struct
    {
        const char *open, *column, *close;
    } sessions[] = {
        {"<HEMODIALYSIS>", "HEMOSessionDate", "</HEMODIALYSIS>"},
        {"<CHEMOTHERAPY>", "CHEMOSessionDate", "</CHEMOTHERAPY>"},
        {"<PeritonealDialysis>", "PeritonealSessionDate", "</PeritonealDialysis>"},
        {"<Radiotheraphy-LINAC>", "RadioLINACSessionDate", "</Radiotheraphy-LINAC>"},
        {"<Radiotheraphy-COBALT>", "RadioCOBALTSessionDate", "</Radiotheraphy-COBALT>"},
        {"<BloodTransfusion>", "BloodSessionDate", "</BloodTransfusion>"},
        {"<Brachytherapy>", "BrachySessionDate", "</Brachytherapy>"},
        {"<SimpleDebridement>", "SDebrimentSessionDate", "</SimpleDebridement>"},
    };
    for (const auto &s : sessions) {
        if (!present(row[s.column]))
            continue;
        w.line(s.open);
        element(w, row, {{"<SESSIONS pSessionDate='", s.column}}, "'/>");
        w.line(s.close);
    }
    w.line("</PROCEDURES>");
    // The first date alone decides whether the element is written; the other three follow as read.
    // Day0ARV plays the same part for ABP below.
    if (notAbsentDate(row["MCPCheckUpDate1"]))
        element(w, row,
                {{"<MCP pCheckUpDate1='", "MCPCheckUpDate1"},
                 {"' pCheckUpDate2='", "MCPCheckUpDate2"},
                 {"' pCheckUpDate3='", "MCPCheckUpDate3"},
                 {"' pCheckUpDate4='", "MCPCheckUpDate4"}},
                "'/>");
    if (present(row["TBType"]))
        element(w, row, {{"<TBDots pTBType='", "TBType"}, {"' pNTPCardNo='", "NTPCardNo"}}, "'/>");
    if (notAbsentDate(row["Day0ARV"]))
        element(w, row,
                {{"<ABP pDay0ARV='", "Day0ARV"},
                 {"' pDay3ARV='", "Day3ARV"},
                 {"' pDay7ARV='", "Day7ARV"},
                 {"' pRIG='", "RIG"},
                 {"' pABPOthers='", "ABPOthers"},
                 {"' pABPSpecify='", "ABPSpecify"}},
                "'/>");
    // NCP encloses ESSENTIAL, so its tag is left open by the first call and closed by hand after
    // the second. Both depend on this one field.
    if (present(row["EssentialNewbornCare"])) {
        element(w, row,
                {{"<NCP pEssentialNewbornCare='", "EssentialNewbornCare"},
                 {"' pNewbornHearingScreeningTest='", "NewbornHearingScreeningTest"},
                 {"' pNewbornScreeningTest='", "NewbornScreeningTest"},
                 {"' pFilterCardNo='", "FilterCardNo"}},
                "'>");
        element(w, row,
                {{"<ESSENTIAL pDrying='", "Drying"},
                 {"' pSkinToSkin='", "SkinToSkin"},
                 {"' pCordClamping='", "CordClamping"},
                 {"' pProphylaxis='", "Prophylaxis"},
                 {"' pWeighing='", "Weighing"},
                 {"' pVitaminK='", "VitaminK"},
                 {"' pBCG='", "BCG"},
                 {"' pNonSeparation='", "NonSeparation"},
                 {"' pHepatitisB='", "HepatitisB"}},
                "'/>");
        w.line("</NCP>");
    }
    w.line("</SPECIAL>");
    const DetailRows doctors = src.details(px, Professionals);
    // Professionals come after SPECIAL is closed, directly within CF2, one line for each row
    // without a filter.
    for (int r : doctors.rows) {
        const Row d = row.of(*doctors.rs, r);
        w.lit("<PROFESSIONALS pDoctorAccreCode='").val(d["DoctorAccreCode"]);
        w.lit("' pDoctorLastName='").val(d["Doctorlastname"]);
        w.lit("' pDoctorFirstName='").val(d["DoctorFirstName"]);
        w.lit("' pDoctorMiddleName='").val(d["DoctorMiddleName"]);
        // The returned string is a temporary that lasts until the end of the statement, and text()
        // has copied it by then.
        w.lit("' pDoctorSuffix='").text(suffixOf(d["DoctorFirstName"], d["Doctorlastname"]));
        w.lit("' pWithCoPay='").val(d["WithCoPay"]);
        w.lit("' pDoctorCoPay='").val(d["DoctorCoPay"]);
        w.lit("' pDoctorSignDate='").val(d["DoctorSignDate"]).lit("'/>");
        w.end();
    }
}

// Writes one fee line from seven columns named by the caller. The names all have the same type, so
// a swapped pair would compile and put amounts under the wrong attributes. pTotalAmount is
// computed, not read: actual 1000, discount 200 and benefit 500 give 300, and if one of the three
// is null or no number the attribute is empty.
void fees(Writer &w, const Row &row, const char *open, const char *actual, const char *discount,
          const char *benefit, const char *member, const char *hmo, const char *others)
{
    w.lit(open).val(row[actual]);
    w.lit("' pDiscount='").val(row[discount]);
    w.lit("' pValduniaBenefit='").val(row[benefit]);
    w.lit("' pTotalAmount='").val(difference(row[actual], row[discount], row[benefit]));
    w.lit("' pMemberPatient='").val(row[member]);
    w.lit("' pHMO='").val(row[hmo]);
    w.lit("' pOthers='").val(row[others]).lit("'/>");
    w.end();
}

// Writes the remaining sections and closes CF2 and CLAIM, so it has to be the last call for a
// claim.
void writeRest(Writer &w, const Row &row, ClaimSource &src, const QString &px,
               const DocumentSettings &s)
{
    const QLatin1String abc("ABC");
    // Either column is enough, and the match is exact, including case. This branch writes only
    // totals; other values, null among them, take the detailed branch with fees and purchases.
    if (row["EnoughBenefitsHCI"].toString() == abc || row["EnoughBenefitsPF"].toString() == abc) {
        w.line("<CONSUMPTION pEnoughBenefits='Y'>");
        element(w, row,
                {{"<BENEFITS pTotalHCIFees='", "TotalHCIFees"},
                 {"' pTotalProfFees='", "TotalProfFees"},
                 {"' pGrandTotal='", "GrandTotal"}},
                "' />");
    } else {
        w.line("<CONSUMPTION pEnoughBenefits='N'>");
        fees(w, row, "<HCIFEES pTotalActualCharges='", "HCITotalActualCharges", "HCIDiscount",
             "HCIValduniaBenefit", "HCIMemberPatient", "HCIHMO", "HCIOthers");
        fees(w, row, "<PROFFEES pTotalActualCharges='", "PFTotalActualCharges", "PFDiscount",
             "PFValduniaBenefit", "PFMemberPatient", "PFHMO", "PFOthers");
        element(w, row,
                {{"<PURCHASES pDrugsMedicinesSupplies='", "DrugsMedicinesSupplies"},
                 {"' pDMSTotalAmount='", "DMSTotalAmount"},
                 {"' pExaminations='", "Examinations"},
                 {"' pExamTotalAmount='", "ExamTotalAmount"}},
                "'/>");
    }
    w.line("</CONSUMPTION>");
    w.line("</CF2>");
    w.line("<ALLCASERATE>");
    const DetailRows rates = src.details(px, CaseRates);
    // Guards both the result pointer and first(), which needs a non-empty list. Only the first
    // case rate row of a claim is used; it carries both rates in numbered columns.
    if (!rates.isEmpty()) {
        const Row d = row.of(*rates.rs, rates.rows.first());
        // Either code makes a rate count: an empty ACRICDCode1 with a filled ACRRVSCode1 still
        // makes first true.
        const bool first = present(d["ACRICDCode1"]) || present(d["ACRRVSCode1"]);
        const bool second = present(d["ACRICDCode2"]) || present(d["ACRRVSCode2"]);
        element(w, d,
                {{"<CASERATE pCaseRateCode='", "ACRCaseRateCode1"},
                 {"' pICDCode='", "ACRICDCode1"},
                 {"' pRVSCode='", "ACRRVSCode1"},
                 {"' pCaseRateAmount='", "ACRCaseRateAmount1"}},
                "' />");
        // The second rate appears only beside a first one with a code. The first element is
        // written whenever there is a row, whatever its codes.
        if (first && second)
            element(w, d,
                    {{"<CASERATE pCaseRateCode='", "ACRCaseRateCode2"},
                     {"' pICDCode='", "ACRICDCode2"},
                     {"' pRVSCode='", "ACRRVSCode2"},
                     {"' pCaseRateAmount='", "ACRCaseRateAmount2"}},
                    "' />");
    }
    // Depends on the claim row alone, so it can appear in a claim that has no case rate row.
    if (present(row["CataractPreAuth"]))
        element(w, row, {{"<CATARACT pCataractPreAuth='", "CataractPreAuth"}}, "' />");
    w.line("</ALLCASERATE>");
    w.line("<CF3 />");
    w.line("<PARTICULARS>");
    const DetailRows drugs = src.details(px, Drugs);
    for (int r : drugs.rows)
        element(w, row.of(*drugs.rs, r),
                {{"<DRGMED pPurchaseDate='", "PurchaseDate"},
                 {"' pDrugCode='", "DrugCode"},
                 {"' pPNDFCode='", "PNDFCode"},
                 {"' pGenericName='", "GenericName"},
                 {"' pBrandName='", "BrandName"},
                 {"' pPreparation='", "Preparation"},
                 {"' pQuantity='", "DRGQuantity"}},
                "'/>");
    w.line("</PARTICULARS>");
    w.line("<DOCUMENTS>");
    // The same address from the settings goes into every claim; nothing in it is specific to the
    // patient.
    w.lit("<DOCUMENT pDocumentType='SOA' pDocumentURL='").text(s.webAddress).lit("'/>");
    w.end();
    w.line("</DOCUMENTS>");
    w.line("</CLAIM>");
}

// The date fields of a claim and of its detail rows, with what the clerk knows them as.
struct DateField
{
    // A claim column written as a date has to be listed in the table below, or its text reaches
    // the document unchecked. Dates of detail rows are checked separately in datesToCorrect.
    const char *column;
    const char *caption;
};

// clang-format off
const DateField kClaimDates[] = {
    {"MemberBirthDate", "member's birth date"},
    {"PatientBirthDate", "patient's birth date"},
    {"AdmissionDate", "admission date"},
    {"DischargeDate", "discharge date"},
    {"ExpiredDate", "date of death"},
    {"HEMOSessionDate", "hemodialysis session date"},
    {"CHEMOSessionDate", "chemotherapy session date"},
    {"PeritonealSessionDate", "peritoneal dialysis session date"},
    {"RadioLINACSessionDate", "radiotherapy (LINAC) session date"},
    {"RadioCOBALTSessionDate", "radiotherapy (COBALT) session date"},
    {"BloodSessionDate", "blood transfusion session date"},
    {"BrachySessionDate", "brachytherapy session date"},
    {"SDebrimentSessionDate", "simple debridement session date"},
    {"MCPCheckUpDate1", "first maternity check-up date"},
    {"MCPCheckUpDate2", "second maternity check-up date"},
    {"MCPCheckUpDate3", "third maternity check-up date"},
    {"MCPCheckUpDate4", "fourth maternity check-up date"},
    {"Day0ARV", "animal bite day 0 vaccine date"},
    {"Day3ARV", "animal bite day 3 vaccine date"},
    {"Day7ARV", "animal bite day 7 vaccine date"},
    {"RIG", "animal bite RIG date"},
    {"ABPOthers", "animal bite other vaccine date"},
};
// clang-format on

// A date field as delivered is a date when it is null, empty or m/d/yyyy.
bool readsAsDate(const QVariant &v)
{
    // Missing dates pass, because they are written as empty attributes; only text that is there
    // but cannot be read is reported.
    if (v.isNull() || !v.isValid())
        return true;
    const QString s = v.toString();
    return s.isEmpty() || db::date::fromMdy(s).has_value();
}

QString quoted(const QVariant &v) { return QLatin1Char('"') + v.toString() + QLatin1Char('"'); }

} // namespace

// Collects every unreadable date instead of stopping at the first, so the clerk can correct them
// in one round. Lines follow the order of the claims, and an empty list means the document can be
// written.
QStringList datesToCorrect(ClaimSource &source)
{
    const db::ResultSet &claims = source.claims();
    QStringList out;
    Columns columns;
    for (int r = 0; r < claims.rowCount(); ++r) {
        const Row row(claims, r, columns);
        const QString px = row["PxID"].toString();
        QString name = row["PatientLastName"].toString().trimmed();
        const QString first = row["PatientFirstName"].toString().trimmed();
        // The comma appears only between two names: Doe and Jo give "Doe, Jo", while Jo alone
        // stays "Jo".
        if (!first.isEmpty())
            name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + first;
        // Without any name the claim is identified by its PxID alone.
        const QString claim = name.isEmpty() ? px : px + QLatin1Char(' ') + name;
        auto add = [&](const QString &field, const QVariant &v) {
            // The three-argument arg() fills all places in one pass, so a percent sign and digit
            // inside a name or value is not taken for a placeholder. A result could be: 1001 Doe,
            // Jo: admission date "13/45/2020".
            out << QStringLiteral("%1: %2 %3").arg(claim, field, quoted(v));
        };
        for (const DateField &f : kClaimDates)
            if (!readsAsDate(row[f.column]))
                add(QString::fromLatin1(f.caption), row[f.column]);
        const DetailRows procedures = source.details(px, Procedures);
        for (int d : procedures.rows) {
            const Row p = row.of(*procedures.rs, d);
            // Details can have many rows per claim, so the message names the RVS code, and further
            // down the doctor or the drug, to show which row is meant.
            if (!readsAsDate(p["ProcedureDate"]))
                add(QStringLiteral("date of operation (RVS code %1)").arg(p["RVSCode"].toString()),
                    p["ProcedureDate"]);
        }
        const DetailRows doctors = source.details(px, Professionals);
        for (int d : doctors.rows) {
            const Row p = row.of(*doctors.rs, d);
            if (!readsAsDate(p["DoctorSignDate"]))
                add(QStringLiteral("service date of Dr. %1").arg(p["Doctorlastname"].toString()),
                    p["DoctorSignDate"]);
        }
        const DetailRows drugs = source.details(px, Drugs);
        for (int d : drugs.rows) {
            const Row p = row.of(*drugs.rs, d);
            if (!readsAsDate(p["PurchaseDate"]))
                add(QStringLiteral("purchase date of %1").arg(p["GenericName"].toString()),
                    p["PurchaseDate"]);
        }
    }
    return out;
}

// Returns the number of claims written. An empty source gives 0 and leaves the device untouched,
// without even an envelope. If writing fails later on, chunks already flushed remain in the
// device, so a caller must not take its content as complete after an exception.
int WriteClaimsDocument(QIODevice &out, ClaimSource &source, const DocumentSettings &settings)
{
    const db::ResultSet &claims = source.claims();
    if (claims.isEmpty())
        return 0;
    // Done before the Writer exists, so a batch with a bad date is refused as a whole and not a
    // byte is written.
    const QStringList wrong = datesToCorrect(source);
    if (!wrong.isEmpty())
        throw std::runtime_error(
            (QStringLiteral("These dates do not read as dates:\n") + wrong.join(QLatin1Char('\n')))
                .toStdString());
    Writer w(out);
    // One cache for the whole run: the names found for the first claim serve the later ones.
    Columns columns;
    writeEnvelope(w, Row(claims, 0, columns), settings);
    for (int r = 0; r < claims.rowCount(); ++r) {
        const Row row(claims, r, columns);
        const QString px = row["PxID"].toString();
        writeClaimAndCf1(w, row, settings);
        writeCf2Diagnoses(w, row, source, px);
        writeSpecialAndProfessionals(w, row, source, px);
        writeRest(w, row, source, px, settings);
    }
    w.line("</eTRANSMITTAL>");
    w.line("</eCLAIMS>");
    // What is pending here is below the chunk threshold, so no line end has sent it. Without this
    // call the closing tags would be lost with the Writer.
    w.flush();
    return claims.rowCount();
}

} // namespace eclaims
