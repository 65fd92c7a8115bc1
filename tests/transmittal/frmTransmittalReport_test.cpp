#include "TransmittalReportWindowTest.h"
#include "support/WriteFaults.h"

#include "platform/db/DbError.h"

// The window opens on today's transmitted claims of the first member type, the entry closed.
TEST_F(TransmittalWindow, opens_on_the_transmitted_list_with_the_entry_closed)
{
    frmTransmittalReport w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Transmittal Report");
    EXPECT_FALSE(uitest::find<QWidget>(&w, QStringLiteral("fraAdmission"))->isEnabled());
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdForTransmittal")));
    EXPECT_EQ(transmittal::Values().CurrentListType, 5);
    EXPECT_EQ(w.BatchState, "NEW"); // nothing transmitted today
    EXPECT_FALSE(uitest::find<QRadioButton>(&w, QStringLiteral("optTransType(5)"))->isChecked());
    EXPECT_TRUE(uitest::find<QRadioButton>(&w, QStringLiteral("optAll(0)"))->isChecked());
    EXPECT_EQ(uitest::find<QDateEdit>(&w, QStringLiteral("dpTransDate"))->maximumDate(),
              QDate::currentDate());

    // The demo day's claims of its member type, the number column hidden.
    chooseType(w, demoType());
    setDay(w, demoDay());
    EXPECT_EQ(listed(w).size(), 3);
    EXPECT_EQ(grid(w)->ColWidth(4), 0);
    EXPECT_EQ(grid(w)->TextMatrix(1, 4), "0012");
    EXPECT_TRUE(w.StoredListShown);
    EXPECT_TRUE(w.BatchState.isEmpty());
    EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdGenerateXML")));

    // The export window belongs to the electronic-claims area: until it is built the clerk is told.
    {
        uitest::PromptScript script;
        script.expect(app::WindowDispatch::notAvailableText(QStringLiteral("frmXML")),
                      ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdGenerateXML"));
    }

    uitest::click(&w, QStringLiteral("chkRefiled"));
    EXPECT_TRUE(uitest::find<QWidget>(&w, QStringLiteral("fraAdmission"))->isEnabled());
    EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdForTransmittal")));
}

// One transmittal's road: a claim staged by number, generated with a drawn number, the letter
// of exactly that claim shown after the commit, the stored transmittal reloaded and printed
// again under its own number.
TEST_F(TransmittalWindow, stages_generates_prints_and_reloads_one_transmittal)
{
    const QString id = freeClaim();
    ASSERT_FALSE(id.isEmpty());
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = 'OLD' WHERE IDNum = ?"),
        {id});
    frmTransmittalReport w;
    w.show();
    chooseType(w, demoType());
    openEntry(w);
    add(w, id);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpTransmittal WHERE IDNum = ?"),
              {id}),
        1);
    EXPECT_EQ(mark(QStringLiteral("TransmittalNum"), id),
              ""); // the stale number went with the staging
    EXPECT_TRUE(listed(w).contains(id));
    EXPECT_EQ(w.BatchState, "NEW");

    const QString before = one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber"));
    const QStringList batch = listed(w);
    uitest::click(&w, QStringLiteral("cmdGenerate"));
    ASSERT_EQ(letters.size(), 1u);
    const Letter &l = letters[0];
    EXPECT_EQ(l.window, "frmView");
    EXPECT_EQ(l.properties.value("WhatReport").toInt(), 3);
    EXPECT_EQ(l.properties.value("TransmittalNum").toString(), before);
    EXPECT_EQ(l.properties.value("StartCount").toString(), QString::number(batch.size()));
    EXPECT_EQ(l.properties.value("UserID").toString(), "CLERK");
    EXPECT_EQ(l.properties.value("DateSigned").toString(), db::date::toMdy(QDate::currentDate()));
    EXPECT_EQ(l.properties.value("PatientType").toString(), "1");
    EXPECT_EQ(l.lines, batch); // committed before the letter showed
    EXPECT_EQ(one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber")),
              QString::number(before.toInt() + 1));
    for (const QString &c : batch) {
        SCOPED_TRACE(c.toStdString());
        EXPECT_EQ(mark(QStringLiteral("TransmittalNum"), c), before);
        EXPECT_EQ(mark(QStringLiteral("TransBatch"), c), "1");
        EXPECT_EQ(mark(QStringLiteral("BatchType"), c), "O");
        EXPECT_EQ(mark(QStringLiteral("TransUserID"), c), "CLERK");
        EXPECT_EQ(count(QStringLiteral(
                            "SELECT COUNT(*) FROM Benevant.tbMedTransmittalLog WHERE IDNum = ?"),
                        {c}),
                  1);
        EXPECT_EQ(count(QStringLiteral(
                            "SELECT COUNT(*) FROM Benevant.Medic_DumpTransmittal WHERE IDNum = ?"),
                        {c}),
                  0);
    }
    // The letter's lines went with the letter.
    EXPECT_EQ(
        count(QStringLiteral(
            "SELECT COUNT(*) FROM Benevant.tbMedTransmittalLetter WHERE EmployeeCode = 'CLERK'")),
        0);
    EXPECT_EQ(w.BatchState, "NEW");

    // Reloaded: the stored transmittal, printed again under its number, nothing drawn.
    uitest::click(&w, QStringLiteral("optTransType(5)"));
    QStringList reloaded = listed(w), sorted = batch;
    reloaded.sort();
    sorted.sort();
    EXPECT_EQ(reloaded, sorted);
    EXPECT_TRUE(w.BatchState.isEmpty());
    uitest::click(&w, QStringLiteral("cmdGenerate"));
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[1].properties.value("TransmittalNum").toString(), before);
    EXPECT_EQ(one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber")),
              QString::number(before.toInt() + 1));
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedTransmittalLog WHERE IDNum = ?"),
              {id}),
        2);
}

