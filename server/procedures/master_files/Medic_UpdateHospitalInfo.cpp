#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

// The hospital's own record, as the hospital information window saves it: name, address,
// accreditation number, beds, category, PCF, account code, newborn package, administrator and
// title, the forms and benefits implementation dates ("MM/dd/yyyy", empty for none), the three
// switches (0/1) and the medical social service officer. The first row is updated; a
// hospital without one gets it. A PCF or bed count that is not a number is refused before
// anything is written.
BENEVANT_PROCEDURE("Benevant..Medic_UpdateHospitalInfo", 16)
{
    auto text = [&](int i) { return args.value(i).toString(); };
    const auto pcf = db::Money::fromDecimalText(text(5).trimmed());
    if (text(5).trimmed().isEmpty() || !pcf)
        throw db::DbError(source, QStringLiteral("The PCF is not a number."));
    QVariant beds;
    if (!text(3).trimmed().isEmpty()) {
        bool ok = false;
        const int n = text(3).trimmed().toInt(&ok);
        if (!ok || n < 0)
            throw db::DbError(source, QStringLiteral("The number of beds is not a whole number."));
        beds = n;
    } else {
        beds = db::Params::null();
    }
    auto day = [&](int i, const char *what) -> QVariant {
        const QString t = text(i).trimmed();
        if (t.isEmpty())
            return db::Params::null();
        return QDateTime(db::date::requireDate(t, source, QLatin1String(what)), QTime(0, 0));
    };
    auto flag = [&](int i) {
        return args.value(i).toString().trimmed() == QLatin1String("1") ? 1 : 0;
    };
    const QVariant forms = day(10, "the forms implementation date");
    const QVariant benefits = day(11, "the benefit package implementation date");
    const db::Params values{text(0),
                            text(1),
                            text(2),
                            beds,
                            text(4),
                            pcf->rounded(2).toVariant(),
                            text(6).trimmed(),
                            text(7).trimmed(),
                            text(8),
                            text(9),
                            forms,
                            benefits,
                            flag(12),
                            flag(13),
                            flag(14),
                            text(15)};
    db::Transaction tx(conn);
    const db::ResultSet first = conn.query(
        QStringLiteral("SELECT MIN(HospitalID) AS id FROM Benevant.tbMedHospital"), {}, source);
    QVariant id = first.isEmpty() ? QVariant() : first.at(0, 0);
    if (id.isNull()) {
        id = 1;
        conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedHospital (HospitalID) VALUES (?)"),
                     {id}, source);
    }
    db::Params p = values;
    p.add(id);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedHospital SET HospitalName = ?, HospitalAddress = ?, "
            "AccreditationNo = ?, "
            "AuthorizedBeds = ?, Category = ?, PCF = ?, AccountNum = ?, NewBornPackageID = ?, "
            "Administrator = ?, AdminTitle = ?, FormsImplementationDate = ?, "
            "BenefitsImplementationDate = ?, "
            "ActivatePhase1 = ?, ActivatePhase1_2 = ?, isAllowShowReportDescription = ?, MSSD = ? "
            "WHERE HospitalID = ?"),
        p, source);
    tx.commit();
    return r;
}
