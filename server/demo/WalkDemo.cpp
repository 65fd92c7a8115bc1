// What a clerk needs to take any demo admission along the whole road: a bill with described
// lines on every discharged admission and closed visit that nobody computed, a member on file
// for every patient (the number the entry window finds on the patient's record, with a
// relationship and a birth date that fit each other), and insurer receipts no payment used
// yet. Made after every other step and drawn from a random source of its own, so no other
// step's rows or values change; rows are only added, except the empty descriptions of the
// earlier steps' bill lines and the member number of patients who had none.
#include "demo/ClaimColumns.h"
#include "demo/Demo.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Money.h"
#include "procedures/common/ChargeCategory.h"

#include <QHash>
#include <QSet>

namespace {

struct Item
{
    const char *revenue, *item, *description;
    int from, to; // pesos per unit
};

// The bill's items, each described as the charge posting writes it.
// clang-format off
const Item kRooms[] = {{"RB", "R1", "PRIVATE ROOM", 1800, 2500}, {"RB", "R2", "WARD", 700, 1100},
                       {"RB", "R3", "SEMI-PRIVATE ROOM", 1200, 1600}};
const Item kDrugs[] = {{"PH", "M101", "PARACETAMOL 500MG TAB", 3, 6},
                       {"PH", "M205", "CEFUROXIME 750MG VIAL", 280, 420},
                       {"PH", "M420", "OMEPRAZOLE 40MG VIAL", 180, 260},
                       {"PH", "M2", "AMOXICILLIN 500MG CAP", 8, 15},
                       {"MS", "S020", "IV SET", 120, 180}};
const Item kExams[] = {{"LB", "L100", "COMPLETE BLOOD COUNT", 300, 450},
                       {"LB", "L101", "URINALYSIS", 150, 250},
                       {"LB", "L230", "SERUM POTASSIUM", 350, 500},
                       {"XR", "X010", "CHEST X-RAY PA", 450, 700},
                       {"ECG", "E001", "ELECTROCARDIOGRAM, 12 LEADS", 400, 600}};
const Item kVisitFees[] = {{"ER", "ER001", "EMERGENCY ROOM FEE", 500, 800},
                           {"CS", "HD1", "HEMODIALYSIS KIT", 2500, 3500}};
// The descriptions of the earlier steps' lines that have none.
const struct { const char *revenue, *item, *description; } kDescriptions[] = {
    {"RB", "R1", "PRIVATE ROOM"}, {"PH", "M1", "CO-AMOXICLAV 625MG TAB"},
    {"PH", "M2", "AMOXICILLIN 500MG CAP"}, {"LB", "L100", "COMPLETE BLOOD COUNT"},
    {"LB", "L101", "URINALYSIS"}, {"LB", "1938", "PACKED RED BLOOD CELLS"},
    {"OR", "OR1", "MINOR OR FEE"},
};
// clang-format on

// A receipt's lines under the insurer's account, the cash account and the P12 account.
const char *const kReceiptLines[3][2] = {{"VLDA", "CP"}, {"CASH", "MU"}, {"P12", "CP"}};

// The items of kDescriptions as an SQL list of texts (fixed names, no outside input).
QString itemList()
{
    QStringList items;
    for (const auto &d : kDescriptions)
        items << QLatin1Char('\'') + QLatin1String(d.item) + QLatin1Char('\'');
    items.removeDuplicates();
    return items.join(QStringLiteral(", "));
}

const char *const kMaleNames[] = {"JOSE", "RAMON", "ERNESTO", "DANILO", "ROBERTO", "ARTURO"};
const char *const kFemaleNames[] = {"MARIA", "LOURDES", "GLORIA", "CARMEN", "ELENA", "NORMA"};
const char *const kMiddleNames[] = {"SANTOS", "REYES", "CRUZ", "GARCIA", "MENDOZA", "RAMOS"};

struct Walk
{
    explicit Walk(demo::Context &c)
        : ctx(c)
        , rng(c.seed ^ 0x57a1u)
    {}
    demo::Context &ctx;
    QRandomGenerator rng;