// The refusals of the adding, in their order: each says why and writes nothing, a claim's
// stale number included.
TEST_F(TransmittalWindow, refuses_a_claim_in_order_and_writes_nothing)
{
    const QString type = demoType();
    const QString free = freeClaim();
    const QString transmitted = one(
        QStringLiteral("SELECT MIN(IDNum) FROM Benevant.tbMedPatient WHERE TransDate IS NOT NULL "
                       "AND COALESCE(istagrth, 0) = 0"));
    const QString otherType = one(
        QStringLiteral("SELECT MIN(IDNum) FROM Benevant.tbMedPatient WHERE TransDate IS NULL AND "
                       "MemberType <> ? AND SUBSTR(IDNum, LENGTH(IDNum), 1) NOT IN ('B', 'D')"),
        {type.toInt()});
    const QString outPatient =
        one(QStringLiteral("SELECT MIN(IDNum) FROM Benevant.tbMedPatient WHERE IDNum LIKE '%B'"));
    ASSERT_FALSE(free.isEmpty() || transmitted.isEmpty() || otherType.isEmpty() ||
                 outPatient.isEmpty());
    store(otherType);
    for (const QString &c : {free, otherType})
        conn().execute(
            QStringLiteral(
                "UPDATE Benevant.tbMedPatient SET TransmittalNum = 'OLD' WHERE IDNum = ?"),
            {c});
    const int staged = count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpTransmittal"));
    const QString day = db::date::toMdy(
        db::date::fromVariant(
            conn()
                .query(
                    QStringLiteral("SELECT TransDate FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                    {transmitted})
                .value(QStringLiteral("TransDate")))
            ->date());

    frmTransmittalReport w;
    w.show();
    chooseType(w, type);
    openEntry(w);
    struct Case
    {
        const char *what;
        QString id;
        QString message;
        std::function<void()> before;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"already transmitted",
         transmitted,
         QStringLiteral("Patients already transmitted.! ") + day,
         {}},
        {"refiling without a return", free,
         QStringLiteral("Patient is not tag as RTH, You cannot Refiled this patient.! "),
         [&] { uitest::click(&w, QStringLiteral("chkRefiled")); }},
        {"an out-patient in the in-patient view", outPatient,
         QStringLiteral("You have selected an out-patient!"),
         [&] {
             uitest::click(&w, QStringLiteral("chkRefiled"));
             uitest::click(&w, QStringLiteral("optAll(1)"));
         }},
        {"no stored claim", QStringLiteral("999999"), QStringLiteral("Record not found!"),
         [&] { uitest::click(&w, QStringLiteral("optAll(0)")); }},
        {"another member type",
         otherType,
         QStringLiteral(
             "Record does not belong in this group or you have not entered data for member."),
         {}},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        if (k.before)
            k.before();
        uitest::PromptScript script;
        script.expect(k.message, ui::Answer::Ok);
        add(w, k.id);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpTransmittal")),
                  staged);
    }
    // Refused claims keep their numbers.
    EXPECT_EQ(mark(QStringLiteral("TransmittalNum"), free), "OLD");
    EXPECT_EQ(mark(QStringLiteral("TransmittalNum"), otherType), "OLD");

    // The same number twice: the second finds it in the list.
    add(w, free);
    // Unsorted, the list is in the database's order: the line is wherever the claim shows.
    int row = 0;
    for (int r = 1; r < grid(w)->Rows() && row == 0; ++r)
        if (grid(w)->TextMatrix(r, 1).trimmed() == free)
            row = r;
    ASSERT_GT(row, 0);
    {
        uitest::PromptScript script;
        script
            .expect(QStringLiteral("%1 is already in line number %2.").arg(free).arg(row),
                    ui::Answer::Ok)
            .title("MESSAGE");
        add(w, free);
    }
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpTransmittal WHERE IDNum = ?"),
              {free}),
        1);
}

