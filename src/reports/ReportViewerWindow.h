#pragma once

#include "platform/db/Money.h"
#include "platform/report/Report.h"
#include "platform/ui/TaskWindow.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace report {
class ReportPreview;
}

// The input properties of the report viewers: plain values the caller sets before showing
// a viewer. They belong to the window object and keep their last values between requests;
// nothing resets them.
struct ViewerInputs
{
    qint16 WhatReport = 0;
    qint16 ReportType = 0;
    QString StartDate, EndDate, ReportDate;
    QString IDNum, UserID, PatientName, HospNum, RoomID;
    QString TotalDeduction, TotalPF;
    QString DocCount, SurCount, Anecount;
    db::Money BenefitDrug, BenefitOthers;
    QString MedicType, MemberType, Agency, PatientType, Title;
    QString Signatory, OffCap, DateSigned, UserName;
    QString Address1, Address2, CaseTypeName;
    QString CaptionName; // the letter's option caption (OPTCAPTION)
    bool Refiled = false;
    QString TrackingNumber, TransmittalNum;
    bool isHemo = false, isVoluntary = false;
    qint16 ReportOption = 0;
    QString StartCount, PageCount, RevenueID, Category, Month;
    qint16 PreviousMonth = 0, YearNumber = 0;
    QString CompanyID, Company, PrepareBy, CheckedBy, DoctorID, ORNumber;
    db::Money TotalORAmount;
    bool PaymentRegisterByDate = false;
    QString WaiverType, TransDate, RefNum, Session, ExamNameVarious;
    db::Money AmountVariousOR;
    bool isSingleOR = false;
    bool Direct = false;
    QString strtype, strBenevantType, strPatientType, mvarPackageRefnum;
};

// Where the viewers look beyond the hospital settings (app::Settings(): Company, Address1;
// the client code through app::clients) and the login's connection.
struct ViewerEnvironment
{
    // The folder the second viewer's offered export goes to ("" = the program's folder).
    QString programFolder;
};

namespace reports {
// The size a report viewer opens at on a screen with this much room: wide enough for the
// whole width of a landscape letter page at full size, never larger than the room.
QSize viewerOpeningSize(const QSize &available);
// The room of the screen the viewers open on, less the title bar.
QSize viewerRoom();
} // namespace reports

// The frame the three report viewer windows share: the load step (catalogue case, hospital
// header, parameters by name, subreports, the logon database), showing, printing at once,
// the More panel with its exports, the automatic export offer, resizing and closing.
class ReportViewerWindow : public ui::TaskWindow, public ViewerInputs
{
    Q_OBJECT
public:
    // A catalogue entry: sets the caption, opens the template, fills parameters.
    using CatalogueCase = std::function<void(ReportViewerWindow &window)>;
    // The template an entry opens for these inputs, or "" when it opens none; given for the
    // entries whose choice can be told before they run, so that cannotShow can check it.
    using TemplateChoice = std::function<QString(const ViewerInputs &inputs)>;

    ~ReportViewerWindow() override;

    // Runs the load step, then shows the window modally until the clerk closes it.
    int Show();
    // Runs the load step, then shows the window without blocking its opener (the ledgers
    // and insurer summaries); closing it releases the report.
    void ShowModeless();
    // The load step alone (Show runs it, then shows the window).
    void load();
    // Releases the report objects (closing calls it).
    void Set_Nothing();
    // The message the load step would end in for these inputs, told without running the
    // entry or writing anything: no entry for the number, an entry whose template choice
    // gives none, a template missing or faulty. Nothing when the report can be shown as far
    // as that can be told beforehand.
    std::optional<QString> cannotShow(const ViewerInputs &inputs) const;

    static ViewerEnvironment &environment();
    // The hospital's name and address, from the hospital settings.
    static QString hospitalName();
    static QString hospitalAddress();

