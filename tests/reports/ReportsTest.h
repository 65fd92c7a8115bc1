/*
 * Lets the report viewers run in a test with nobody at the screen: message boxes are answered from
 * a script and print jobs are counted. Both work through program-wide hooks, so each is put back
 * to what it was before, the prompts by a destructor and the printing by TearDownDb. A test
 * derives from the fixture, puts a ScriptedPrompts on its stack before it loads a viewer, and
 * afterwards reads what was shown and printed.
 */
#pragma once

#include "support/TestDb.h"

#include "app/HospitalSettings.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QDate>
#include <QStringList>

#include <deque>

// Answers the viewers' message boxes from a script and records what was shown; a box the
// script did not expect fails the test.
class ScriptedPrompts : public ui::PromptService
{
public:
    // The service that was active is kept and reinstalled by the destructor, so instances may nest
    // as long as the last one made goes first.
    ScriptedPrompts() { m_before = ui::Prompt::install(this); }
    ~ScriptedPrompts() override { ui::Prompt::install(m_before); }

    // Answers are used up in the order queued, one for each box, whatever its buttons. An answer
    // meant for a question is therefore taken by a plain OK notice that shows before it.
    void answer(ui::Answer a) { m_answers.push_back(a); }
    ui::Answer message(const ui::PromptRequest &r) override
    {
        shown << r.text;
        titles << r.title;
        icons << r.icon;
        // Read while the box is up, since the cursor may change once the viewer goes on. The four
        // lists grow together, so one index describes one box.
        busy << (QApplication::overrideCursor() != nullptr);
        if (m_answers.empty()) {
            // With no answer left, a box that has only OK passes quietly. Any other is recorded as
            // a failure but still gets Ok, so the viewer finishes its work and the test runs on.
            if (r.buttons != ui::Buttons::Ok)
                ADD_FAILURE() << "unexpected question: " << r.text.toStdString();
            return ui::Answer::Ok;
        }
        const ui::Answer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    // A request for text gets no value and leaves no trace in the lists.
    std::optional<QString> input(const ui::InputRequest &) override { return std::nullopt; }

    QStringList shown;
    QStringList titles;
    QList<ui::Icon> icons;
    QList<bool> busy; // whether the hourglass was up when each box showed

private:
    ui::PromptService *m_before = nullptr;
    std::deque<ui::Answer> m_answers;
};

// A fresh database with a few doctors whose accreditations run out on fixed dates, the
// templates of the source tree, and a hospital.
class ReportsTest : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    void SetUpDb() override
    {
        report::Report::setDefaultConnection(&conn());
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        app::Settings().Company = QStringLiteral("SAN ROQUE GENERAL HOSPITAL");
        app::Settings().Address1 = QStringLiteral("12 Rizal Avenue, Valdora City");
        app::Settings().ClientName = QStringLiteral("QRV");
        // Three expiries fall in July 2024, the 31st among them, and one in August; the June one
        // belongs to the doctor flagged deleted. The ids do not follow the order of expiry.
        struct Doc
        {
            const char *id, *last, *first, *spec, *acc;
            QDate expiry;
            int deleted;
        };
        // clang-format off
        const Doc docs[] = {
            {"D001", "ABAD", "MARIA", "Internal Medicine", "1001-0001", QDate(2024, 7, 20), 0},
            {"D002", "BAUTISTA", "JOSE", "Surgery", "1001-0002", QDate(2024, 7, 5), 0},
            {"D003", "CASTRO", "ELENA", "Pediatrics", "1001-0003", QDate(2024, 8, 15), 0},
            {"D004", "DIAZ", "RAMON", "Anesthesiology", "1001-0004", QDate(2024, 7, 31), 0},
            {"D005", "ESPINO", "LUZ", "Obstetrics", "1001-0005", QDate(2024, 6, 30), 1},
        };
        // clang-format on
        for (const Doc &d : docs)
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Build_File.tbcoDoctor (DoctorID, LastName, FirstName, MiddleName, "
                    "Specialization, VLDAAccreditationNo, AccreditationExpiry, DoctorType, "
                    "Deleted) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {QString::fromLatin1(d.id), QString::fromLatin1(d.last),
                 QString::fromLatin1(d.first), QStringLiteral("S."), QString::fromLatin1(d.spec),
                 QString::fromLatin1(d.acc), QDateTime(d.expiry, QTime(0, 0)), QStringLiteral("P"),
                 d.deleted});
        // The script holds this pointer, so it must not outlive the fixture; TearDownDb puts the
        // earlier script back.
        m_printBefore = report::Printing::setScriptForTests([this](const report::Document &doc) {
            printedPages += doc.pageCount();
            ++printJobs;
            return true;
        });
    }

    void TearDownDb() override
    {
        report::Printing::setScriptForTests(m_printBefore);
        report::Report::setDefaultConnection(nullptr);
        report::setReportsFolder(QString());
        ui::ModalHost::clearHooks();
    }

    // Both totals run on through a whole test and are not reset between loads, so a test that
    // loads several reports compares with a reading taken before.
    int printedPages = 0;
    int printJobs = 0;

private:
    report::Printing::Script m_printBefore;
};