// A failure in the middle of a batch rolls the whole generation back: nothing tagged,
// numbered or logged, the number back in its counter, no letter.
TEST_F(TransmittalWindow, a_failure_mid_batch_leaves_nothing_tagged)
{
    frmTransmittalReport w;
    w.show();
    chooseType(w, demoType());
    openEntry(w);
    add(w, freeClaim());
    const QStringList batch = listed(w);
    ASSERT_GE(batch.size(), 2);
    const QString last = batch.last();
    testdb::refuseWrites(conn(), testdb::Write::Insert, QStringLiteral("Benevant"),
                         QStringLiteral("tbMedTransmittalLog"), QStringLiteral("the log is full"),
                         QStringLiteral("NEW.IDNum = '%1'").arg(last));
    const QString counter = one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber"));
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("the log is full"), ui::Answer::Ok)
            .containing()
            .title("Error");
        uitest::click(&w, QStringLiteral("cmdGenerate"));
    }
    EXPECT_TRUE(letters.empty());
    EXPECT_EQ(one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber")), counter);
    for (const QString &c : batch) {
        SCOPED_TRACE(c.toStdString());
        EXPECT_EQ(mark(QStringLiteral("TransDate"), c), "");
        EXPECT_EQ(mark(QStringLiteral("TransmittalNum"), c), "");
        EXPECT_EQ(count(QStringLiteral(
                            "SELECT COUNT(*) FROM Benevant.tbMedTransmittalLog WHERE IDNum = ?"),
                        {c}),
                  0);
        EXPECT_EQ(count(QStringLiteral(
                            "SELECT COUNT(*) FROM Benevant.Medic_DumpTransmittal WHERE IDNum = ?"),
                        {c}),
                  1);
    }
}

