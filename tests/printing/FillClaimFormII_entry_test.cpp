// From the entry window's save to claim form 2 laid out on its pages: the charges the clerk
// typed, one sheet per four diagnoses the clerk entered, and the confinement page.
#include "support/SignedInClerk.h"
#include "support/Widgets.h"

#include "printing/ClaimFormTemplates.h"
#include "printing/ClaimFormWorkData.h"
#include "printing/FillClaimFormII.h"
#include "printing/PrintClaimFormII.h"

#include "claim_entry/frmEntryACR.h"

#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "app/lookups/LookupResults.h"

#include "platform/report/Document.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/ModalHost.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

namespace {

// Every text laid out on each page of the form.
QList<QStringList> pageTexts(report::Report &form)
{
    // Holding the shared pointer keeps the laid-out document alive while its pages are read.
    const std::shared_ptr<const report::Document> doc = form.document();
    QList<QStringList> pages;
    for (int i = 0; i < doc->pageCount(); ++i) {
        QStringList texts;
        // Blank items are dropped and the rest trimmed, so a test can look for a whole text with
        // contains(). A page without text still adds an empty list, which keeps the indexes equal
        // to the page numbers less one.
        for (const report::LaidItem &it : doc->pages[i].items)
            if (it.kind == report::LaidItem::Text && !it.text.trimmed().isEmpty())
                texts << it.text.trimmed();
        pages << texts;
    }
    return pages;
}

// A test calls enterClaim and then print, both working on the patient in id. The database is the
// link between them: print is given only the ID and the form type, not the entry window.
class EntryToForm2 : public DbTest
{
protected:
    void SetUpDb() override
    {
        // Copied before sign-in and the loaders can change anything, so that TearDownDb can put
        // the same settings back.
        m_settings = app::Settings();
        testdb::signInClerk(database(), testdb::Claims | testdb::DoctorMaster |
                                            testdb::MemberTypes | testdb::Patient |
                                            testdb::IcdSearch);
        // A fatal failure inside a helper only leaves that helper, so it has to be checked for
        // here.
        if (HasFatalFailure())
            return;
        // The loaders must run before the assignments below, since they would otherwise overwrite
        // the values these tests fix.
        app::LoadHospitalInfo();
        app::LoadHospitalSettings();
        app::LoadHospitalFlags();
        auto &s = app::Settings();
        s.ClientName = QStringLiteral("YBAV");
        s.IsAllowLockedFormsPrinting = true;
        s.isPart34onEntry = false;
        s.IsAllowSeparatePart45 = false;
        s.isAllowPrintPartV = false;
        s.isAllowPrintOutDiagnosis = false;
        s.IsAllowEditPatientDays = false;
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        report::Report::setDefaultConnection(&app::Db());
        // The script answers each print job with success. The call hands back the script it
        // replaces, which is kept for TearDownDb.
        m_before =
            report::Printing::setScriptForTests([](const report::Document &) { return true; });
        // Results and work data are global and would carry values over from an earlier claim.
        app::lookups::Results() = {};
        printing::WorkData() = {};
        // A discharged in-patient without a claim, of the case-rate era.
        id = conn()
                 .query(QStringLiteral("SELECT MIN(p.IDNum) AS v FROM Patient_Data.tbPatient p "
                                       "WHERE p.DcrDate IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
                                       "Benevant.tbMedPatient c WHERE c.IDNum = p.IDNum)"))
                 .text(QStringLiteral("v"));
        // MIN over no rows gives NULL, read here as an empty text, so a database without such a
        // patient stops the test at this point.
        ASSERT_FALSE(id.isEmpty());
        const QDate admitted =
            conn()
                .query(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                       {id})
                .dateTime(QStringLiteral("AdmDate"))
                .date();
        // Both dates are set relative to the admission, so the chosen patient falls after them
        // whatever the demo data holds. An admission on 10 May 2024 gives 10 May 2018 here and 10
        // May 2023 on the next line.
        s.FormsImplementationDate = QDateTime(admitted.addYears(-6), QTime(0, 0));
        s.ACRFormsImplementationDate = QDateTime(admitted.addYears(-1), QTime(0, 0));
        app::State().ServerDate = QDateTime(admitted.addDays(10), QTime(9, 0));
        // The stored PTB answer: the form asks no question.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum = ?"), {id});
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, isPTB) VALUES (?, 'N')"),
            {id});
    }
    void TearDownDb() override
    {
        // The settings, script, connection, folder and hooks are process-wide, so each is undone
        // here before another fixture runs.
        report::Printing::setScriptForTests(m_before);
        report::Report::setDefaultConnection(nullptr);
        report::setReportsFolder(QString());
        ui::ModalHost::clearHooks();
        app::lookups::Results() = {};
        printing::WorkData() = {};
        testdb::signOutClerk();
        app::Settings() = m_settings;
    }

    // The clerk's new claim: the diagnoses in the first grid rows, every other row blank,
    // and the four charges of each column; saved.
    void enterClaim(const QStringList &diagnoses,
                    const std::function<void(frmEntryACR &)> &more = {})
    {
        // Set before the window is built, since the window is given no ID of its own.
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        // The claim has to be new. A test that enters a second claim for the same patient must
        // delete the stored one first, or it stops here.
        ASSERT_FALSE(w.StoredClaimFound);
        // Row 0 and column 0 are left alone. Clearing the others removes whatever the window
        // filled in by itself, so the stored count depends on the caller's list alone.
        for (int r = 1; r < w.diagnosis.geDx->Rows(); ++r)
            for (int c = 1; c < w.diagnosis.geDx->Cols(); ++c)
                w.diagnosis.geDx->setTextMatrix(r, c, QString());
        // Takes as many real codes as there are diagnoses, in a fixed order so that runs repeat.
        // The check below stops the test if the table holds too few.
        db::ResultSet codes = conn().query(
            QStringLiteral("SELECT ICDCode FROM Benevant.tbMedICD10 ORDER BY ICDCode LIMIT %1")
                .arg(diagnoses.size()));
        ASSERT_EQ(codes.rowCount(), diagnoses.size());
        for (int i = 0; i < diagnoses.size(); ++i) {
            codes.move(i);
            w.diagnosis.geDx->setTextMatrix(i + 1, 1, diagnoses[i]);
            w.diagnosis.geDx->setTextMatrix(i + 1, 2, codes.text(QStringLiteral("ICDCode")));
        }
        // In each row the first amount is the sum of the other two, for example 2805.50 = 2000 +
        // 805.50. The columns add up to 11,735.50, 9,400.00 and 2,335.50, the totals looked for on
        // the form.
        const char *cells[4][3] = {{"4500", "3000", "1500"},
                                   {"2805.50", "2000", "805.50"},
                                   {"930", "900", "30"},
                                   {"3500", "3500", "0"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                w.charges.geCharges->setTextMatrix(r + 1, c + 1, QString::fromLatin1(cells[r][c]));
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        // Runs after the standard entries and before the save, so a caller can add to them or
        // replace them.
        if (more)
            more(w);
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }

    struct Sheet
    {
        QString number;           // position 196
        QList<QStringList> pages; // laid out
    };
    std::vector<Sheet> print(int formType)
    {
        std::vector<Sheet> sheets;
        // Each hook serves one shown window, so nine of them cover up to nine sheets. Those left
        // over are cleared after printing, or they would catch windows opened later.
        for (int i = 0; i < 9; ++i)
            ui::ModalHost::onNextShown([&sheets](QWidget *w) {
                // The form is read while its preview is open, because the same report may be
                // filled again for the next sheet.
                report::Report &form = *printing::ClaimFormReport();
                sheets.push_back(
                    {form.parameterFields().item(196).currentValues().value(0).toString(),
                     pageTexts(form)});
                // The preview is modal: printing goes on to the next sheet only once it is closed.
                static_cast<QDialog *>(w)->reject();
            });
        uitest::PromptScript none;
        EXPECT_TRUE(printing::PrintClaimFormII(id, formType, false));
        ui::ModalHost::clearHooks();
        return sheets;
    }
    // Counts rows in the table itself, which shows that the blank grid rows were not saved as
    // diagnoses.
    int storedDiagnoses()
    {
        return conn()
            .query(
                QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedDiagnosis WHERE IDNum = ?"),
                {id})
            .integer(QStringLiteral("n"));
    }

    QString id;

private:
    app::HospitalSettings m_settings;
    report::Printing::Script m_before;
};

TEST_F(EntryToForm2, the_form_prints_the_charges_and_one_sheet_per_four_diagnoses_entered)
{
    const struct
    {
        int diagnoses;
        // One diagnosis fits on one sheet; five is the smallest number that needs a second, 4 + 1.
        int sheets;
    } cases[] = {{1, 1}, {5, 2}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.diagnoses);
        // Both passes use the same patient, so the first claim is removed before the second is
        // entered.
        for (const char *table :
             {"tbMedPatient", "tbMedDiagnosis", "tbMedClaimCharges", "tbMedDoctors"})
            conn().execute(
                QStringLiteral("DELETE FROM Benevant.%1 WHERE IDNum = ?").arg(QLatin1String(table)),
                {id});
        QStringList dx;
        for (int i = 1; i <= k.diagnoses; ++i)
            dx << QStringLiteral("DIAGNOSIS %1").arg(i);
        enterClaim(dx);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(storedDiagnoses(), k.diagnoses);

        const std::vector<Sheet> sheets = print(3);
        ASSERT_EQ(int(sheets.size()), k.sheets);
        for (int s = 0; s < k.sheets; ++s) {
            SCOPED_TRACE(s + 1);
            // Position 196 numbers the sheets from 1, in the order in which they were shown.
            EXPECT_EQ(sheets[size_t(s)].number, QString::number(s + 1));
            ASSERT_FALSE(sheets[size_t(s)].pages.isEmpty());
            const QStringList &first = sheets[size_t(s)].pages.first();
            // Four row amounts, then the column totals and single cells. They are looked for on
            // the first page of each sheet, so the second sheet must repeat the charges.
            for (const char *amount : {"4,500.00", "2,805.50", "930.00", "3,500.00", "11,735.50",
                                       "3,000.00", "9,400.00", "805.50", "2,335.50"})
                EXPECT_TRUE(first.contains(QString::fromLatin1(amount)))
                    << amount << "\n"
                    << first.join(QLatin1Char('|')).toStdString();
            // The first diagnosis is expected on the second sheet too, beside the ones continued
            // there.
            EXPECT_TRUE(first.contains(QStringLiteral("DIAGNOSIS 1")));
        }
    }
}

} // namespace

