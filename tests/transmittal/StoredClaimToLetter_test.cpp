// From the claims the entry window saves to the letters the report viewer lays out: a claim
// stored at the desk is listed and staged for its transmittal, and each letter shows its
// confinement dates apart, the charges the entry stored and every number it carries.
#include "TransmittalReportWindowTest.h"

#include "claim_entry/frmEntryACR.h"
#include "reports/frmView.h"

#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"
#include "components/patient/clsPatient.h"

#include "platform/report/Document.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/GridEntry.h"

#include <QFontMetricsF>
#include <QTabWidget>

#include <memory>

namespace {

class StoredClaimToLetter : public TransmittalWindow
{
protected:
    // One claim line of a laid-out letter: its texts left to right, with their boxes.
    struct Cell
    {
        QString text;
        report::Mils x, w, needed;
        bool fits; // the text wrapped at its box's width fills no more than the laid box
    };
    struct Laid
    {
        QString numberLine;                         // the report header's transmittal number line
        std::map<QString, std::vector<Cell>> lines; // by admission number
    };

    void SetUpDb() override
    {
        // The real letter viewer, which the fixture replaces by a recorder.
        m_viewer = app::WindowDispatch::opener(QStringLiteral("frmView"));
        ASSERT_TRUE(m_viewer);
        TransmittalWindow::SetUpDb();
        if (HasFatalFailure())
            return;
        app::AppState &s = app::State();
        QString cs = s.login->ConnectionString();
        s.doctorMaster = std::make_unique<clsDoctorMaster>();
        ASSERT_TRUE(s.doctorMaster->InitConnection(cs));
        s.patient = std::make_unique<clsPatient>();
        s.patient->OpenConnection(cs);
        s.icdSearch = std::make_unique<ICDCodeSearch>();
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        report::Report::setDefaultConnection(&app::Db());
        // Each letter the window shows is laid out by the real viewer while it shows.
        onLetter = [this] {
            uitest::onNextWindow<frmView>([this](frmView &v) {
                laid.push_back(layOut(v.viewer()->finishLayout()));
                v.close();
            });
            app::WindowRequest r;
            r.window = QStringLiteral("frmView");
            for (auto it = letters.back().properties.cbegin();
                 it != letters.back().properties.cend(); ++it)
                r.set(it.key(), it.value());
            m_viewer(r);
        };
    }
    void TearDownDb() override
    {
        report::Report::setDefaultConnection(nullptr);
        report::setReportsFolder(QString());
        app::AppState &s = app::State();
        s.doctorMaster.reset();
        s.patient.reset();
        s.icdSearch.reset();
        s.CurrentIDNum.clear();
        TransmittalWindow::TearDownDb();
        app::WindowDispatch::registerOpener(QStringLiteral("frmView"), m_viewer);
    }

    static Laid layOut(const std::shared_ptr<const report::Document> &doc)
    {
        Laid out;
        if (!doc || doc->pageCount() == 0)
            return out;
        std::map<report::Mils, std::vector<report::LaidItem>> rows;
        for (const report::LaidItem &it : doc->pages[0].items) {
            if (it.kind != report::LaidItem::Text)
                continue;
            if (it.band == QLatin1String("reportheader") &&
                it.text.startsWith(QLatin1String("Transmittal No")))
                out.numberLine = it.text;
            if (it.band == QLatin1String("detail"))
                rows[it.y].push_back(it);
        }
        for (auto &[y, items] : rows) {
            std::sort(
                items.begin(), items.end(),
                [](const report::LaidItem &a, const report::LaidItem &b) { return a.x < b.x; });
            std::vector<Cell> cells;
            for (const report::LaidItem &it : items) {
                QFont font(it.font.family.isEmpty() ? QStringLiteral("DejaVu Sans")
                                                    : it.font.family);
                // Pixels of a 1000-dot inch: mils, as the page measures.
                font.setPixelSize(int((it.font.size > 0 ? it.font.size : 9) * 1000 / 72.0 + 0.5));
                font.setBold(it.font.bold);
                const QFontMetricsF metrics(font);
                // A box that grows wraps its text: it fits when each word fits the width and
                // the lines the height the page laid.
                const QRectF wrapped =
                    metrics.boundingRect(QRectF(0, 0, it.w, 1e6), Qt::TextWordWrap, it.text);
                cells.push_back({it.text, it.x, it.w,
                                 report::Mils(metrics.horizontalAdvance(it.text)),
                                 wrapped.width() <= it.w + 0.5 && wrapped.height() <= it.h + 0.5});
            }
            if (cells.size() > 1)
                out.lines[cells[1].text] = cells;
        }
        return out;
    }

    // Discharged admissions of one member type that no claim row names yet.
    QStringList uncomputedAdmissions(int n)
    {
        const QString type = one(
            QStringLiteral(
                "SELECT t.MemberType FROM Patient_Data.tbPatient t WHERE t.DcrDate IS NOT NULL AND "
                "t.AdmDate >= ? "
                "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedPatient p WHERE p.IDNum = t.IDNum) "
                "GROUP BY t.MemberType HAVING COUNT(*) >= ? ORDER BY t.MemberType LIMIT 1"),
            {QDateTime(QDate(2016, 1, 1), QTime(0, 0)), n});
        const db::ResultSet rs = conn().query(
            QStringLiteral(
                "SELECT t.IDNum FROM Patient_Data.tbPatient t WHERE t.DcrDate IS NOT NULL AND "
                "t.AdmDate >= ? "
                "AND t.MemberType = ? AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedPatient p WHERE "
                "p.IDNum = t.IDNum) ORDER BY t.IDNum LIMIT %1")
                .arg(n),
            {QDateTime(QDate(2016, 1, 1), QTime(0, 0)), type.toInt()});
        QStringList ids;
        for (const auto &row : rs.rows())
            ids << row[0].toString();
        return ids;
    }