// Two clerks: each letter lists its own clerk's claims, and one clerk's generation leaves the
// other's letter in work alone.
TEST_F(TransmittalWindow, two_clerks_letters_never_mix)
{
    const QStringList adminLetter =
        column(QStringLiteral("SELECT IDNum FROM Benevant.tbMedTransmittalLetter WHERE "
                              "EmployeeCode = 'ADMIN' ORDER BY LineNo"));
    ASSERT_FALSE(adminLetter.isEmpty());
    frmTransmittalReport w;
    w.show();
    chooseType(w, demoType());
    openEntry(w);
    add(w, freeClaim());
    const QStringList batch = listed(w);
    uitest::click(&w, QStringLiteral("cmdGenerate"));
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].lines, batch);
    for (const QString &id : adminLetter)
        EXPECT_FALSE(letters[0].lines.contains(id) && !batch.contains(id));
    EXPECT_EQ(column(QStringLiteral("SELECT IDNum FROM Benevant.tbMedTransmittalLetter WHERE "
                                    "EmployeeCode = 'ADMIN' ORDER BY LineNo")),
              adminLetter);
}

// The tentative letter tags its batch for the letter and takes the tags back after it; no
// number moves, the log rows stay. A stored transmittal is refused.
TEST_F(TransmittalWindow, the_tentative_letter_takes_its_tags_back)
{
    app::Settings().isAllowTentativeTransmittal = true;
    frmTransmittalReport w;
    w.show();
    chooseType(w, demoType());
    openEntry(w);
    add(w, freeClaim());
    const QStringList batch = listed(w);
    const QString counter = one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber"));
    QStringList datesWhileShown;
    onLetter = [&] {
        for (const QString &c : batch)
            datesWhileShown << mark(QStringLiteral("TransDate"), c);
    };
    uitest::click(&w, QStringLiteral("cmdGenerateNew"));
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].lines, batch);
    EXPECT_FALSE(letters[0].properties.contains("TransmittalNum"));
    for (const QString &d : datesWhileShown)
        EXPECT_FALSE(d.isEmpty());
    for (const QString &c : batch) {
        EXPECT_EQ(mark(QStringLiteral("TransDate"), c), "");
        EXPECT_EQ(count(QStringLiteral(
                            "SELECT COUNT(*) FROM Benevant.tbMedTransmittalLog WHERE IDNum = ?"),
                        {c}),
                  1);
    }
    EXPECT_EQ(one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber")), counter);

    // A letter that fails takes the tags back as well; its error is what the clerk sees.
    onLetter = [] {
        throw db::DbError(QStringLiteral("TransmittalLetter"), QStringLiteral("no printer"));
    };
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("TransmittalLetter: no printer"), ui::Answer::Ok)
            .title(QStringLiteral("Error"));
        uitest::click(&w, QStringLiteral("cmdGenerateNew"));
    }
    ASSERT_EQ(letters.size(), 2u);
    for (const QString &c : batch)
        EXPECT_EQ(mark(QStringLiteral("TransDate"), c), "");
    onLetter = nullptr;

    setDay(w, demoDay());
    uitest::click(&w, QStringLiteral("optTransType(5)"));
    ASSERT_TRUE(w.BatchState.isEmpty());
    const QString stored = listed(w).value(0);
    {
        uitest::PromptScript script;
        script
            .expect(QStringLiteral("The tentative letter is printed for a new batch only"),
                    ui::Answer::Ok)
            .containing();
        uitest::click(&w, QStringLiteral("cmdGenerateNew"));
    }
    EXPECT_EQ(letters.size(), 2u);
    EXPECT_FALSE(mark(QStringLiteral("TransDate"), stored).isEmpty());
}

