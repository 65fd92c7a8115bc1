/*
 * Builds four dialogs that ask for a day or a period, some with a member type, patient type or
 * doctor, and pass the answer to a report viewer. Each buildDesign creates the controls and
 * connects the buttons; each generate handler reads the controls, fills an app::WindowRequest and
 * calls openViewer from within generate. Where a dialog serves several reports, a type field set
 * by the caller picks the report, and a value it doesn't know opens nothing. The dialogs reach
 * shared program state for the server date, the database connection and the doctor look-up
 * objects.
 */
#include "reports/dialogs/PeriodDialogs.h"

#include "reports/dialogs/EnterPresses.h"
#include "reports/dialogs/LogbookDialogsDb.h"

#include "app/AppState.h"
#include "components/doctors/clsDoctorList.h"
#include "components/doctors/clsDoctorMaster.h"

#include "platform/ui/FormLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

namespace {

// Enter in the watched control moves the focus to the target.
class EnterFocuses : public QObject
{
public:
    // The filter is a child of the control it watches, so Qt deletes the two together and the
    // caller needs to keep no pointer to it.
    EnterFocuses(QObject *control, QWidget *target)
        : QObject(control)
        , m_target(target)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both
            // are tested. The target is held in a QPointer and reads as null once its widget is
            // gone; Enter then passes through as an ordinary key.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_target) {
                m_target->setFocus();
                // Returning true ends the handling of this key press, so it reaches neither the
                // control nor a default button.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_target;
};

// Esc does nothing in the window.
class IgnoreEsc : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends ShortcutOverride before the key press itself. For Esc the override is let
        // through with false and only the KeyPress is swallowed with true, which keeps it from the
        // window's own handling. The type test must stand before the cast, because other events
        // are not QKeyEvents.
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            return event->type() == QEvent::KeyPress;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// ---- frmReportDate -----------------------------------------------------------------------

frmReportDate::frmReportDate()
    : ReportDialog(QStringLiteral("frmReportDate"), QStringLiteral("Report Date Entry"), 3000, 1740)
{}

void frmReportDate::buildDesign(QWidget &body)
{
    auto *layout = new QGridLayout(&body);
    dtpReportDate = datePicker(QStringLiteral("dtpReportDate"), &body, false);
    layout->addWidget(new QLabel(QStringLiteral("Report Date"), &body), 0, 0);
    layout->addWidget(dtpReportDate, 0, 1);
    cmdOk = ui::plainButton(QStringLiteral("cmdOptions(0)"), QStringLiteral("&OK"), &body);
    cmdCancel = ui::plainButton(QStringLiteral("cmdOptions(1)"), QStringLiteral("&Cancel"), &body);
    cmdOk->setDefault(true);
    layout->addLayout(ui::buttonRow({cmdOk, cmdCancel}), 1, 0, 1, 2);
    new EnterPresses(dtpReportDate, cmdOk);
    bind(cmdOk.data(), &QPushButton::clicked, [this] { cmdOptions_Click(0); });
    bind(cmdCancel.data(), &QPushButton::clicked, [this] { cmdOptions_Click(1); });
}

// ReportType is text in this dialog, a letter from "A" to "F", and only "A" sets a title here.
void frmReportDate::loadStep()
{
    if (ReportType == QLatin1String("A"))
        window().setWindowTitle(QStringLiteral("Filed Benevant Claims"));
}

// Cancel (1) closes the window before any date is read. OK (0) maps the letter to a viewer and a
// report number, and every accepted letter sends the chosen day as StartDate.
void frmReportDate::cmdOptions_Click(int index)
{
    if (index == 1) {
        closeWindow();
        return;
    }
    generate([&] {
        const QDate day = dtpReportDate->date();
        const QString date = mdy(day);
        app::WindowRequest r;
        // This is the viewer for "A" to "E"; the branch for "F" replaces it.
        r.window = QStringLiteral("frmView");
        // Both letters use report 42 and differ only in strtype, "1" for "A" and "2" for "B".
        if (ReportType == QLatin1String("A") || ReportType == QLatin1String("B")) {
            r.set(QStringLiteral("WhatReport"), 42).set(QStringLiteral("StartDate"), date);
            r.set(QStringLiteral("strtype"),
                  ReportType == QLatin1String("A") ? QStringLiteral("1") : QStringLiteral("2"));
        } else if (ReportType == QLatin1String("C")) {
            // The discharge list must be prepared before the viewer opens, because report 43 reads
            // it. A database error thrown here leaves the function before openViewer is reached.
            LogbookDialogsDb(app::Db()).prepareDailyDischarges(day);
            r.set(QStringLiteral("WhatReport"), 43).set(QStringLiteral("StartDate"), date);
        } else if (ReportType == QLatin1String("D") || ReportType == QLatin1String("E")) {
            // Report 67 takes a range, so the one day is sent as both start and end. ReportType
            // tells the two apart as a number: "D" sends 1 and "E" sends 2.
            r.set(QStringLiteral("WhatReport"), 67)
                .set(QStringLiteral("ReportType"), ReportType == QLatin1String("D") ? 1 : 2);
            r.set(QStringLiteral("StartDate"), date).set(QStringLiteral("EndDate"), date);
        } else if (ReportType == QLatin1String("F")) {
            r.window = QStringLiteral("frmView3");
            r.set(QStringLiteral("WhatReport"), 12).set(QStringLiteral("StartDate"), date);
        } else {
            // An unknown letter ends here, with no viewer asked for.
            return;
        }
        openViewer(r);
    });
}

// ---- frmReportNew ------------------------------------------------------------------------

QString unpaidChargesPatientType(int position, bool allMemberTypes)
{
    // The list position picks the code, and the tick for all member types picks the table.
    // Position 1 gives "1" without the tick and "5" with it.
    static const char *const plain[] = {"0", "1", "2", "3"};
    static const char *const all[] = {"4", "5", "6", "4"};
    // A combo box with nothing selected reports -1, which gives a null string here, as does any
    // position past 3. The test also keeps the index inside both four-entry tables.
    if (position < 0 || position > 3)
        return QString();
    return QString::fromLatin1(allMemberTypes ? all[position] : plain[position]);
}

frmReportNew::frmReportNew()
    : ReportDialog(QStringLiteral("frmReportNew"), QStringLiteral("Report"), 6855, 4665)
{}

void frmReportNew::buildDesign(QWidget &body)
{
    auto *layout = new QVBoxLayout(&body);
    const auto period = periodFrame(QStringLiteral("fraPeriod"), QStringLiteral("Period"), &body);
    dpStart = period.start;
    dpEnd = period.end;
    layout->addWidget(period.frame);

    cmbType = framedList(layout, QStringLiteral("Type"), QStringLiteral("fraType"),
                         QStringLiteral("cmbType"), &body);
    // The cast relies on framedList making the group box the direct parent of the list. With
    // another widget in between, fraType would be null when the check box handler uses it.
    fraType = qobject_cast<QGroupBox *>(cmbType->parentWidget());
    chooseOnly(cmbType);
    chkViewAll = new QCheckBox(QStringLiteral("View All Member Type"), &body);
    chkViewAll->setObjectName(QStringLiteral("chkViewAll"));
    layout->addWidget(chkViewAll);

    cmbPatientType = patientTypeList(layout, QStringLiteral("fraPatientType"), &body);

    cmdGenerate =
        ui::plainButton(QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"), &body);
    cmdClose = ui::plainButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), &body);
    layout->addLayout(ui::buttonRow({cmdGenerate, cmdClose}));
    // Ticking the box greys out the whole type frame, and clearing it enables the frame again. The
    // selected type stays as it was.
    bind(chkViewAll.data(), &QCheckBox::toggled, [this](bool on) { fraType->setEnabled(!on); });
    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    bind(cmdClose.data(), &QPushButton::clicked, [this] { closeWindow(); });
}

