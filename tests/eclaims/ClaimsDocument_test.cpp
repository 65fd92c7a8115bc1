// The electronic-claims document as the writer makes it from claims held in memory: one
// reference document byte for byte, the element rules as tables of small claims, and a seeded
// fuzz run through an XML reader.
#include "ClaimsFixture.h"

#include "eclaims/XmlValue.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <stdexcept>

using fixture::Claims;

namespace {

// The stored form of the password, the only text that the opener in settings() accepts.
const QString kSealed = QStringLiteral("SEALED-PASSWORD");

// Both addresses contain an ampersand and the opened password an apostrophe, an ampersand and a
// less-than sign, so values from the settings go through escaping just as those from the claims
// do.
eclaims::DocumentSettings settings()
{
    eclaims::DocumentSettings s;
    s.mailingAddress = QStringLiteral("12 Rizal St., Poblacion & Annex");
    s.webAddress = QStringLiteral("https://claims.insurer.example/soa?h=1&k=2");
    // Throwing on any other text proves that the writer hands over the stored password unchanged.
    s.openPassword = [](const QString &sealed) {
        if (sealed != kSealed)
            throw std::runtime_error("not sealed");
        return security::SecretBytes(QByteArray("pa'ss&<word"));
    };
    return s;
}

// A small hospital day that reaches every element: a member claim of the "N" consumption
// with every optional block and two case rates, and a dependant's claim of the "Y" form with
// only the second case rate and none of the optional blocks.
Claims goldenClaims()
{
    // The first claim fills nearly every column; the second leaves out most of them or sets them
    // to empty text or 1/1/1900, so the reference document shows both sides of the optional
    // blocks. A change to any value here changes the document, and the stored reference has to be
    // written anew with it.
    Claims c;
    // The two adjacent literals of XMLNum join into 1234561401097, the transmittal number that the
    // envelope test expects. TotalClaims is 5 although only two claims are added, which shows
    // whether the writer copies the number or counts.
    c.add(QStringLiteral("1001"), {{"UserName", "HOSP-USER"},
                                   {"UserPassword", kSealed},
                                   {"HospitalCode", "H12345"},
                                   {"HospitalEmail", "claims@hospital.example"},
                                   {"XMLNum", "123456140109"
                                              "7"},
                                   {"TotalClaims", "5"},
                                   {"ClaimNumber", "1001"},
                                   {"TrackingNumber", "TRK-9"},
                                   {"ValduniaClaimType", "ALL-CASE-RATE"},
                                   {"PatientType", "I"},
                                   {"IsEmergency", "Y"},
                                   {"MemberNumber", "01-000000001-1"},
                                   {"MemberLastName", "DELA CRUZ"},
                                   {"MemberFirstName", "JUAN JR"},
                                   {"MemberMiddleName", "SANTOS"},
                                   {"MemberBirthDate", "3/7/1970"},
                                   {"MembershipType", "E"},
                                   {"ZipCode", "6000"},
                                   {"MemberSex", "M"},
                                   {"LandlineNo", "032-1234"},
                                   {"MobileNo", "0917"},
                                   {"EmailAddress", "juan@example.ph"},
                                   {"PatientIs", "M"},
                                   {"PatientPIN", "01-000000001-1"},
                                   {"PatientLastName", "DELA CRUZ"},
                                   {"PatientFirstName", "JUAN JR"},
                                   {"PatientMiddleName", "SANTOS"},
                                   {"PatientBirthDate", "3/7/1970"},
                                   {"PatientSex", "M"},
                                   {"PEN", "EMP-1"},
                                   {"EmployerName", "A & B <Trading>"},
                                   {"PatientReferred", "N"},
                                   {"ReferredIHCPAccreCode", "R-1"},
                                   {"AdmissionDate", "1/2/2014"},
                                   {"AdmissionTime", "8:05:00 AM"},
                                   {"DischargeDate", "1/5/2014"},
                                   {"DischargeTime", "10:30:00 AM"},
                                   {"Disposition", "I"},
                                   {"ExpiredDate", ""},
                                   {"ReferralIHCPAccreCode", "R-2"},
                                   {"ReferralReasons", "no bed"},
                                   {"AccommodationType", "P"},
                                   {"AdmissionDiagnosis", "FEVER"},
                                   {"FirstDischargeDiagnosis", "DENGUE"},
                                   {"SecondDischargeDiagnosis", "ANEMIA"},
                                   {"HEMOSessionDate", "1/3/2014"},
                                   {"CHEMOSessionDate", "1/1/1900"},
                                   {"PeritonealSessionDate", "1/3/2014"},
                                   {"RadioLINACSessionDate", "1/3/2014"},
                                   {"RadioCOBALTSessionDate", "1/4/2014"},
                                   {"BloodSessionDate", "1/4/2014"},
                                   {"BrachySessionDate", "1/4/2014"},
                                   {"SDebrimentSessionDate", "1/5/2014"},
                                   {"MCPCheckUpDate1", "10/1/2013"},
                                   {"MCPCheckUpDate2", "1/1/1900"},
                                   {"TBType", "I"},
                                   {"Day0ARV", "1/2/2014"},
                                   {"Day3ARV", "1/5/2014"},
                                   {"ABPSpecify", "dog"},
                                   {"EssentialNewbornCare", "Y"},
                                   {"NewbornHearingScreeningTest", "Y"},
                                   {"NewbornScreeningTest", "N"},
                                   {"FilterCardNo", "FC-7"},
                                   {"Drying", "Y"},
                                   {"SkinToSkin", "Y"},
                                   {"HepatitisB", "N"},
                                   {"EnoughBenefitsHCI", "N"},
                                   {"EnoughBenefitsPF", "Y"},
                                   {"TotalHCIFees", "700"},
                                   {"TotalProfFees", "300"},
                                   {"GrandTotal", "1000"},
                                   {"HCITotalActualCharges", "1200"},
                                   {"HCIDiscount", "150"},
                                   {"HCIValduniaBenefit", "700"},
                                   {"HCIMemberPatient", "350"},
                                   {"HCIHMO", "0"},
                                   {"HCIOthers", "0"},
                                   {"PFTotalActualCharges", "500"},
                                   {"PFValduniaBenefit", "300"},
                                   {"PFMemberPatient", "200"},
                                   {"DrugsMedicinesSupplies", "Y"},
                                   {"DMSTotalAmount", "45.5"},
                                   {"Examinations", "N"},
                                   {"ExamTotalAmount", "0"},
                                   {"CataractPreAuth", "CAT-1"}});
    // Detail rows are added by table number: 1 holds diagnoses, 2 procedures, 3 doctors, 4 case
    // rates and 6 drugs. The row with an empty code sits between two real ones, so the reference
    // fixes how a blank row in the middle is treated.
    c.detail(1, QStringLiteral("1001"), {{"ICDCode", "A90"}});
    c.detail(1, QStringLiteral("1001"), {{"ICDCode", ""}});
    c.detail(1, QStringLiteral("1001"), {{"ICDCode", "D64.9"}});
    c.detail(2, QStringLiteral("1001"),
             {{"RelatedProcedure", "BIOPSY"},
              {"RVSCode", "10060"},
              {"ProcedureDate", "1/3/2014"},
              {"Laterality", "L"}});
    // A procedure with no RVSCode, date or laterality, next to the complete one above.
    c.detail(2, QStringLiteral("1001"), {{"RelatedProcedure", "NOT CODED"}});
    c.detail(3, QStringLiteral("1001"),
             {{"DoctorAccreCode", "1100-0001"},
              {"Doctorlastname", "REYES JR"},
              {"DoctorFirstName", "JOSE SR"},
              {"DoctorMiddleName", "P"},
              {"WithCoPay", "Y"},
              {"DoctorCoPay", "200"},
              {"DoctorSignDate", "1/5/2014"}});
    // This doctor has the suffix in the last name, while the one above has one in each name; there
    // is no middle name and no signing date, so absent columns of a detail row are covered too.
    c.detail(3, QStringLiteral("1001"),
             {{"DoctorAccreCode", "1100-0002"},
              {"Doctorlastname", "LIM III"},
              {"DoctorFirstName", "ANA"},
              {"WithCoPay", "N"},
              {"DoctorCoPay", "0"}});
    c.detail(4, QStringLiteral("1001"),
             {{"ACRICDCode1", "A90"},
              {"ACRRVSCode1", ""},
              {"ACRICDCode2", ""},
              {"ACRRVSCode2", "10060"},
              {"ACRCaseRateCode1", "A90"},
              {"ACRCaseRateAmount1", "10000"},
              {"ACRCaseRateCode2", "10060"},
              {"ACRCaseRateAmount2", "3000.5"}});
    // Only the first case-rate row of a claim is used. The text is chosen to stand out in the
    // document should the second row ever be read.
    c.detail(4, QStringLiteral("1001"), {{"ACRICDCode1", "NEVER READ"}});
    c.detail(6, QStringLiteral("1001"),
             {{"PurchaseDate", "1/3/2014"},
              {"DrugCode", "D-1"},
              {"PNDFCode", "P-1"},
              {"GenericName", "PARACETAMOL"},
              {"BrandName", "BIOGESIC"},
              {"Preparation", "500mg tab"},
              {"DRGQuantity", "10"}});
    c.detail(6, QStringLiteral("1001"), {{"GenericName", "ORS"}, {"DRGQuantity", "2.5"}});

    // UserName, XMLNum and TotalClaims differ from the first claim's, so an envelope built from
    // any row but the first would not match the reference. The Ñ, the apostrophe and the double
    // quotes put character references and escaping into ordinary name fields.
    c.add(QStringLiteral("1002B"), {{"UserName", "NOT THE FIRST ROW"},
                                    {"XMLNum", "999"},
                                    {"TotalClaims", "9"},
                                    {"ClaimNumber", "1002B"},
                                    {"PatientType", "O"},
                                    {"IsEmergency", "N"},
                                    {"MemberLastName", "PEÑA III"},
                                    {"MemberFirstName", "MARIA"},
                                    {"PatientIs", "C"},
                                    {"PatientLastName", "O'NEIL"},
                                    {"PatientFirstName", "ROSE II"},
                                    {"EmployerName", "Mañana \"Shop\""},
                                    {"FirstDischargeDiagnosis", ""},
                                    {"SecondDischargeDiagnosis", ""},
                                    {"HEMOSessionDate", ""},
                                    {"MCPCheckUpDate1", ""},
                                    {"Day0ARV", "1/1/1900"},
                                    {"Day3ARV", "1/2/2014"},
                                    {"TBType", ""},
                                    {"EssentialNewbornCare", ""},
                                    {"CataractPreAuth", ""},
                                    {"EnoughBenefitsHCI", "ABC"},
                                    {"TotalHCIFees", "2500"},
                                    {"TotalProfFees", "0"},
                                    {"GrandTotal", "2500"}});
    // Only the second rate has a code; the code and amount columns of the first rate are left out
    // altogether.
    c.detail(4, QStringLiteral("1002B"),
             {{"ACRICDCode1", ""},
              {"ACRRVSCode1", ""},
              {"ACRICDCode2", "J18.9"},
              {"ACRCaseRateCode2", "J18.9"},
              {"ACRCaseRateAmount2", "15000"}});
    return c;
}

// A file that cannot be opened gives the same empty array as an empty file; the caller treats both
// as a missing reference.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A device that takes `room` bytes and then refuses every write.
class FullDisk : public QIODevice
{
public:
    // Opens itself, so a test can pass it straight to the writer.
    explicit FullDisk(qint64 room)
        : m_room(room)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    // QIODevice requires this override; -1 is its sign for a failed read, as the device is for
    // writing only.
    qint64 readData(char *, qint64) override { return -1; }
    // Takes a block whole or not at all. With 100 bytes of room, a block of 150 returns -1 and
    // leaves the room at 100, while a block of 60 is taken and leaves 40.
    qint64 writeData(const char *, qint64 len) override
    {
        if (len > m_room) {
            // Set before returning, because the writer is expected to carry this very text in its
            // exception.
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        m_room -= len;
        return len;
    }

private:
    // Bytes that the device will still take; it never drops below zero, since a longer block is
    // refused before the subtraction.
    qint64 m_room;
};

} // namespace

// Compares whole byte arrays first and splits into lines only to describe a difference, so line
// ends and spacing count as much as the values do.
TEST(ClaimsDocument, matches_the_reference_document_byte_for_byte)
{
    const QByteArray doc = fixture::write(goldenClaims(), settings());
    const QString path = QStringLiteral(BENEVANT_SOURCE_DIR "/tests/eclaims/golden/two_claims.xml");
    // In this mode the current output becomes the reference and the test returns without
    // comparing, so it passes whatever the document holds. The changed file has to be read by a
    // person before it is kept.
    if (qEnvironmentVariable("BENEVANT_UPDATE_GOLDEN") == QLatin1String("1")) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(doc);
        return;
    }
    // Stops here if there is no reference; otherwise every line of the document would count as a
    // difference.
    const QByteArray expected = readFile(path);
    ASSERT_FALSE(expected.isEmpty()) << "no reference; BENEVANT_UPDATE_GOLDEN=1 writes it";
    if (doc == expected)
        return;
    const QStringList a = fixture::lines(doc), e = fixture::lines(expected);
    // Runs to the longer of the two lists. value(i) gives an empty string beyond the end, so a
    // document that is cut short is reported at its first missing line without an index out of
    // range.
    for (int i = 0; i < std::max(a.size(), e.size()); ++i)
        if (a.value(i) != e.value(i)) {
            ADD_FAILURE() << "line " << i + 1 << "\n  expected: " << e.value(i).toStdString()
                          << "\n  actual:   " << a.value(i).toStdString();
            return;
        }
    // Reached when the bytes differ although no pair of split lines does.
    ADD_FAILURE() << "the documents differ in their line ends";
}