// Deletion asks the sign-in for the row it deletes, then takes the claim's tag and log rows
// off in one go; a refused sign-in or No writes nothing.
TEST_F(TransmittalWindow, deletes_a_claim_after_the_sign_in_names_it)
{
    frmTransmittalReport w;
    w.show();
    chooseType(w, demoType());
    setDay(w, demoDay());
    const QString id = grid(w)->TextMatrix(2, 1);
    ASSERT_FALSE(id.isEmpty());
    grid(w)->setRow(2);

    signInSucceeds = false;
    uitest::click(&w, QStringLiteral("cmdDelete"));
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_EQ(signIns[0].remarks, "Delete patient for transmittal");
    EXPECT_EQ(signIns[0].idnum, id);
    EXPECT_FALSE(mark(QStringLiteral("TransDate"), id).isEmpty());

    signInSucceeds = true;
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Are you sure to delete?"), ui::Answer::No)
            .title("MESSAGE")
            .icon(ui::Icon::Question);
        uitest::click(&w, QStringLiteral("cmdDelete"));
    }
    EXPECT_FALSE(mark(QStringLiteral("TransDate"), id).isEmpty());
    const int rows = grid(w)->Rows();
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Are you sure to delete?"), ui::Answer::Yes);
        uitest::click(&w, QStringLiteral("cmdDelete"));
    }
    EXPECT_EQ(mark(QStringLiteral("TransDate"), id), "");
    EXPECT_EQ(mark(QStringLiteral("TransmittalNum"), id), "");
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedTransmittalLog WHERE IDNum = ?"),
              {id}),
        0);
    EXPECT_EQ(grid(w)->Rows(), rows - 1);
    EXPECT_FALSE(listed(w).contains(id));
    EXPECT_EQ(grid(w)->TextMatrix(2, 0), "2");
}

#include "transmittal/frmForTransmittal.h"

#include <QGroupBox>

// Both windows fit the clerks' 1366x768 screen and give every shown control its own Alt letter,
// with the tentative letter's button shown too.
TEST_F(TransmittalWindow, fits_the_screen_with_one_alt_letter_per_control)
{
    app::Settings().isAllowTentativeTransmittal = true;
    frmTransmittalReport w;
    w.show();
    transmittal::frmForTransmittal picker;
    picker.Transmittal = &w;
    picker.load();
    picker.show();
    for (QWidget *win : {static_cast<QWidget *>(&w), static_cast<QWidget *>(&picker)}) {
        SCOPED_TRACE(win->objectName().toStdString());
        const QSize minimum = win->minimumSizeHint().expandedTo(win->minimumSize());
        EXPECT_LE(minimum.width(), 1366);
        EXPECT_LE(minimum.height(), 768 - 30);
        EXPECT_EQ(uitest::sharedAltLetters(win, uitest::Controls::Shown), QStringList());
    }
}

// The staged list's conditions: fee for service or case rate by package, E-Claims by tracking
// number, the case-rate list leaves out claims already marked filed, two clients see ten rows.
TEST_F(TransmittalWindow, the_staged_list_filters_by_package_tracking_and_filed_mark)
{
    const QString type = demoType();
    conn().execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpTransmittal"));
    auto stage = [&](const QString &id, const QString &package, const QString &tracking) {
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.Medic_DumpTransmittal (IDNum, PatientName, PackageID, "
                "TrackingNumber, isRefiled, MemberType, EmployeeCode, TransDate) "
                "VALUES (?, 'PATIENT', ?, ?, '0', ?, 'CLERK', '2026-12-01 00:00:00')"),
            {id, package, tracking, type});
    };
    for (int i = 0; i < 12; ++i)
        stage(QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("1"),
              QString());
    stage(QStringLiteral("TRACKED"), QStringLiteral("1"), QStringLiteral("TN-1"));
    const QStringList ids = column(QStringLiteral(
        "SELECT IDNum FROM Benevant.tbMedPatient WHERE TransDate IS NULL "
        "AND SUBSTR(IDNum, LENGTH(IDNum), 1) NOT IN ('B', 'D') ORDER BY IDNum LIMIT 2"));
    ASSERT_EQ(ids.size(), 2);
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TagTransmittal = 1 WHERE IDNum = ?"),
        {ids[0]});
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TagTransmittal = 0 WHERE IDNum = ?"),
        {ids[1]});
    stage(ids[0], QStringLiteral("7"), QString());
    stage(ids[1], QStringLiteral("7"), QString());

    frmTransmittalReport w;
    w.show();
    chooseType(w, type);
    uitest::click(&w, QStringLiteral("optTransType(1)"));
    EXPECT_EQ(listed(w).size(), 12);
    uitest::click(&w, QStringLiteral("chkEClaims"));
    EXPECT_EQ(listed(w), QStringList{"TRACKED"});
    uitest::click(&w, QStringLiteral("chkEClaims"));
    uitest::click(&w, QStringLiteral("optTransType(2)"));
    EXPECT_EQ(listed(w), QStringList{ids[1]});
    EXPECT_TRUE(transmittal::Values().CaseRateListChosen);
    EXPECT_TRUE(uitest::find<QRadioButton>(&w, QStringLiteral("optAll(3)"))->isChecked());

    app::Settings().ClientName = QStringLiteral("ZXOT");
    uitest::click(&w, QStringLiteral("optTransType(1)"));
    EXPECT_EQ(listed(w).size(), 10);
    EXPECT_FALSE(uitest::find<QRadioButton>(&w, QStringLiteral("optAll(3)"))->isChecked());
}

