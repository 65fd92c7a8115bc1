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
#include "claim_entry/frmDirect.h"
#include "claim_entry/frmEntry.h"
#include "claim_entry/frmEntryACR.h"
#include "claim_entry/frmOldEntry.h"
#include "computation/frmLookUp.h"
#include "computation/frmMedComputation.h"
#include "computation/frmMedComputationACR.h"
#include "computation/frmMedComputationNew.h"
#include "computation/frmMedComputationOP.h"
#include "computation/frmMedComputationOPACR.h"
#include "deductions/frmSlashingNew.h"
#include "eclaims/frmXML.h"
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"
#include "printing/ClaimFormTemplates.h"
#include "program/Startup.h"
#include "reports/ReportViewerWindow.h"
#include "transmittal/frmTransmittalReport.h"

#include "platform/config/AppConfig.h"
#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Text.h"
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
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <algorithm>
#include <functional>
#include <tuple>

using db::Money;

namespace db {
// Amounts in a failure read as amounts.
inline void PrintTo(const Money &m, std::ostream *os)
{
    *os << m.format(QStringLiteral("0.00")).toStdString();
}
} // namespace db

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

    QString lastName(const QString &hospNum)
    {
        return one(QStringLiteral("SELECT LastName FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                   {hospNum});
    }
    // A column of the hospital's record of the confinement (an out-patient's: of the visit).
    QString admissionField(const QString &column, const QString &id)
    {
        // A direct claim has no hospital record: its own header holds the confinement.
        if (id.endsWith(QLatin1Char('D'))) {
            const QString own = column == QLatin1String("AdmDate") ? QStringLiteral("AdmissionDate")
                                : column == QLatin1String("DcrDate")
                                    ? QStringLiteral("DischargeDate")
                                    : column;
            return one(
                QStringLiteral("SELECT %1 FROM Benevant.tbMedPatient WHERE IDNum = ?").arg(own),
                {id});
        }
        const QString table = id.endsWith(QLatin1Char('B')) ? QStringLiteral("tbOutPatient")
                                                            : QStringLiteral("tbPatient");
        return one(
            QStringLiteral("SELECT %1 FROM Patient_Data.%2 WHERE IDNum = ?").arg(column, table),
            {id});
    }
    // The doctors the computation stored for the claim, in their order.
    struct ComputedDoctor
    {
        QString code;
        Money actual, insurer;
    };
    QList<ComputedDoctor> computedDoctors(const QString &id)
    {
        // A direct claim has no computation: its doctors are those its window stored.
        db::ResultSet rs = conn().query(
            id.endsWith(QLatin1Char('D'))
                ? QStringLiteral("SELECT DocCode AS DoctorID, ActualPF, BenevantPF FROM "
                                 "Benevant.tbMedDoctors WHERE IDNum = ? AND "
                                 "TRIM(COALESCE(DocCode, '')) <> '' ORDER BY DocType, LineNo")
                : QStringLiteral("SELECT DoctorID, ActualPF, BenevantPF FROM "
                                 "Benevant.tbMedActualDoctor WHERE IDNum = ? ORDER BY SortOrder"),
            {id});
        QList<ComputedDoctor> out;
        for (int i = 0; i < rs.rowCount(); ++i) {
            rs.move(i);
            out.append({rs.text(QStringLiteral("DoctorID")).trimmed(),
                        rs.money(QStringLiteral("ActualPF")),
                        rs.money(QStringLiteral("BenevantPF"))});
        }
        return out;
    }
    // The discharged list: the patient found by name, then the confinement.
    void chooseDischarged(frmBenevant &w, const QString &id)
    {
        const QString hospNum = admissionField(QStringLiteral("HospNum"), id);
        search(w, 2, lastName(hospNum));
        choose(w.lists().list(2), QStringLiteral("Hospital Number"), hospNum);
        choose(w.lists().subList(), QStringLiteral("Admission #"), id);
    }
    // The claim of `id` made current on the list of `tab` (computed 3, filed 4).
    static void chooseClaim(frmBenevant &w, int tab, const QString &id)
    {
        // The list's patient type: an out-patient's visit ends in "B".
        w.showTab(tab);
        const int type = id.endsWith(QLatin1Char('B')) ? 1 : id.endsWith(QLatin1Char('D')) ? 2 : 0;
        uitest::click(&w, tab == 3 ? QStringLiteral("optInOut(%1)").arg(type)
                                   : QStringLiteral("optPT(%1)").arg(type));
        search(w, tab, id);
        choose(w.lists().list(tab), QStringLiteral("Admission #"), id);
    }
    // The claimed charges the entry stored, per category.
    std::array<Money, 4> storedClaim(const QString &id, std::array<Money, 4> *actual = nullptr)
    {
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT ActualRoomBoard, ActualDrugs, ActualXrayLabOthers, ActualOR, "
                           "ClaimRoomBoard, ClaimDrugs, ClaimXrayLabOthers, ClaimOR "
                           "FROM Benevant.tbMedClaimCharges WHERE IDNum = ?"),
            {id});
        if (rs.isEmpty())
            uitest::fail(QStringLiteral("no claimed charges stored for ") + id);
        const char *categories[] = {"RoomBoard", "Drugs", "XrayLabOthers", "OR"};
        std::array<Money, 4> claimed;
        for (int i = 0; i < 4; ++i) {
            claimed[size_t(i)] = rs.money(QStringLiteral("Claim") + QLatin1String(categories[i]));
            if (actual)
                (*actual)[size_t(i)] =
                    rs.money(QStringLiteral("Actual") + QLatin1String(categories[i]));
        }
        return claimed;
    }
    static Money sum(const std::array<Money, 4> &m) { return m[0] + m[1] + m[2] + m[3]; }

    // What the first sheet of claim form 2 shows: the four actual charges (report fields 30 to
    // 33), the benefit lines of the hospital's charges and the doctors (35 to 39) and the
    // benefit's total (46).
    struct Form2
    {
        QStringList actual, benefit;
        QString total;
    };
    // Claim form 2 printed from the filed list; the first sheet written to `file`. Returns the
    // sheets shown.
    int printForm2(frmBenevant &w, const QString &id, const QString &file, QStringList &charges,
                   Form2 *shown = nullptr)
    {
        chooseClaim(w, 4, id);
        return form2Sheets([&] { w.menuAction(QStringLiteral("mnuSFNew"))->trigger(); }, file,
                           charges, shown);
    }
    // The sheets of claim form 2 that `print` shows, each in its own preview.
    static int form2Sheets(const std::function<void()> &print, const QString &file,
                           QStringList &charges, Form2 *shown = nullptr)
    {
        int sheets = 0;
        // Each sheet shows in its own preview; the first is written to the file.
        std::function<void(QWidget *)> onSheet = [&](QWidget *preview) {
            if (!printing::ClaimFormReport()) {
                ADD_FAILURE() << "no sheet of claim form 2 but "
                              << preview->objectName().toStdString();
                preview->close();
                return;
            }
            if (++sheets == 1) {
                report::Report &form = *printing::ClaimFormReport();
                const auto field = [&](int n) {
                    return form.parameterFields()
                        .item(n)
                        .currentValues()
                        .value(0)
                        .toString()
                        .trimmed();
                };
                for (int i = 0; i < 4; ++i)
                    charges << field(30 + i);
                if (shown) {
                    shown->actual = charges;
                    for (int i = 0; i < 5; ++i)
                        shown->benefit << field(35 + i);
                    shown->total = field(46);
                }
                report::ExportOptions o;
                o.fileName = file;
                form.exportTo(o);
            }
            ui::ModalHost::onNextShown(onSheet);
            preview->findChild<QAbstractButton *>(QStringLiteral("btnPrint"))->click();
        };
        ui::ModalHost::onNextShown(onSheet);
        print();
        ui::ModalHost::clearHooks();
        return sheets;
    }

    struct Transmitted
    {
        QString number, letter, xmlFile;
    };
    // The transmittal: the claim added to the list of its case type (1 fee for service, 2 case
    // rate), generated and its letter printed; then the day's electronic claims written where
    // the installation keeps its files.
    Transmitted transmit(frmBenevant &w, Clerk &clerk, const QString &id, int caseType)
    {
        const QString memberType = one(
            QStringLiteral("SELECT MemberType FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
        Transmitted out;
        const QString patientLast =
            one(QStringLiteral("SELECT LastName FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
        uitest::onNextWindow<transmittal::frmTransmittalReport>(
            [&](transmittal::frmTransmittalReport &t) {
                uitest::find<QComboBox>(&t, QStringLiteral("cmbType"))
                    ->setCurrentIndex(memberType.toInt() - 1);
                uitest::click(&t, QStringLiteral("optTransType(%1)").arg(caseType));
                // The member's category where the hospital transmits by it: as the entry gave
                // the claim.
                if (uitest::find<QWidget>(&t, QStringLiteral("fraSubType"))->isVisible())
                    uitest::click(&t, QStringLiteral("optOptions(0)"));
                // The claim picked from the list of claims ready for transmittal, as the entry
                // filed it; the picker's Close stages it.
                bool picked = false;
                uitest::onNextWindow([&](QWidget *p) {
                    EXPECT_EQ(p->objectName(), QStringLiteral("frmForTransmittal"));
                    ui::BoundGrid *ready =
                        uitest::find<ui::BoundGrid>(p, QStringLiteral("grdForTransmittal"));
                    // The patient found by last name (which reads on to the pages not shown
                    // yet), the claim among that name's rows.
                    uitest::find<QComboBox>(p, QStringLiteral("cmbSearch"))->setCurrentIndex(0);
                    uitest::type(p, QStringLiteral("txtSearch"), patientLast);
                    for (int r = std::max(ready->Row(), 1); r < ready->Rows(); ++r)
                        if (ready->TextMatrix(r, 1).trimmed() == id) {
                            ready->setRow(r);
                            Q_EMIT ready->Click(r, 1);
                            picked = ready->TextMatrix(r, 5) == QLatin1String("1");
                        }
                    uitest::click(p, QStringLiteral("cmdExit"));
                });
                uitest::click(&t, QStringLiteral("cmdForTransmittal"));
                EXPECT_TRUE(picked) << "the ready list does not offer " << id.toStdString();
                ui::BoundGrid *grid =
                    uitest::find<ui::BoundGrid>(&t, QStringLiteral("flexMSHEntry"));
                QStringList listed;
                for (int r = 1; r < grid->Rows(); ++r)
                    listed << grid->TextMatrix(r, 1).trimmed();
                EXPECT_EQ(listed, QStringList{id});
                uitest::onNextWindow([&](QWidget *viewer) {
                    auto *v = qobject_cast<ReportViewerWindow *>(viewer);
                    if (v && v->currentReport())
                        out.letter = v->currentReport()->document()->dump();
                    const int before = printed;
                    uitest::click(viewer, QStringLiteral("cmdPrint")); // prints and closes
                    EXPECT_EQ(printed, before + 1) << "the letter was not printed";
                });
                out.number = one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber"));
                uitest::click(&t, QStringLiteral("cmdGenerate"));
                // Transmitted, the claim is no longer offered as ready.
                uitest::onNextWindow([&](QWidget *p) {
                    ui::BoundGrid *ready =
                        uitest::find<ui::BoundGrid>(p, QStringLiteral("grdForTransmittal"));
                    for (int r = 1; r < ready->Rows(); ++r)
                        EXPECT_NE(ready->TextMatrix(r, 1).trimmed(), id);
                    uitest::click(p, QStringLiteral("cmdExit"));
                });
                uitest::click(&t, QStringLiteral("cmdForTransmittal"));
                uitest::click(&t, QStringLiteral("optTransType(5)"));
                uitest::onNextWindow<eclaims::frmXML>([&](eclaims::frmXML &x) {
                    ui::BoundGrid *batch =
                        uitest::find<ui::BoundGrid>(&x, QStringLiteral("grdBatch"));
                    for (int r = 1; r < batch->Rows(); ++r)
                        if (batch->TextMatrix(r, 1).trimmed() == out.number) {
                            batch->setRow(r);
                            Q_EMIT batch->Click(r, 1);
                        }
                    // No export folder is set: the message says where the file went.
                    const qsizetype before = clerk.shown.size();
                    uitest::click(&x, QStringLiteral("cmdGenerateXML"));
                    static const QRegularExpression written(
                        QStringLiteral("The claims were written to (.+)$"));
                    for (qsizetype i = before; i < clerk.shown.size(); ++i) {
                        const QRegularExpressionMatch m = written.match(clerk.shown[i].trimmed());
                        if (m.hasMatch())
                            out.xmlFile = QDir::fromNativeSeparators(m.captured(1).trimmed());
                    }
                    EXPECT_EQ(QFileInfo(out.xmlFile).fileName(),
                              QStringLiteral("XML%1.xml").arg(x.XMLNum()));
                    x.close();
                });
                uitest::click(&t, QStringLiteral("cmdGenerateXML"));
                clerk.answer(QStringLiteral("close Transmittal Report"), ui::Answer::Yes);
                t.close();
            });
        w.menuAction(QStringLiteral("mnuTransmittalReport"))->trigger();
        EXPECT_FALSE(out.number.trimmed().isEmpty());
        EXPECT_EQ(
            one(QStringLiteral("SELECT TransmittalNum FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {id}),
            out.number);
        // The letter carries the number the claim was sent under.
        EXPECT_TRUE(
            out.letter.contains(QStringLiteral("\"Transmittal No. %1\"").arg(out.number.trimmed())))
            << out.letter.toStdString();
        return out;
    }
    // The letter's line of the claim: the claim, both confinement dates apart, what it asks;
    // the electronic claims: the claim, its member and the hospital's share.
    void checkTransmitted(const Transmitted &t, const Clerk &clerk, const QString &id,
                          const QString &pin, const Money &share)
    {
        const QStringList line = detailTexts(t.letter, id);
        ASSERT_FALSE(line.isEmpty()) << t.letter.toStdString();
        const auto shortDate = [](const QString &isoText) {
            return QDate::fromString(isoText.left(10), Qt::ISODate)
                .toString(QStringLiteral("MM/dd/yy"));
        };
        const QString joined = line.join(QLatin1Char('|'));
        EXPECT_TRUE(line.contains(shortDate(admissionField(QStringLiteral("AdmDate"), id))))
            << joined.toStdString();
        EXPECT_TRUE(line.contains(shortDate(admissionField(QStringLiteral("DcrDate"), id))))
            << joined.toStdString();
        EXPECT_TRUE(line.contains(share.format(QStringLiteral("#,##0.00"))))
            << joined.toStdString();
        EXPECT_TRUE(t.letter.contains(QStringLiteral("herewith 1 claim")))
            << t.letter.toStdString();
        QFile xml(t.xmlFile);
        ASSERT_TRUE(xml.open(QIODevice::ReadOnly)) << t.xmlFile.toStdString();
        const QByteArray doc = xml.readAll();
        const QString last =
            one(QStringLiteral("SELECT LastName FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
        EXPECT_TRUE(doc.contains("pClaimNumber='" + id.toUtf8() + "'"));
        EXPECT_TRUE(doc.contains("pMemberPIN='" + pin.toUtf8() + "'"))
            << doc.left(1500).toStdString();
        EXPECT_TRUE(doc.contains("pMemberLastName='" + last.toUtf8() + "'"));
        const QString xmlText = QString::fromUtf8(doc);
        // The insurer's benefit of the hospital's fees and of the doctors': the totals of a
        // claim the benefits cover, else the benefit column of each consumption line.
        const auto benefit = [&](const char *total, const char *element) {
            QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("%1='([^']*)'").arg(QLatin1String(total)))
                    .match(xmlText);
            if (!m.hasMatch())
                m = QRegularExpression(QStringLiteral("<%1 [^>]*pValduniaBenefit='([^']*)'")
                                           .arg(QLatin1String(element)))
                        .match(xmlText);
            return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
        };
        EXPECT_EQ(Money::parse(benefit("pTotalHCIFees", "HCIFEES")), share);
        const auto attribute = [&](const QString &name) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("%1='([^']*)'").arg(name)).match(xmlText);
            return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
        };

        // One PROFESSIONALS per doctor the computation gave the claim, none empty, and the
        // doctors' benefit is what the computation granted them.
        const QList<ComputedDoctor> doctors = computedDoctors(id);
        static const QRegularExpression professional(
            QStringLiteral("<PROFESSIONALS pDoctorAccreCode='([^']*)' pDoctorLastName='([^']*)'"));
        QStringList sent;
        int unnamed = 0;
        for (auto it = professional.globalMatch(xmlText); it.hasNext();) {
            const QString name = it.next().captured(2).trimmed();
            sent << name;
            unnamed += name.isEmpty() ? 1 : 0;
        }
        EXPECT_EQ(unnamed, 0) << "doctors sent without a name";
        EXPECT_EQ(sent.size(), doctors.size()) << sent.join(QLatin1Char('|')).toStdString();
        Money granted;
        for (const ComputedDoctor &d : doctors)
            granted += d.insurer;
        EXPECT_EQ(Money::parse(benefit("pTotalProfFees", "PROFFEES")), granted)
            << benefit("pTotalProfFees", "PROFFEES").toStdString();

        // The confinement's times as the hospital recorded them; the discharge never before the
        // admission (a visit's is the end of the visit).
        const auto sentAt = [&](const char *what) {
            const QString date = attribute(QStringLiteral("p%1Date").arg(QLatin1String(what)));
            const QString time = attribute(QStringLiteral("p%1Time").arg(QLatin1String(what)));
            return std::pair{date, time};
        };
        const auto recorded = [&](const QString &column) {
            const QDateTime at =
                QDateTime::fromString(admissionField(column, id).left(19), Qt::ISODate);
            return std::pair{at.date().toString(QStringLiteral("M/d/yyyy")),
                             db::text::clockSeconds(at.time())};
        };
        EXPECT_EQ(sentAt("Admission"), recorded(QStringLiteral("AdmDate")));
        EXPECT_EQ(sentAt("Discharge"), recorded(QStringLiteral("DcrDate")));

        const QString xmlName = QFileInfo(t.xmlFile).fileName();
        EXPECT_TRUE(std::any_of(clerk.shown.begin(), clerk.shown.end(),
                                [&](const QString &text) { return text.contains(xmlName); }))
            << "the export's message does not name " << xmlName.toStdString();
        // Not the program's own folder (read-only once installed): under the data folder.
        EXPECT_NE(QFileInfo(t.xmlFile).absolutePath(),
                  QFileInfo(config::programFolder()).absoluteFilePath())
            << t.xmlFile.toStdString();
        xml.close();
        QFile::remove(t.xmlFile);
    }

    // The patient labels of the received and payment windows as `shown` expects them (label
    // index to text, each with its one leading blank).
    using Labels = QMap<int, QString>;
    static void expectLabels(QWidget *w, const Labels &shown)
    {
        for (auto it = shown.begin(); it != shown.end(); ++it)
            EXPECT_EQ(uitest::text(w, QStringLiteral("lblPatInfo(%1)").arg(it.key())), it.value())
                << w->objectName().toStdString() << " lblPatInfo(" << it.key() << ")";
    }

    // The insurer's received date, saved from the filed list.
    void receive(frmBenevant &w, const QString &id, const Labels &shown = {})
    {
        chooseClaim(w, 4, id);
        const QDate received = QDate::currentDate();
        uitest::onNextWindow([&](QWidget *r) {
            EXPECT_EQ(r->objectName(), QStringLiteral("frmVLDAReceived"));
            expectLabels(r, shown);
            uitest::find<QDateEdit>(r, QStringLiteral("dtpDateReceived"))->setDate(received);
            uitest::click(r, QStringLiteral("cmdSave"));
            uitest::click(r, QStringLiteral("cmdExit"));
        });
        w.menuAction(QStringLiteral("mnuVLDAReceived"))->trigger();
        EXPECT_EQ(
            one(QStringLiteral("SELECT VLDAReceived FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {id})
                .left(10),
            received.toString(Qt::ISODate));
    }

    // The insurer's payment of what the claim asks, to the cent: the list shows the hospital's
    // claim, the split is posted and the claim reads paid in full.
    void payInFull(frmBenevant &w, Clerk &clerk, const QString &id,
                   const std::array<Money, 4> &claimed, const Labels &listShown = {},
                   const Labels &entryShown = {})
    {
        // The tax withheld is 2 % of the split, halves to the even cent; the payment the
        // split less the tax.
        const Money tax = sum(claimed).times(db::Ratio::percent(2), 2, db::Rounding::HalfEven);
        uitest::onNextWindow([&](QWidget *list) {
            EXPECT_EQ(list->objectName(), QStringLiteral("frmPaymentList"));
            expectLabels(list, listShown);
            EXPECT_EQ(uitest::text(list, QStringLiteral("lblDetails(0)")).trimmed(),
                      sum(claimed).format(QStringLiteral("0.00")));
            uitest::onNextWindow([&](QWidget *p) {
                expectLabels(p, entryShown);
                uitest::type(p, QStringLiteral("txtPayment"), QStringLiteral("OR-77001"));
                uitest::key(p, QStringLiteral("txtPayment"), Qt::Key_Return);
                const char *boxes[] = {"txtRoomBoard", "txtDrugs", "txtOthers", "txtORAmt"};
                for (int i = 0; i < 4; ++i)
                    uitest::retype(p, QString::fromLatin1(boxes[i]),
                                   claimed[size_t(i)].format(QStringLiteral("0.00")));
                uitest::key(p, QStringLiteral("txtORAmt"), Qt::Key_Return);
                EXPECT_EQ(uitest::text(p, QStringLiteral("txtTax")).trimmed(),
                          tax.format(QStringLiteral("0.00")));
                EXPECT_EQ(uitest::text(p, QStringLiteral("txtEntry")).trimmed(),
                          (sum(claimed) - tax).format(QStringLiteral("0.00")));
                uitest::click(p, QStringLiteral("cmdSave"));
            });
            clerk.answer(QStringLiteral("Do you want to update all payments with date"),
                         ui::Answer::No);
            uitest::click(list, QStringLiteral("cmdNew"));
            EXPECT_TRUE(uitest::find<QRadioButton>(list, QStringLiteral("optFull"))->isChecked());
            EXPECT_EQ(uitest::text(list, QStringLiteral("Label1(6)")), QStringLiteral("Balance"));
            uitest::click(list, QStringLiteral("cmdClose"));
        });
        w.menuAction(QStringLiteral("mnuPaymentEntry"))->trigger();
        const db::ResultSet rs = conn().query(
            QStringLiteral(
                "SELECT ORNumber, Amount, Tax FROM Benevant.tbMedPayment WHERE IDNum = ?"),
            {id});
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.text(QStringLiteral("ORNumber")), QStringLiteral("OR-77001"));
        EXPECT_EQ(rs.money(QStringLiteral("Amount")), sum(claimed) - tax);
        EXPECT_EQ(rs.money(QStringLiteral("Tax")), tax);
    }

    // The follow-up: the day's status of claims (transmitted and received today) and the fully
    // paid claims discharged in the period list the claim.
    void checkFollowUp(const QString &id, bool fullyPaid = true)
    {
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
        if (!fullyPaid)
            return;

        const QString discharged = admissionField(QStringLiteral("DcrDate"), id);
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

    // A grouped amount as the form shows it ("1,234.50").
    static Money shownAmount(const QString &text)
    {
        return Money::parse(QString(text).remove(QLatin1Char(','))).value_or(Money());
    }

    // The road from the computed list on, the same in every era: the claim entered in `Entry`
    // (its doctors' fees as the computation stored them) and saved, claim form 2 with the
    // stored claim, filed (by a click on "Already Filed" where the window has the box, by its
    // save where it has none), picked from the ready list of its case type (1 fee for service,
    // 2 case rate) and transmitted, the electronic claims, received, paid in full, followed up.
    template <typename Entry>
    void fromTheEntry(frmBenevant &main, Clerk &clerk, const QString &id, const QString &kPin,
                      const Money &share, int caseType, const QString &days)
    {
        // 2. The computed list: the claim entered and saved.
        const QList<ComputedDoctor> doctors = computedDoctors(id);
        EXPECT_FALSE(doctors.isEmpty()) << "the computation stored no doctor";
        Money granted;
        for (const ComputedDoctor &d : doctors)
            granted += d.insurer;
        bool hasFiledBox = false;
        chooseClaim(main, 3, id);
        uitest::onNextWindow<Entry>([&](Entry &w) {
            EXPECT_EQ(w.patientFrame.txtPatInfo[0]->text().trimmed(), id);
            hasFiledBox = w.template findChild<QCheckBox *>(QStringLiteral("chkFiled")) != nullptr;
            // The doctors and their fees as the computation granted them.
            for (const ComputedDoctor &d : doctors) {
                int row = -1;
                for (int r = 1; r < w.doctors.geDoctors->Rows() && row < 0; ++r)
                    if (w.doctors.geDoctors->TextMatrix(r, 1).trimmed() == d.code)
                        row = r;
                if (row < 0) {
                    ADD_FAILURE() << "the entry does not list doctor " << d.code.toStdString();
                    continue;
                }
                EXPECT_EQ(w.doctors.geDoctors->amountAt(row, 3), d.actual) << d.code.toStdString();
                EXPECT_EQ(w.doctors.geDoctors->amountAt(row, 4), d.insurer) << d.code.toStdString();
            }
            // The patient is the member: "Self" fills the member from the patient.
            uitest::click(&w, QStringLiteral("optRel(0)"));
            EXPECT_EQ(w.member.txtMember[0]->text(), w.patientFrame.txtPatInfo[2]->text());
            // The member's number from the card, over what the patient's record filled in.
            uitest::retype(&w, QStringLiteral("txtMemNumber"), kPin);
            w.diagnosis.geDx->setTextMatrix(1, 1, QStringLiteral("PNEUMONIA"));
            w.patientFrame.txtDays->setText(days);
            uitest::click(&w, QStringLiteral("cmdSave"));
        });
        main.menuAction(QStringLiteral("mnuBenevantDataEntry"))->trigger();
        EXPECT_EQ(
            one(QStringLiteral("SELECT isClaimStored FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {id}),
            "1");
        std::array<Money, 4> actual;
        const std::array<Money, 4> claimed = storedClaim(id, &actual);
        EXPECT_EQ(sum(claimed), share);

        // 3. The filed list: claim form 2 with the stored claim: its charges, its benefit lines
        // (the hospital's four and the doctors') and their total.
        QTemporaryDir dir;
        const QString form2 = dir.filePath(QStringLiteral("form2.pdf"));
        QStringList formCharges;
        Form2 form;
        EXPECT_GE(printForm2(main, id, form2, formCharges, &form), 1);
        EXPECT_GT(QFileInfo(form2).size(), 1000);
        QStringList actualTexts;
        for (const Money &m : actual)
            actualTexts << m.format(QStringLiteral("#,##0.00"));
        EXPECT_EQ(formCharges, actualTexts);
        if (form.benefit.size() == 5) {
            Money lines;
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(shownAmount(form.benefit[i]), claimed[size_t(i)]) << "benefit line " << i;
                lines += shownAmount(form.benefit[i]);
            }
            EXPECT_EQ(shownAmount(form.benefit[4]), granted) << "the doctors' benefit line";
            lines += shownAmount(form.benefit[4]);
            EXPECT_EQ(shownAmount(form.total), lines)
                << "the benefit's total " << form.total.toStdString() << " under "
                << form.benefit.join(QLatin1String(" + ")).toStdString();
        } else {
            ADD_FAILURE() << "claim form 2 shows no benefit lines";
        }

        // 3b. The filed list: the claim opened again and ticked "Already Filed" by a click,
        // which files it for its transmittal (stored at once; closing keeps it). A window
        // without the box filed the claim by its save.
        if (hasFiledBox) {
            chooseClaim(main, 4, id);
            uitest::onNextWindow<Entry>([&](Entry &w) {
                auto *filed = uitest::find<QCheckBox>(&w, QStringLiteral("chkFiled"));
                EXPECT_FALSE(filed->isChecked()) << "a claim just entered opens filed";
                uitest::click(&w, QStringLiteral("chkFiled"));
                EXPECT_TRUE(filed->isChecked());
                clerk.answer(QStringLiteral("Are you sure to close this form?"), ui::Answer::Yes);
                clerk.answer(QStringLiteral("Are you sure to exit?"), ui::Answer::Yes);
                uitest::click(&w, QStringLiteral("cmdCancel"));
            });
            main.menuAction(QStringLiteral("mnuBenevantDataEntry"))->trigger();
        }

        // 4. and 5. The transmittal of its case type, the letter, the electronic claims.
        const Transmitted sent = transmit(main, clerk, id, caseType);
        checkTransmitted(sent, clerk, id, kPin, share);

        // 6. to 9. Received, paid in full, followed up.
        receive(main, id);
        payInFull(main, clerk, id, claimed);
        checkFollowUp(id);
    }

    // The in-patient road of an earlier era: computed by `Computation` (the bill's deductions
    // tagged first: Save waits for them), entered in `Entry`, filed by its box, transmitted
    // among the fee-for-service claims.
    template <typename Computation, typename Entry>
    void earlierEraRoad(const QString &id, const QString &kPin)
    {
        Clerk clerk;
        frmBenevant &main = start();

        // 1. The discharged list: the bill's deductions tagged first (Save waits for them), then,
        // opened again, the confinement computed by its dated rates and saved.
        chooseDischarged(main, id);
        uitest::onNextWindow<Computation>([&](Computation &w) {
            EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(3)")).trimmed(), id);
            EXPECT_FALSE(w.cmdSave->isEnabled());
            uitest::onNextWindow<frmSlashingNew>([&](frmSlashingNew &s) {
                uitest::click(&s, QStringLiteral("cmdActivate"));
                uitest::click(&s, QStringLiteral("cmdExit"));
            });
            uitest::click(&w, QStringLiteral("cmdSlashing"));
            clerk.answer(QStringLiteral("Are you sure to exit this window?"), ui::Answer::Yes);
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
        main.menuAction(QStringLiteral("mnuAutomaticComputation"))->trigger();
        chooseDischarged(main, id);
        Money share;
        uitest::onNextWindow<Computation>([&](Computation &w) {
            typeAttendingDoctor(*w.geDoctor, id);
            for (int r = 1; r <= 4; ++r)
                share += *Money::parse(w.geCompute->TextMatrix(r, 2));
            uitest::click(&w, QStringLiteral("cmdSave"));
        });
        main.menuAction(QStringLiteral("mnuAutomaticComputation"))->trigger();
        ASSERT_FALSE(share.isZero());
        expectComputed(id, share);
        fromTheEntry<Entry>(main, clerk, id, kPin, share, 1, QStringLiteral("3"));
    }

    // What the computation stored is the share its window showed.
    void expectComputed(const QString &id, const Money &share)
    {
        const db::ResultSet computed = conn().query(
            QStringLiteral(
                "SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM Benevant.tbMedActual "
                "WHERE IDNum = ?"),
            {id});
        ASSERT_EQ(computed.rowCount(), 1);
        EXPECT_EQ(computed.money(QStringLiteral("MedRoomBoard")) +
                      computed.money(QStringLiteral("MedDrug")) +
                      computed.money(QStringLiteral("MedOthers")) +
                      computed.money(QStringLiteral("MedOR")),
                  share);
    }

    // The out-patient road: the visit found on the out-patients' list by its number, computed
    // in `Computation` by the clerk's `choices`, then the road from the entry on.
    template <typename Computation, typename Entry>
    void outPatientRoad(const QString &id, const QString &kPin, int caseType,
                        const std::function<void(Computation &)> &choices)
    {
        Clerk clerk;
        frmBenevant &main = start();
        // The past visits (those discharged), the patient found by name.
        const auto chooseVisit = [&] {
            main.showTab(1);
            uitest::click(&main, QStringLiteral("optPast"));
            search(main, 1, lastName(admissionField(QStringLiteral("HospNum"), id)));
            choose(main.lists().list(1), main_window::PatientLists::OpdNumber, id);
        };
        chooseVisit();
        // Save waits for the bill's deductions: tagged first, then the clerk's choices.
        Money share;
        const auto shownShare = [](Computation &w) {
            // Drugs, others and the operating room; no room for a visit.
            Money s;
            for (int r = 1; r <= 3; ++r)
                s += *Money::parse(w.geCompute->TextMatrix(r, 2));
            return s;
        };
        const auto slashIfWaiting = [&](Computation &w) {
            if (w.cmdSave->isEnabled() || !w.cmdSlashing->isVisible() ||
                !w.cmdSlashing->isEnabled())
                return;
            uitest::onNextWindow([&](QWidget *deductions) {
                if (deductions->findChild<QAbstractButton *>(QStringLiteral("cmdActivate")))
                    uitest::click(deductions, QStringLiteral("cmdActivate"));
                uitest::click(deductions, QStringLiteral("cmdExit"));
            });
            uitest::click(&w, QStringLiteral("cmdSlashing"));
        };
        bool printedParts = false;
        uitest::onNextWindow<Computation>([&](Computation &w) {
            slashIfWaiting(w);
            choices(w);
            slashIfWaiting(w);
            typeAttendingDoctor(*w.geDoctor, id);
            share = shownShare(w);
            if (w.cmdSave->isEnabled())
                return uitest::click(&w, QStringLiteral("cmdSave"));
            // A visit with no stored case type reopens with no case chosen, so Save stays
            // waiting; the tagging enabled "Part 3 and 4", which saves the computation before
            // it prints the parts.
            ASSERT_TRUE(w.cmdPrint34->isEnabled()) << "neither Save nor Part 3 and 4 is enabled";
            uitest::onNextWindow([&](QWidget *viewer) {
                printedParts = qobject_cast<ReportViewerWindow *>(viewer) != nullptr;
                viewer->close();
            });
            uitest::click(&w, QStringLiteral("cmdPrint34"));
            EXPECT_TRUE(printedParts) << "Part 3 and 4 showed no report";
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
        main.menuAction(QStringLiteral("mnuAutomaticComputation"))->trigger();
        if (printedParts) {
            // Opened again, the visit shows its saved computation under the stored case type
            // and the clerk's tags: Save is offered.
            expectComputed(id, share);
            chooseVisit();
            uitest::onNextWindow<Computation>([&](Computation &w) {
                EXPECT_TRUE(
                    uitest::find<QRadioButton>(&w, QStringLiteral("optOrdinary"))->isChecked())
                    << "the stored case type is not chosen";
                EXPECT_EQ(shownShare(w), share);
                EXPECT_TRUE(w.cmdSave->isEnabled());
                uitest::click(&w, QStringLiteral("cmdSave"));
            });
            main.menuAction(QStringLiteral("mnuAutomaticComputation"))->trigger();
        }
        ASSERT_FALSE(share.isZero());
        expectComputed(id, share);
        fromTheEntry<Entry>(main, clerk, id, kPin, share, caseType, QStringLiteral("1"));
    }

    // The confinement's attending doctor typed on the computation's first doctor line with
    // the fee the doctor charged (2,700.00), as the clerk reads it from the doctor's bill.
    void typeAttendingDoctor(ui::GridEntry &grid, const QString &id)
    {
        const QString code = admissionField(QStringLiteral("AttendingDr"), id).trimmed();
        ASSERT_FALSE(code.isEmpty()) << "the confinement has no attending doctor";
        const QString name =
            one(QStringLiteral("SELECT LastName || ', ' || FirstName FROM Build_File.tbcoDoctor "
                               "WHERE DoctorID = ?"),
                {code});
        grid.setTextMatrix(1, 0, code);
        grid.setTextMatrix(1, 1, name);
        grid.setTextMatrix(1, 2, QStringLiteral("2700.00"));
        grid.setTextMatrix(1, 4, QStringLiteral("P"));
    }

    // The case rate picked in the computation's look-up by a part of its name.
    template <typename Computation> static void pickCaseRate(Computation &w, const QString &search)
    {
        uitest::onNextWindow<frmLookUp>([&](frmLookUp &p) {
            uitest::type(&p, QStringLiteral("txtSearch"), search);
            Q_EMIT uitest::find<ui::BoundGrid>(&p, QStringLiteral("flxPackage"))->Click(1, 1);
            uitest::click(&p, QStringLiteral("cmdOptions(1)"));
        });
        uitest::click(&w, QStringLiteral("cmdLookPackage(0)"));
    }

    // The claim's rows, one text per row, in the order `sql` gives: what a save that the clerk
    // changed nothing before must leave as it was.
    QStringList rowTexts(const QString &sql, const QString &id)
    {
        const db::ResultSet rs = conn().query(sql, {id});
        QStringList out;
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < rs.columnCount(); ++c)
                cells << rs.at(r, c).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    QStringList directClaimRows(const QString &id)
    {
        return rowTexts(
                   QStringLiteral(
                       "SELECT HospNum, LastName, FirstName, MiddleName, AdmissionDate, "
                       "DischargeDate, Sex, Relationship, PatientCondition, CaseType, IsPTB, "
                       "Age, MemberType, MemberNumber, MemberLastName, MemberFirstName, "
                       "MemberMiddleName, EmployerNum, isTBDotsPatient, isCashMeds, PatientDays "
                       "FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   id) +
               rowTexts(QStringLiteral("SELECT DocType, LineNo, GridRow, DocCode, DocName, "
                                       "ServicePerformed, DatePerformed, TinNumber, VLDANumber, "
                                       "ActualPF, BenevantPF, PatientPF FROM Benevant.tbMedDoctors "
                                       "WHERE IDNum = ? ORDER BY DocType, LineNo"),
                        id) +
               rowTexts(QStringLiteral("SELECT DiagID, Diagnosis, ICDCode FROM "
                                       "Benevant.tbMedDiagnosis WHERE IDNum = ? ORDER BY DiagID"),
                        id) +
               rowTexts(QStringLiteral("SELECT * FROM Benevant.tbMedClaimCharges WHERE IDNum = ?"),
                        id);
    }

    // The direct road (see its tests); `postsDirectPayments` runs it for the client whose
    // rules post payments for direct filers, through the payment.
    void directRoad(bool postsDirectPayments)
    {
        const QString kPin = QStringLiteral("190533221100");
        Clerk clerk;
        frmBenevant &main = start();
        if (postsDirectPayments)
            app::Settings().ClientName = QStringLiteral("QRV");
        // A doctor whose code the window's code cell takes (four characters).
        const QString doctor = one(QStringLiteral(
            "SELECT MIN(DoctorID) FROM Build_File.tbcoDoctor WHERE LENGTH(TRIM(DoctorID)) <= 4"));
        ASSERT_FALSE(doctor.isEmpty()) << "no doctor code fits the direct window";
        const QDateTime admitted(QDate::currentDate().addDays(-3), QTime(8, 30));
        const QDateTime discharged(QDate::currentDate().addDays(-1), QTime(10, 15));
        // Actual, hospital claim and patient claim of room, drugs, others, operating room.
        const char *charges[4][3] = {{"3000.00", "1200.00", "1800.00"},
                                     {"2500.00", "1500.00", "1000.00"},
                                     {"1800.00", "800.00", "1000.00"},
                                     {"0.00", "0.00", "0.00"}};
        QTemporaryDir dir;
        const QString form2 = dir.filePath(QStringLiteral("form2.pdf"));
        QStringList formCharges;
        Form2 form;
        int sheets = 0;
        QString id;
        // 1. "&Direct Filing" on the filed list, which has no number for it: a new claim.
        main.showTab(4);
        uitest::onNextWindow<frmDirect>([&](frmDirect &d) {
            frmDirect *w = &d;
            EXPECT_EQ(uitest::text(w, QStringLiteral("txtPatInfo(0)")), QStringLiteral(" NEW"));
            EXPECT_EQ(uitest::text(w, QStringLiteral("txtPatInfo(1)")), QStringLiteral(" NEW"));
            EXPECT_EQ(uitest::find<QDateEdit>(w, QStringLiteral("dtpAdm"))->date(),
                      QDate::currentDate());
            EXPECT_EQ(uitest::find<QDateEdit>(w, QStringLiteral("dtpDcr"))->date(),
                      QDate::currentDate());
            uitest::type(w, QStringLiteral("txtPatInfo(2)"), QStringLiteral("GALANG"));
            uitest::type(w, QStringLiteral("txtPatInfo(8)"), QStringLiteral("MARISSA"));
            uitest::type(w, QStringLiteral("txtPatInfo(9)"), QStringLiteral("REYES"));
            uitest::type(w, QStringLiteral("txtPatInfo(7)"), QStringLiteral("34"));
            uitest::click(w, QStringLiteral("optPatFemale"));
            uitest::click(w, QStringLiteral("optCondition(0)"));
            uitest::click(w, QStringLiteral("optCase(0)"));
            uitest::click(w, QStringLiteral("optRel(0)"));
            uitest::retype(w, QStringLiteral("txtMemNumber"), kPin);
            // Where the hospital sorts its transmittals by the member's category: employed.
            if (d.member.fraTrans->isVisible())
                uitest::click(w, QStringLiteral("optOptions(0)"));
            uitest::find<QDateEdit>(w, QStringLiteral("dtpAdm"))->setDate(admitted.date());
            uitest::find<QTimeEdit>(w, QStringLiteral("dpAdmTime"))->setTime(admitted.time());
            uitest::find<QDateEdit>(w, QStringLiteral("dtpDcr"))->setDate(discharged.date());
            uitest::find<QTimeEdit>(w, QStringLiteral("dpDcrTime"))->setTime(discharged.time());
            // A new claim's days are the clerk's: the dates do not count them.
            uitest::retype(w, QStringLiteral("txtDays"), QStringLiteral("2"));
            ui::GridEntry *grid = d.charges.geCharges;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 3; ++c)
                    grid->setTextMatrix(r + 1, c + 1, QLatin1String(charges[r][c]));
            ui::GridEntry *doctors = d.doctors.geDoctors;
            doctors->setTextMatrix(1, 1, doctor);
            doctors->setTextMatrix(1, 3, QStringLiteral("2000.00"));
            doctors->setTextMatrix(1, 4, QStringLiteral("1000.00"));
            doctors->setTextMatrix(1, 5, QStringLiteral("1000.00"));
            d.diagnosis.geDx->setTextMatrix(1, 1, QStringLiteral("DENGUE FEVER"));
            // 2. Claim form 2 as the window prints it: stored first, under the claim's own
            // number from then on.
            uitest::click(w, QStringLiteral("cmdPrintClaim"));
            // The member files it: not a hospital claim.
            clerk.answer(QStringLiteral("Is it Hospital Claim?"), ui::Answer::No);
            sheets = form2Sheets([&] { uitest::click(w, QStringLiteral("cmdPrint")); }, form2,
                                 formCharges, &form);
            // The number the store gave, as the window shows it.
            id = uitest::text(w, QStringLiteral("txtPatInfo(0)")).trimmed();
            // Printed, Save stores the same claim again (no second number) and closes without
            // the exit question (an unscripted question fails the road).
            uitest::click(w, QStringLiteral("cmdSave"));
            EXPECT_FALSE(w->isVisible()) << "Save left the window open";
        });
        main.menuAction(QStringLiteral("mnuDirect"))->trigger();
        ASSERT_TRUE(id.endsWith(QLatin1Char('D'))) << id.toStdString();
        EXPECT_GE(sheets, 1);
        EXPECT_GT(QFileInfo(form2).size(), 1000);

        // One claim for the patient, under the number shown, holding what the clerk typed:
        // the hospital number trimmed, the confinement as typed, the five codes (female,
        // "Self" as the empty code, discharged, case A as "O", no PTB chosen), the member.
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPatient WHERE "
                                     "LastName = 'GALANG' AND FirstName = 'MARISSA'")),
                  "1");
        {
            db::ResultSet rs = conn().query(
                QStringLiteral("SELECT * FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
            ASSERT_EQ(rs.rowCount(), 1);
            EXPECT_EQ(rs.text(QStringLiteral("HospNum")), QStringLiteral("NEW"));
            EXPECT_EQ(rs.text(QStringLiteral("LastName")), QStringLiteral("GALANG"));
            EXPECT_EQ(rs.text(QStringLiteral("MiddleName")), QStringLiteral("REYES"));
            EXPECT_EQ(rs.dateTime(QStringLiteral("AdmissionDate")), admitted);
            EXPECT_EQ(rs.dateTime(QStringLiteral("DischargeDate")), discharged);
            EXPECT_EQ(rs.text(QStringLiteral("Sex")), QStringLiteral("F"));
            EXPECT_EQ(rs.text(QStringLiteral("Relationship")).trimmed(), QString());
            EXPECT_EQ(rs.text(QStringLiteral("PatientCondition")), QStringLiteral("D"));
            EXPECT_EQ(rs.text(QStringLiteral("CaseType")), QStringLiteral("O"));
            EXPECT_EQ(rs.text(QStringLiteral("Age")), QStringLiteral("34"));
            EXPECT_EQ(rs.text(QStringLiteral("MemberNumber")), kPin);
            // "Self": the member is the patient.
            EXPECT_EQ(rs.text(QStringLiteral("MemberLastName")), QStringLiteral("GALANG"));
            EXPECT_EQ(rs.text(QStringLiteral("MemberFirstName")), QStringLiteral("MARISSA"));
            // The days as the clerk typed them where the hospital lets the clerk edit them.
            if (app::Settings().IsAllowEditPatientDays) {
                EXPECT_EQ(rs.integer(QStringLiteral("PatientDays")), 2);
            }
        }
        // The doctor on "Physician 1" is the claim's first physician, named from the master.
        {
            db::ResultSet rs = conn().query(
                QStringLiteral("SELECT DocType, LineNo, DocName, DatePerformed, ActualPF, "
                               "BenevantPF, PatientPF FROM Benevant.tbMedDoctors WHERE IDNum = ? "
                               "AND DocCode = ?"),
                {id, doctor});
            ASSERT_EQ(rs.rowCount(), 1);
            EXPECT_EQ(rs.text(QStringLiteral("DocType")), QStringLiteral("P"));
            EXPECT_EQ(rs.integer(QStringLiteral("LineNo")), 1);
            EXPECT_FALSE(rs.text(QStringLiteral("DocName")).trimmed().isEmpty());
            // A new line whose date cell is empty takes the zero date.
            EXPECT_EQ(db::date::toMdy(rs.dateTime(QStringLiteral("DatePerformed"))),
                      QStringLiteral("12/30/1899"));
            EXPECT_EQ(rs.money(QStringLiteral("ActualPF")), *Money::parse(QStringLiteral("2000")));
            EXPECT_EQ(rs.money(QStringLiteral("BenevantPF")),
                      *Money::parse(QStringLiteral("1000")));
            EXPECT_EQ(rs.money(QStringLiteral("PatientPF")), *Money::parse(QStringLiteral("1000")));
        }
        EXPECT_EQ(one(QStringLiteral("SELECT Diagnosis FROM Benevant.tbMedDiagnosis WHERE IDNum "
                                     "= ? ORDER BY DiagID"),
                      {id}),
                  QStringLiteral("DENGUE FEVER"));

        // The form's totals are what the window stored.
        std::array<Money, 4> actual;
        const std::array<Money, 4> claimed = storedClaim(id, &actual);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(actual[size_t(r)], *Money::parse(QLatin1String(charges[r][0]))) << r;
            EXPECT_EQ(claimed[size_t(r)], *Money::parse(QLatin1String(charges[r][1]))) << r;
        }
        QStringList actualTexts;
        for (const Money &m : actual)
            actualTexts << m.format(QStringLiteral("#,##0.00"));
        EXPECT_EQ(formCharges, actualTexts);
        // The direct window's fifth line is the medicines bought and the laboratory done
        // outside: the form's fifth benefit line, and no doctors' line.
        Money granted;
        for (const ComputedDoctor &d : computedDoctors(id))
            granted += d.insurer;
        EXPECT_EQ(granted, *Money::parse(QStringLiteral("1000")));
        ASSERT_EQ(form.benefit.size(), 5);
        Money lines;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(shownAmount(form.benefit[i]), claimed[size_t(i)]) << "benefit line " << i;
            lines += shownAmount(form.benefit[i]);
        }
        EXPECT_EQ(shownAmount(form.benefit[4]),
                  Money::parse(one(QStringLiteral("SELECT ClaimOutside FROM "
                                                  "Benevant.tbMedClaimCharges WHERE IDNum = ?"),
                                   {id}))
                      .value_or(Money()))
            << "the outside line";
        lines += shownAmount(form.benefit[4]);
        EXPECT_EQ(shownAmount(form.total), lines) << form.total.toStdString();

        // 3. The filed list's direct filers: the claim opened again as stored (its dates
        // open to correction, its charges as "#########0.00"), and saved unchanged, which
        // changes nothing stored.
        const QStringList before = directClaimRows(id);
        chooseClaim(main, 4, id);
        uitest::onNextWindow<frmDirect>([&](frmDirect &d) {
            frmDirect *w = &d;
            EXPECT_EQ(uitest::text(w, QStringLiteral("txtPatInfo(0)")).trimmed(), id);
            EXPECT_EQ(uitest::text(w, QStringLiteral("txtPatInfo(1)")), QStringLiteral("NEW"));
            EXPECT_EQ(uitest::text(w, QStringLiteral("txtPatInfo(2)")).trimmed(),
                      QStringLiteral("GALANG"));
            EXPECT_EQ(uitest::text(w, QStringLiteral("txtMemNumber")), kPin);
            EXPECT_TRUE(uitest::find<QRadioButton>(w, QStringLiteral("optPatFemale"))->isChecked());
            EXPECT_TRUE(uitest::find<QRadioButton>(w, QStringLiteral("optRel(0)"))->isChecked());
            EXPECT_TRUE(
                uitest::find<QRadioButton>(w, QStringLiteral("optCondition(0)"))->isChecked());
            const auto *adm = uitest::find<QDateEdit>(w, QStringLiteral("dtpAdm"));
            const auto *dcr = uitest::find<QDateEdit>(w, QStringLiteral("dtpDcr"));
            const auto *admTime = uitest::find<QTimeEdit>(w, QStringLiteral("dpAdmTime"));
            const auto *dcrTime = uitest::find<QTimeEdit>(w, QStringLiteral("dpDcrTime"));
            EXPECT_EQ(adm->date(), admitted.date());
            EXPECT_EQ(admTime->time(), admitted.time());
            EXPECT_EQ(dcr->date(), discharged.date());
            EXPECT_EQ(dcrTime->time(), discharged.time());
            EXPECT_EQ(uitest::text(w, QStringLiteral("txtDays")), QStringLiteral("2"));
            EXPECT_TRUE(uitest::find<QRadioButton>(w, QStringLiteral("optCase(0)"))->isChecked());
            for (const QWidget *picker :
                 {static_cast<const QWidget *>(adm), static_cast<const QWidget *>(dcr),
                  static_cast<const QWidget *>(admTime)})
                EXPECT_TRUE(picker->isEnabled())
                    << picker->objectName().toStdString() << " is locked on a stored claim";
            ui::GridEntry *grid = d.charges.geCharges;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 3; ++c)
                    EXPECT_EQ(grid->TextMatrix(r + 1, c + 1), QLatin1String(charges[r][c]))
                        << "charges row " << r + 1 << " column " << c + 1;
            EXPECT_EQ(grid->amountAt(6, 2), sum(claimed));
            EXPECT_EQ(d.diagnosis.geDx->TextMatrix(1, 1).trimmed(), QStringLiteral("DENGUE FEVER"));
            ui::GridEntry *doctors = d.doctors.geDoctors;
            EXPECT_EQ(doctors->TextMatrix(1, 1).trimmed(), doctor);
            EXPECT_FALSE(doctors->TextMatrix(1, 2).trimmed().isEmpty()) << "no doctor's name";
            EXPECT_EQ(doctors->amountAt(1, 3), *Money::parse(QStringLiteral("2000")));
            EXPECT_EQ(doctors->amountAt(1, 4), *Money::parse(QStringLiteral("1000")));
            EXPECT_EQ(doctors->amountAt(1, 5), *Money::parse(QStringLiteral("1000")));
            uitest::click(w, QStringLiteral("cmdSave"));
        });
        main.menuAction(QStringLiteral("mnuBenevantDataEntry"))->trigger();
        EXPECT_EQ(directClaimRows(id), before) << "an unchanged save changed the claim";
        EXPECT_EQ(
            one(QStringLiteral("SELECT isFiled FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id}),
            "1");

        // 4. and 5. The transmittal, its letter and the electronic claims.
        const Money share = sum(claimed);
        const Transmitted sent = transmit(main, clerk, id, 1);
        checkTransmitted(sent, clerk, id, kPin, share);

        // 6. The received date: the window shows the claim as stored (hospital number
        // trimmed, the confinement's two dates, the member and the number).
        const QString confinement = QStringLiteral(" %1-%2").arg(
            db::date::toMdy(admitted.date()), db::date::toMdy(discharged.date()));
        receive(main, id,
                {{1, QStringLiteral(" NEW")}, {2, confinement}, {4, QStringLiteral(" ") + kPin}});
        if (postsDirectPayments) {
            // 7. The payment list of the claim, its hospital claim paid to the cent.
            payInFull(
                main, clerk, id, claimed,
                {{1, QStringLiteral(" ") + id}, {2, confinement}, {4, QStringLiteral(" ") + kPin}},
                {{1, QStringLiteral(" NEW")}, {2, confinement}, {4, QStringLiteral(" ") + kPin}});
            checkFollowUp(id);
            return;
        }
        // The payment entry refuses a direct filer's claim.
        chooseClaim(main, 4, id);
        main.menuAction(QStringLiteral("mnuPaymentEntry"))->trigger();
        EXPECT_TRUE(
            clerk.shown.contains(QStringLiteral("You can't post payments for direct filers.")))
            << clerk.shown.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(
            one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = ?"), {id}),
            "0");
        checkFollowUp(id, false);
    }

    std::unique_ptr<startuptest::Installation> installation;
    int printed = 0;

private:
    report::Printing::Script m_printing;
};

// A discharged admission of the demo hospital (`id` if given), admitted from `from` and before
// `until` (SQL dates), that nobody computed, billed.
QString uncomputedAdmission(db::Connection &c, const QString &from, const QString &until,
                            const QString &id = QString())
{
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT p.IDNum FROM Patient_Data.tbPatient p, Benevant.tbMedHospital h "
            "WHERE p.DcrDate IS NOT NULL AND p.AdmDate >= %1 AND p.AdmDate < %2 "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = p.IDNum) "
            "AND p.BillingDate IS NULL %3"
            "AND SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) NOT IN ('B', 'D') ORDER BY p.IDNum")
            .arg(from, until, id.isEmpty() ? QString() : QStringLiteral("AND p.IDNum = ? ")),
        id.isEmpty() ? db::Params{} : db::Params{id});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("IDNum"));
}

QString uncomputedCaseRateAdmission(db::Connection &c)
{
    return uncomputedAdmission(c, QStringLiteral("h.ACRFormsImplementationDate"),
                               QStringLiteral("'9999-12-31'"));
}

} // namespace

TEST_F(ClaimRoad, case_rate_claim_from_the_discharged_list_to_the_payment)
{
    const QString id = uncomputedCaseRateAdmission(conn());
    ASSERT_FALSE(id.isEmpty())
        << "the demo hospital has no discharged case-rate admission to compute";
    Clerk clerk;
    frmBenevant &main = start();

    // 1. The discharged list: the confinement computed under its case rate.
    chooseDischarged(main, id);
    Money share;
    uitest::onNextWindow<frmMedComputationACR>([&](frmMedComputationACR &w) {
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(3)")).trimmed(), id);
        pickCaseRate(w, QStringLiteral("Urinary"));
        typeAttendingDoctor(*w.geDoctor, id);
        for (int r = 1; r <= 4; ++r)
            share += *Money::parse(w.geCompute->TextMatrix(r, 2));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    main.menuAction(QStringLiteral("mnuAutomaticComputation"))->trigger();
    ASSERT_FALSE(share.isZero());
    ASSERT_EQ(
        one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedActual WHERE IDNum = ?"), {id}),
        "1");
    fromTheEntry<frmEntryACR>(main, clerk, id, QStringLiteral("190512345678"), share, 2,
                              QStringLiteral("3"));
    EXPECT_EQ(
        one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedDiagnosis WHERE IDNum = ?"), {id}),
        "1");
}

// The standard era's claim (admitted from 04/05/2009 until the case-rate forms): computed by
// the second-generation window, entered in the standard entry.
TEST_F(ClaimRoad, standard_era_claim_from_the_discharged_list_to_the_payment)
{
    // The road's standard-era admission: discharged, billed, nobody computed it.
    const QString id = QStringLiteral("3100101");
    ASSERT_EQ(uncomputedAdmission(conn(), QStringLiteral("'2009-04-05'"),
                                  QStringLiteral("h.ACRFormsImplementationDate"), id),
              id);
    earlierEraRoad<frmMedComputationNew, frmEntry>(id, QStringLiteral("190598765432"));
}

// The oldest era's claim (admitted before the claim-form date): computed by the first
// computation window, entered in the oldest entry.
TEST_F(ClaimRoad, oldest_era_claim_from_the_discharged_list_to_the_payment)
{
    // The road's oldest-era admission: discharged, billed, nobody computed it.
    const QString id = QStringLiteral("3100102");
    ASSERT_EQ(uncomputedAdmission(conn(), QStringLiteral("'1900-01-01'"),
                                  QStringLiteral("h.FormsImplementationDate"), id),
              id);
    earlierEraRoad<frmMedComputation, frmOldEntry>(id, QStringLiteral("190511223344"));
}

// A discharged, billed out-patient visit nobody computed, admitted from `from` and before
// `until` (SQL dates), not a hemodialysis visit.
QString uncomputedVisit(db::Connection &c, const QString &from, const QString &until)
{
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT o.IDNum FROM Patient_Data.tbOutPatient o, Benevant.tbMedHospital h "
            "WHERE o.DcrDate IS NOT NULL AND o.AdmDate >= %1 AND o.AdmDate < %2 "
            "AND COALESCE(o.IsHemodialysis, 0) = 0 AND o.InvoiceNumber IS NULL "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = o.IDNum) "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedPatient m WHERE m.IDNum = o.IDNum) "
            "AND EXISTS (SELECT 1 FROM Billing.tbBillOPDailyOut b WHERE b.IDNum = o.IDNum) "
            "ORDER BY o.AdmDate")
            .arg(from, until));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("IDNum"));
}

// The oldest era's out-patient visit: computed by the first out-patient window (an ordinary
// case, no cataract, no PTB), entered in the oldest entry, filed by its box.
TEST_F(ClaimRoad, oldest_era_out_patient_from_the_out_patient_list_to_the_payment)
{
    const QString id = uncomputedVisit(conn(), QStringLiteral("'1900-01-01'"),
                                       QStringLiteral("h.FormsImplementationDate"));
    ASSERT_FALSE(id.isEmpty()) << "the demo hospital has no oldest-era visit to compute";
    outPatientRoad<frmMedComputationOP, frmOldEntry>(
        id, QStringLiteral("190544556677"), 1, [](frmMedComputationOP &w) {
            uitest::click(&w, QStringLiteral("optOrdinary"));
            // "No" to the cataract opens the deductions (Save waits for them); once they are
            // tagged the answer stands.
            if (!w.cmdSave->isEnabled())
                uitest::click(&w, QStringLiteral("optCataract(1)"));
            uitest::click(&w, QStringLiteral("optPTB(1)"));
        });
}

// The case-rate era's out-patient visit: computed under its case rate, entered in the
// case-rate entry (filed by its save), transmitted among the case-rate claims.
TEST_F(ClaimRoad, case_rate_out_patient_from_the_out_patient_list_to_the_payment)
{
    const QString id = uncomputedVisit(conn(), QStringLiteral("h.ACRFormsImplementationDate"),
                                       QStringLiteral("'9999-12-31'"));
    ASSERT_FALSE(id.isEmpty()) << "the demo hospital has no case-rate visit to compute";
    outPatientRoad<frmMedComputationOPACR, frmEntryACR>(
        id, QStringLiteral("190577889900"), 2,
        [](frmMedComputationOPACR &w) { pickCaseRate(w, QStringLiteral("Urinary")); });
}

// A claim the member files directly, started as "NEW" from the filed list's "Direct Filing":
// typed, its claim form 2 printed from the direct window (which stores it and gives it its
// number), saved (which files it: the window has no filed box); opened again from the filed
// list's direct filers as stored and saved unchanged, which changes nothing stored; picked
// from the fee-for-service ready list and transmitted, the electronic claims, received,
// followed up. Payments are not posted for direct filers.
TEST_F(ClaimRoad, direct_claim_from_new_to_the_received_date) { directRoad(false); }

// The same road at a hospital whose client rules post payments for direct filers: the
// insurer's payment of the hospital claim to the cent reads paid in full.
TEST_F(ClaimRoad, direct_claim_of_a_client_that_posts_direct_payments_to_the_payment)
{
    directRoad(true);
}