// Uses the two-claim document because the second claim carries other envelope values, and so shows
// which row was taken.
TEST(ClaimsDocument, envelope_and_transmittal_come_from_the_first_row_and_as_delivered)
{
    const QStringList l = fixture::lines(fixture::write(goldenClaims(), settings()));
    // The opened password pa'ss&<word appears with its three special characters escaped; the
    // stored form must not appear.
    EXPECT_EQ(l.first(), "<eCLAIMS pUserName='HOSP-USER' pUserPassword='pa&apos;ss&amp;&lt;word' "
                         "pHospitalCode='H12345' pHospitalEmail='claims@hospital.example'>");
    // The total is the delivered 5, not the two claims that the document contains.
    EXPECT_EQ(l.value(1), "<eTRANSMITTAL pHospitalTransmittalNo='1234561401097' pTotalClaims='5'>");
    // The space after the name in the pattern keeps longer element names that begin with CLAIM out
    // of the count.
    EXPECT_EQ(l.filter(QRegularExpression("^<CLAIM ")).size(), 2);
    EXPECT_EQ(l.mid(l.size() - 2), (QStringList{"</eTRANSMITTAL>", "</eCLAIMS>"}));
}

// Two ways of ending without a document: a stored password with no function to open it is an
// error, whereas a source with no claims is a normal result of 0, with not even the envelope
// written.
TEST(ClaimsDocument, a_sealed_password_without_a_key_is_refused_and_no_claim_writes_nothing)
{
    // Empty settings have no openPassword. Other tests also write with empty settings and succeed,
    // because their claims carry no password.
    EXPECT_THROW(fixture::write(goldenClaims(), {}), std::runtime_error);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    auto none = Claims{}.held();
    EXPECT_EQ(eclaims::WriteClaimsDocument(out, *none, settings()), 0);
    EXPECT_TRUE(out.data().isEmpty());
}

