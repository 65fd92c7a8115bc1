// Opening a stored claim, saving it back, confinement details and case-rate choices, and
// the grids' editing rules.
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/WindowSnapshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimeEdit>

namespace {

using StoredClaimTest = EntryWindowTest;

// The confinement-detail and case-rate controls of a snapshot.
QMap<QString, QString> confinement(const QMap<QString, QString> &all)
{
    // The pattern is anchored only at the start, so each name works as a prefix: txtReferring also
    // takes in txtReferringHCI and txtReferringHCIAddress, and cmbPackage also takes in
    // cmbPackageID. A control whose name matches nothing here silently drops out of the
    // comparison, so a new confinement control needs its prefix added. Being static, the
    // expression is built once and not on every call.
    static const QRegularExpression re(
        QStringLiteral("^(opt(Referred|Disposition|Accomodation|TBDots|PaidBy|DocPaidBy)|chk("
                       "Procedure|EssentialNBCare|NewbornCP)|"
                       "txt(Referring|Referral|Procedures|ZBenefit|LaboratoryNumber|FilterCardNo|"
                       "Cataract|TotalDrugs|TotalLab|ICDFirst|"
                       "ICDSecond)|dp(AB|MCP)Package|cmbPackage)"));
    QMap<QString, QString> part;
    for (auto it = all.begin(); it != all.end(); ++it)
        if (re.match(it.key()).hasMatch())
            part.insert(it.key(), it.value());
    return part;
}

// Cells of one grid row from column 1 on.
QStringList rowCells(ui::GridEntry *g, int row)
{
    // Column 0 holds the row's label, such as "TOTAL", and is left out. The list is therefore one
    // off from the grid: entry 0 is column 1, and mid(5) of a diagnosis row starts at column 6.
    QStringList cells;
    for (int c = 1; c < g->Cols(); ++c)
        cells << g->TextMatrix(row, c);
    return cells;
}

// Nothing is typed and the window is not even shown: the constructor alone has to find the claim
// named by the shared state and fill every page from it. Expected values come from the StoredClaim
// returned by storeClaim where they vary, and are literals elsewhere.
TEST_F(StoredClaimTest, a_stored_claim_shows_every_field_group_as_stored)
{
    const StoredClaim s = storeClaim(dischargedInPatient());
    // The window takes no claim number; it works on the one in the shared state, so this has to be
    // set before the window is constructed.
    app::State().CurrentIDNum = s.id;
    uitest::PromptScript script;
    frmEntryACR w;
    // This is an assertion that ends the test, because without a loaded claim the checks below
    // would only report a long list of empty fields.
    ASSERT_TRUE(w.StoredClaimFound);

    // Patient, admission and discharge.
    const QStringList patient = {s.id,
                                 s.hospNum,
                                 QStringLiteral("STORED"),
                                 QStringLiteral("12 MABINI ST."),
                                 QStringLiteral("SAN ROQUE"),
                                 QString(),
                                 QStringLiteral("CEBU CITY"),
                                 QStringLiteral("34"),
                                 QStringLiteral("PATRICIA"),
                                 QStringLiteral("ONE")};
    // The position in the list is the index of the box. The null string at index 5 stands for an
    // empty box, since QString compares null and empty as equal.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(w.patientFrame.txtPatInfo[size_t(i)]->text(), patient[i])
            << "txtPatInfo(" << i << ")";
    EXPECT_EQ(w.patientFrame.dtpAdm->date(), s.admitted.date());
    // The times are compared as text, which carries hours, minutes and seconds but no
    // milliseconds.
    EXPECT_EQ(w.patientFrame.dpAdmTime->time().toString(), s.admitted.time().toString());
    EXPECT_EQ(w.patientFrame.dtpDcr->date(), s.discharged.date());
    EXPECT_EQ(w.patientFrame.dpDcrTime->time().toString(), s.discharged.time().toString());
    // The days are a plain difference of dates, so the day of admission is not added: 1 March to 5
    // March gives 4, whatever the hours were.
    EXPECT_EQ(w.patientFrame.txtDays->text(),
              QString::number(s.admitted.date().daysTo(s.discharged.date())));
    EXPECT_TRUE(w.patientFrame.optPatFemale->isChecked());
    EXPECT_TRUE(w.patientFrame.optRel[1]->isChecked());
    EXPECT_TRUE(w.patientFrame.optCondition[0]->isChecked());
    EXPECT_TRUE(w.patientFrame.optCase[2]->isChecked());
    EXPECT_TRUE(w.patientFrame.optPTBYes->isChecked());

    // Member and employer from the member file; member type of the admission.
    EXPECT_EQ(w.member.txtMemNumber->text(), QStringLiteral("TM-0001"));
    // Each value carries the index of its box, because the boxes are not numbered in reading
    // order: first name and middle name are 7 and 8. Index 3 is not compared.
    const std::pair<int, const char *> member[] = {
        {0, "STORED"},    {7, "MARIO"},     {8, "DOS"},          {1, "12 MABINI ST."},
        {2, "SAN ROQUE"}, {4, "CEBU CITY"}, {5, "ACME TRADING"}, {6, "PIER 4, CEBU"}};
    for (auto [i, v] : member)
        EXPECT_EQ(w.member.txtMember[size_t(i)]->text(), QString::fromLatin1(v))
            << "txtMember(" << i << ")";
    EXPECT_EQ(w.member.txtEmplrNumber->text(), QStringLiteral("TE-0001"));
    EXPECT_EQ(w.member.dtpBday->date(), QDate(1980, 4, 5));
    // A list with fewer than two entries cannot have index 1 selected, so an unfilled list is
    // reported as such before the selection is looked at.
    ASSERT_GT(w.patientFrame.cmbType->count(), 1);
    EXPECT_EQ(w.patientFrame.cmbType->currentIndex(), 1);

    // Diagnoses with their details, the codes and the case rates.
    EXPECT_EQ(w.diagnosis.txtAdmDx->text(), QStringLiteral("HIGH GRADE FEVER"));
    // The eight entries are columns 1 to 8, from the description to the three laterality marks,
    // and {} is an empty cell. The parentheses around the QStringList are needed: the preprocessor
    // would otherwise take the commas inside its braces as separating macro arguments.
    EXPECT_EQ(rowCells(w.diagnosis.geDx, 1),
              (QStringList{QStringLiteral("DENGUE HAEMORRHAGIC FEVER"),
                           QStringLiteral("A91"),
                           {},
                           {},
                           {},
                           {},
                           {},
                           {}}));
    // The "X" is the seventh entry, which is column 7, Right.
    EXPECT_EQ(rowCells(w.diagnosis.geDx, 2), (QStringList{QStringLiteral("CATARACT"),
                                                          QStringLiteral("H26.9"),
                                                          QStringLiteral("66984"),
                                                          QStringLiteral("PHACOEMULSIFICATION"),
                                                          QStringLiteral("03/04/2024"),
                                                          {},
                                                          QStringLiteral("X"),
                                                          {}}));
    EXPECT_EQ(w.diagnosis.txtRVS->text(), QStringLiteral("90935"));
    EXPECT_EQ(w.diagnosis.txtIllnessCode->text(), QStringLiteral("ILL-7"));
    EXPECT_EQ(w.diagnosis.txtICDFirst->text(), QStringLiteral("A91"));
    EXPECT_EQ(w.diagnosis.txtICDSecond->text(), QStringLiteral("J18.9"));
    // The package's name and its number sit in two separate combo boxes. Both are compared for
    // each choice, so that a name paired with another package's number fails.
    EXPECT_EQ(w.special.cmbPackage[0]->currentText(), QStringLiteral("Dengue Haemorrhagic Fever"));
    EXPECT_EQ(w.special.cmbPackageID[0]->currentText(), QStringLiteral("7"));
    EXPECT_EQ(w.special.cmbPackage[1]->currentText(), QStringLiteral("Pneumonia, Moderate Risk"));
    EXPECT_EQ(w.special.cmbPackageID[1]->currentText(), QStringLiteral("8"));

    // Charges, with the total row.
    // clang-format off
    const QStringList charges[] = {
        {QStringLiteral("3000.00"), QStringLiteral("2000.00"), QStringLiteral("1000.00")},
        {QStringLiteral("5000.50"), QStringLiteral("4000.00"), QStringLiteral("1000.50")},
        {QStringLiteral("1200.00"), QStringLiteral("1000.00"), QStringLiteral("200.00")},
        {QStringLiteral("0.00"), QStringLiteral("0.00"), QStringLiteral("0.00")},
        {QStringLiteral("150.00"), QStringLiteral("100.00"), QStringLiteral("50.00")},
        {QStringLiteral("9350.50"), QStringLiteral("7100.00"), QStringLiteral("2250.50")}};
    // clang-format on
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(rowCells(w.charges.geCharges, r), charges[r - 1]) << "charges row " << r;
    // Row 6 is the sum of the five rows above it: 3000.00 + 5000.50 + 1200.00 + 0.00 + 150.00 =
    // 9350.50 in the first column. The third column is the first less the second in every row, the
    // total included: 9350.50 - 7100.00 = 2250.50.
    EXPECT_EQ(w.charges.geCharges->TextMatrix(6, 0), QStringLiteral("TOTAL"));

    // Doctors: physician 1, surgeon 1, anesthesiologist 1.
    // clang-format off
    const std::tuple<int, int, const char *, const char *, const char *, const char *> doctors[] = {
        {1, 0, "3000", "2000", "1000", "DAILY VISITS"},
        {2, 1, "9000", "6000", "3000", "PHACOEMULSIFICATION"},
        {4, 2, "4000", "2500", "1500", "GENERAL"}};
    // clang-format on
    for (auto [row, k, actual, insurer, patientFee, services] : doctors)
        EXPECT_EQ(rowCells(w.doctors.geDoctors, row),
                  (QStringList{s.doctors[k], doctorName(s.doctors[k]), QString::fromLatin1(actual),
                               QString::fromLatin1(insurer), QString::fromLatin1(patientFee),
                               QString::fromLatin1(services), QStringLiteral("03/04/2024")}))
            << "doctors row " << row;

    // Footer, who paid, outside purchases.
    EXPECT_EQ(w.charges.txtFooter->text(), QStringLiteral("FOR REVIEW"));
    EXPECT_EQ((std::array{w.charges.optPaidBy[0]->isChecked(), w.charges.optPaidBy[1]->isChecked(),
                          w.charges.optPaidBy[2]->isChecked()}),
              (std::array{true, false, false}));
    // Two of the three marks are on together, so they are independent marks and not one choice out
    // of three. Comparing whole arrays shows a wrongly set mark as well as a missing one.
    EXPECT_EQ(
        (std::array{w.doctors.optDocPaidBy[0]->isChecked(), w.doctors.optDocPaidBy[1]->isChecked(),
                    w.doctors.optDocPaidBy[2]->isChecked()}),
        (std::array{false, true, true}));
    // These boxes show an amount without padded decimals: 80 and not 80.00, unlike the cells of
    // the charges grid.
    EXPECT_EQ(w.charges.txtTotalDrugs->text(), QStringLiteral("250.75"));
    EXPECT_EQ(w.charges.txtTotalLab->text(), QStringLiteral("80"));
}

// Compares two snapshots of all the controls, one from before the save and one from a fresh window
// after it. Anything the save drops, reformats or adds turns up as an entry in the list of
// differences, which has to be empty.
TEST_F(StoredClaimTest, saving_a_stored_claim_unchanged_reopens_it_exactly_as_it_was)
{
    const StoredClaim s = storeClaim(dischargedInPatient());
    app::State().CurrentIDNum = s.id;
    // Declared outside the block so that it outlives the first window. That window is gone before
    // the second is built, so the second can only show what was stored.
    QMap<QString, QString> before;
    {
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        // Taken before the click, so that a change which the save itself makes to the controls is
        // not mistaken for the starting state.
        before = entrytest::snapshot(&w);
        uitest::click(&w, QStringLiteral("cmdSave"));
        // A refused save would leave the stored claim as it was, and the comparison below would
        // then pass without proving anything.
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    uitest::PromptScript script;
    frmEntryACR again;
    EXPECT_EQ(entrytest::differences(before, entrytest::snapshot(&again)), QStringList());
}

// Follows the choices along two routes: first as column values read straight from the database,
// which pins the codes they are stored under, then as controls of a second window, which proves
// that those codes are read back to the same choices.
TEST_F(StoredClaimTest, confinement_details_and_case_rate_choices_are_saved_and_come_back)
{
    const QString id = dischargedInPatient();
    app::State().CurrentIDNum = id;
    QMap<QString, QString> entered;
    {
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        w.patientFrame.txtDays->setText(QStringLiteral("4"));
        uitest::click(w.member.optReferred[0]);
        uitest::click(w.member.optDisposition[5]);
        w.member.txtReferringHCI->setText(QStringLiteral("ST. JUDE CLINIC"));
        w.member.txtReferringHCIAddress->setText(QStringLiteral("LAHUG, CEBU"));
        w.member.txtReferralReason->setText(QStringLiteral("NO ICU BED"));
        w.member.optAccomodation[1]->setChecked(true);
        // The check box and its date text share an index. The text is built from it, giving
        // 03/01/2024 for index 0 and 03/07/2024 for index 6.
        for (int i : {0, 6}) {
            w.special.chkProcedure[size_t(i)]->setChecked(true);
            w.special.txtProcedures[size_t(i)]->setText(QStringLiteral("03/0%1/2024").arg(i + 1));
        }
        w.special.txtZBenefit->setText(QStringLiteral("Z0011"));
        w.special.optTBDots[1]->setChecked(true);
        w.special.dpABPackage[0]->setDate(QDate(2024, 3, 1));
        w.special.dpABPackage[3]->setDate(QDate(2024, 3, 8));
        w.special.dpMCPPackage[2]->setDate(QDate(2024, 2, 14));
        for (int i : {0, 4, 8})
            w.special.chkEssentialNBCare[size_t(i)]->setChecked(true);
        w.special.txtLaboratoryNumber->setText(QStringLiteral("LAB-88"));
        w.special.chkNewbornCP[0]->setChecked(true);
        w.special.chkNewbornCP[2]->setChecked(true);
        w.special.txtFilterCardNo->setText(QStringLiteral("FC-12"));
        w.special.txtCataract->setText(QStringLiteral("PA-2024-7"));
        w.charges.optPaidBy[1]->setChecked(true);
        w.doctors.optDocPaidBy[0]->setChecked(true);
        w.doctors.optDocPaidBy[2]->setChecked(true);
        // The grouping comma has to be understood on saving: "1,250.50" is expected as 1250.50 in
        // DrugsOutside and as 1250.5 in the reopened box.
        w.charges.txtTotalDrugs->setText(QStringLiteral("1,250.50"));
        w.charges.txtTotalLab->setText(QStringLiteral("300"));
        // The shown packages follow the claim's case-rate codes, so the clerk gives both.
        w.diagnosis.txtICDFirst->setText(QStringLiteral("44950"));
        w.diagnosis.txtICDSecond->setText(QStringLiteral("I10"));
        uitest::choose(&w, QStringLiteral("cmbPackage(0)"), QStringLiteral("Appendectomy"));
        uitest::choose(&w, QStringLiteral("cmbPackage(1)"),
                       QStringLiteral("Essential Hypertension"));
        // The numbers are not entered anywhere in this test; they have to follow from the names
        // just chosen. The same 6 and 12 are looked for in PackageID and PackageIDSecondary after
        // the save.
        EXPECT_EQ(w.special.cmbPackageID[0]->currentText(), QStringLiteral("6"));
        EXPECT_EQ(w.special.cmbPackageID[1]->currentText(), QStringLiteral("12"));
        // This has to stay after the last entry and before the save, as it is the state the
        // reopened window is measured against.
        entered = entrytest::snapshot(&w);
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    // The inner join gives a row only if the claim has one in both tables, so an empty result
    // means that either is absent.
    const db::ResultSet info = conn().query(
        QStringLiteral(
            "SELECT i.PatientDisposition, i.AccomodationType, i.isChemoProcedure, i.TBDotsPackge, "
            "i.NewbornCarePackge, a.PackageID, a.PackageIDSecondary, a.PaidBy, a.DrugsOutside "
            "FROM Benevant.tbMedConfinementInfo i JOIN Benevant.tbMedActual a ON a.IDNum = i.IDNum "
            "WHERE i.IDNum = ?"),
        {id});
    ASSERT_FALSE(info.isEmpty()) << "the claim has no computed row to keep the choices";
    // The choices are stored as letters and not as indexes: disposition 5 becomes T, accommodation
    // 1 becomes N and TB-DOTS choice 1 becomes M. Reordering the buttons without their letters
    // would change the meaning of claims already stored.
    EXPECT_EQ(info.text(QStringLiteral("PatientDisposition")), QStringLiteral("T"));
    EXPECT_EQ(info.text(QStringLiteral("AccomodationType")), QStringLiteral("N"));
    EXPECT_TRUE(info.flag(QStringLiteral("isChemoProcedure")));
    EXPECT_EQ(info.text(QStringLiteral("TBDotsPackge")), QStringLiteral("M"));
    EXPECT_EQ(info.text(QStringLiteral("NewbornCarePackge")), QStringLiteral("EBH"));
    EXPECT_EQ(info.integer(QStringLiteral("PackageID")), 6);
    EXPECT_EQ(info.integer(QStringLiteral("PackageIDSecondary")), 12);
    // Three marks were set across the hospital's and the doctors' groups, and this single column
    // is expected to hold three letters.
    EXPECT_EQ(info.text(QStringLiteral("PaidBy")), QStringLiteral("AHC"));
    EXPECT_EQ(info.money(QStringLiteral("DrugsOutside")).format(QStringLiteral("#########0.00")),
              QStringLiteral("1250.50"));

    uitest::PromptScript script;
    frmEntryACR again;
    entrytest::showEveryPage(again);
    // Both sides pass through the same filter, so only the confinement and case-rate controls
    // count here. The single accepted difference is removed by its exact text, and any other value
    // in that box still fails.
    QStringList differ =
        entrytest::differences(confinement(entered), confinement(entrytest::snapshot(&again)));
    // The amount box shows the stored number, without the grouping the clerk typed.
    differ.removeAll(QStringLiteral("txtTotalDrugs: \"1,250.50\" -> \"1250.5\""));
    EXPECT_EQ(differ, QStringList());
}

using GridRulesTest = EntryWindowTest;

// Covers the rules that apply while a clerk works in the grid, so cells are entered and typed into
// as a user would; setTextMatrix is used only to prepare a cell.
TEST_F(GridRulesTest, the_diagnosis_grid_locks_laterality_keeps_one_mark_and_looks_codes_up)
{
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    frmEntryACR w;
    w.show();
    ui::GridEntry *g = w.diagnosis.geDx;
    EXPECT_EQ(g->FormatString(),
              QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code |<RVS Code |<Related Procedures "
                             "|<Date of Operation |<Left |<Right |<Both"));
    // The three laterality columns refuse typing. They take their mark from the current cell
    // moving into them, which is tried out further down.
    for (int c = 6; c <= 8; ++c)
        EXPECT_FALSE(g->isCellEditable(3, c)) << "column " << c;
    for (int c = 1; c <= 5; ++c)
        EXPECT_TRUE(g->isCellEditable(3, c)) << "column " << c;

    // Entering a laterality cell marks it and clears the row's other marks; again clears it.
    g->setRow(3);
    // The steps build on each other in one row, so their order matters: entering 6 marks Left,
    // entering 8 moves the mark to Both, entering 8 again removes it, and entering 7 marks Right
    // in a row that is empty by then.
    const struct
    {
        int col;
        const char *left, *right, *both;
    } marks[] = {{6, "X", "", ""}, {8, "", "", "X"}, {8, "", "", ""}, {7, "", "X", ""}};
    for (const auto &m : marks) {
        // Stepping out to column 1 makes each visit a real change of cell. Without it the second
        // visit to column 8 would set the column that is already current.
        g->setCol(1);
        g->setCol(m.col);
        // Dropping the first five entries leaves columns 6, 7 and 8.
        EXPECT_EQ(rowCells(g, 3).mid(5),
                  (QStringList{QString::fromLatin1(m.left), QString::fromLatin1(m.right),
                               QString::fromLatin1(m.both)}))
            << "entered column " << m.col;
    }

    // The final diagnosis holds at most 250 characters.
    uitest::typeInCell(g, 4, 1, QString(260, QLatin1Char('D')));
    EXPECT_EQ(g->TextMatrix(4, 1).size(), 250);

    // A typed code fills an empty description from the ICD-10 table, nothing else.
    // clang-format off
    const struct { int row; const char *description, *code, *shown; } codes[] = {
        {5, "", "j18.9", "Pneumonia, unspecified"},
        {6, "", "ZZ9.9", ""},
        {7, "MY OWN WORDS", "I10", "MY OWN WORDS"}};
    // clang-format on
    for (const auto &c : codes) {
        // The description is put in place before the code is typed, because the lookup depends on
        // whether it is empty. The cases are a known code in lower case, which still finds its
        // text, an unknown code, which leaves the cell empty, and a description of the clerk's
        // own, which is kept.
        g->setTextMatrix(c.row, 1, QString::fromLatin1(c.description));
        uitest::typeInCell(g, c.row, 2, QString::fromLatin1(c.code));
        EXPECT_EQ(g->TextMatrix(c.row, 1), QString::fromLatin1(c.shown)) << c.code;
    }
}

// Runs the same entries for an in-patient and an out-patient. Only the room and board cell differs
// between them; limits, patient share and totals have to behave alike.
TEST_F(GridRulesTest, the_charges_grid_takes_amounts_computes_the_patient_share_and_totals)
{
    // Pairs the kind of admission with whether the first amount of row 1 can be typed: yes for an
    // in-patient, no for an out-patient.
    struct Case
    {
        bool outPatient;
        bool roomBoardEditable;
    };
    for (const Case k : {Case{false, true}, Case{true, false}}) {
        app::State().CurrentIDNum = k.outPatient ? outPatient() : inPatient();
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        ui::GridEntry *g = w.charges.geCharges;
        EXPECT_EQ(g->isCellEditable(1, 1), k.roomBoardEditable) << "out-patient " << k.outPatient;
        // Row 6 is computed, so none of its amounts can be typed over.
        for (int c = 1; c <= 3; ++c) {
            EXPECT_FALSE(g->isCellEditable(6, c));
            EXPECT_EQ(g->ColType(c), int(ui::GridEntry::Amount));
        }
        // Past the range is refused, never cut; the edge is taken as typed.
        const QString before = g->TextMatrix(2, 1);
        // The answer has to be lined up before the typing, because the message comes up while
        // typeInCell is still running. The cell then keeps the amount read into "before", which is
        // not assumed to be empty.
        script
            .expect(QStringLiteral("Actual Charges: 1234567890123456 is too large"), ui::Answer::Ok)
            .containing();
        uitest::typeInCell(g, 2, 1, QStringLiteral("1234567890123456"));
        EXPECT_EQ(g->TextMatrix(2, 1), before);
        // Twelve digits and two decimals is exactly the largest amount, so the limit itself is
        // still accepted.
        uitest::typeInCell(g, 2, 1, QStringLiteral("999999999999.99"));
        EXPECT_EQ(g->amountAt(2, 1), db::Money::maxAmount());
        // This replaces the limit amount from the step above. The patient share in column 3 is
        // never typed: 5000.50 - 3200 = 1800.50.
        uitest::typeInCell(g, 2, 1, QStringLiteral("5000.50"));
        uitest::typeInCell(g, 2, 2, QStringLiteral("3200"));
        EXPECT_EQ(g->amountAt(2, 3).format(QStringLiteral("#########0.00")),
                  QStringLiteral("1800.50"));
        uitest::typeInCell(g, 3, 1, QStringLiteral("1000"));
        uitest::typeInCell(g, 3, 2, QStringLiteral("250.25"));
        // Index 0 is unused so that the column number can serve as the index. The sums are taken
        // from what rows 1 to 5 hold, not from the typed amounts alone, so rows this test does not
        // touch are counted too. Row 6 stays out, or the total would be added to itself.
        db::Money sums[4];
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 5; ++r)
                sums[c] += g->amountAt(r, c);
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(g->TextMatrix(6, c), sums[c].format(QStringLiteral("#########0.00")))
                << "total of column " << c;
    }
}

// The two passes differ only in the setting, which is put in place before the window is
// constructed. Everything else asserted here has to hold with the date column shown or hidden.
TEST_F(GridRulesTest, the_doctors_grid_locks_names_and_shows_the_date_column_by_setting)
{
    for (const bool showDate : {false, true}) {
        app::Settings().IsAllowShowPerformedDate = showDate;
        app::State().CurrentIDNum = inPatient();
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        ui::GridEntry *g = w.doctors.geDoctors;
        // Row 0 is the heading, which leaves 16 lines. Cardiologist 4 in row 15 fits kinds of
        // doctor that repeat every four rows: 3 + 3 x 4 = 15.
        EXPECT_EQ(g->Rows(), 17);
        EXPECT_EQ(g->TextMatrix(15, 0), QStringLiteral("Cardiologist 4"));
        EXPECT_FALSE(g->isCellEditable(5, 2));
        // A hidden column is one of zero width, and it has to be locked as well, so both are
        // checked against the setting.
        EXPECT_EQ(g->isCellEditable(5, 7), showDate);
        EXPECT_EQ(g->ColWidth(7) > 0, showDate);
        for (int c : {3, 4, 5})
            EXPECT_EQ(g->ColType(c), int(ui::GridEntry::Amount));
        // Fourteen letters are typed and ten are kept, the limit of the code column.
        uitest::typeInCell(g, 5, 1, QStringLiteral("ABCDEFGHIJKLMN"));
        EXPECT_EQ(g->TextMatrix(5, 1).size(), 10);
    }
}

} // namespace
