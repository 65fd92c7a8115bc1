#include "platform/db/Procedures.h"
#include "procedures/deductions/DeductionsSql.h"

using namespace procedures::deductions;

// One row per charge line of the admission's work rows with the 22 fields of the charge dump.
BENEVANT_PROCEDURE("Benevant..Medic_GetDumpChargesNew", 1)
{
    db::ProcResult r;
    r.rows = conn.query(dumpChargesSql(), {arg(args, 0)}, source);
    return r;
}

// Stores one row of the charge dump: the 22 fields in the order of Medic_GetDumpChargesNew.
BENEVANT_PROCEDURE("Benevant..Medic_InsertDumpCharges", 22)
{
    db::Params p;
    for (int i = 0; i < 22; ++i) {
        const QVariant v = args.at(i);
        // The three amounts a line may lack are stored as 0.
        if ((i == 19 || i == 20 || i == 21) && (v.isNull() || v.toString().isEmpty()))
            p.add(0);
        else
            p.add(v);
    }
    db::ProcResult r;
    r.affected = conn.execute(QStringLiteral("INSERT INTO Benevant.Medic_DumpCharges (code, "
                                             "Description, Quantity, Amount, RevenueID, "
                                             "Position, IDNum, UserID, ActualDrug, ActualOthers, "
                                             "PatDrug, PatOthers, MedDrug, MedOthers, "
                                             "TotalActualDed, ClaimMedDrug, ClaimMedOthers, "
                                             "Category, counter, TotalAmount, VLDAAmount, "
                                             "VLDAAmount2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                             "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                              p, source);
    return r;
}