namespace {

// The confinement page as the clerk left the entry window's choices: untouched, and filled.
// Claim form 2 and its sheet #2 print them in words and marks, a date not given as nothing.
TEST_F(EntryToForm2, the_confinement_page_prints_the_clerks_choices_and_no_date_not_given)
{
    struct Case
    {
        const char *name;
        std::function<void(frmEntryACR &)> choose;
        QStringList shown; // on the confinement page, in this order
        int marks;         // the "X" there
        const char *client = "YBAV";
    };
    // The four check boxes ticked here give the four X marks. The option buttons print as words:
    // Expired, Non-private and Maintenance. The typed date keeps its slashes, while the two date
    // fields print with dashes, as in 01-03-2024.
    const auto filled = [](frmEntryACR &w) {
        w.member.optDisposition[4]->setChecked(true);
        w.member.optAccomodation[1]->setChecked(true);
        w.special.chkProcedure[0]->setChecked(true);
        w.special.txtProcedures[0]->setText(QStringLiteral("01/05/2024"));
        w.special.dpABPackage[0]->setDate(QDate(2024, 1, 3));
        w.special.dpMCPPackage[3]->setDate(QDate(2023, 12, 20));
        w.special.chkEssentialNBCare[1]->setChecked(true);
        w.special.optTBDots[1]->setChecked(true);
        w.special.chkNewbornCP[0]->setChecked(true);
        w.special.chkNewbornCP[2]->setChecked(true);
    };
    const QStringList filledShown = {QStringLiteral("Expired"),     QStringLiteral("Non-private"),
                                     QStringLiteral("01/05/2024"),  QStringLiteral("01-03-2024"),
                                     QStringLiteral("Maintenance"), QStringLiteral("12-20-2023")};
    // Two clients whose own fillers add values to positions 110 to 121 after the details.
    // clang-format off
    const Case cases[] = {
        {"untouched", {}, {QStringLiteral("Improved"), QStringLiteral("Private")}, 0},
        {"filled", filled, filledShown, 4},
        {"filled, client ZVEO", filled, filledShown, 4, "ZVEO"},
        {"filled, client RWYF", filled, filledShown, 4, "RWYF"},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // Set before both entry and printing, as the choice of client can change what is filled
        // in.
        app::Settings().ClientName = QString::fromLatin1(k.client);
        // The confinement row goes as well, so that choices saved by the previous case cannot show
        // up in this one.
        for (const char *table : {"tbMedPatient", "tbMedDiagnosis", "tbMedConfinementInfo"})
            conn().execute(
                QStringLiteral("DELETE FROM Benevant.%1 WHERE IDNum = ?").arg(QLatin1String(table)),
                {id});
        // The untouched case passes an empty function, which enterClaim skips, leaving the
        // window's defaults of Improved and Private.
        enterClaim({QStringLiteral("DIAGNOSIS 1")}, k.choose);
        if (HasFatalFailure())
            return;
        // Both form types print from the one saved claim, so they must show the same choices.
        for (const int formType : {3, 10}) {
            SCOPED_TRACE(formType);
            const std::vector<Sheet> sheets = print(formType);
            ASSERT_EQ(sheets.size(), 1u);
            // Fatal on purpose: the second page is read by index below.
            ASSERT_EQ(sheets[0].pages.size(), 2);
            for (const QStringList &page : sheets[0].pages)
                for (const QString &t : page)
                    EXPECT_TRUE(t != QLatin1String("False") && t != QLatin1String("True") &&
                                !t.contains(QLatin1String("01-01-1900")) &&
                                !t.contains(QLatin1String("01/01/1900")))
                        << t.toStdString();
            const QStringList &page = sheets[0].pages[1];
            QStringList values;
            int marks = 0;
            // Only the expected texts are collected, in page order. Comparing the list as a whole
            // then catches a missing text, a repeated one and a wrong order.
            for (const QString &t : page) {
                if (k.shown.contains(t))
                    values << t;
                // The comparison adds 1 for each X and 0 for other texts.
                marks += t == QLatin1String("X");
                // The stored codes never print bare.
                for (const char *code : {"I", "P", "N", "E", "M", "ABC", "EBH", "0", "1"})
                    EXPECT_NE(t, QLatin1String(code));
            }
            EXPECT_EQ(values, k.shown);
            EXPECT_EQ(marks, k.marks);
        }
    }
}

} // namespace

