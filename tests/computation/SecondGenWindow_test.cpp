// What the fee-for-service twins do alike through their shared base, driven offscreen on
// both: the seventh package's cataract answer, the package kind's colours, the allocated
// statement of account spread after a manual allocation, the RVS code as shown, and the Edit
// menu (acting in-patient, hidden and idle out-patient).

#include "NewComputationWindowTest.h"
#include "RvsLabelCheck.h"

#include "computation/ManualAllocationDb.h"
#include "computation/frmManualComputation.h"

#include "platform/ui/BoundGrid.h"
#include "support/Prompts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

using computation::SecondGenWindow;

namespace {

const QString kExit = QStringLiteral("Are you sure to exit this window?");

void choosePackage(SecondGenWindow &w, int position)
{
    w.cmbPackage[0]->setCurrentIndex(position); // as a pick from the list does
    Q_EMIT w.cmbPackage[0]->activated(position);
}

QAction *editItem(SecondGenWindow &w, const char *name)
{
    return w.mnuEdit ? w.mnuEdit->findChild<QAction *>(QLatin1String(name)) : nullptr;
}

} // namespace

class SecondGenTwins : public NewComputationWindow, public ::testing::WithParamInterface<bool>
{
protected:
    bool outPatient() const { return GetParam(); }
    QString claim() { return outPatient() ? eraVisit() : eraAdmission(); }
    void open(const QString &id, const std::function<void(SecondGenWindow &)> &action)
    {
        if (outPatient())
            openOp(id, [&](frmMedComputationOPNew &w) { action(w); });
        else
            openNew(id, [&](frmMedComputationNew &w) { action(w); });
    }
    // The first charge row of the drugs.
    int drugsRow() const { return outPatient() ? 1 : 2; }
};

INSTANTIATE_TEST_SUITE_P(Twins, SecondGenTwins, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &p) {
                             return p.param ? std::string("OutPatient") : std::string("InPatient");
                         });