    int between(int lo, int hi) { return lo + int(rng.bounded(quint32(hi - lo + 1))); }
    template <typename T, size_t N> const T &pick(const T (&list)[N])
    {
        return list[rng.bounded(quint32(N))];
    }
    QVariant amount(const Item &item, int quantity)
    {
        return demo::pesos(qint64(between(item.from, item.to)) * quantity);
    }
};

// The admissions (or visits) of `table` that are closed, not computed and have no charge line,
// with the columns `columns` of their row `p`.
db::ResultSet unbilled(db::Connection &c, const QString &table, const QString &bill,
                       const QString &columns)
{
    const QString category = procedures::chargeCategoryExpression(QStringLiteral("b.RevenueID"));
    return c.query(
        QStringLiteral("SELECT %4 FROM %1 p WHERE p.DcrDate IS NOT NULL "
                       "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = "
                       "p.IDNum) "
                       "AND NOT EXISTS (SELECT 1 FROM %2 b WHERE b.IDNum = p.IDNum AND %3 <> '') "
                       "ORDER BY p.IDNum")
            .arg(table, bill, category, columns),
        {}, QStringLiteral("demo unbilled admissions"));
}

void billAdmissions(Walk &w)
{
    db::Connection &c = w.ctx.conn;
    demo::Inserter bill(c, QStringLiteral("Billing.tbBillDailyBill"),
                        demo::billLineColumns() << QStringLiteral("Description"));
    db::ResultSet rs = unbilled(c, QStringLiteral("Patient_Data.tbPatient"),
                                QStringLiteral("Billing.tbBillDailyBill"),
                                QStringLiteral("p.IDNum, p.AdmDate, p.DcrDate"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString id = rs.text(QStringLiteral("IDNum"));
        const QDateTime in = rs.dateTime(QStringLiteral("AdmDate"));
        const QDateTime out = rs.dateTime(QStringLiteral("DcrDate"));
        const int days = int(std::max<qint64>(1, in.date().daysTo(out.date())));
        // Posted half an hour after admission on the first day, in the morning on a later one.
        auto line = [&](const Item &item, const QDate &day, int quantity) {
            bill.add({id, day == in.date() ? QVariant(in.addSecs(1800)) : demo::at(day, 9, 0),
                      QLatin1String(item.revenue), QLatin1String(item.item), quantity,
                      w.amount(item, quantity), demo::pesos(0), QLatin1String(item.description)});
        };
        line(w.pick(kRooms), in.date(), days);
        const int drug = w.between(0, 4);
        line(kDrugs[drug], in.date(), w.between(2, 12));
        if (w.between(0, 1))
            line(kDrugs[(drug + w.between(1, 4)) % 5], in.date().addDays(1 % days),
                 w.between(2, 12));
        line(kExams[0], in.date(), 1);
        if (w.between(0, 2) == 0)
            line(kExams[size_t(w.between(1, 4))], in.date().addDays(1 % days), 1);
    }
}

void billVisits(Walk &w)
{
    db::Connection &c = w.ctx.conn;
    demo::Inserter bill(c, QStringLiteral("Billing.tbBillOPDailyOut"),
                        demo::billLineColumns() << QStringLiteral("Description"));
    db::ResultSet rs = unbilled(c, QStringLiteral("Patient_Data.tbOutPatient"),
                                QStringLiteral("Billing.tbBillOPDailyOut"),
                                QStringLiteral("p.IDNum, p.AdmDate, p.ERNum, p.IsHemodialysis"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString id = rs.text(QStringLiteral("IDNum"));
        const QDateTime seen = rs.dateTime(QStringLiteral("AdmDate")).addSecs(900);
        auto line = [&](const Item &item, int quantity) {
            bill.add({id, seen, QLatin1String(item.revenue), QLatin1String(item.item), quantity,
                      w.amount(item, quantity), demo::pesos(0), QLatin1String(item.description)});
        };
        if (rs.integer(QStringLiteral("IsHemodialysis")) == 1)
            line(kVisitFees[1], 1);
        else if (!rs.text(QStringLiteral("ERNum")).isEmpty())
            line(kVisitFees[0], 1);
        line(kExams[size_t(w.between(0, 3))], 1);
        line(kDrugs[size_t(w.between(0, 3))], w.between(4, 12));
    }
}

void describeLines(db::Connection &c)
{
    QString cases;
    db::Params params;
    for (const auto &d : kDescriptions) {
        cases += QStringLiteral("WHEN RevenueID = ? AND ItemID = ? THEN ? ");
        params.add(QLatin1String(d.revenue))
            .add(QLatin1String(d.item))
            .add(QLatin1String(d.description));
    }
    for (const QString &bill :
         {QStringLiteral("Billing.tbBillDailyBill"), QStringLiteral("Billing.tbBillOPDailyOut")})
        c.execute(QStringLiteral("UPDATE %1 SET Description = CASE %2"
                                 "WHEN RevenueID IN ('FD', 'MD') THEN 'PROFESSIONAL FEE' "
                                 "WHEN RevenueID = 'CF' THEN 'INSURER CREDIT' END "
                                 "WHERE COALESCE(Description, '') = '' AND (RevenueID IN ('FD', "
                                 "'MD', 'CF') OR ItemID IN (%3))")
                      .arg(bill, cases, itemList()),
                  params, QStringLiteral("demo bill descriptions"));
}

// Whether a member born `member` fits as the one a patient born `patient` is the spouse ("S"),
// child ("C") or parent ("P") of.
bool fits(const QString &relationship, const QDate &patient, const QDate &member)
{
    if (!patient.isValid() || !member.isValid())
        return false;
    const qint64 older = member.daysTo(patient) / 365; // years the member is older
    if (relationship == QLatin1String("C"))
        return older >= 18 && older <= 45;
    if (relationship == QLatin1String("P"))
        return older <= -18 && older >= -45;
    if (relationship == QLatin1String("S"))
        return older >= -15 && older <= 15;
    return false;
}

// Every patient without a member number of his own claims under a member of his family: one
// his claims already name when the relationship fits the two birth dates (a stored claim's
// first), else a new member of the patient's household. The patient's record carries that
// member's number, as the entry window reads it for a new claim; each admission without a
// relationship names that member, one whose relationship the birth dates belie names him
// instead (its claim header too), and every admission of a member himself names him "Self".
void membersOfDependants(Walk &w)
{
    db::Connection &c = w.ctx.conn;
    const QString source = QStringLiteral("demo members of dependants");
    struct Member
    {
        QString number, relationship, last, first, middle, street, barangay, zip, province;
        QVariant born;
        QString employer, employerName, employerAddress;
    };
    QHash<QString, Member> chosen; // hospital number: the member he claims under
    QHash<QString, QString> own;   // hospital number: his own member number
    QStringList borrowed; // patients "members themselves" of a number the member file gives another
    {
        const db::ResultSet rs = c.query(
            QStringLiteral("SELECT m.HospNum, m.SSSGSIS, CASE WHEN mm.LastName = m.LastName AND "
                           "mm.FirstName = m.FirstName THEN 1 ELSE 0 END FROM "
                           "Patient_Data.tbMaster m LEFT JOIN Benevant.tbMedMember mm ON "
                           "mm.MemberNumber = m.SSSGSIS WHERE COALESCE(m.SSSGSIS, '') <> '' "
                           "ORDER BY m.HospNum"),
            {}, source);
        for (const auto &row : rs.rows()) {
            if (row[2].toInt() == 1)
                own.insert(row[0].toString(), row[1].toString());
            else
                borrowed << row[0].toString();
        }
    }
    db::ResultSet patients = c.query(
        QStringLiteral(
            "SELECT m.HospNum, m.LastName, m.Sex, m.BirthDate, m.Address, m.Barangay, m.ZipCode, "
            "m.Province, MIN(x.AdmDate) AS FirstDate, MIN(x.MemberType) AS MemberType "
            "FROM Patient_Data.tbMaster m JOIN (SELECT HospNum, AdmDate, MemberType FROM "
            "Patient_Data.tbPatient UNION ALL SELECT HospNum, AdmDate, MemberType FROM "
            "Patient_Data.tbOutPatient) x ON x.HospNum = m.HospNum "
            "WHERE COALESCE(m.SSSGSIS, '') = '' GROUP BY m.HospNum, m.LastName, m.Sex, "
            "m.BirthDate, m.Address, m.Barangay, m.ZipCode, m.Province ORDER BY m.HospNum"),
        {}, source);
    // The first relationship of a dependant's entered claims that fits the birth dates.
    {
        const db::ResultSet rs = c.query(
            QStringLiteral(
                "SELECT x.HospNum, r.MemberNumber, r.Relationship, mm.BirthDate, mm.LastName, "
                "mm.FirstName, mm.MiddleName, mm.Street, mm.Barangay, mm.ZipCode, "
                "mm.TownProvince, pm.BirthDate AS Born, COALESCE(mm.EmployerNum, ''), "
                "COALESCE(e.EmployerName, ''), COALESCE(e.Address, '') "
                "FROM Benevant.tbMedRelationship r JOIN (SELECT IDNum, HospNum FROM "
                "Patient_Data.tbPatient UNION ALL SELECT IDNum, HospNum FROM "
                "Patient_Data.tbOutPatient) x ON x.IDNum = r.IDNum "
                "JOIN Benevant.tbMedMember mm ON mm.MemberNumber = r.MemberNumber "
                "LEFT JOIN Benevant.tbMedEmployer e ON e.EmployerNum = mm.EmployerNum "
                "JOIN Patient_Data.tbMaster pm ON pm.HospNum = x.HospNum "
                "LEFT JOIN Benevant.tbMedPatient h ON h.IDNum = r.IDNum "
                "WHERE COALESCE(r.Relationship, '') <> '' AND COALESCE(pm.SSSGSIS, '') = '' "
                "ORDER BY x.HospNum, CASE WHEN h.isClaimStored = 1 THEN 0 ELSE 1 END, "
                "r.IDNum"),
            {}, source);
        for (const auto &row : rs.rows()) {
            const QString hosp = row[0].toString();
            if (chosen.contains(hosp) ||
                !fits(row[2].toString(), row[11].toDateTime().date(), row[3].toDateTime().date()))
                continue;
            chosen.insert(hosp, {row[1].toString(), row[2].toString(), row[4].toString(),
                                 row[5].toString(), row[6].toString(), row[7].toString(),
                                 row[8].toString(), row[9].toString(), row[10].toString(), row[3],
                                 row[12].toString(), row[13].toString(), row[14].toString()});
        }
    }
    demo::Inserter member(c, QStringLiteral("Benevant.tbMedMember"),
                          {QStringLiteral("MemberNumber"), QStringLiteral("LastName"),
                           QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                           QStringLiteral("MemberType"), QStringLiteral("Street"),
                           QStringLiteral("Barangay"), QStringLiteral("ZipCode"),
                           QStringLiteral("TownProvince"), QStringLiteral("BirthDate")});
    auto number = c.prepare(
        QStringLiteral("UPDATE Patient_Data.tbMaster SET SSSGSIS = ? WHERE HospNum = ?"), source);
    int k = 0;
    for (patients.moveFirst(); !patients.eof(); patients.moveNext(), ++k) {
        const QString hosp = patients.text(QStringLiteral("HospNum"));
        if (!chosen.contains(hosp)) {
            const QDate born = patients.dateTime(QStringLiteral("BirthDate")).date();
            const QDate first = patients.dateTime(QStringLiteral("FirstDate")).date();
            const int age = born.isValid() ? int(born.daysTo(first) / 365) : 40;
            const bool male = patients.text(QStringLiteral("Sex")) == QLatin1String("M");
            // A child claims under a parent, an elder under a grown child, the rest under a
            // spouse of the other sex; the member is of age when the patient comes.
            Member m;
            QDate memberBorn;
            bool memberMale;
            if (age < 25) {
                m.relationship = QStringLiteral("C");
                memberBorn = born.addYears(-w.between(22, 38)).addDays(-w.between(0, 364));
                memberMale = w.between(0, 1) == 1;
            } else if (age >= 65) {
                m.relationship = QStringLiteral("P");
                memberBorn = born.addYears(w.between(22, 34)).addDays(w.between(0, 364));
                memberMale = w.between(0, 1) == 1;
            } else {
                m.relationship = QStringLiteral("S");
                memberBorn = born.addYears(male ? w.between(-1, 6) : -w.between(-1, 6))
                                 .addDays(w.between(0, 364));
                memberMale = !male;
            }
            if (memberBorn.daysTo(first) < 18 * 365)
                memberBorn = first.addYears(-18).addDays(-w.between(1, 364));
            m.number = QString::number(290000000000LL + k * 7919LL);
            m.last = patients.text(QStringLiteral("LastName"));
            m.first = QLatin1String(memberMale ? w.pick(kMaleNames) : w.pick(kFemaleNames));
            m.middle = QLatin1String(w.pick(kMiddleNames));
            m.street = patients.text(QStringLiteral("Address"));
            m.barangay = patients.text(QStringLiteral("Barangay"));
            m.zip = patients.text(QStringLiteral("ZipCode"));
            m.province = patients.text(QStringLiteral("Province"));
            m.born = demo::at(memberBorn);
            member.add({m.number, m.last, m.first, m.middle,
                        std::max<qlonglong>(1, patients.integer(QStringLiteral("MemberType"))),
                        m.street, m.barangay, m.zip, m.province, m.born});
            chosen.insert(hosp, m);
        }
        number->execute({chosen.value(hosp).number, hosp});
    }

    // A patient who is a member himself under a number the member file gives another holds a
    // number of his own, his own row in the member file.
    for (int j = 0; j < borrowed.size(); ++j) {
        const db::ResultSet p =
            c.query(QStringLiteral(
                        "SELECT m.LastName, m.FirstName, m.MiddleName, m.Address, m.Barangay, "
                        "m.ZipCode, m.Province, m.BirthDate, (SELECT MIN(x.MemberType) FROM "
                        "(SELECT HospNum, MemberType FROM Patient_Data.tbPatient UNION ALL "
                        "SELECT HospNum, MemberType FROM Patient_Data.tbOutPatient) x WHERE "
                        "x.HospNum = m.HospNum) FROM Patient_Data.tbMaster m WHERE m.HospNum = ?"),
                    {borrowed[j]}, source);
        const QString memberNumber = QString::number(291000000000LL + j * 7919LL);
        member.add({memberNumber, p.at(0, 0), p.at(0, 1), p.at(0, 2),
                    std::max(1, p.at(0, 8).toInt()), p.at(0, 3), p.at(0, 4), p.at(0, 5), p.at(0, 6),
                    p.at(0, 7)});
        number->execute({memberNumber, borrowed[j]});
        own.insert(borrowed[j], memberNumber);
    }

    // Each admission and visit names a member: one without names the patient's; a dependant's
    // that names one the birth dates belie names his instead.
    const db::ResultSet stays =
        c.query(QStringLiteral(
                    "SELECT x.IDNum, x.HospNum, r.MemberNumber, r.Relationship, "
                    "CASE WHEN r.IDNum IS NULL THEN 0 ELSE 1 END AS Named, pm.BirthDate, "
                    "mm.BirthDate, CASE WHEN h.isClaimStored = 1 THEN COALESCE(h.MemberNumber, '') "
                    "ELSE '' END, COALESCE(h.Relationship, '') "
                    "FROM (SELECT IDNum, "
                    "HospNum FROM Patient_Data.tbPatient UNION ALL SELECT IDNum, HospNum FROM "
                    "Patient_Data.tbOutPatient) x LEFT JOIN Benevant.tbMedRelationship r ON "
                    "r.IDNum = x.IDNum LEFT JOIN Patient_Data.tbMaster pm ON pm.HospNum = "
                    "x.HospNum LEFT JOIN Benevant.tbMedMember mm ON mm.MemberNumber = "
                    "r.MemberNumber LEFT JOIN Benevant.tbMedPatient h ON h.IDNum = x.IDNum "
                    "ORDER BY x.IDNum"),
                {}, source);
    QSet<QString> repointed;
    demo::Inserter relationship(
        c, QStringLiteral("Benevant.tbMedRelationship"),
        {QStringLiteral("IDNum"), QStringLiteral("MemberNumber"), QStringLiteral("Relationship")});
    auto repoint = c.prepare(QStringLiteral("UPDATE Benevant.tbMedRelationship SET MemberNumber = "
                                            "?, Relationship = ? WHERE IDNum = ?"),
                             source);
    for (const auto &row : stays.rows()) {
        const QString id = row[0].toString(), hosp = row[1].toString();
        const bool named = row[4].toInt() == 1;
        // A stored claim's header names its member: the admission's relationship is that one.
        if (!named && !row[7].toString().isEmpty()) {
            relationship.add({id, row[7], row[8]});
            continue;
        }
        if (const auto m = chosen.constFind(hosp); m != chosen.constEnd()) {
            if (!named)
                relationship.add({id, m->number, m->relationship});
            else if (!fits(row[3].toString(), row[5].toDateTime().date(),
                           row[6].toDateTime().date())) {
                repoint->execute({m->number, m->relationship, id});
                repointed.insert(id);
            }
        } else if (!named && own.contains(hosp)) {
            relationship.add({id, own.value(hosp), QString()});
        }
    }
    // The claim header of such an admission that names a member names his.
    const db::ResultSet headers =
        c.query(QStringLiteral("SELECT IDNum, HospNum FROM Benevant.tbMedPatient WHERE "
                               "COALESCE(MemberNumber, '') <> '' ORDER BY IDNum"),
                {}, source);
    auto header = c.prepare(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET MemberNumber = ?, Relationship = ?, "
                       "MemberLastName = ?, MemberFirstName = ?, MemberMiddleName = ?, "
                       "MemberStreet = ?, MemberBarangay = ?, MemberZipCode = ?, "
                       "MemberProvince = ?, MemberBirthDate = ?, EmployerNum = ?, "
                       "EmployerName = ?, EmployerAddress = ? WHERE IDNum = ?"),
        source);
    for (const auto &row : headers.rows()) {
        const auto m = chosen.constFind(row[1].toString());
        if (m == chosen.constEnd() || !repointed.contains(row[0].toString()))
            continue;
        header->execute({m->number, m->relationship, m->last, m->first, m->middle, m->street,
                         m->barangay, m->zip, m->province, m->born, m->employer, m->employerName,
                         m->employerAddress, row[0]});
    }
}

// Receipts the cashier booked under the insurer's account that no payment was posted on yet:
// the batch payment window finds each by its number, as every client's receipt search does.
void freshReceipts(Walk &w)
{
    db::Connection &c = w.ctx.conn;
    const QString source = QStringLiteral("demo fresh insurer receipts");
    for (int i = 0; i < 12; ++i) {
        const QString number = QStringLiteral("OR%1").arg(99000001 + i);
        const QDateTime booked(w.ctx.serverToday.addDays(-(i % 4)), QTime(9, 0).addSecs(600 * i));
        const QVariant whole = demo::pesos(qint64(50000) * (1 + i % 4));
        c.execute(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, IDNum, RevenueID, "
                                 "Amount, CheckAmount, TransDate) VALUES (?, ?, 'CP', ?, ?, ?)"),
                  {number, i % 3 == 2 ? QStringLiteral("VLDA-0001") : QStringLiteral("VLDA"), whole,
                   whole, booked},
                  source);
        c.execute(QStringLiteral("INSERT INTO Billing.tbCashLumpSum (RefNum, Amount, TransDate) "
                                 "VALUES (?, ?, ?)"),
                  {number, whole, booked}, source);
        for (const auto &line : kReceiptLines)
            c.execute(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (IDNum, TransDate, "
                                     "RevenueID, ItemID, Quantity, Amount, RefNum) "
                                     "VALUES (?, ?, ?, 'OR', 1, ?, ?)"),
                      {QLatin1String(line[0]), booked, QLatin1String(line[1]), whole, number},
                      source);
    }
}

} // namespace

BENEVANT_DEMO_STEP(1999, "a clerk's walk: bills, members and fresh insurer receipts")
{
    Walk w(ctx);
    describeLines(ctx.conn);
    billAdmissions(w);
    billVisits(w);
    membersOfDependants(w);
    freshReceipts(w);
}