// A new batch asks first (and, with verification on, the sign-in); the staging rows stay.
// Closing always asks.
TEST_F(TransmittalWindow, a_new_batch_and_closing_ask_first)
{
    frmTransmittalReport w;
    w.show();
    chooseType(w, demoType());
    setDay(w, demoDay());
    const int staged = count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpTransmittal"));
    ASSERT_GT(listed(w).size(), 0);

    app::Settings().isAllowUserVerification = true;
    signInSucceeds = false;
    uitest::click(&w, QStringLiteral("cmdClear")); // refused: no question, nothing changes
    ASSERT_EQ(signIns.size(), 1u);
    EXPECT_EQ(signIns[0].remarks, "Created another batch for transmittal");
    EXPECT_GT(listed(w).size(), 0);

    signInSucceeds = true;
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Do you want enter another batch?"), ui::Answer::Yes)
            .buttons(ui::Buttons::YesNo);
        uitest::click(&w, QStringLiteral("cmdClear"));
    }
    EXPECT_TRUE(listed(w).isEmpty());
    EXPECT_EQ(grid(w)->Rows(), 2);
    EXPECT_EQ(w.BatchState, "NEW");
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpTransmittal")), staged);

    {
        uitest::PromptScript script;
        script
            .expect(QStringLiteral("Are sure to close Transmittal Report windows?"), ui::Answer::No)
            .title("MESSAGE")
            .icon(ui::Icon::Question);
        uitest::key(&w, QStringLiteral("flexMSHEntry"), Qt::Key_Escape);
    }
    EXPECT_TRUE(w.isVisible());
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Are sure to close Transmittal Report windows?"),
                      ui::Answer::Yes);
        uitest::click(&w, QStringLiteral("cmdClose"));
    }
    EXPECT_FALSE(w.isVisible());
}