namespace {

// Position 93 holds the operation date and, where the hospital allows cash meds, the flag:
// the date prints under "Date", the flag as its mark, never as "True" or "False".
TEST_F(EntryToForm2, the_operation_date_prints_without_the_cash_meds_flag_beside_it)
{
    const struct
    {
        QVariantList values;
        // A null pointer means that the text must be absent from the page.
        const char *date, *mark;
    } cases[] = {
        {{QStringLiteral("03/05/2024"), true}, "03/05/2024", "Cash meds"},
        {{QStringLiteral("03/05/2024"), false}, "03/05/2024", nullptr},
        {{QStringLiteral("03/05/2024")}, "03/05/2024", nullptr},
        {{false}, nullptr, nullptr},
    };
    for (const auto &k : cases) {
        // Opened anew for each case, because addCurrentValue appends and the values of earlier
        // cases would pile up.
        std::shared_ptr<report::Report> form =
            printing::openClaimForm(QStringLiteral("NewClaimForm2.rpt"));
        // The order matters: the date goes in first and the flag second. The last case gives a
        // lone false, which must print neither a date nor a mark.
        for (const QVariant &v : k.values)
            form->parameterFields().item(93).addCurrentValue(v);
        const QStringList page = pageTexts(*form).value(0);
        EXPECT_FALSE(page.contains(QStringLiteral("False")) ||
                     page.contains(QStringLiteral("True")));
        EXPECT_EQ(page.contains(QStringLiteral("03/05/2024")), k.date != nullptr);
        EXPECT_EQ(page.contains(QStringLiteral("Cash meds")), k.mark != nullptr);
    }
}

} // namespace
