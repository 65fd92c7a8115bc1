// A clerk's claim along the whole road, through the real windows of the started program: from
// the main window's lists to the computation, the entry, claim form 2, the transmittal and its
// letter, the electronic claims, the received date, the insurer's payment and the follow-up
// lists. Each step reads only what the windows before it stored.
#include "StartupSupport.h"

#include "admin/UserSetting.h"
#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "app/WindowDispatch.h"
#include "claim_entry/frmEntryACR.h"
#include "computation/frmLookUp.h"
#include "computation/frmMedComputationACR.h"
#include "eclaims/frmXML.h"
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"
#include "printing/ClaimFormTemplates.h"
#include "program/Startup.h"
#include "reports/ReportViewerWindow.h"
#include "transmittal/frmTransmittalReport.h"

#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/ModalHost.h"

#include "support/Prompts.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <tuple>

using db::Money;

namespace {

// The clerk's answers to the boxes of the road: a question is answered as scripted (by a part
// of its text), every box is kept, and an error box or an unscripted question fails the test.
class Clerk : public ui::PromptService
{
public:
    Clerk() { m_before = ui::Prompt::install(this); }
    ~Clerk() override { ui::Prompt::install(m_before); }
    void answer(const QString &part, ui::Answer a) { m_answers.append({part, a}); }
    ui::Answer message(const ui::PromptRequest &r) override
    {
        shown << r.text;
        if (r.icon == ui::Icon::Critical || r.title == QLatin1String("Error"))
            ADD_FAILURE() << "error box: " << r.text.toStdString();
        for (const auto &[part, a] : m_answers)
            if (r.text.contains(part))
                return a;
        if (r.buttons != ui::Buttons::Ok)
            ADD_FAILURE() << "unscripted question: " << r.text.toStdString();
        return ui::safeAnswer(r.buttons);
    }
    std::optional<QString> input(const ui::InputRequest &r) override
    {
        ADD_FAILURE() << "unscripted input box: " << r.text.toStdString();
        return std::nullopt;
    }
    QStringList shown;

private:
    QList<QPair<QString, ui::Answer>> m_answers;
    ui::PromptService *m_before = nullptr;
};

class ClaimRoad : public DbTest
{
protected:
    void SetUpDb() override
    {
        installation = std::make_unique<startuptest::Installation>(database());
        app::Hooks().applyMenuRights = [] {
            admin::UserSetting::instance().attach(rights::RightsWindow::Main,
                                                  &frmBenevant::instance());
            admin::UserSetting::instance().ApplyAll();
        };
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        m_printing = report::Printing::setScriptForTests([this](const report::Document &) {
            ++printed;
            return true;
        });
    }
    void TearDownDb() override
    {
        report::Printing::setScriptForTests(m_printing);
        report::setReportsFolder(QString());
        ui::ModalHost::clearHooks();
        admin::UserSetting::instance().attach(rights::RightsWindow::Main, nullptr);
        installation.reset();
    }

    // The program started as the clerk, on its main window.
    frmBenevant &start()
    {
        startuptest::answerLogin(QStringLiteral("CLERK"), QStringLiteral("clerk"));
        app::Main();
        if (!frmBenevant::exists() || !frmBenevant::instance().isVisible())
            uitest::fail(QStringLiteral("the main window did not open"));
        return frmBenevant::instance();
    }

    QString one(const QString &sql, const db::Params &p = {})
    {
        const db::ResultSet rs = conn().query(sql, p);
        return rs.isEmpty() ? QString() : rs.at(0, 0).toString();
    }

    // The column of a list by its heading.
    static int column(ui::BoundGrid *grid, const QString &heading)
    {
        for (int c = 0; c < grid->Cols(); ++c)
            if (grid->TextMatrix(0, c).trimmed() == heading)
                return c;
        uitest::fail(QStringLiteral("%1 has no column \"%2\"").arg(grid->objectName(), heading));
    }
    // Makes the row whose `heading` cell reads `value` the current one, as a click does.
    static void choose(ui::BoundGrid *grid, const QString &heading, const QString &value)
    {
        const int c = column(grid, heading);
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, c).trimmed() == value) {
                grid->setRow(r);
                Q_EMIT grid->RowColChange(r, c);
                Q_EMIT grid->Click(r, c);
                return;
            }
        uitest::fail(QStringLiteral("%1 lists no row with %2 \"%3\"")
                         .arg(grid->objectName(), heading, value));
    }
    static void search(frmBenevant &w, int tab, const QString &text)
    {
        w.showTab(tab);
        main_window::PatientLists &lists = w.lists();
        lists.searchBox(tab)->setText(text);
        lists.searchButton(tab)->click();
    }

    std::unique_ptr<startuptest::Installation> installation;
    int printed = 0;