// Before anything is written: a list that does not match the view is refused; a new batch
// without claims still uses its number up; a stored transmittal without numbers asks for one,
// and No tags and logs its claims without a number.
TEST_F(TransmittalWindow, generation_checks_the_batch_and_asks_for_a_number)
{
    const QString type = demoType();
    auto counter = [&] {
        return one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber"));
    };
    conn().execute(QStringLiteral("INSERT INTO Benevant.Medic_DumpTransmittal (IDNum, PatientName, "
                                  "PackageID, TrackingNumber, "
                                  "isRefiled, MemberType, EmployeeCode, TransDate) VALUES "
                                  "('900009B', 'VISIT', '1', '', '0', ?, "
                                  "'CLERK', '2026-12-01 00:00:00')"),
                   {type});
    frmTransmittalReport w;
    w.show();
    chooseType(w, type);
    uitest::click(&w, QStringLiteral("optTransType(1)"));
    ASSERT_TRUE(listed(w).contains("900009B"));
    uitest::click(&w, QStringLiteral("optAll(1)"));
    ASSERT_TRUE(listed(w).contains("900009B"));
    const QString before = counter();
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Data entered does not match"), ui::Answer::Ok)
            .icon(ui::Icon::None);
        uitest::click(&w, QStringLiteral("cmdGenerate"));
    }
    EXPECT_EQ(counter(), before);
    EXPECT_TRUE(letters.empty());

    // A new batch without claims.
    uitest::click(&w, QStringLiteral("optAll(0)"));
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Do you want enter another batch?"), ui::Answer::Yes);
        uitest::click(&w, QStringLiteral("cmdClear"));
    }
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("There are not entries."), ui::Answer::Ok).title("MESSAGE");
        uitest::click(&w, QStringLiteral("cmdGenerate"));
    }
    EXPECT_EQ(counter(), QString::number(before.toInt() + 1));
    EXPECT_TRUE(letters.empty());

    // A stored transmittal of a day without numbers: No to the question.
    const QDate day(2026, 11, 30);
    const QStringList ids = column(
        QStringLiteral(
            "SELECT IDNum FROM Benevant.tbMedPatient WHERE TransDate IS NULL AND MemberType = ? "
            "AND SUBSTR(IDNum, LENGTH(IDNum), 1) NOT IN ('B', 'D') ORDER BY IDNum LIMIT 2"),
        {type.toInt()});
    ASSERT_EQ(ids.size(), 2);
    for (const QString &id : ids)
        conn().execute(
            QStringLiteral(
                "UPDATE Benevant.tbMedPatient SET TransDate = ?, TransBatch = 1, BatchType = 'O', "
                "TransmittalNum = NULL WHERE IDNum = ?"),
            {QDateTime(day, QTime(0, 0)), id});
    setDay(w, day);
    uitest::click(&w, QStringLiteral("optTransType(5)"));
    ASSERT_EQ(listed(w), ids);
    ASSERT_TRUE(w.BatchState.isEmpty());
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Do you want to create Transmittal Number?"), ui::Answer::No)
            .buttons(ui::Buttons::YesNo);
        uitest::click(&w, QStringLiteral("cmdGenerate"));
    }
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].properties.value("TransmittalNum").toString(), "");
    EXPECT_EQ(letters[0].lines, ids);
    EXPECT_EQ(counter(), QString::number(before.toInt() + 1));
    for (const QString &id : ids) {
        EXPECT_EQ(mark(QStringLiteral("TransmittalNum"), id), "");
        EXPECT_EQ(count(QStringLiteral(
                            "SELECT COUNT(*) FROM Benevant.tbMedTransmittalLog WHERE IDNum = ?"),
                        {id}),
                  1);
    }
}

// Per client: one records each claim's quality-objective step once the letter is closed (with
// the second message about the insurer's receipt), one shows the SSS/GSIS sub-type.
TEST_F(TransmittalWindow, client_steps_quality_objective_and_sub_type)
{
    app::Settings().ClientName = QStringLiteral("XPB");
    const QString id = freeClaim();
    frmTransmittalReport w;
    w.show();
    chooseType(w, demoType());
    EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("OptCancer(1)")));
    openEntry(w);
    add(w, id);
    const QStringList batch = listed(w);
    // Other steps (a saved computation's) may stand in the demo already; only the
    // transmittal's count here.
    const QString transmittalSteps = QStringLiteral(
        "SELECT COUNT(*) FROM Benevant.tbMedQualityObjective WHERE Step = 'TRANSMITTAL'");
    const int stepsBefore = count(transmittalSteps);
    int stepsWhileShown = -1;
    onLetter = [&] { stepsWhileShown = count(transmittalSteps); };
    uitest::click(&w, QStringLiteral("cmdGenerate"));
    EXPECT_EQ(stepsWhileShown, stepsBefore);
    EXPECT_EQ(count(transmittalSteps), stepsBefore + batch.size());
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Patients already transmitted.! "), ui::Answer::Ok)
            .containing();
        script.expect(QStringLiteral("Claims Received from Valdunia.! Not Yet"), ui::Answer::Ok);
        add(w, id);
    }

    app::Settings().ClientName = QStringLiteral("QRV");
    frmTransmittalReport q;
    q.show();
    auto *type = uitest::find<QComboBox>(&q, QStringLiteral("cmbType"));
    const int gsis = type->findText(QStringLiteral("GSIS"));
    ASSERT_GE(gsis, 0);
    type->setCurrentIndex(gsis);
    EXPECT_TRUE(uitest::isShown(&q, QStringLiteral("fraSubType")));
    EXPECT_EQ(uitest::find<QGroupBox>(&q, QStringLiteral("fraSubType"))->title(), "GSIS-Type");
    EXPECT_EQ(uitest::text(&q, QStringLiteral("optOptions(2)")), "Indigent");
    uitest::click(&q, QStringLiteral("optOptions(2)"));
    EXPECT_EQ(q.subTypeLetter(), "I");
    EXPECT_FALSE(uitest::isShown(&q, QStringLiteral("OptCancer(1)")));
}

