#pragma once

// The report parameter dialogs' base.
//
// A dialog is one program-wide object (ReportDialog subclass, QObject) whose input
// properties (Q_PROPERTY) outlive its window; the window (ui::TaskWindow) is created anew,
// from the design, at each opening and destroyed when the clerk closes it.
//
//   class frmReportX : public reports::ReportDialog {
//       Q_OBJECT
//       Q_PROPERTY(int ReportType MEMBER ReportType)     // the dialog's own inputs
//   public:
//       static frmReportX &instance() { return programWide<frmReportX>(); }
//       int ReportType = 0;
//   protected:
//       frmReportX() : ReportDialog(QStringLiteral("frmReportX"), QStringLiteral("Design caption"),
//                                   5280, 4860) {}          // heights in twips, name frame on /
//                                   off
//       void buildDesign(QWidget &body) override;   // controls into `body`, parent = body;
//                                                    // keep them in QPointer members
//       void loadStep() override;                    // dates, member types, caption (the report
//                                                    // name ran already)
//       friend ReportDialog;                         // programWide() constructs it
//   };
//   BENEVANT_WINDOW_OPENER("frmReportX", reports::dialogOpener<frmReportX>());
//
// In buildDesign: datePicker("dpStart", parent, true) starts at the workstation's today
// (ReportDialog::today(), which tests set with setClock) capped at it; fillMemberTypes(cmbType)
// in loadStep; memberTypeCode(cmbType) is "1" for the first entry. Handlers: bind(button,
// &QPushButton::clicked, [this] { generate([&] { ... }); }). generate() shows the hourglass
// (Pointer::Normal for none), restores it however the body ends and shows an unexpected
// failure through the prompt service (Failures::Silent ends the command quietly). Inside it,
// openViewer(request) asks the window dispatch for "frmView"/"frmView2"/"frmView3" (tests
// register a recording opener there). The data class is ReportDialogsDb (or the dialog's own).
// An opener's "Caption", "<control>.Visible" and "<control>.Enabled" create the window at
// that moment and last for that opening only. Tests: tests/reports/dialogs/ (program
// test_reports_dialogs); see ReportDialog_test.cpp for the fixture and the viewer recorder.

#include "app/WindowDispatch.h"
#include "platform/ui/Bind.h"
#include "platform/ui/TaskWindow.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace reports {

// The window of one opening.
class ReportDialogWindow : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit ReportDialogWindow(QWidget *parent = nullptr)
        : ui::TaskWindow(parent)
    {}
};

class ReportDialog : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int DescriptionType READ descriptionType WRITE setDescriptionType)
public:
    enum class Pointer { Busy, Normal };
    enum class Failures { Shown, Silent };

    ~ReportDialog() override;

    // The report identifier of tbReportsDescription; 0 until an opener writes it. The report
    // name is shown only for an opening whose opener wrote it.
    int descriptionType() const { return m_descriptionType; }
    void setDescriptionType(int id);

    // The window of this opening, created (design, then the load step) when first touched.
    ReportDialogWindow &window();
    bool hasWindow() const { return !m_window.isNull(); }
    // Shows the window modally until the clerk closes it, then destroys it.
    int Show(QWidget *parent = nullptr);
    // Closes the window of this opening (the clerk's close), when there is one.
    void closeWindow();

    // An opener's request: the dialog's inputs by property name, in order; "Caption",
    // "<control>.Visible" and "<control>.Enabled" adjust the window of this opening.
    void applyRequest(const app::WindowRequest &request);

    // The workstation's clock; tests set a fixed one (an empty clock restores the system's).
    using Clock = std::function<QDateTime()>;
    static void setClock(Clock clock);
    static QDateTime now();
    static QDate today() { return now().date(); }

    // "mm/dd/yyyy".
    static QString mdy(const QDate &date);
    // The member-type code of the chosen entry: its position plus one, "1" for the first.
    static QString memberTypeCode(const QComboBox *list);

    // Outer height the window got at its opening, in twips (the tall or the short one).
    int openedHeightTwips() const { return m_openedHeightTwips; }

    // The program-wide object of a dialog class (never deleted, as its inputs outlive every
    // window).
    template <class D> static D &programWide()
    {
        static D *d = new D;
        return *d;
    }