void frmReportNew::loadStep()
{
    fillMemberTypes(cmbType);
    // Starts on the first patient type, so that a position from 0 to 3 is there to be turned into
    // a code.
    cmbPatientType->setCurrentIndex(0);
}

void frmReportNew::cmdGenerate_Click()
{
    // The member type is read and sent even while its frame is disabled. What tells the report
    // about the tick is the patient type code, taken from the 4 to 6 range instead of 0 to 3.
    const QString medicType = memberTypeCode(cmbType);
    const QString patientType =
        unpaidChargesPatientType(cmbPatientType->currentIndex(), chkViewAll->isChecked());
    generate([&] {
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        r.set(QStringLiteral("WhatReport"), 53);
        r.set(QStringLiteral("StartDate"), mdy(dpStart->date()))
            .set(QStringLiteral("EndDate"), mdy(dpEnd->date()));
        // The patient type code travels under the name Title; it is not a caption.
        r.set(QStringLiteral("MedicType"), medicType).set(QStringLiteral("Title"), patientType);
        openViewer(r);
    });
}

// ---- frmReportRangeWithDoc ---------------------------------------------------------------

frmReportRangeWithDoc::frmReportRangeWithDoc()
    : ReportDialog(QStringLiteral("frmReportRangeWithDoc"), QStringLiteral("Report"), 4080, 2790)
{}

