/*
 * Reads and writes the database for the reprinting of parts 3 and 4. A search gives the claims to
 * list; prepare then computes one claim's charges, marks it printed and picks the report, and its
 * result is what the viewer needs. The count that prepare writes is the one CheckAlreadyPrinted
 * reads back.
 */
#include "printing/ContinuousPrintData.h"

#include "printing/ClaimFormData.h"

#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/ClaimPrintLookups.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"

namespace printing::continuous {

QString searchKind(const QString &text)
{
    return db::isNumericIDNum(text) ? QStringLiteral("2") : QStringLiteral("1");
}

db::ResultSet search(db::Connection &c, const QString &text, bool filedClaims, qint64 offset,
                     qint64 count)
{
    // The trimmed text also decides the kind, so spaces around a number don't turn it into a name
    // search.
    const QString t = text.trimmed();
    return c.callQuery(filedClaims ? QStringLiteral("Benevant..Medic_GetComputedFiledClaims")
                                   : QStringLiteral("Benevant..Medic_GetComputedClaims"),
                       {t, searchKind(t), offset, count});
}

bool CheckAlreadyPrinted(db::Connection &c, const QString &idNum)
{
    // A count of 0 or of 2 and more both answer false.
    return data::CountPrinting(c, idNum) == 1;
}

void chooseReport(db::Connection &c, const QString &idNum, ClaimReport &r)
{
    // Both values are set first, so a reused ClaimReport keeps nothing of an earlier claim. The
    // special newborn case changes ReportType and stays on report 2; other distributed claims go
    // to 61 with type 0.
    r.WhatReport = 2;
    r.ReportType = 0;
    if (app::Settings().isAllowDistributeSlashing &&
        app::lookups::IsSlashingDistributed(c, idNum)) {
        if (app::lookups::GetFirstCaseRate(c, idNum) == QLatin1String("4") &&
            app::clients::distributedPart34ByFirstCaseRate())
            r.ReportType = 1;
        else
            r.WhatReport = 61;
    }
}

ClaimReport prepare(db::Connection &c, const QString &idNum, const QString &userCode,
                    bool withTotals)
{
    const QString id = idNum.trimmed();
    // The work table is created before the charges are computed, and both calls get the same claim
    // and user.
    c.call(QStringLiteral("Benevant..Medic_CreateTempTable"), {id, userCode});
    c.call(db::isNumericIDNum(id) ? QStringLiteral("Benevant..Medic_AutoComputeCharges")
                                  : QStringLiteral("Benevant..Medic_AutoComputeChargesOP"),
           {id, userCode});
    ClaimReport r;
    if (withTotals) {
        const auto totals = app::lookups::GetDeductionAndPFTexts(c, id);
        r.TotalDeduction = totals.TotalDeduction;
        r.TotalPF = totals.TotalPF;
    }
    const auto place = app::lookups::GetHospitalNumberAndRoom(c, id);
    r.HospNum = place.HospNum;
    r.RoomID = place.RoomID;
    data::SetCountPrinting(c, id, 1);
    chooseReport(c, id, r);
    return r;
}

} // namespace printing::continuous