// The count of numbers already given on a day: two claims filed by their "Already Filed" box
// and transmitted today under two numbers count two, so the day's transmittal reloaded is
// only tagged again (no log row, no index number, no number on the letter); a day with one
// number is numbered and logged again.
TEST_F(TransmittalWindow, a_day_with_two_numbers_reloaded_is_only_tagged)
{
    frmTransmittalReport w;
    w.show();
    chooseType(w, demoType());
    QStringList ids, numbers;
    const auto file = [&](const QString &id, int filed) {
        // The box's own write: both marks.
        conn().call(QStringLiteral("Benevant..Medic_UpdatePatientFiledStatus"), {id, filed});
    };
    // Two batches of today, each under its number (the first with the clerk's staged claims).
    for (int i = 0; i < 2; ++i) {
        const QString id = freeClaim();
        ASSERT_FALSE(id.isEmpty());
        openEntry(w);
        add(w, id);
        const QStringList batch = listed(w);
        ASSERT_TRUE(batch.contains(id));
        for (const QString &c : batch)
            file(c, 1);
        uitest::click(&w, QStringLiteral("cmdGenerate"));
        ids << batch;
        numbers << mark(QStringLiteral("TransmittalNum"), id);
    }
    ASSERT_EQ(letters.size(), 2u);
    ASSERT_FALSE(numbers[0].isEmpty());
    ASSERT_FALSE(numbers[1].isEmpty());
    ASSERT_NE(numbers[0], numbers[1]);
    QMap<QString, QString> numberOf;
    for (const QString &id : ids) {
        numberOf[id] = mark(QStringLiteral("TransmittalNum"), id);
        EXPECT_EQ(mark(QStringLiteral("TagTransmittal"), id), "1"); // generation keeps the mark
    }
    const auto logRows = [&] {
        int n = 0;
        for (const QString &id : ids)
            n += count(
                QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedTransmittalLog WHERE IDNum = ?"),
                {id});
        return n;
    };
    const int logged = logRows();
    EXPECT_EQ(logged, ids.size());
    const QString counter = one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber"));

    uitest::click(&w, QStringLiteral("optTransType(5)"));
    QStringList reloaded = listed(w), sorted = ids;
    reloaded.sort();
    sorted.sort();
    ASSERT_EQ(reloaded, sorted);
    ASSERT_TRUE(w.BatchState.isEmpty());
    uitest::click(&w, QStringLiteral("cmdGenerate"));
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[2].properties.value("TransmittalNum").toString(), "");
    EXPECT_EQ(one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber")), counter);
    EXPECT_EQ(logRows(), logged);
    for (const QString &id : ids) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(mark(QStringLiteral("TransmittalNum"), id), numberOf[id]);
        EXPECT_EQ(mark(QStringLiteral("TagTransmittal"), id), "1");
    }

    // The second batch unfiled by its box: the day holds one number of filed claims, and the
    // reloaded transmittal takes the number step again (a log row for every claim).
    file(ids.last(), 0);
    uitest::click(&w, QStringLiteral("optTransType(5)"));
    uitest::click(&w, QStringLiteral("cmdGenerate"));
    ASSERT_EQ(letters.size(), 4u);
    EXPECT_FALSE(letters[3].properties.value("TransmittalNum").toString().isEmpty());
    EXPECT_EQ(logRows(), logged + ids.size());
}