private:
    report::Printing::Script m_printing;
};

// The texts of the letter's detail line that holds `id`, from the laid-out document: each item
// apart, and no item running into the next.
QStringList detailTexts(const QString &dump, const QString &id)
{
    static const QRegularExpression item(
        QStringLiteral("^detail \\S+ x=([0-9.]+) y=([0-9.]+) w=([0-9.]+) h=[0-9.]+ \"(.*)\"$"));
    QMap<QString, QList<std::tuple<double, double, QString>>> rows; // by y
    for (const QString &l : dump.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = item.match(l);
        if (m.hasMatch())
            rows[m.captured(2)].append(
                {m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(4)});
    }
    for (auto &row : rows) {
        QStringList texts;
        for (const auto &[x, w, text] : row)
            texts << text.trimmed();
        if (!texts.contains(id))
            continue;
        std::sort(row.begin(), row.end());
        for (qsizetype i = 1; i < row.size(); ++i)
            if (std::get<0>(row[i - 1]) + std::get<1>(row[i - 1]) > std::get<0>(row[i]) + 1e-6)
                ADD_FAILURE() << "letter items overlap: " << std::get<2>(row[i - 1]).toStdString()
                              << " / " << std::get<2>(row[i]).toStdString();
        return texts;
    }
    return {};
}

// A discharged case-rate admission of the demo hospital that nobody computed, billed.
QString uncomputedCaseRateAdmission(db::Connection &c)
{
    const db::ResultSet rs = c.query(QStringLiteral(
        "SELECT p.IDNum FROM Patient_Data.tbPatient p, Benevant.tbMedHospital h "
        "WHERE p.DcrDate IS NOT NULL AND p.AdmDate >= h.ACRFormsImplementationDate "
        "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = p.IDNum) "
        "AND p.BillingDate IS NULL "
        "AND SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) NOT IN ('B', 'D') ORDER BY p.IDNum"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("IDNum"));
}

} // namespace