protected:
    // Heights in twips of the outer window with the report-name frame shown and without it;
    // tallTwips 0: the dialog has no report-name frame.
    ReportDialog(const QString &className, const QString &designCaption, int tallTwips,
                 int shortTwips);

    virtual void buildDesign(QWidget &body) = 0;
    virtual void loadStep() = 0;

    // Runs a generate command: hourglass (unless Normal), the body, pointer back to the
    // default in every outcome; an exception is shown through the prompt service or, Silent,
    // ends the command without a message. False when the body failed.
    bool generate(const std::function<void()> &body, Pointer pointer = Pointer::Busy,
                  Failures failures = Failures::Shown);
    // Shows a viewer (or another window) through the window dispatch, modally, over this
    // dialog's window.
    app::WindowResult openViewer(app::WindowRequest request);

    // A date picker ("MM/dd/yyyy") at the workstation's today, capped at it when `capped`.
    QDateEdit *datePicker(const QString &name, QWidget *parent, bool capped);
    // The period frame: a group box named `frameName` with "From" and "To" captions, each the
    // buddy of its date picker ("dpStart", "dpEnd" at today, capped at it when `capped`),
    // the To row under the From row, or beside it. The grid is the frame's layout, for more.
    enum class PeriodRows { Stacked, SideBySide };
    struct Period
    {
        QGroupBox *frame;
        QGridLayout *grid;
        QDateEdit *start;
        QDateEdit *end;
    };
    Period periodFrame(const QString &frameName, const QString &caption, QWidget *parent,
                       PeriodRows rows = PeriodRows::Stacked, bool capped = true);
    // Fills the member-type list from clsBenevantType (positions 1 to Count), first chosen.
    void fillMemberTypes(QComboBox *list);
    // Key presses in the list are swallowed: the clerk chooses from the drop-down only.
    static void chooseOnly(QComboBox *list);
    // A frame holding one drop-down list, added to `layout`; returns the list, whose parent is
    // the frame.
    static QComboBox *framedList(QBoxLayout *layout, const QString &title, const QString &frameName,
                                 const QString &listName, QWidget *parent);
    // The patient-type list ("BOTH", "INPATIENT", "OUTPATIENT", "DOS PATIENT") in its frame.
    static QComboBox *patientTypeList(QBoxLayout *layout, const QString &frameName,
                                      QWidget *parent);
    // The busy animation (our own clip), running while the window is open.
    QLabel *animation(QWidget *parent, const QString &name = QStringLiteral("Animation1"));

    // ui::bind with the window as context.
    template <typename Sender, typename Signal, typename Handler>
    QMetaObject::Connection bind(Sender *sender, Signal signal, Handler handler)
    {
        return ui::bind(sender, signal, static_cast<QObject *>(&window()), std::move(handler));
    }
    template <typename Sender, typename Signal, typename Handler>
    QMetaObject::Connection bind(const QPointer<Sender> &sender, Signal signal, Handler handler)
    {
        return bind(sender.data(), signal, std::move(handler));
    }

    QString className() const { return m_className; }
    // The report-name frame and its text box (null in a dialog without them).
    QGroupBox *frmDescription() const { return m_frmDescription; }
    QLineEdit *txtDescription() const { return m_txtDescription; }

private:
    void createWindow(QWidget *parent);
    void showReportName();

    QString m_className;
    QString m_designCaption;
    int m_tallTwips;
    int m_shortTwips;
    int m_descriptionType = 0;
    bool m_descriptionWritten = false;
    int m_openedHeightTwips = 0;
    QPointer<ReportDialogWindow> m_window;
    QPointer<QGroupBox> m_frmDescription;
    QPointer<QLineEdit> m_txtDescription;
};

// The window dispatch's opener of a dialog: its program-wide object takes the request,
// then shows its window.
template <class D> app::WindowOpener dialogOpener()
{
    return [](const app::WindowRequest &request) {
        D &d = D::instance();
        d.applyRequest(request);
        d.Show(request.parent);
        app::WindowResult r;
        r.opened = true;
        return r;
    };
}

} // namespace reports