    // ---- words of the catalogue entries -----------------------------------------------
    // Opens a template of the Reports folder ("NearlyElapsedClaims.rpt" or without ending).
    report::Report &openTemplate(const QString &name);
    // Report.HospitalNameText := Company, Report.HospitalAddressText := Address1.
    void setHospitalHeader(bool name = true, bool address = true);
    // Fills the open report's parameters by name (trimmed, capitals, first listed match).
    void bindByName(const QVector<report::NamedValue> &list);
    // Opens a subreport into the next free slot (at most seven) and fills its parameters.
    report::Report &openSubreport(const QString &name,
                                  const QVector<report::NamedValue> &list = {});
    // The database the template's tables read ("Benevant" unless the case names another).
    void setLogonDatabase(const QString &database) { m_logonDb = database; }

    report::Report *currentReport() const { return m_report.get(); }
    const QVector<report::Report *> &subreportSlots() const { return m_subs; }
    QString logonDatabase() const { return m_logonDb; }
    report::ReportPreview *viewer() const { return CRViewer1; }

protected:
    ReportViewerWindow(const QString &name, const QString &designCaption, QWidget *parent);

    // The window's own catalogue, and the template choices of its entries.
    virtual const QMap<int, CatalogueCase> &catalogue() const = 0;
    virtual const QMap<int, TemplateChoice> &templateChoices() const = 0;
    // The load step's failure message for this window.
    virtual QString failureMessage(const QString &why) const;
    // Whether the automatic spreadsheet export is offered for this request.
    virtual bool exportOfferApplies() const { return false; }
    // Folder of the offered file: "" for the current folder.
    virtual QString exportOfferFolder() const { return QString(); }

    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void resetToDesign();
    void PromptExportToExcel(bool &offer, const QString &name);
    void cmdPrint_Click();
    void cmdMore_Click();
    void imgPrint_Click();
    void exportTo(bool spreadsheet);
    void logFailedExport(const std::exception &e) const;
    void printShown();
    // Shows the page's whole width: full size where it fits the window, else smaller.
    void fitPageWidth();

    QString m_designCaption;
    QString m_logonDb = QStringLiteral("Benevant");
    std::shared_ptr<report::Report> m_report;
    QVector<report::Report *> m_subs;

    report::ReportPreview *CRViewer1;
    QPushButton *cmdPrint;
    QPushButton *cmdMore;
    QFrame *pctMore;
    QToolButton *imgPrint;
    QToolButton *imgExcel;
    QToolButton *imgRTF;
};

// What the three viewer windows keep per class: their program-wide window and their own
// catalogue, which the areas that own the reports add their entries to.
template <class Window> class CataloguedViewer : public ReportViewerWindow
{
public:
    // The program-wide window: created at first use, kept for the program's run (never
    // deleted: the window object outlives every request).
    static Window &instance()
    {
        static Window *w = new Window;
        return *w;
    }

    // Adds a catalogue entry; an empty entry removes one. Returns the entry it replaced.
    static CatalogueCase addCase(int report, CatalogueCase entry)
    {
        CatalogueCase before = cases().value(report);
        if (entry)
            cases().insert(report, std::move(entry));
        else
            cases().remove(report);
        return before;
    }

    // Tells cannotShow which template an entry opens; an empty choice removes one.
    static void addTemplateChoice(int report, TemplateChoice choice)
    {
        if (choice)
            choices().insert(report, std::move(choice));
        else
            choices().remove(report);
    }

    // The entries the window's catalogue starts with; a window with built-in entries
    // declares its own.
    static QMap<int, CatalogueCase> builtInCases() { return {}; }

protected:
    using ReportViewerWindow::ReportViewerWindow;

    const QMap<int, CatalogueCase> &catalogue() const override { return cases(); }
    const QMap<int, TemplateChoice> &templateChoices() const override { return choices(); }

private:
    static QMap<int, TemplateChoice> &choices()
    {
        static QMap<int, TemplateChoice> c;
        return c;
    }
    static QMap<int, CatalogueCase> &cases()
    {
        static QMap<int, CatalogueCase> c = Window::builtInCases();
        return c;
    }
};
