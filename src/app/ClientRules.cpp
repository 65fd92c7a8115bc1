#include "app/ClientRules.h"

#include "app/HospitalSettings.h"

#include "platform/config/AppConfig.h"

#include <QDir>

namespace app::clients {

bool isClient(const QString &code) { return Settings().ClientName == code; }

bool isAnyClient(std::initializer_list<QString> codes)
{
    for (const QString &code : codes)
        if (isClient(code))
            return true;
    return false;
}

bool rightsEditorAsksBillingHead() { return isAnyClient({WYQ, VTLORB, TQWN, ZVEO}); }

bool skipsOldEraPartV() { return isClient(GOTRA); }

bool distributesWithAmountLeft() { return isClient(TQWN); }

bool distributedPart34ByFirstCaseRate() { return isClient(TQWN); }

bool distributedPart34AlwaysReport2() { return isClient(GOTRA); }

bool paymentsWithoutTax() { return isClient(ZXOT); }

bool recordsPaymentWithTax() { return isClient(KWO); }

bool packageClaimIsPackageAmount() { return isAnyClient({KWO, QRV, GOTRA}); }

bool paymentEntryStaysOpen() { return isClient(KZV); }

bool receiptNumbersEndInN() { return isClient(ZVEO); }

bool netsReceiptShares() { return isClient(WYQ); }

bool receiptListPrintsPaymentSummary() { return isClient(ZVEO); }

ReceiptLines receiptLines()
{
    if (isClient(KZV))
        return ReceiptLines::CashMuPm;
    if (isClient(VTLORB))
        return ReceiptLines::CpP12;
    return ReceiptLines::InsurerAccounts;
}

bool showsStartLogo() { return isClient(VTLORB); }

QString startLogoPath()
{
    return QDir(config::programFolder()).filePath(QStringLiteral("STARTLOGO.JPG"));
}

bool form1RecordsQualityObjective() { return isClient(XPB); }

bool summarySignedByAdministrator() { return isClient(JOQA); }

bool form1CancellationInQualityObjective() { return isClient(XPB); }

bool buildFilesCompensableFlag() { return isClient(XPB); }

bool computationRecordsQualityObjective() { return isClient(XPB); }

bool unpaidBillChecksCompanyAccount() { return isClient(RWYF); }

bool computationDropsDoctorBillLines() { return isClient(TQWN); }

bool nonCompensableByClaimAlone() { return isClient(TQWN); }

bool computationDeletesDoctorsFirst() { return isClient(KZV); }

bool erVisitsComputedAsInPatients() { return isClient(ZVEO); }

} // namespace app::clients