void frmReportRangeWithDoc::buildDesign(QWidget &body)
{
    auto *layout = new QVBoxLayout(&body);
    auto *period = new QGroupBox(QStringLiteral("&Report Period"), &body);
    period->setObjectName(QStringLiteral("fraPeriod"));
    auto *grid = new QGridLayout(period);
    txtDoctorID = new QLineEdit(period);
    txtDoctorID->setObjectName(QStringLiteral("txtDoctorID"));
    cmdDoctor = ui::plainButton(QStringLiteral("cmdDoctor"), QStringLiteral("..."), period);
    txtDoctor = new QLineEdit(period);
    txtDoctor->setObjectName(QStringLiteral("txtDoctor"));
    dpStart = datePicker(QStringLiteral("dpStart"), period, true);
    dpEnd = datePicker(QStringLiteral("dpEnd"), period, true);
    grid->addWidget(new QLabel(QStringLiteral("Dr."), period), 0, 0);
    grid->addWidget(txtDoctorID, 0, 1);
    grid->addWidget(cmdDoctor, 0, 2);
    grid->addWidget(txtDoctor, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("From"), period), 1, 0);
    grid->addWidget(dpStart, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("To"), period), 1, 2);
    grid->addWidget(dpEnd, 1, 3);
    layout->addWidget(period);

    cmdGenerate =
        ui::plainButton(QStringLiteral("cmdGenerate(1)"), QStringLiteral("Generate Report"), &body);
    cmdClose = ui::plainButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), &body);
    layout->addLayout(ui::buttonRow({cmdGenerate, cmdClose}));

    new EnterPresses(txtDoctorID, cmdDoctor);
    // Enter in the start date goes straight to the generate button, past the end date.
    new EnterFocuses(dpStart, cmdGenerate);
    bind(cmdDoctor.data(), &QPushButton::clicked, [this] { lookUpDoctor(); });
    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    bind(cmdClose.data(), &QPushButton::clicked, [this] { closeWindow(); });
}

void frmReportRangeWithDoc::loadStep()
{
    // Type 1 is the one this dialog knows: it sets the title here, and the generate handler
    // requires it too.
    if (ReportType == 1)
        window().setWindowTitle(QStringLiteral("Doctors Report"));
}

// Tries the typed code first and opens the doctor list only when that fails. A code chosen from
// the list goes through Load as well, so both boxes are filled from a loaded record, never from
// the list directly. Without a master object nothing can be found, and without a list object the
// first failure is final.
void frmReportRangeWithDoc::lookUpDoctor()
{
    clsDoctorMaster *master = app::State().doctorMaster;
    clsDoctorList *list = app::State().doctorList;
    QString code = txtDoctorID->text();
    bool found = master && master->Load(code);
    if (!found && list) {
        code = list->ShowList(QString(), &window());
        found = master && master->Load(code);
    }
    if (found) {
        // The master's own code replaces the typed one, so code and name come from the same
        // record. Focus then moves on to the end date.
        txtDoctorID->setText(master->DocCode);
        txtDoctor->setText(master->DocName);
        dpEnd->setFocus();
    } else {
        // Both boxes are emptied together, so the name of an earlier doctor can't stay beside a
        // failed code. The empty code box also stops the generate handler until a new code is
        // entered.
        txtDoctorID->clear();
        txtDoctor->clear();
        txtDoctorID->setFocus();
    }
}