TEST_P(SecondGenTwins, the_seventh_package_answers_cataract_and_the_boxes_tell_its_kind)
{
    const QString id = claim();
    // One Z-benefit package among the case rates.
    const QString zPackage = first(
        QStringLiteral("SELECT MAX(PackageID) AS v FROM Benevant.tbMedPackage WHERE Status = 1"));
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPackage SET isZBenefit = 1 WHERE PackageID = ?"),
        {zPackage});
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](SecondGenWindow &w) {
        ASSERT_GT(w.cmbPackage[0]->count(), 7);
        const QColor red(192, 0, 0), highlight = w.palette().color(QPalette::Highlight);
        for (int position : {6, 5, 6, 7, 0}) {
            SCOPED_TRACE(position);
            choosePackage(w, position);
            EXPECT_EQ(w.optCataract[0]->isChecked(), position == 6);
            EXPECT_EQ(w.optCataract[1]->isChecked(), position != 6);
            // A changed answer switches save and print against slashing. With the answer
            // unchanged (7, then none) the out-patient package rule leaves save to a package
            // without deductions; the in-patient changes nothing.
            const bool saves = position == 6 || (position == 0 && outPatient());
            EXPECT_EQ(w.cmdSave->isEnabled(), saves);
            EXPECT_EQ(w.cmdSlashing->isEnabled(), !saves);
            EXPECT_EQ(w.lblCaseRateKind->palette().color(QPalette::Text), red);
            EXPECT_EQ(w.lblZBenefits->palette().color(QPalette::Text), highlight);
        }
        choosePackage(w, w.cmbPackageID[0]->findText(zPackage));
        EXPECT_EQ(w.lblCaseRateKind->palette().color(QPalette::Text), highlight);
        EXPECT_EQ(w.lblZBenefits->palette().color(QPalette::Text), red);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// The allocation window stores the insurer's amount per item; the twin spreads their total
// over its charge rows by their bills (in-patient: room and board left out on both sides).
TEST_P(SecondGenTwins, a_manual_allocation_spreads_the_allocated_total_over_the_rows)
{
    const QString id = claim();
    app::Settings().ClientName = QStringLiteral("QRV");
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](SecondGenWindow &w) {
        choosePackage(w, w.cmbPackage[0]->findText(QStringLiteral("Normal Spontaneous Delivery")));
        const QString room = w.geCompute->TextMatrix(1, 2);
        ASSERT_TRUE(w.cmdManual->isEnabled());
        uitest::onNextWindow<frmManualComputation>([&](frmManualComputation &m) {
            computation::ManualAllocationDb soa(conn());
            const std::tuple<const char *, const char *, const char *> items[] = {
                {"RA", "R1", "500.00"}, {"PH", "P1", "1200.00"}, {"LB", "L1", "800.00"}};
            for (const auto &[revenue, item, amount] : items)
                soa.storeItem(id, QLatin1String(revenue),
                              {QLatin1String(item), QStringLiteral("10"),
                               *db::Money::parse(QLatin1String(amount))},
                              app::EmployeeCode());
            uitest::click(&m, QStringLiteral("cmdExit"));
        });
        uitest::click(&w, QStringLiteral("cmdManual"));
        // Bills 2,500.50, 1,800.25 and 4,000.00 take 0.30, 0.22 and 0.48 of 2,000.00 (without
        // the room) or 2,500.00 (every row of the out-patient's statement).
        const QStringList expected = outPatient() ? QStringList{"750.00", "550.00", "1200.00"}
                                                  : QStringList{"600.00", "440.00", "960.00"};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(w.geCompute->TextMatrix(drugsRow() + k, 2), expected[k]);
            EXPECT_EQ(w.geCompute->TextMatrix(drugsRow() + k, 4), expected[k]);
        }
        if (!outPatient()) {
            EXPECT_EQ(w.geCompute->TextMatrix(1, 2), room);
        }
        EXPECT_TRUE(w.cmdSave->isEnabled());
        EXPECT_TRUE(w.cmdPrint34->isEnabled());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Picked, the in-patient shows the code trimmed after a blank, the out-patient after a blank as
// the picker returned it; reopened, both show the saved code after a blank.
TEST_P(SecondGenTwins, the_rvs_code_is_shown_after_a_blank_when_picked_and_reopened)
{
    const QString id = claim();
    app::WindowDispatch::registerOpener(QStringLiteral("frmRVS"), [](const app::WindowRequest &) {
        return app::WindowResult{true,
                                 {{QStringLiteral("TheresSelection"), true},
                                  {QStringLiteral("RVSCode"), QStringLiteral("  47562   ")},
                                  {QStringLiteral("RVSPoints"), 450}}};
    });
    open(id, [&](SecondGenWindow &w) {
        uitest::click(&w, QStringLiteral("cmdRUV"));
        EXPECT_EQ(w.lblRVS->text(),
                  outPatient() ? QStringLiteral("   47562   ") : QStringLiteral(" 47562"));
        w.cmdSave->setEnabled(true);
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmRVS"));
    ASSERT_EQ(computations(id), 1);
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](SecondGenWindow &w) {
        EXPECT_EQ(w.lblRVS->text(), QStringLiteral(" 47562"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

TEST_P(SecondGenTwins, the_edit_menu_acts_in_patient_only_and_never_past_a_disabled_command)
{
    const QString id = claim();
    uitest::PromptScript script;
    if (outPatient())
        script.expect(kExit, ui::Answer::Yes);
    open(id, [&](SecondGenWindow &w) {
        ASSERT_NE(w.mnuEdit, nullptr);
        const std::pair<const char *, const char *> items[] = {
            {"mnuSave", "Save\tF2"}, {"mnuSlashing", "Slashing\tF4"}, {"mnuExit", "Exit\tF3"}};
        for (const auto &[name, text] : items) {
            QAction *a = editItem(w, name);
            ASSERT_NE(a, nullptr) << name;
            EXPECT_EQ(a->text(), QLatin1String(text));
            EXPECT_TRUE(a->shortcut().isEmpty()) << "the window's key acts, once";
        }
        ASSERT_NE(editItem(w, "mnuPart34"), nullptr);
        // Shown in a menu bar in-patient; out-patient the menu is hidden.
        EXPECT_EQ(w.findChild<QMenuBar *>() != nullptr, !outPatient());
        w.cmdSave->setEnabled(false);
        editItem(w, "mnuSave")->trigger();
        EXPECT_EQ(computations(id), 0);
        w.cmdSave->setEnabled(true);
        editItem(w, "mnuSave")->trigger();
        if (outPatient()) {
            EXPECT_TRUE(w.isVisible());
            uitest::click(&w, QStringLiteral("cmdCancel"));
        }
    });
    // The in-patient Save closed the window once stored; the out-patient item did nothing.
    EXPECT_EQ(computations(id), outPatient() ? 0 : 1);
}

// The lists built when first shown or filled (the benefits list) and the package lists filled
// at once hold what the eager window held: a reopened computation saved again without
// showing anything stores the very rows of its first save.
TEST_P(SecondGenTwins, a_reopened_computation_saved_unshown_stores_its_rows_again)
{
    const QString id = claim();
    const auto stored = [&] {
        QStringList out;
        for (const char *table : {"Benevant.tbMedActual", "Benevant.tbMedActualDoctor"}) {
            const db::ResultSet rs = conn().query(
                QStringLiteral("SELECT * FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)), {id});
            for (const auto &row : rs.rows())
                for (int c = 0; c < rs.columns().size(); ++c)
                    if (!rs.columns()[c].contains(QLatin1String("Date"), Qt::CaseInsensitive))
                        out << rs.columns()[c] + QLatin1Char('=') + row[c].toString();
        }
        return out;
    };
    const auto save = [&] {
        open(id, [&](SecondGenWindow &w) {
            w.cmdSave->setEnabled(true);
            uitest::click(&w, QStringLiteral("cmdSave"));
        });
        return stored().join(QLatin1Char(' ')).toLower().toStdString();
    };
    const std::string first = save();
    ASSERT_NE(first.find("actualdrugs=2500.5"), std::string::npos) << first;
    EXPECT_EQ(save(), first);
}

TEST_F(OpNewComputationWindow, the_benefits_list_built_when_shown_holds_the_earlier_visits)
{
    const QString id = eraVisit();
    const QString hospNum = first(
        QStringLiteral("SELECT HospNum AS v FROM Patient_Data.tbOutPatient WHERE IDNum = ?"), {id});
    uitest::PromptScript script;
    conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate) "
                                  "VALUES ('E40B', ?, ?)"),
                   {hospNum, QDateTime(QDate(2010, 3, 22), QTime(9, 0))});
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, MedDrug, MedOthers, "
                                  "MedOR) VALUES ('E40B', 500, 0, 0)"));
    // A visit 40 days before: its notice fills the list, which Details shows.
    openOp(id, [&](frmMedComputationOPNew &w) {
        uitest::click(&w, QStringLiteral("cmdPrint34"));
        ASSERT_TRUE(w.Picture1->isVisibleTo(&w));
        uitest::click(&w, QStringLiteral("cmdDetails"));
        ASSERT_TRUE(w.fraBenefitsLeft->isVisible());
        EXPECT_TRUE(w.grdBenefits->isEnabled());
        EXPECT_EQ(w.grdBenefits->TextMatrix(1, 0).trimmed(), QStringLiteral("E40B"));
        uitest::click(&w, QStringLiteral("cmdBenefitsExit"));
        EXPECT_FALSE(w.fraBenefitsLeft->isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// A reopened computation shows the package it was saved with, whatever the claim's first case
// rate says, and saving it unchanged keeps that package; a claim never computed shows its first
// case rate's package.
TEST_P(SecondGenTwins, a_reopened_computation_keeps_and_stores_again_its_saved_package)
{
    const QString id = claim();
    const auto storedPackage = [&] {
        return first(
            QStringLiteral("SELECT PackageID AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
            {id});
    };
    QString caseRatePackage, savedPackage;
    // Never computed: the claim's record names its first case rate only.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, FirstICDRVS) VALUES "
                                  "(?, '3')"),
                   {id});
    uitest::PromptScript script;
    script.expect(QStringLiteral("Do you want to compute under Ordinary Case"), ui::Answer::Yes);
    open(id, [&](SecondGenWindow &w) {
        caseRatePackage = w.cmbPackageID[0]->currentText();
        const int position =
            w.cmbPackage[0]->findText(QStringLiteral("Normal Spontaneous Delivery"));
        ASSERT_GE(position, 0);
        choosePackage(w, position);
        savedPackage = w.cmbPackageID[0]->currentText();
        w.cmdSave->setEnabled(true);
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    EXPECT_EQ(caseRatePackage, QStringLiteral("3"));
    ASSERT_NE(savedPackage, QStringLiteral("3"));
    ASSERT_EQ(storedPackage(), savedPackage);
    for (int reopening = 1; reopening <= 2; ++reopening) {
        SCOPED_TRACE(reopening);
        open(id, [&](SecondGenWindow &w) {
            EXPECT_EQ(w.cmbPackageID[0]->currentText(), savedPackage);
            EXPECT_EQ(w.cmbPackage[0]->currentText(),
                      QStringLiteral("Normal Spontaneous Delivery"));
            w.cmdSave->setEnabled(true);
            uitest::click(&w, QStringLiteral("cmdSave"));
        });
        EXPECT_EQ(storedPackage(), savedPackage);
    }
}

TEST_P(SecondGenTwins, the_rvs_label_removes_the_ruv_on_its_own_click_after_the_question)
{
    const QString id = claim();
    uitest::PromptScript script;
    open(id, [&](SecondGenWindow &w) {
        expectRvsLabelRemovesRuv(w, w.lblAmt, !outPatient(), script);
        script.expect(kExit, ui::Answer::Yes);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// A credit line larger than the drugs billed makes the drugs' charges negative: no insurer
// share is below zero, so the save names the category and stores nothing.
TEST_P(SecondGenTwins, a_negative_category_is_named_and_its_share_is_not_saved)
{
    const QString id = claim();
    const char *table = outPatient() ? "Billing.tbBillOPDailyOut" : "Billing.tbBillDailyBill";
    conn().execute(QStringLiteral("INSERT INTO %1 (IDNum, TransDate, RevenueID, ItemID, Quantity, "
                                  "Amount, Discount) VALUES (?, ?, 'PH', 'X2', 1, -7500.50, 0)")
                       .arg(QLatin1String(table)),
                   {id, QDateTime(QDate(2010, 5, 2), QTime(10, 0))});
    uitest::PromptScript script;
    script
        .expect(QStringLiteral("No insurer share can be less than zero. The charges of this "
                               "category are negative:\nDrugs: charges -5,000.00"),
                ui::Answer::Ok)
        .containing();
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](SecondGenWindow &w) {
        ASSERT_EQ(w.geCompute->TextMatrix(drugsRow(), 1), QStringLiteral("-5000.00"));
        w.cmdSave->setEnabled(true);
        // The window names the category as soon as the shares show.
        const auto *notice = w.findChild<QLabel *>(QStringLiteral("lblNegativeShares"));
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->isVisibleTo(&w));
        EXPECT_TRUE(notice->text().contains(QStringLiteral("Drugs: charges -5,000.00")))
            << notice->text().toStdString();
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(computations(id), 0) << "a negative share was stored";
}
