// The per-client rules that name a list of codes: each code of the system is asked, so a
// code dropped from or added to a list shows.
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"

#include <gtest/gtest.h>

namespace {

struct ClientName
{
    explicit ClientName(const QString &code)
        : before(app::Settings().ClientName)
    {
        app::Settings().ClientName = code;
    }
    ~ClientName() { app::Settings().ClientName = before; }
    QString before;
};

} // namespace

TEST(ClientRules, rules_by_client_code)
{
    using namespace app::clients;
    const QStringList billingHead = {WYQ, VTLORB, TQWN, ZVEO};
    for (const QString &code : {QRV,  ZVEO, XPB,   TQWN, FYRADE, KZV,    YJU, GOTRA, UVQ,  ZXOT,
                                RWYF, JOQA, EXBNT, KWO,  QX,     VTLORB, WYQ, OQRV,  ZUKE, YBAV}) {
        SCOPED_TRACE(code.toStdString());
        ClientName client(code);
        EXPECT_EQ(rightsEditorAsksBillingHead(), billingHead.contains(code));
        EXPECT_EQ(skipsOldEraPartV(), code == QLatin1String("GOTRA"));
        EXPECT_EQ(isAnyClient({YJU, GOTRA}),
                  code == QLatin1String("YJU") || code == QLatin1String("GOTRA"));
    }
    // Codes are compared exactly: no trimming, no case folding.
    for (const char *near : {"wyq", "WYQ ", ""}) {
        ClientName client(QString::fromLatin1(near));
        EXPECT_FALSE(rightsEditorAsksBillingHead()) << near;
        EXPECT_FALSE(isAnyClient({WYQ}));
    }
}