    // The computation's row of a dengue case (the step before the entry, outside these windows),
    // then the entry window's save of the claim with the hospital charges the clerk types.
    void enterClaim(const QString &id, const QStringList &actual, const QStringList &claimed)
    {
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedActual (IDNum, FirstICDRVS, ActualRoomBoard, "
                "ActualDrugs, ActualXrayLabOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, "
                "MedOR) VALUES (?, 'A91', ?, ?, ?, ?, 1000, 500, 250, 0)"),
            {id, actual[0], actual[1], actual[2], actual[3]});
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        ASSERT_EQ(w.special.cmbPackage[0]->currentText(),
                  QStringLiteral("Dengue Haemorrhagic Fever"));
        w.stMed->setCurrentIndex(2);
        for (int r = 1; r <= 4; ++r) {
            uitest::typeInCell(w.charges.geCharges, r, 1, actual[r - 1]);
            uitest::typeInCell(w.charges.geCharges, r, 2, claimed[r - 1]);
        }
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }

    QString confinement(const QString &id, const char *column)
    {
        return db::date::fromVariant(
                   conn()
                       .query(QStringLiteral("SELECT %1 FROM Benevant.tbMedPatient WHERE IDNum = ?")
                                  .arg(QLatin1String(column)),
                              {id})
                       .value(0))
            ->toString(QStringLiteral("MM/dd/yy"));
    }

    // The letter's line of a claim reads its dates apart, its stored claim and nothing run
    // together: every text fits its box, and no box reaches into the next.
    void expectLine(const Laid &letter, const QString &id, const QString &claim)
    {
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(letter.lines.count(id)) << "no line of the claim";
        const std::vector<Cell> &cells = letter.lines.at(id);
        QStringList texts;
        for (size_t i = 0; i < cells.size(); ++i) {
            texts << cells[i].text.trimmed();
            EXPECT_TRUE(cells[i].fits) << cells[i].text.toStdString() << " (" << cells[i].needed
                                       << " wide) overflows its box of " << cells[i].w;
            if (i + 1 < cells.size()) {
                EXPECT_LE(cells[i].x + cells[i].w, cells[i + 1].x) << cells[i].text.toStdString();
            }
        }
        EXPECT_TRUE(texts.contains(confinement(id, "AdmissionDate")))
            << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(texts.contains(confinement(id, "DischargeDate")))
            << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(texts.last(), claim);
    }

    std::vector<Laid> laid;

private:
    app::WindowOpener m_viewer;
};

TEST_F(StoredClaimToLetter, a_claim_saved_at_the_desk_is_listed_transmitted_and_lettered_as_stored)
{
    const QStringList ids = uncomputedAdmissions(2);
    ASSERT_EQ(ids.size(), 2);
    enterClaim(ids[0], {"6000", "4000", "1500", "5000"}, {"4500", "2805.50", "930", "3500"});
    enterClaim(ids[1], {"3000", "2000", "1000", "0"}, {"2000", "1200.25", "600", "0"});
    if (HasFatalFailure())
        return;
    for (const QString &id : ids) {
        // The save leaves the claim not yet filed: its mark is 0, never null.
        EXPECT_EQ(mark(QStringLiteral("TagTransmittal"), id), "0") << id.toStdString();
    }
    const QString type = one(
        QStringLiteral("SELECT MemberType FROM Benevant.tbMedPatient WHERE IDNum = ?"), {ids[0]});

    QStringList numbers;
    {
        frmTransmittalReport w;
        w.show();
        chooseType(w, type);
        openEntry(w);
        for (const QString &id : ids) {
            SCOPED_TRACE(id.toStdString());
            // Staged by number, the claim shows at once in the case-rate list it belongs to.
            numbers << one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber"));
            add(w, id);
            EXPECT_TRUE(
                uitest::find<QRadioButton>(&w, QStringLiteral("optTransType(2)"))->isChecked());
            EXPECT_EQ(listed(w), QStringList{id});
            uitest::click(&w, QStringLiteral("cmdGenerate"));
            EXPECT_EQ(mark(QStringLiteral("TransmittalNum"), id), numbers.last());
            EXPECT_EQ(mark(QStringLiteral("TransBatch"), id), "4");
        }
        ASSERT_EQ(laid.size(), 2u);
        EXPECT_EQ(laid[0].numberLine, QStringLiteral("Transmittal No. ") + numbers[0]);
        expectLine(laid[0], ids[0], QStringLiteral("11,735.50"));
        EXPECT_EQ(laid[1].numberLine, QStringLiteral("Transmittal No. ") + numbers[1]);
        expectLine(laid[1], ids[1], QStringLiteral("3,800.25"));

        // The day's transmitted list holds both batches; its letter names both numbers, not
        // only the last the window found.
        uitest::click(&w, QStringLiteral("optTransType(5)"));
        QStringList day = listed(w);
        day.sort();
        EXPECT_EQ(day, ids);
        uitest::click(&w, QStringLiteral("cmdGenerate"));
        ASSERT_EQ(laid.size(), 3u);
        EXPECT_EQ(laid[2].numberLine,
                  QStringLiteral("Transmittal Nos. %1, %2").arg(numbers[0], numbers[1]));
        expectLine(laid[2], ids[0], QStringLiteral("11,735.50"));
        expectLine(laid[2], ids[1], QStringLiteral("3,800.25"));
    }
}

} // namespace
