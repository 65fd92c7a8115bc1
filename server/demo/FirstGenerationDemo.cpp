// The first generation's case D rates, the same for every member type.
#include "demo/Demo.h"

#include "platform/db/Money.h"

BENEVANT_DEMO_STEP(1470, "first-generation case D rates")
{
    auto pesos = [](std::int64_t whole) {
        return QVariant::fromValue(db::Money::fromUnits(whole * db::Money::Scale));
    };
    ctx.conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedRates (Category, Type, "
                                    "RoomAndBoard, Drugs, Others) VALUES ('D', '1', ?, ?, ?)"),
                     {pesos(900), pesos(8100), pesos(4800)}, QStringLiteral("demo case D rates"));
}