TEST_F(ClaimRoad, case_rate_claim_from_the_discharged_list_to_the_payment)
{
    const QString id = uncomputedCaseRateAdmission(conn());
    ASSERT_FALSE(id.isEmpty())
        << "the demo hospital has no discharged case-rate admission to compute";
    const QString kPin = QStringLiteral("190512345678");
    const QString hospNum =
        one(QStringLiteral("SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum = ?"), {id});
    Clerk clerk;
    frmBenevant &main = start();

    // 1. The discharged list: the patient, then the confinement, computed.
    search(main, 2,
           one(QStringLiteral("SELECT LastName FROM Patient_Data.tbMaster WHERE HospNum = ?"),
               {hospNum}));
    choose(main.lists().list(2), QStringLiteral("Hospital Number"), hospNum);
    choose(main.lists().subList(), QStringLiteral("Admission #"), id);
    Money share;
    uitest::onNextWindow<frmMedComputationACR>([&](frmMedComputationACR &w) {
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(3)")).trimmed(), id);
        uitest::onNextWindow<frmLookUp>([](frmLookUp &p) {
            uitest::type(&p, QStringLiteral("txtSearch"), QStringLiteral("Urinary"));
            Q_EMIT uitest::find<ui::BoundGrid>(&p, QStringLiteral("flxPackage"))->Click(1, 1);
            uitest::click(&p, QStringLiteral("cmdOptions(1)"));
        });
        uitest::click(&w, QStringLiteral("cmdLookPackage(0)"));
        for (int r = 1; r <= 4; ++r)
            share += *Money::parse(w.geCompute->TextMatrix(r, 2));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    main.menuAction(QStringLiteral("mnuAutomaticComputation"))->trigger();
    ASSERT_FALSE(share.isZero());
    ASSERT_EQ(
        one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedActual WHERE IDNum = ?"), {id}),
        "1");

    // 2. The computed list: the claim entered and saved, then claim form 2 printed.
    search(main, 3, id);
    choose(main.lists().list(3), QStringLiteral("Admission #"), id);
    QTemporaryDir dir;
    const QString form2 = dir.filePath(QStringLiteral("form2.pdf"));
    QStringList formCharges;
    int sheets = 0;
    uitest::onNextWindow<frmEntryACR>([&](frmEntryACR &w) {
        // The patient is the member: "Self" fills the member from the patient.
        uitest::click(&w, QStringLiteral("optRel(0)"));
        EXPECT_EQ(w.txtMember[0]->text(), w.txtPatInfo[2]->text());
        uitest::type(w.txtMemNumber, kPin);
        w.geDx->setTextMatrix(1, 1, QStringLiteral("PNEUMONIA"));
        w.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    main.menuAction(QStringLiteral("mnuBenevantDataEntry"))->trigger();
    EXPECT_EQ(one(QStringLiteral("SELECT isClaimStored FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                  {id}),
              "1");
    const db::ResultSet stored = conn().query(
        QStringLiteral(
            "SELECT ActualRoomBoard, ActualDrugs, ActualXrayLabOthers, ActualOR, ClaimRoomBoard, "
            "ClaimDrugs, "
            "ClaimXrayLabOthers, ClaimOR FROM Benevant.tbMedClaimCharges WHERE IDNum = ?"),
        {id});
    ASSERT_FALSE(stored.isEmpty());
    const Money actual[4] = {stored.money(QStringLiteral("ActualRoomBoard")),
                             stored.money(QStringLiteral("ActualDrugs")),
                             stored.money(QStringLiteral("ActualXrayLabOthers")),
                             stored.money(QStringLiteral("ActualOR"))};
    const Money claimed[4] = {stored.money(QStringLiteral("ClaimRoomBoard")),
                              stored.money(QStringLiteral("ClaimDrugs")),
                              stored.money(QStringLiteral("ClaimXrayLabOthers")),
                              stored.money(QStringLiteral("ClaimOR"))};
    EXPECT_EQ(claimed[0] + claimed[1] + claimed[2] + claimed[3], share);
    EXPECT_EQ(
        one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedDiagnosis WHERE IDNum = ?"), {id}),
        "1");

    // 3. The filed list: claim form 2 printed, to a file too, with the stored charges.
    search(main, 4, id);
    choose(main.lists().list(4), QStringLiteral("Admission #"), id);
    // Each sheet shows in its own preview; the first is written to the file.
    std::function<void(QWidget *)> onSheet = [&](QWidget *preview) {
        if (++sheets == 1) {
            report::Report &form = *printing::ClaimFormReport();
            for (int i = 0; i < 4; ++i)
                formCharges << form.parameterFields()
                                   .item(30 + i)
                                   .currentValues()
                                   .value(0)
                                   .toString()
                                   .trimmed();
            report::ExportOptions o;
            o.fileName = form2;
            form.exportTo(o);
        }
        ui::ModalHost::onNextShown(onSheet);
        preview->findChild<QAbstractButton *>(QStringLiteral("btnPrint"))->click();
    };
    ui::ModalHost::onNextShown(onSheet);
    main.menuAction(QStringLiteral("mnuSFNew"))->trigger();
    ui::ModalHost::clearHooks();
    EXPECT_GT(QFileInfo(form2).size(), 1000);
    QStringList actualTexts;
    for (const Money &m : actual)
        actualTexts << m.format(QStringLiteral("#,##0.00"));
    EXPECT_EQ(formCharges, actualTexts);
    EXPECT_EQ(sheets, 1);

    // 4. The transmittal: the claim listed among the case-rate claims, generated, the letter.
    const QString memberType =
        one(QStringLiteral("SELECT MemberType FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
    QString transmittalNum, letter, xmlFile;
    const QString patientLast = one(
        QStringLiteral("SELECT LastName FROM Patient_Data.tbMaster WHERE HospNum = ?"), {hospNum});
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedEClaimsSetting SET ExportFolder = ?"),
                   {dir.path()});
    app::LoadEClaimsSettings(app::Db());
    uitest::onNextWindow<transmittal::frmTransmittalReport>(
        [&](transmittal::frmTransmittalReport &w) {
            uitest::find<QComboBox>(&w, QStringLiteral("cmbType"))
                ->setCurrentIndex(memberType.toInt() - 1);
            uitest::click(&w, QStringLiteral("optTransType(2)"));
            // "Refiled" on and off opens the admission-number entry; the number added is listed.
            uitest::click(&w, QStringLiteral("chkRefiled"));
            uitest::click(&w, QStringLiteral("chkRefiled"));
            uitest::retype(&w, QStringLiteral("txtAdmNum"), id);
            uitest::key(&w, QStringLiteral("txtAdmNum"), Qt::Key_Return);
            ui::BoundGrid *grid = uitest::find<ui::BoundGrid>(&w, QStringLiteral("flexMSHEntry"));
            QStringList listed;
            for (int r = 1; r < grid->Rows(); ++r)
                listed << grid->TextMatrix(r, 1).trimmed();
            EXPECT_EQ(listed, QStringList{id});
            uitest::onNextWindow([&](QWidget *viewer) {
                auto *v = qobject_cast<ReportViewerWindow *>(viewer);
                if (v && v->currentReport())
                    letter = v->currentReport()->document()->dump();
                const int before = printed;
                uitest::click(viewer, QStringLiteral("cmdPrint")); // prints and closes
                EXPECT_EQ(printed, before + 1) << "the letter was not printed";
            });
            transmittalNum = one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber"));
            uitest::click(&w, QStringLiteral("cmdGenerate"));
            uitest::click(&w, QStringLiteral("optTransType(5)"));
            // 5. The electronic claims of the day's transmittal.
            uitest::onNextWindow<eclaims::frmXML>([&](eclaims::frmXML &x) {
                ui::BoundGrid *batch = uitest::find<ui::BoundGrid>(&x, QStringLiteral("grdBatch"));
                for (int r = 1; r < batch->Rows(); ++r)
                    if (batch->TextMatrix(r, 1).trimmed() == transmittalNum) {
                        batch->setRow(r);
                        Q_EMIT batch->Click(r, 1);
                    }
                uitest::click(&x, QStringLiteral("cmdGenerateXML"));
                xmlFile = QDir(dir.path()).filePath(QStringLiteral("XML%1.xml").arg(x.XMLNum()));
                x.close();
            });
            uitest::click(&w, QStringLiteral("cmdGenerateXML"));
            clerk.answer(QStringLiteral("close Transmittal Report"), ui::Answer::Yes);
            w.close();
        });
    main.menuAction(QStringLiteral("mnuTransmittalReport"))->trigger();
    EXPECT_EQ(
        one(QStringLiteral("SELECT TransmittalNum FROM Benevant.tbMedPatient WHERE IDNum = ?"),
            {id}),
        transmittalNum);
    // The letter's line of the claim: the claim, both confinement dates apart, what it asks.
    const QStringList line = detailTexts(letter, id);
    ASSERT_FALSE(line.isEmpty()) << letter.toStdString();
    const QString admitted =
        one(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ?"), {id});
    const QString discharged =
        one(QStringLiteral("SELECT DcrDate FROM Patient_Data.tbPatient WHERE IDNum = ?"), {id});
    const auto shortDate = [](const QString &isoText) {
        return QDate::fromString(isoText.left(10), Qt::ISODate)
            .toString(QStringLiteral("MM/dd/yy"));
    };
    EXPECT_TRUE(line.contains(shortDate(admitted))) << line.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(line.contains(shortDate(discharged))) << line.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(line.contains(share.format(QStringLiteral("#,##0.00"))))
        << line.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(letter.contains(QStringLiteral("herewith 1 claim"))) << letter.toStdString();
    QFile xml(xmlFile);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly)) << xmlFile.toStdString();
    const QByteArray doc = xml.readAll();
    EXPECT_TRUE(doc.contains("pClaimNumber='" + id.toUtf8() + "'"));
    EXPECT_TRUE(doc.contains("pMemberPIN='" + kPin.toUtf8() + "'")) << doc.left(1500).toStdString();
    EXPECT_TRUE(doc.contains("pMemberLastName='" + patientLast.toUtf8() + "'"));
    const QRegularExpressionMatch fees =
        QRegularExpression(QStringLiteral("pTotalHCIFees='([^']*)'")).match(QString::fromUtf8(doc));
    ASSERT_TRUE(fees.hasMatch());
    EXPECT_EQ(Money::parse(fees.captured(1)), share);
    const QString xmlName = QFileInfo(xmlFile).fileName();
    EXPECT_TRUE(std::any_of(clerk.shown.begin(), clerk.shown.end(),
                            [&](const QString &t) { return t.contains(xmlName); }))
        << "the export's message does not name " << xmlName.toStdString();

    // 6. The insurer's received date, from the filed list.
    search(main, 4, id);
    choose(main.lists().list(4), QStringLiteral("Admission #"), id);
    const QDate received = QDate::currentDate();
    uitest::onNextWindow([&](QWidget *w) {
        EXPECT_EQ(w->objectName(), QStringLiteral("frmVLDAReceived"));
        uitest::find<QDateEdit>(w, QStringLiteral("dtpDateReceived"))->setDate(received);
        uitest::click(w, QStringLiteral("cmdSave"));
        uitest::click(w, QStringLiteral("cmdExit"));
    });
    main.menuAction(QStringLiteral("mnuVLDAReceived"))->trigger();
    EXPECT_EQ(
        one(QStringLiteral("SELECT VLDAReceived FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id})
            .left(10),
        received.toString(Qt::ISODate));

    // 7. The insurer's payment of what the claim asks, to the cent: paid in full.
    const Money claim = claimed[0] + claimed[1] + claimed[2] + claimed[3];
    uitest::onNextWindow([&](QWidget *list) {
        EXPECT_EQ(uitest::text(list, QStringLiteral("lblDetails(0)")).trimmed(),
                  claim.format(QStringLiteral("0.00")));
        uitest::onNextWindow([&](QWidget *w) {
            uitest::type(w, QStringLiteral("txtPayment"), QStringLiteral("OR-77001"));
            uitest::key(w, QStringLiteral("txtPayment"), Qt::Key_Return);
            const char *boxes[] = {"txtRoomBoard", "txtDrugs", "txtOthers", "txtORAmt"};
            for (int i = 0; i < 4; ++i)
                uitest::retype(w, QString::fromLatin1(boxes[i]),
                               claimed[i].format(QStringLiteral("0.00")));
            uitest::key(w, QStringLiteral("txtORAmt"), Qt::Key_Return);
            uitest::click(w, QStringLiteral("cmdSave"));
        });
        clerk.answer(QStringLiteral("Do you want to update all payments with date"),
                     ui::Answer::No);
        uitest::click(list, QStringLiteral("cmdNew"));
        EXPECT_TRUE(uitest::find<QRadioButton>(list, QStringLiteral("optFull"))->isChecked());
        EXPECT_EQ(uitest::text(list, QStringLiteral("Label1(6)")), QStringLiteral("Balance"));
        uitest::click(list, QStringLiteral("cmdClose"));
    });
    main.menuAction(QStringLiteral("mnuPaymentEntry"))->trigger();
    EXPECT_EQ(
        one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = ?"), {id}),
        "1");

    // 8. The follow-up's status of claims for the day: transmitted and received today.
    const QString today = db::date::toMdy(QDate::currentDate());
    QStringList status;
    uitest::onNextWindow([&](QWidget *w) {
        ui::BoundGrid *g = uitest::find<ui::BoundGrid>(w, QStringLiteral("grdClaimStatus"));
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 0).trimmed() == id)
                for (int c = 0; c < 4; ++c)
                    status << g->TextMatrix(r, c).trimmed();
        w->close();
    });
    app::WindowRequest statusRequest;
    statusRequest.window = QStringLiteral("frmStatusofClaims");
    statusRequest.set(QStringLiteral("StartDate"), today).set(QStringLiteral("EndDate"), today);
    app::WindowDispatch::open(statusRequest);
    ASSERT_EQ(status.size(), 4) << "the status of claims does not list the claim";
    EXPECT_EQ(status[1], today);
    EXPECT_EQ(status[3], today);

    // 9. The fully paid claims discharged in the period list it.
    QString paidReport;
    uitest::onNextWindow([&](QWidget *dialog) {
        uitest::find<QDateEdit>(dialog, QStringLiteral("dpStart"))
            ->setDate(QDate::fromString(discharged.left(10), Qt::ISODate));
        uitest::click(dialog, QStringLiteral("chkViewAll"));
        uitest::onNextWindow([&](QWidget *viewer) {
            auto *v = qobject_cast<ReportViewerWindow *>(viewer);
            if (v && v->currentReport())
                paidReport = v->currentReport()->document()->dump();
            viewer->close();
        });
        uitest::click(dialog, QStringLiteral("cmdGenerate"));
        dialog->close();
    });
    app::WindowRequest paid;
    paid.window = QStringLiteral("frmReport");
    paid.set(QStringLiteral("ReportType"), 3).set(QStringLiteral("isUpdated"), false);
    app::WindowDispatch::open(paid);
    EXPECT_TRUE(paidReport.contains(id)) << paidReport.toStdString();
}