// Each case is checked twice in one document: the member has both names of the case, the patient
// only its last name, so the patient's suffix shows what the last name gives by itself.
TEST(ClaimsDocument, suffixes_come_from_the_first_name_then_the_last_name_and_names_stay_whole)
{
    // The patient's first name is "ANA" and the last name the member's: the patient's suffix
    // is the last name's alone.
    struct Case
    {
        // Two null names must give empty attributes and no suffix, the same as names without one.
        QVariant first, last;
        const char *member, *patient;
    } cases[] = {
        {"JUAN JR", "CRUZ", "JR", ""},      {"JUAN", "CRUZ III", "III", "III"},
        {"JUAN SR", "CRUZ JR", "SR", "JR"}, {"JUAN", "CRUZ II", "II", "II"},
        {"JUAN jr", "CRUZ", "", ""},        {QVariant(), QVariant(), "", ""},
        {"  JUAN JR ", "CRUZ", "JR", ""},   {"ABC SRI", "CRUZ", "", ""},
    };
    // What the cases fix: the first name wins, so JUAN SR with CRUZ JR gives SR; the match is
    // case-sensitive, so "jr" gives nothing; it needs the whole word, so "ABC SRI" gives nothing;
    // and a trailing space does not hide it, so "  JUAN JR " still gives JR. In each of them the
    // name itself is written uncut, spaces and suffix included.
    for (const Case &k : cases) {
        Claims c;
        c.add("1", {{"MemberFirstName", k.first},
                    {"MemberLastName", k.last},
                    {"PatientFirstName", "ANA"},
                    {"PatientLastName", k.last}});
        // value(0) gives an empty string when there is no such line, so a missing element fails
        // the checks below and does not crash the test.
        const QString cf1 = fixture::linesStarting(fixture::write(c), "<CF1 ").value(0);
        // The blanks around the equals signs belong to the expected output for the member, while
        // the patient's attributes are written without them.
        EXPECT_TRUE(cf1.contains(QStringLiteral("pMemberFirstName = '%1' pMemberSuffix = '%2' ")
                                     .arg(k.first.toString(), QLatin1String(k.member))))
            << cf1.toStdString();
        EXPECT_TRUE(cf1.contains(QStringLiteral("pPatientFirstName='ANA' pPatientSuffix='%1'")
                                     .arg(QLatin1String(k.patient))))
            << cf1.toStdString();
    }
}

