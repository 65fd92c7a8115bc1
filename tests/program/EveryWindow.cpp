#include "EveryWindow.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "app/pickers/frmListOtherHospital.h"
#include "app/pickers/frmListPatients.h"
#include "app/pickers/frmSearch.h"
#include "app/pickers/frmSearcher.h"
#include "claim_entry/frmDiagnosis.h"
#include "claim_entry/frmDoctorServices.h"
#include "claim_entry/frmDoctorType.h"
#include "claim_entry/frmICDSearch.h"
#include "claim_entry/frmMedType.h"
#include "claim_entry/frmProcedures.h"
#include "components/doctors/clsDoctorList.h"
#include "components/login/clsCurrentUser.h"
#include "components/login/frmLogin.h"
#include "main_window/frmBenevant.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmPayment.h"
#include "payments/frmSearchOR.h"
#include "program/frmSplash.h"
#include "program/frmStandBy.h"

#include "platform/ui/ModalHost.h"
#include "platform/ui/ScreenFit.h"

#include "support/Widgets.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

namespace programtest {

QStringList openEveryWindow(const std::function<void(QWidget *, const QString &)> &visit)
{
    // Opened through the dispatch point as the commands open them. The lock window is made
    // below: opening it swaps the login.
    QStringList visited;
    for (const QString &name : app::WindowDispatch::registeredWindows()) {
        if (name == QLatin1String("frmStandBy"))
            continue;
        bool shown = false;
        QPointer<QWidget> opened;
        ui::ModalHost::onNextShown([&](QWidget *w) {
            shown = true;
            opened = w;
            visit(w, name);
            // Past the window's own closing question (some always ask, and the answers here say
            // No).
            if (auto *d = qobject_cast<QDialog *>(w))
                d->done(QDialog::Rejected);
            else
                w->close();
        });
        const QWidgetList before = QApplication::topLevelWidgets();
        app::WindowDispatch::open(name);
        if (!shown) {
            ui::ModalHost::clearHooks();
            // A window shown beside the main one (not through the modal host) is looked at
            // and closed as well; an opener that shows nothing (a print) leaves none.
            uitest::processEvents();
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (before.contains(w) || !w->isVisible() ||
                    !w->testAttribute(Qt::WA_DeleteOnClose))
                    continue;
                shown = true;
                visit(w, name);
                w->close();
            }
            uitest::processEvents();
            if (shown)
                visited << name;
            continue;
        }
        // A window the program opens beside the main one lives on, hidden, until it is closed:
        // closed here, so the next test does not find it open.
        uitest::processEvents();
        if (opened && opened->testAttribute(Qt::WA_DeleteOnClose))
            opened->close();
        uitest::processEvents();
        visited << name;
        uitest::processEvents();
    }

    // The windows opened from within other windows, and the program's own.
    using Make = std::function<QWidget *()>;
    clsCurrentUser loginUser;
    // clang-format off
    const std::pair<const char *, Make> others[] = {
        {"frmBenevant", [] { return new frmBenevant; }},
        {"frmSplash", [] { return new frmSplash; }},
        {"frmStandBy", [] { return new frmStandBy; }},
        {"frmLogin", [&] { return new frmLogin(loginUser); }},
        {"frmListPatients", [] { return new app::frmListPatients; }},
        {"frmSearch", [] { return new app::frmSearch; }},
        {"frmSearcher", [] { return new app::frmSearcher; }},
        {"frmListOtherHospital", [] { return new app::frmListOtherHospital; }},
        {"frmDiagnosis", [] { return new frmDiagnosis; }},
        {"frmDoctorServices", [] { return new frmDoctorServices; }},
        {"frmDoctorType", [] { return new frmDoctorType; }},
        {"frmICDSearch", [] { return new frmICDSearch; }},
        {"frmMedType", [] { return new frmMedType; }},
        {"frmProcedures", [] { return new frmProcedures; }},
        {"frmPayment", [] { return new payments::frmPayment; }},
        {"frmSearchOR", [] { return new payments::frmSearchOR; }},
        {"frmDoctorListPatient", [] { return new payments::frmDoctorListPatient; }},
    };
    // clang-format on
    for (const auto &[name, make] : others) {
        std::unique_ptr<QWidget> w(make());
        // Shown as the program shows them: the dialogs through the modal host, the main
        // window fitted to the screen, the splash as it stands.
        bool shown = false;
        if (auto *dialog = qobject_cast<QDialog *>(w.get())) {
            ui::ModalHost::onNextShown([&](QWidget *opened) {
                shown = true;
                visit(opened, QString::fromLatin1(name));
                opened->hide();
            });
            ui::ModalHost::exec(*dialog);
        } else {
            if (qobject_cast<frmBenevant *>(w.get()))
                ui::fitToScreen(*w);
            w->show();
            shown = true;
            visit(w.get(), QString::fromLatin1(name));
            w->hide();
        }
        EXPECT_TRUE(shown) << name;
        if (shown)
            visited << QString::fromLatin1(name);
        ui::ModalHost::clearHooks();
        uitest::processEvents();
    }

    // The doctors' pick list of the computation windows, on the demo hospital's doctors.
    clsDoctorList doctors;
    QString connection = app::State().login->ConnectionString();
    EXPECT_TRUE(doctors.InitConnection(connection));
    bool pickerShown = false;
    ui::ModalHost::onNextShown([&](QWidget *w) {
        pickerShown = true;
        visit(w, QStringLiteral("frmDoctorList"));
        w->close();
    });
    doctors.ShowList(QString());
    EXPECT_TRUE(pickerShown);
    if (pickerShown)
        visited << QStringLiteral("frmDoctorList");
    return visited;
}

} // namespace programtest
