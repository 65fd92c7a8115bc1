#include "demo/Demo.h"

// What the claim-form printing reads beyond the claims of the other steps: the room classes
// the form names and the parts 3 and 4 print counters. The hospital runs with the online
// member check off, since that service cannot be reached from a demo installation, so the
// entry window offers Print on every claim.

BENEVANT_DEMO_STEP(1200, "claim-form printing")
{
    db::Connection &c = ctx.conn;
    c.execute(QStringLiteral("UPDATE Benevant.tbMedHospital SET ActivatePhase1_2 = 0"));

    demo::Inserter rooms(c, QStringLiteral("Benevant.tbMedRoomClass"),
                         {QStringLiteral("RoomID"), QStringLiteral("RoomClass")});
    for (int r = 101; r <= 340; ++r)
        rooms.add({QStringLiteral("R%1").arg(r), r < 150   ? QStringLiteral("PRIVATE")
                                                 : r < 250 ? QStringLiteral("SEMI-PRIVATE")
                                                           : QStringLiteral("WARD")});

    // Parts 3 and 4 of every third computed claim were printed once (the continuous
    // printing shows them as already printed).
    const db::ResultSet computed =
        c.query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedActual ORDER BY IDNum"));
    for (int i = 0; i < computed.rowCount(); i += 3)
        c.execute(
            QStringLiteral("UPDATE Benevant.tbMedActual SET CountPrinting = 1 WHERE IDNum = ?"),
            {computed.at(i, 0).toString()});
}