// The blocks do not share one idea of "absent". For the hemodialysis date, null and empty text
// leave the block out while 1/1/1900 writes it; for the maternity and animal-bite dates, null and
// 1/1/1900 leave it out while empty text writes it. Bringing them under one common test would
// break some of these cases.
TEST(ClaimsDocument, optional_elements_follow_their_own_absent_value_test)
{
    struct Case
    {
        const char *column;
        // QVariant() is a null column and "" an empty text. The difference counts: MCPCheckUpDate1
        // as null gives no MCP element, as "" it gives one.
        QVariant value;
        const char *head; // the element's first line
        bool written;
    } cases[] = {
        {"HEMOSessionDate", QVariant(), "<HEMODIALYSIS>", false},
        {"HEMOSessionDate", "", "<HEMODIALYSIS>", false},
        {"HEMOSessionDate", "1/1/1900", "<HEMODIALYSIS>", true},
        {"SDebrimentSessionDate", "2/1/2014", "<SimpleDebridement>", true},
        {"RadioLINACSessionDate", "2/1/2014", "<Radiotheraphy-LINAC>", true},
        {"MCPCheckUpDate1", QVariant(), "<MCP ", false},
        {"MCPCheckUpDate1", "1/1/1900", "<MCP ", false},
        {"MCPCheckUpDate1", "", "<MCP ", true},
        {"Day0ARV", QVariant(), "<ABP ", false},
        {"Day0ARV", "1/1/1900", "<ABP ", false},
        {"Day0ARV", "", "<ABP ", true},
        {"TBType", "", "<TBDots ", false},
        {"TBType", " ", "<TBDots ", true},
        {"EssentialNewbornCare", "", "<NCP ", false},
        {"EssentialNewbornCare", "N", "<ESSENTIAL ", true},
        {"SecondDischargeDiagnosis", "", "<DISCHARGE pDischargeDiagnosis='X'>", false},
        {"SecondDischargeDiagnosis", "X", "<DISCHARGE pDischargeDiagnosis='X'>", true},
        {"CataractPreAuth", QVariant(), "<CATARACT ", false},
        {"CataractPreAuth", "C", "<CATARACT pCataractPreAuth='C' />", true},
    };
    for (const Case &k : cases) {
        Claims c;
        // The second maternity date and the day 3 date are filled in every case, so the expected
        // absences show that the first date alone decides.
        c.add("1", {{QString::fromLatin1(k.column), k.value},
                    {"Day3ARV", "1/2/2014"},
                    {"MCPCheckUpDate2", "1/2/2014"}});
        const QByteArray doc = fixture::write(c);
        // The head is compared with the start of a line, so it need not hold the whole element,
        // only enough to tell it from others. The second discharge diagnosis, for example, is
        // recognised by its value X.
        EXPECT_EQ(!fixture::linesStarting(doc, QString::fromLatin1(k.head)).isEmpty(), k.written)
            << k.column << " = '" << k.value.toString().toStdString() << "'";
    }
}

