#pragma once

// Claim form 2 as the print commands lay it out: the report folder and the database of the
// demo hospital on its day, the printer answering yes, the viewer and the Form II printing
// dialog kept as requests, and the sheet a preview shows caught as its text dump.

#include "PrintingTest.h"
#include "platform/report/Golden.h"

#include "printing/ClaimFormTemplates.h"
#include "printing/PrintClaimFormII.h"

#include "support/Prompts.h"

#include "app/PrintCheck.h"
#include "app/WindowDispatch.h"

#include "platform/report/Printing.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/UserSettings.h"

#include <QDate>
#include <QDialog>
#include <QTemporaryDir>
#include <QVariantMap>

class StandardClaimForm : public PrintingTest
{
protected:
    // Every row laid out, so none may move with the day the test runs.
    testdb::Content content() const override { return testdb::Content::DemoOnItsDay; }
    void SetUpDb() override
    {
        PrintingTest::SetUpDb();
        if (HasFatalFailure())
            return;
        const db::ResultSet h =
            conn().query(QStringLiteral("SELECT FormsImplementationDate, "
                                        "ACRFormsImplementationDate FROM Benevant.tbMedHospital"));
        app::Settings().FormsImplementationDate =
            h.dateTime(QStringLiteral("FormsImplementationDate"));
        app::Settings().ACRFormsImplementationDate =
            h.dateTime(QStringLiteral("ACRFormsImplementationDate"));
        app::Settings().IsAllowLockedFormsPrinting = true;
        app::Settings().isPart34onEntry = false;
        app::Settings().IsAllowSeparatePart45 = false;
        app::Settings().isAllowPrintPartV = false;
        app::Settings().isAllowPrintOutDiagnosis = false;
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        report::Report::setDefaultConnection(&app::Db());
        ASSERT_TRUE(m_dir.isValid());
        ui::UserSettings::setStorageForTests(m_dir.filePath(QStringLiteral("user.ini")));
        m_before =
            report::Printing::setScriptForTests([](const report::Document &) { return true; });
        app::registerPrintCheck(QStringLiteral("frmView"), [](const app::WindowRequest &) {
            return std::optional<QString>();
        });
        app::WindowDispatch::registerOpener(QStringLiteral("frmView"),
                                            [](const app::WindowRequest &) {
                                                return app::WindowResult{true, {}};
                                            });
        app::WindowDispatch::registerOpener(QStringLiteral("frmForm2"),
                                            [this](const app::WindowRequest &r) {
                                                dialog.clear();
                                                for (const auto &[n, v] : r.properties)
                                                    dialog.insert(n, v);
                                                return app::WindowResult{true, {}};
                                            });
    }
    void TearDownDb() override
    {
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmForm2"));
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmView"));
        report::Printing::setScriptForTests(m_before);
        ui::UserSettings::setStorageForTests(QString());
        report::Report::setDefaultConnection(nullptr);
        report::setReportsFolder(QString());
        ui::ModalHost::clearHooks();
        PrintingTest::TearDownDb();
    }

    // The entry's print command as the dispatch takes it: "Printed", "#1", maternity clear.
    void printFromEntry(const QString &id)
    {
        app::WindowRequest r;
        r.window = QStringLiteral("PrintClaimFormII");
        r.set(QStringLiteral("IDNum"), id)
            .set(QStringLiteral("PaperOption"), 1)
            .set(QStringLiteral("VariantOption"), 0)
            .set(QStringLiteral("Maternity"), false)
            .set(QStringLiteral("HideDoctor"), true)
            .set(QStringLiteral("PayToText"), QStringLiteral("Pay to the Doctor"))
            .set(QStringLiteral("PFLabelText"), QStringLiteral("Pay"))
            .set(QStringLiteral("TransactionDatesText"), QString())
            .set(QStringLiteral("ShowTrackingNumber"), true);
        app::WindowDispatch::open(r);
    }
    // A sheet laid out, its print date (today's date of the workstation clock) marked so that
    // the golden file holds it on any day.
    static QString laidOut()
    {
        QString dump = printing::ClaimFormReport()->document()->dump();
        return dump.replace(QLatin1Char('"') +
                                QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")) +
                                QLatin1Char('"'),
                            QStringLiteral("\"<today>\""));
    }
    // The sheet the next preview shows, laid out; the preview is then closed.
    void captureNextSheet()
    {
        ui::ModalHost::onNextShown([this](QWidget *w) {
            sheets.push_back({printing::ClaimFormReport()->name(), laidOut()});
            static_cast<QDialog *>(w)->reject();
        });
    }

    QVariantMap dialog;
    std::vector<std::pair<QString, QString>> sheets;

private:
    QTemporaryDir m_dir;
    report::Printing::Script m_before;
};