void frmReportRangeWithDoc::cmdGenerate_Click()
{
    // The code box as shown: a code typed without a look-up goes to the report as it is.
    if (ReportType != 1 || txtDoctorID->text().isEmpty())
        return;
    generate([&] {
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        r.set(QStringLiteral("WhatReport"), 31);
        // The doctor's code is sent under the name CompanyID. The doctor's name is not sent.
        r.set(QStringLiteral("CompanyID"), txtDoctorID->text());
        r.set(QStringLiteral("StartDate"), mdy(dpStart->date()))
            .set(QStringLiteral("EndDate"), mdy(dpEnd->date()));
        openViewer(r);
    });
}

// ---- frmReportRange ----------------------------------------------------------------------

frmReportRange::frmReportRange()
    : ReportDialog(QStringLiteral("frmReportRange"), QStringLiteral("Form1"), 0, 1800)
{}

void frmReportRange::buildDesign(QWidget &body)
{
    auto *layout = new QVBoxLayout(&body);
    // Both start at the server's date; neither has an upper limit.
    const QDate server = app::State().ServerDate.date();
    dtpStartDate = datePicker(QStringLiteral("dtpStartDate"), &body, false);
    dptEndDate = datePicker(QStringLiteral("dptEndDate"), &body, false);
    // This replaces whatever date datePicker gave the two controls, so both ends of the period
    // begin on the same day.
    for (QDateEdit *d : {dtpStartDate.data(), dptEndDate.data()})
        d->setDate(server);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("From"), &body), 0, 0);
    grid->addWidget(dtpStartDate, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("To"), &body), 1, 0);
    grid->addWidget(dptEndDate, 1, 1);
    layout->addLayout(grid);
    cmdOk = ui::plainButton(QStringLiteral("cmdOk"), QStringLiteral("&OK"), &body);
    cmdCancel = ui::plainButton(QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), &body);
    layout->addLayout(ui::buttonRow({cmdOk, cmdCancel}));
    // The filter sits on the window, where it also meets key presses that a child control leaves
    // unhandled and Qt passes up to its parents. The window owns it, so it lives as long as the
    // window does.
    window().installEventFilter(new IgnoreEsc(&window()));
    bind(cmdOk.data(), &QPushButton::clicked, [this] { cmdOk_Click(); });
    bind(cmdCancel.data(), &QPushButton::clicked, [this] { closeWindow(); });
}

void frmReportRange::cmdOk_Click()
{
    // WhatReport is text here and must be "1" or "2"; any other value makes OK do nothing. The
    // choice of report number below depends on this test, since it treats everything that isn't
    // "1" as "2".
    if (WhatReport != QLatin1String("1") && WhatReport != QLatin1String("2"))
        return;
    // The other dialogs in these sources leave the failure setting to generate's default; this one
    // passes Failures::Silent explicitly.
    generate(
        [&] {
            app::WindowRequest r;
            r.window = QStringLiteral("frmView2");
            // "1" asks for report 38 and "2" for report 39, both in frmView2 with the same two
            // dates.
            r.set(QStringLiteral("WhatReport"), WhatReport == QLatin1String("1") ? 38 : 39);
            r.set(QStringLiteral("StartDate"), mdy(dtpStartDate->date()));
            r.set(QStringLiteral("EndDate"), mdy(dptEndDate->date()));
            openViewer(r);
        },
        Pointer::Busy, Failures::Silent);
}

// Each quoted name is also the one its constructor gives to ReportDialog, so the two have to be
// renamed together.
BENEVANT_WINDOW_OPENER("frmReportDate", dialogOpener<frmReportDate>());
BENEVANT_WINDOW_OPENER("frmReportNew", dialogOpener<frmReportNew>());
BENEVANT_WINDOW_OPENER("frmReportRangeWithDoc", dialogOpener<frmReportRangeWithDoc>());
BENEVANT_WINDOW_OPENER("frmReportRange", dialogOpener<frmReportRange>());

} // namespace reports