// A claim with just its number still gets its containers, empty but present and in a fixed order.
TEST(ClaimsDocument, a_claim_without_details_has_the_fixed_skeleton)
{
    Claims c;
    c.add("1");
    const QStringList l = fixture::lines(fixture::write(c));
    const QStringList expected = {"<DIAGNOSIS pAdmissionDiagnosis=''>",
                                  "<DISCHARGE pDischargeDiagnosis=''>",
                                  "</DISCHARGE>",
                                  "</DIAGNOSIS>",
                                  "<SPECIAL >",
                                  "<PROCEDURES>",
                                  "</PROCEDURES>",
                                  "</SPECIAL>",
                                  "<CONSUMPTION pEnoughBenefits='N'>"};
    // indexOf gives -1 for a missing line, and the check stops the test before that is used as a
    // position.
    const int at = int(l.indexOf("<DIAGNOSIS pAdmissionDiagnosis=''>"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(l.mid(at, expected.size()), expected);
    // Ten lines from the end of CF2 to the end of the claim. CF3 shrinks to a single empty
    // element, while the other containers keep separate opening and closing lines.
    const int tail = int(l.indexOf("</CF2>"));
    EXPECT_EQ(l.mid(tail, 10), (QStringList{"</CF2>", "<ALLCASERATE>", "</ALLCASERATE>", "<CF3 />",
                                            "<PARTICULARS>", "</PARTICULARS>", "<DOCUMENTS>",
                                            "<DOCUMENT pDocumentType='SOA' pDocumentURL=''/>",
                                            "</DOCUMENTS>", "</CLAIM>"}));
}

// Two rules of the consumption block: which of its two forms is written, and how the total amount
// is worked out in the other form.
TEST(ClaimsDocument, consumption_takes_the_Y_form_only_for_ABC_and_computes_the_total_amount)
{
    // Either column may choose the Y form, but only with exactly "ABC": lower case, a trailing
    // space and even the text "Y" all give the N form.
    struct Form
    {
        QVariant hci, pf;
        bool y;
    } forms[] = {{"ABC", QVariant(), true}, {QVariant(), "ABC", true}, {"abc", "Y", false},
                 {"", "", false},           {"N", QVariant(), false},  {"ABC ", "N", false}};
    for (const Form &f : forms) {
        Claims c;
        c.add("1", {{"EnoughBenefitsHCI", f.hci}, {"EnoughBenefitsPF", f.pf}});
        const QByteArray doc = fixture::write(c);
        // The three counts together show that the forms exclude each other: the Y form has one
        // BENEFITS line and no fee or purchase lines, the N form the reverse.
        EXPECT_EQ(fixture::linesStarting(doc, "<BENEFITS ").size(), f.y ? 1 : 0);
        EXPECT_EQ(fixture::linesStarting(doc, "<HCIFEES ").size(), f.y ? 0 : 1);
        EXPECT_EQ(fixture::linesStarting(doc, "<PURCHASES ").size(), f.y ? 0 : 1);
    }
    // The total is the actual charges less discount less benefit: 1200 - 150 - 700 = 350, and
    // 1200.5 - 0.25 - 100 = 1100.25. It may go below zero, as 100 - 0 - 250 = -150 does. If any
    // part is null, empty or not a plain number, such as "1,200", the total stays empty instead of
    // counting that part as zero.
    struct Total
    {
        QVariant actual, discount, benefit;
        const char *total;
    } totals[] = {{"1200", "150", "700", "350"},
                  {"1200", QVariant(), "700", ""},
                  {"1200.5", "0.25", "100", "1100.25"},
                  {"100", "0", "250", "-150"},
                  {"1,200", "0", "0", ""},
                  {"", "0", "0", ""}};
    for (const Total &t : totals) {
        Claims c;
        c.add("1", {{"PFTotalActualCharges", t.actual},
                    {"PFDiscount", t.discount},
                    {"PFValduniaBenefit", t.benefit}});
        const QString line = fixture::linesStarting(fixture::write(c), "<PROFFEES ").value(0);
        // The quote and blank before the name and the blank after the value pin down the whole
        // attribute, so 350 cannot match part of a longer number.
        EXPECT_TRUE(line.contains(QStringLiteral("' pTotalAmount='%1' ").arg(t.total)))
            << line.toStdString();
    }
}

// A rate counts as present if either its ICD or its RVS code is filled. Both present gives two
// lines, K1 then K2; every other case gives a single line with K1, even when only the second rate
// has a code or neither has.
TEST(ClaimsDocument, case_rates_follow_the_presence_of_each_rates_codes)
{
    struct Case
    {
        const char *icd1, *rvs1, *icd2, *rvs2;
        QStringList codes; // pCaseRateCode of each line written
    } cases[] = {
        {"A90", "", "", "10060", {"K1", "K2"}},
        {"", "", "J18", "", {"K1"}},
        {"", "", "", "", {"K1"}},
        {"", "10060", "J18", "", {"K1", "K2"}},
        {"A90", "", "", "", {"K1"}},
    };
    for (const Case &k : cases) {
        Claims c;
        c.add("1");
        c.detail(4, "1",
                 {{"ACRICDCode1", k.icd1},
                  {"ACRRVSCode1", k.rvs1},
                  {"ACRICDCode2", k.icd2},
                  {"ACRRVSCode2", k.rvs2},
                  {"ACRCaseRateCode1", "K1"},
                  {"ACRCaseRateCode2", "K2"}});
        // A second case-rate row with codes for both rates; K3 would show up in the list if the
        // writer went past the first row.
        c.detail(4, "1", {{"ACRICDCode1", "X"}, {"ACRICDCode2", "Y"}, {"ACRCaseRateCode1", "K3"}});
        QStringList codes;
        // Splitting at the apostrophes makes section 1 the text between the first two, that is,
        // the value of the first attribute: K1 from pCaseRateCode='K1'.
        for (const QString &l : fixture::linesStarting(fixture::write(c), "<CASERATE "))
            codes << l.section('\'', 1, 1);
        EXPECT_EQ(codes, k.codes) << k.icd1 << "/" << k.rvs1 << "/" << k.icd2 << "/" << k.rvs2;
    }
}

// A write refused by the device must end in an exception, not in a shortened document that looks
// finished.
TEST(ClaimsDocument, a_failing_write_throws_with_the_devices_error)
{
    Claims c;
    // The employer names alone make 40,000 bytes, and the markup of 200 claims brings the document
    // past the 100,000 that the device takes.
    for (int i = 0; i < 200; ++i)
        c.add(QString::number(i), {{"EmployerName", QString(200, QLatin1Char('E'))}});
    auto source = c.held();
    FullDisk disk(100'000);
    try {
        eclaims::WriteClaimsDocument(disk, *source, {});
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error &e) {
        // The device's own message must be part of the exception's text, so that the user learns
        // the cause.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("No space left on device")) << e.what();
    }
}

// A date field of the claim or of a detail row that is not m/d/yyyy stops the writer before
// its first byte; each is named with its claim.
TEST(ClaimsDocument, a_date_that_is_no_date_writes_nothing)
{
    // Mixes valid and invalid dates in the claim and its details: the hemodialysis and purchase
    // dates are well formed and must not be listed, the second check-up date and the doctor's
    // signing date must be.
    Claims c;
    c.add(QStringLiteral("1001"), {{"PatientLastName", "CRUZ"},
                                   {"PatientFirstName", "ANA"},
                                   {"HEMOSessionDate", "1/3/2014"},
                                   {"MCPCheckUpDate2", "10-1-2013"}});
    c.detail(3, QStringLiteral("1001"),
             {{"Doctorlastname", "SANTOS"}, {"DoctorSignDate", "JAN 5"}});
    c.detail(6, QStringLiteral("1001"), {{"GenericName", "ORS"}, {"PurchaseDate", "1/3/2014"}});
    auto source = c.held();
    // One entry for each bad date, the claim's own before those of its details. An entry holds the
    // claim number, the patient, the field in words and the text as it was entered, which is what
    // a clerk needs to find it.
    EXPECT_EQ(eclaims::datesToCorrect(*source),
              (QStringList{"1001 CRUZ, ANA: second maternity check-up date \"10-1-2013\"",
                           "1001 CRUZ, ANA: service date of Dr. SANTOS \"JAN 5\""}));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    // The same claims that were listed make the writer throw, and the empty buffer shows that the
    // check runs before the envelope is written, not when the bad field is reached.
    EXPECT_THROW(eclaims::WriteClaimsDocument(out, *source, {}), std::runtime_error);
    EXPECT_TRUE(out.data().isEmpty());
}

// ---- values and well-formedness ------------------------------------------------------------

TEST(XmlValue, escapes_references_and_drops_what_xml_cannot_carry)
{
    // Values are written between apostrophes, so the apostrophe, the ampersand and the less-than
    // sign are escaped, while the greater-than sign and the double quote stay. Characters beyond
    // ASCII become decimal references, Ñ as 209, and a surrogate pair becomes one reference,
    // 128512. Tab and line ends are references too, because an XML reader turns raw ones in an
    // attribute into spaces. The control character 1, a lone surrogate and U+FFFE are dropped;
    // 0x7F is kept.
    struct Case
    {
        QString in;
        const char *out;
    } cases[] = {
        {"O'NEIL & <SONS> \"X\"", "O&apos;NEIL &amp; &lt;SONS> \"X\""},
        {QString::fromUtf8("PEÑA"), "PE&#209;A"},
        {"a\tb\r\nc", "a&#9;b&#13;&#10;c"},
        {QString::fromUtf8("x\x01y\x7f"), "xy\x7f"},
        {QString::fromUtf8("😀"), "&#128512;"},
        {QString(QChar(0xD800)) + "z" + QChar(0xFFFE), "z"},
    };
    for (const Case &k : cases) {
        QByteArray out;
        eclaims::appendXmlValue(out, k.in);
        EXPECT_EQ(out, QByteArray(k.out)) << k.in.toStdString();
    }
}

namespace {

// Joins random pieces chosen for trouble: markup characters, text that already looks escaped, ends
// of comments and sections, control characters and a lone low surrogate. "&amp;" must come back
// from the reader as those five characters, not as a single ampersand.
QString randomText(QRandomGenerator &rng)
{
    static const QList<QString> pieces = {"A",
                                          "z",
                                          "0",
                                          " ",
                                          "'",
                                          "&",
                                          "<",
                                          ">",
                                          "\"",
                                          "&amp;",
                                          "\r\n",
                                          "\n",
                                          "\t",
                                          "\x01",
                                          "\x1f",
                                          QString::fromUtf8("Ñ"),
                                          QString::fromUtf8("é"),
                                          QString::fromUtf8("中"),
                                          QString::fromUtf8("😀"),
                                          QString(QChar(0xFFFE)),
                                          QString(QChar(0xDC00)),
                                          " JR",
                                          " III",
                                          "]]>",
                                          "-->",
                                          "<?",
                                          "/>"};
    // About one text in five has 200 to 399 pieces; the others have 0 to 11, so empty values turn
    // up as well. The upper bound of bounded() is not included.
    const int n = rng.bounded(0, 5) == 0 ? rng.bounded(200, 400) : rng.bounded(0, 12);
    QString s;
    for (int i = 0; i < n; ++i)
        s += pieces[rng.bounded(int(pieces.size()))];
    return s;
}

// What an XML reader gives back of a value: every character XML 1.0 can carry.
QString carried(const QString &s)
{
    // Built apart from the writer's escaping, so the two can be compared: "a", the control
    // character 1 and "b" give "ab" here, and the reader must return the same from the document. A
    // change in what appendXmlValue drops has to be matched here.
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        // A high surrogate followed by a low one is a single character, so both halves are kept
        // and the index moves past the second. The length is tested before the next element is
        // read.
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out += c;
            out += s[++i];
            continue;
        }
        // Proper pairs were dealt with above, so a surrogate that gets here stands alone and is
        // dropped.
        if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            continue;
        // Below 0x20, XML 1.0 allows only tab, line feed and carriage return.
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') &&
            c != QLatin1Char('\r'))
            continue;
        out += c;
    }
    return out;
}

} // namespace

