// What the start-up's components read beyond the core: member types with their rates, zip
// codes and the patients' address details, members and employers, revenue codes, RVS codes.
#include "demo/Demo.h"

#include "platform/db/Money.h"

namespace {

// The code is never stored here. The step derives it from the position in kMemberTypes, so
// inserting or moving an entry renumbers the rows of tbMedType and tbMedTypeRates. The first two
// places also decide which members get an employer.
struct MemberType
{
    const char *name;
    const char *address1;
    const char *address2;
    // When false, ORAmount is null for all four case types instead of zero.
    bool orRates;
};

// The code is the position plus one.
// clang-format off
const MemberType kMemberTypes[] = {
    {"SSS", "SOCIAL SECURITY SYSTEM", "EAST AVENUE, DILIMAN", true},
    {"GSIS", "GOVERNMENT SERVICE INSURANCE SYSTEM", "FINANCIAL CENTER, PASAY", true},
    {"OWWA", "OVERSEAS WORKERS WELFARE ADMINISTRATION", "F.B. HARRISON ST., PASAY", true},
    {"INDIGENT", "SPONSORED PROGRAM", "PROVINCIAL CAPITOL", true},
    {"INDIVIDUALLY PAYING", "INDIVIDUALLY PAYING PROGRAM", "REGIONAL OFFICE", true},
    {"NON-PAYING", "LIFETIME MEMBERS", "REGIONAL OFFICE", false},
};
// clang-format on

struct Zip
{
    const char *zip;
    // Also used for the patients' Province text and for the employers' addresses, not just for
    // tbZipCode.
    const char *town;
};
// clang-format off
const Zip kZips[] = {
    {"3000", "MALOLOS"}, {"3001", "PAOMBONG"}, {"3002", "HAGONOY"}, {"3003", "CALUMPIT"},
    {"3004", "PLARIDEL"}, {"3005", "PULILAN"}, {"3006", "BALIUAG"}, {"3007", "SAN ISIDRO"},
    {"3008", "STA. MARIA"}, {"3009", "GUIGUINTO"},
};
// clang-format on

const char *const kBarangays[] = {"POBLACION",    "SAN JOSE", "STO. NINO",
                                  "BAGONG BAYAN", "MABOLO",   "SAN PABLO"};

} // namespace