// Writes small random documents and reads them back with Qt's XML reader, comparing the values
// that return with those put in. The simpler checks on bytes and lines come first and stop the
// test at the first bad run.
TEST(ClaimsDocument, random_values_always_give_a_well_formed_single_byte_document)
{
    // A fixed seed repeats the same texts on each execution, so the run number in a failure
    // message is enough to reproduce it.
    QRandomGenerator rng(20261227);
    const QStringList columns = {"MemberLastName",     "MemberFirstName", "PatientLastName",
                                 "PatientFirstName",   "EmployerName",    "ReferralReasons",
                                 "AdmissionDiagnosis", "TBType",          "CataractPreAuth"};
    for (int run = 0; run < 150; ++run) {
        Claims c;
        // One to three claims, so that both a single claim and the passage from one claim to the
        // next are covered.
        const int claims = rng.bounded(1, 4);
        for (int i = 0; i < claims; ++i) {
            QVariantHash row;
            for (const QString &col : columns)
                row.insert(col, randomText(rng));
            const QString px = QString::number(i);
            c.add(px, row);
            // Doctor and drug rows get random text as well. Their values are not compared one by
            // one, but they must pass the byte, line and well-formedness checks.
            c.detail(3, px,
                     {{"Doctorlastname", randomText(rng)}, {"DoctorFirstName", randomText(rng)}});
            c.detail(6, px, {{"GenericName", randomText(rng)}});
        }
        eclaims::DocumentSettings s;
        s.mailingAddress = randomText(rng);
        s.webAddress = randomText(rng);
        const QByteArray doc = fixture::write(c, s);

        // The cast is needed where char is signed: a byte such as 0xD1 would be negative there and
        // pass as less than 0x80.
        for (char ch : doc)
            ASSERT_LT(uchar(ch), 0x80) << "run " << run;
        // The writer puts one tag on each line. A raw less-than sign in a value would give a line
        // two of them, and a raw line end would leave a line with none.
        for (const QString &line : fixture::lines(doc))
            ASSERT_EQ(line.count(QLatin1Char('<')), 1)
                << "run " << run << ": " << line.toStdString();

        QXmlStreamReader xml(doc);
        // Starts at -1 and is raised at each CLAIM element, so it is the index of the current
        // claim by the time its CF1 is read. This relies on the claims being written in the order
        // in which they were added.
        int claim = -1;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("CLAIM"))
                ++claim;
            if (xml.name() == QLatin1String("CF1")) {
                const QXmlStreamAttributes a = xml.attributes();
                const QVariantHash &row = c.claims[size_t(claim)];
                // Equality after reading covers both directions: nothing that XML can carry is
                // lost or changed, and nothing is escaped twice.
                EXPECT_EQ(a.value("pMemberLastName").toString(),
                          carried(row["MemberLastName"].toString()));
                EXPECT_EQ(a.value("pPatientFirstName").toString(),
                          carried(row["PatientFirstName"].toString()));
                EXPECT_EQ(a.value("pEmployerName").toString(),
                          carried(row["EmployerName"].toString()));
                EXPECT_EQ(a.value("pMailingAddress").toString(), carried(s.mailingAddress));
            }
            if (xml.name() == QLatin1String("DOCUMENT")) {
                // The web address from the settings is repeated in the document of every claim, so
                // it is compared at each DOCUMENT element.
                EXPECT_EQ(xml.attributes().value("pDocumentURL").toString(), carried(s.webAddress));
            }
        }
        // The loop also ends when the reader meets an error, so only this check tells a complete
        // document from a broken one.
        ASSERT_FALSE(xml.hasError()) << "run " << run << ": " << xml.errorString().toStdString()
                                     << " at line " << xml.lineNumber();
        // The index of the last claim plus one is the number of CLAIM elements read, so a claim
        // left out or written twice is noticed.
        EXPECT_EQ(claim + 1, claims);
    }
}