// Needs the patient rows and ctx.admissionNumbers to be in place already. The order inside matters
// too: members are copied from the patients after their numbers and addresses are written, and
// they refer to employer numbers built by the same formula as the employer rows.
BENEVANT_DEMO_STEP(300, "member types, zip codes, members, revenue and RVS codes")
{
    demo::Inserter types(ctx.conn, QStringLiteral("Benevant.tbMedType"),
                         {QStringLiteral("code"), QStringLiteral("Name"),
                          QStringLiteral("Address1"), QStringLiteral("Address2")});
    demo::Inserter rates(ctx.conn, QStringLiteral("Benevant.tbMedTypeRates"),
                         {QStringLiteral("MemberType"), QStringLiteral("CaseType"),
                          QStringLiteral("RoomBoardPerDay"), QStringLiteral("DrugsCeiling"),
                          QStringLiteral("XrayLabOthersCeiling"), QStringLiteral("ORAmount")});
    // Incremented before use, so SSS gets 1 and NON-PAYING gets 6.
    int code = 0;
    for (const MemberType &t : kMemberTypes) {
        ++code;
        types.add({code, QString::fromLatin1(t.name), QString::fromLatin1(t.address1),
                   QString::fromLatin1(t.address2)});
        // Ceilings grow from case A (ordinary) to D.
        const char *caseTypes = "ABCD";
        for (int k = 0; k < 4; ++k) {
            // An integer ratio keeps the half steps exact, without floating point.
            const db::Ratio f(2 + k, 2); // 1, 1.5, 2, 2.5
            // Turns whole pesos into money units, then applies the ratio of the case type. A base
            // of 300 gives 300, 450, 600 and 750 for A to D, and 2700 gives 2700, 4050, 5400 and
            // 6750.
            auto ceiling = [&](std::int64_t whole) {
                return QVariant::fromValue(db::Money::fromUnits(whole * db::Money::Scale).times(f));
            };
            // The operating-room amount grows by full multiples of its base, not by the ratio f:
            // 12,000,000 units for A, 48,000,000 for D. The product is computed as int before the
            // cast, and these values fit.
            rates.add({code, QString(QLatin1Char(caseTypes[k])), ceiling(300), ceiling(2700),
                       ceiling(1600),
                       t.orRates ? QVariant::fromValue(
                                       db::Money::fromUnits(qint64(1200 * 10000 * (k + 1))))
                                 : QVariant()});
        }
    }

    demo::Inserter zips(
        ctx.conn, QStringLiteral("Patient_Data.tbZipCode"),
        {QStringLiteral("ZipCode"), QStringLiteral("Town"), QStringLiteral("Province")});
    for (const Zip &z : kZips)
        zips.add(
            {QString::fromLatin1(z.zip), QString::fromLatin1(z.town), QStringLiteral("BULACAN")});

    // The patients' barangay, province and, for most, their own member number.
    const db::ResultSet patients =
        ctx.conn.query(QStringLiteral("SELECT HospNum FROM Patient_Data.tbMaster ORDER BY HospNum"),
                       {}, QStringLiteral("demo patients"));
    auto update = ctx.conn.prepare(
        QStringLiteral("UPDATE Patient_Data.tbMaster SET ZipCode = ?, Barangay = ?, Province = ?, "
                       "SSSGSIS = ? WHERE HospNum = ?"),
        QStringLiteral("demo patient address"));
    // The query sorts by HospNum, so for the same set of patients each one gets the same index and
    // therefore the same address and number.
    for (int i = 0; i < patients.rowCount(); ++i) {
        // Towns repeat every 10 patients and barangays every 6, so a pair recurs only after 30.
        // Patient 10 gets MALOLOS again, but with MABOLO instead of POBLACION.
        const Zip &z = kZips[i % std::size(kZips)];
        // Indexes 4, 9, 14 and so on get a null SSSGSIS, which keeps them out of the member rows
        // below. The others get distinct numbers 7919 apart: index 1 gets 190000007919. The LL
        // suffix is needed because these values exceed 32 bits.
        update->execute(
            {QString::fromLatin1(z.zip), QString::fromLatin1(kBarangays[i % std::size(kBarangays)]),
             QStringLiteral("%1, BULACAN").arg(QString::fromLatin1(z.town)),
             i % 5 == 4 ? QVariant()
                        : QVariant(QStringLiteral("%1").arg(190000000000LL + i * 7919LL)),
             patients.at(i, 0)});
    }

    // Expired patients among the discharged ones.
    ctx.conn.execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET DischargeCondition = '1' "
                                    "WHERE DcrDate IS NOT NULL"),
                     {}, QStringLiteral("demo discharge condition"));
    // Takes admissions 0, 17, 34 and so on; one without a discharge date is left unchanged. This
    // must follow the update to '1', which would otherwise overwrite the '4'.
    for (int i = 0; i < ctx.admissionNumbers.size(); i += 17)
        ctx.conn.execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET DischargeCondition = '4' "
                           "WHERE IDNum = ? AND DcrDate IS NOT NULL"),
            {ctx.admissionNumbers[i]}, QStringLiteral("demo expired"));

    // Numbers run from E80000 to E80004. The index also picks a town from kZips, so there must not
    // be more employers than zips.
    demo::Inserter employers(
        ctx.conn, QStringLiteral("Benevant.tbMedEmployer"),
        {QStringLiteral("EmployerNum"), QStringLiteral("EmployerName"), QStringLiteral("Address")});
    // clang-format off
    const QStringList employerNames = {
        QStringLiteral("BULACAN RICE MILL CORP."), QStringLiteral("MALOLOS WATER DISTRICT"),
        QStringLiteral("SAN ISIDRO ELEMENTARY SCHOOL"), QStringLiteral("GOLDEN HARVEST TRADING"),
        QStringLiteral("PROVINCIAL GOVERNMENT OF BULACAN"),
    };
    // clang-format on
    for (int i = 0; i < employerNames.size(); ++i)
        employers.add({QStringLiteral("E%1").arg(80000 + i), employerNames[i],
                       QStringLiteral("%1 MC ARTHUR HIGHWAY, %2")
                           .arg(100 + i)
                           .arg(QString::fromLatin1(kZips[i].town))});

    demo::Inserter members(
        ctx.conn, QStringLiteral("Benevant.tbMedMember"),
        {QStringLiteral("MemberNumber"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
         QStringLiteral("MiddleName"), QStringLiteral("MemberType"), QStringLiteral("EmployerNum"),
         QStringLiteral("Street"), QStringLiteral("Barangay"), QStringLiteral("ZipCode"),
         QStringLiteral("TownProvince"), QStringLiteral("BirthDate")});
    // Reads back what the address loop wrote, skipping patients without a number. The column order
    // matters, because the values are copied by position into the member row.
    const db::ResultSet insured = ctx.conn.query(
        QStringLiteral(
            "SELECT SSSGSIS, LastName, FirstName, MiddleName, Address, Barangay, ZipCode, "
            "Province, BirthDate FROM Patient_Data.tbMaster WHERE SSSGSIS IS NOT NULL "
            "ORDER BY HospNum"),
        {}, QStringLiteral("demo insured patients"));
    for (int i = 0; i < insured.rowCount(); ++i) {
        // Cycles through codes 1 to 6 by row, independently of any member type on the patient's
        // admissions.
        const int type = 1 + i % int(std::size(kMemberTypes));
        QVariantList row;
        for (int c = 0; c < 4; ++c)
            row << insured.at(i, c);
        // Only types 1 and 2 get an employer, and the modulo keeps the number among those inserted
        // above. Row 6 has type 1 and E80001; row 2 has type 3 and null.
        row << type
            << (type <= 2 ? QVariant(QStringLiteral("E%1").arg(80000 + i % employerNames.size()))
                          : QVariant());
        // Address, barangay, zip, province and birth date fill Street to BirthDate, completing the
        // eleven values the inserter's columns expect.
        for (int c = 4; c < 9; ++c)
            row << insured.at(i, c);
        members.add(row);
    }

    // Codes may share a location: ultrasound uses that of X-ray, and the delivery room that of the
    // operating room.
    demo::Inserter revenue(ctx.conn, QStringLiteral("Build_File.tbcoRevenueCode"),
                           {QStringLiteral("RevenueID"), QStringLiteral("ItemName"),
                            QStringLiteral("LGRP"), QStringLiteral("LocationID")});
    // clang-format off
    const struct { const char *id, *name, *group, *location; } kRevenue[] = {
        {"RB", "ROOM AND BOARD", "R", "NS"},      {"PH", "PHARMACY", "D", "PH"},
        {"CS", "CENTRAL SUPPLY", "D", "CS"},      {"LB", "LABORATORY", "X", "LB"},
        {"XR", "X-RAY", "X", "XR"},              {"US", "ULTRASOUND", "X", "XR"},
        {"ECG", "ECG", "X", "CA"},               {"OR", "OPERATING ROOM", "O", "OR"},
        {"DR", "DELIVERY ROOM", "O", "OR"},      {"ER", "EMERGENCY ROOM", "X", "ER"},
    };
    // clang-format on
    for (const auto &r : kRevenue)
        revenue.add({QString::fromLatin1(r.id), QString::fromLatin1(r.name),
                     QString::fromLatin1(r.group), QString::fromLatin1(r.location)});

    // A newUnit of 0 in the table means there is none and is stored as null: 47562 gets 135, while
    // 44950 gets null.
    demo::Inserter rvs(ctx.conn, QStringLiteral("Benevant.tbMedRVS"),
                       {QStringLiteral("Node_Key"), QStringLiteral("Description"),
                        QStringLiteral("Unit"), QStringLiteral("NewUnit")});
    // clang-format off
    const struct { const char *key, *description; int unit, newUnit; } kRvs[] = {
        {"44950", "APPENDECTOMY", 90, 0},         {"47562", "LAPAROSCOPIC CHOLECYSTECTOMY", 120, 135},
        {"59400", "NORMAL SPONTANEOUS DELIVERY", 60, 0}, {"59510", "CESAREAN SECTION", 110, 0},
        {"49505", "HERNIORRHAPHY, INGUINAL", 80, 0},   {"66984", "CATARACT EXTRACTION WITH IOL", 75, 80},
    };
    // clang-format on
    for (const auto &r : kRvs)
        rvs.add({QString::fromLatin1(r.key), QString::fromLatin1(r.description), r.unit,
                 r.newUnit ? QVariant(r.newUnit) : QVariant()});
}
