/*
 * Lets the clerk choose a period and starting numbers for a logbook and turns the choice into a
 * request to the first report viewer. Three of the dialogs share the period, starting number and
 * buttons laid out by buildCommon, while frmReportLogQRV lays out its own. In each of them
 * buildDesign makes the controls, loadStep sets titles and first values from ReportType, and
 * cmdGenerate_Click reads the controls and opens the viewer from within generate. ReportType is
 * the dialog's own input and does not always equal the ReportType sent to the viewer. The viewer
 * keeps its inputs between requests, so each dialog must send every value its report needs.
 */
#include "reports/dialogs/LogbookDialogs.h"

#include "reports/dialogs/LogbookDialogsDb.h"

#include "app/AppState.h"
#include "components/claims/clsBenevant.h"
#include "platform/db/Text.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/Twips.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

namespace reports {

namespace {

// Lets only the digits through; every other typed character, Backspace included, is dropped.
class DigitsOnly : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key before the box sees it. Backspace is tested first because it
    // would otherwise depend on the text the key carries. Only key presses are filtered, so text
    // that arrives another way, such as a paste from the context menu, is left for startingNumber
    // to deal with.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Backspace)
                return true;
            // Keys that type nothing (arrows, Delete) and the window's own keys pass.
            const QString text = key->text();
            // These keys can carry a control character as their text (Return gives a carriage
            // return), so the test for an empty text alone would not let them pass.
            const bool windowKey = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Return ||
                                   key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab ||
                                   key->key() == Qt::Key_Delete;
            // Compares with the characters 0 to 9 instead of asking for any digit, which would
            // also admit the digits of other scripts.
            const bool digit = text.size() == 1 && text.at(0) >= QLatin1Char('0') &&
                               text.at(0) <= QLatin1Char('9');
            if (!text.isEmpty() && !digit && !windowKey)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

QGroupBox *frame(const QString &name, const QString &caption, QWidget *parent)
{
    auto *g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    return g;
}

QLineEdit *textBox(const QString &name, QWidget *parent)
{
    auto *t = new QLineEdit(parent);
    t->setObjectName(name);
    return t;
}

// The usual test of a text for a number: blanks around it, a sign, a currency sign,
// thousands separators, a decimal point and an exponent.
bool readsAsNumber(const QString &text)
{
    // The whole text must match. "1,234.50", " -$5 ", ".5" and "1e3" are numbers; "1,23" is not,
    // because a group after a comma needs three digits, and neither are "12a" and an empty text.
    static const QRegularExpression re(
        QStringLiteral("^\\s*[-+]?\\s*\\$?\\s*[-+]?((\\d{1,3}(,\\d{3})+|\\d+)(\\.\\d*)?|\\.\\d+)(["
                       "eE][-+]?\\d+)?\\s*$"));
    return re.match(text).hasMatch();
}

QString employeeCode() { return app::EmployeeCode(); }

} // namespace

// ---- the common part ---------------------------------------------------------------------

void LogbookDialog::buildCommon(QWidget &body, const QString &generateName,
                                const QString &generateCaption)
{
    // Fills the members the dialogs work with: dpStart, dpEnd, fraStart, txtNumber, cmdGenerate
    // and cmdClose. A buildDesign must therefore call this before it uses any of them.
    auto *layout = new QVBoxLayout(&body);
    const auto period =
        periodFrame(QStringLiteral("fraPeriod"), QStringLiteral("&Report Period"), &body);
    dpStart = period.start;
    dpEnd = period.end;
    layout->addWidget(period.frame);

    auto *row = new QWidget(&body);
    // The row is kept as a member so that a dialog can put a further frame beside the starting
    // number, as frmReportLogOthers does.
    fraStart = row;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *number = frame(QStringLiteral("fraNumber"), QStringLiteral("&Starting Number"), row);
    txtNumber = textBox(QStringLiteral("txtNumber"), number);
    // The filter is a child of the box it watches, so the two are destroyed together and nobody
    // has to keep a pointer to it.
    txtNumber->installEventFilter(new DigitsOnly(txtNumber));
    (new QVBoxLayout(number))->addWidget(txtNumber);
    rowLayout->addWidget(number);
    layout->addWidget(row);

    auto *buttons = new QHBoxLayout;
    cmdGenerate = ui::plainButton(generateName, generateCaption, &body);
    cmdClose = ui::plainButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), &body);
    buttons->addStretch();
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    // Only Close is connected here. Each dialog connects cmdGenerate itself, since what it
    // generates differs.
    bind(cmdClose.data(), &QPushButton::clicked, [this] { closeWindow(); });
}

// Reading the number can also change the box: when the leading digits hold nothing from 1 to 9,
// "1" is written into it, so the clerk sees the number that was used. An empty box and "000" both
// become "1", while "007" stays "007".
QString LogbookDialog::startingNumber()
{
    // The box's value is its leading digits (a pasted text may hold others): 0 when there
    // are none or all are zeros.
    static const QRegularExpression leading(QStringLiteral("^[0-9]+"));
    const QRegularExpressionMatch m = leading.match(txtNumber->text().trimmed());
    if (!m.hasMatch() || !m.captured(0).contains(QRegularExpression(QStringLiteral("[1-9]"))))
        txtNumber->setText(QStringLiteral("1"));
    return txtNumber->text();
}

// The month is that of the period's end: 25 January to 5 February counts as February. The text
// starts with a blank, which goes to the viewer as part of the Month input.
QString LogbookDialog::monthText() const
{
    const QDate end = dpEnd->date();
    return QLatin1Char(' ') + db::text::monthYear(end);
}

// ---- frmReportLog ------------------------------------------------------------------------

frmReportLog::frmReportLog()
    : LogbookDialog(QStringLiteral("frmReportLog"), QStringLiteral("Benevant Logbook"), 5385, 3390)
{}

void frmReportLog::buildDesign(QWidget &body)
{
    buildCommon(body, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
}

// Types 1 and 2 have titles of their own; 3 and any other number share the operating title. The
// starting number goes back to 1 here.
void frmReportLog::loadStep()
{
    switch (ReportType) {
    case 1:
        window().setWindowTitle(QStringLiteral("Laboratory Logbook"));
        break;
    case 2:
        window().setWindowTitle(QStringLiteral("X-Ray Logbook"));
        break;
    default:
        window().setWindowTitle(QStringLiteral("Operating Logbook"));
        break;
    }
    txtNumber->setText(QStringLiteral("1"));
}

void frmReportLog::cmdGenerate_Click()
{
    // Read before generate is entered; the lambda refers to this local variable.
    const QString month = monthText();
    generate([&] {
        // The same two texts go to the preparation and to the viewer, so that the rows prepared
        // and the period printed agree.
        const QString start = mdy(dpStart->date());
        const QString end = mdy(dpEnd->date());
        LogbookDialogsDb data(app::Db());
        // The logbook's data is prepared for the clerk's employee code before the viewer is asked
        // to open, since the report is loaded as part of opening. A type outside 1 to 3 prepares
        // nothing and goes straight to the request.
        switch (ReportType) {
        case 1:
            data.prepareLogbook(LogbookDialogsDb::Logbook::Laboratory, start, end, employeeCode());
            break;
        case 2:
            data.prepareLogbook(LogbookDialogsDb::Logbook::Xray, start, end, employeeCode());
            break;
        case 3:
            data.prepareLogbook(LogbookDialogsDb::Logbook::OperatingRoom, start, end,
                                employeeCode());
            break;
        default:
            break;
        }
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        // All of these logbooks are report 7; the ReportType passed along tells them apart.
        r.set(QStringLiteral("WhatReport"), 7).set(QStringLiteral("ReportType"), ReportType);
        r.set(QStringLiteral("StartCount"), startingNumber());
        r.set(QStringLiteral("Month"), month);
        r.set(QStringLiteral("StartDate"), start).set(QStringLiteral("EndDate"), end);
        openViewer(r);
    });
}

// ---- frmReportLogNew ---------------------------------------------------------------------

frmReportLogNew::frmReportLogNew()
    : LogbookDialog(QStringLiteral("frmReportLogNew"), QStringLiteral("Benevant Logbook"), 5295,
                    3270)
{}

void frmReportLogNew::buildDesign(QWidget &body)
{
    buildCommon(body, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate Report"));
    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
}

// A type other than 1 or 2 leaves the title as it is.
void frmReportLogNew::loadStep()
{
    if (ReportType == 1)
        window().setWindowTitle(QStringLiteral("ADMISSION LOGBOOK"));
    else if (ReportType == 2)
        window().setWindowTitle(QStringLiteral("EMERGENCY ROOM LOGBOOK"));
    txtNumber->setText(QStringLiteral("1"));
}

// Nothing is prepared in the database here; the request alone carries the choice.
void frmReportLogNew::cmdGenerate_Click()
{
    const QString month = monthText();
    generate([&] {
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        // Report 34 is shared with frmReportLogQRV, which asks for it with ReportType 3, so the
        // types 1 and 2 used here must stay distinct from that one.
        r.set(QStringLiteral("WhatReport"), 34).set(QStringLiteral("ReportType"), ReportType);
        r.set(QStringLiteral("StartCount"), startingNumber());
        r.set(QStringLiteral("Month"), month);
        r.set(QStringLiteral("StartDate"), mdy(dpStart->date()))
            .set(QStringLiteral("EndDate"), mdy(dpEnd->date()));
        openViewer(r);
    });
}

// ---- frmReportLogOthers ------------------------------------------------------------------

frmReportLogOthers::frmReportLogOthers()
    : LogbookDialog(QStringLiteral("frmReportLogOthers"), QStringLiteral("Benevant Logbook"), 6120,
                    4095)
{}

// Extends the common part with a box for the previous month's number. buildCommon has to come
// first, because the new frame is placed in fraStart and the signals belong to controls it makes.
void frmReportLogOthers::buildDesign(QWidget &body)
{
    buildCommon(body, QStringLiteral("cmdGenerate(0)"), QStringLiteral("Generate"));
    auto *previous =
        frame(QStringLiteral("fraPrevious"), QStringLiteral("&Previous Month"), fraStart);
    txtPrevious = textBox(QStringLiteral("txtPrevious"), previous);
    (new QVBoxLayout(previous))->addWidget(txtPrevious);
    fraStart->layout()->addWidget(previous);
    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    // Each change of the start date looks the number up again and replaces what the box holds,
    // including a number typed by the clerk. The date therefore has to be chosen before the number
    // is corrected by hand.
    bind(dpStart.data(), &QDateEdit::dateChanged,
         [this](const QDate &date) { txtPrevious->setText(GetRemainingPreviousMonth(date)); });
}

void frmReportLogOthers::loadStep()
{
    txtNumber->setText(QStringLiteral("1"));
    // dateChanged is sent only when the date changes, so the number for the date the dialog starts
    // with is fetched here.
    txtPrevious->setText(GetRemainingPreviousMonth(dpStart->date()));
}

// Asks the database on each call, over the application's connection; nothing is remembered between
// dates.
QString frmReportLogOthers::GetRemainingPreviousMonth(const QDate &date)
{
    return LogbookDialogsDb(app::Db()).remainingPreviousMonth(date);
}

// Reads the number at the start of the text and ignores what follows. "12 cases" gives 12, and an
// empty text or "abc" gives 0. Nothing is returned only when the number does not fit a qint16, as
// with "40000", so the caller can tell that from a true 0.
std::optional<qint16> frmReportLogOthers::previousMonthValue(const QString &text)
{
    // Unlike readsAsNumber, the pattern has no end anchor and knows no thousands separators:
    // "1,200" is read as 1.
    static const QRegularExpression re(
        QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return qint16(0);
    // With the default rounding mode "2.5" gives 2 and "3.5" gives 4. Rounding comes before the
    // range test, so 32767.4 is still accepted while 32767.5 becomes 32768 and is refused.
    const double value = std::nearbyint(m.captured(0).trimmed().toDouble()); // halves to even
    // Written as a negated test so that a value that is not a number would be refused too; the
    // conversion below needs a value within the range.
    if (!(value >= -32768.0 && value <= 32767.0))
        return std::nullopt;
    return qint16(value);
}

void frmReportLogOthers::cmdGenerate_Click()
{
    // Stays empty for ReportType 1, whose report does not use the number; the box is then not even
    // checked.
    std::optional<qint16> previous;
    if (ReportType != 1) {
        previous = previousMonthValue(txtPrevious->text());
        // Checked before generate is entered, so a number out of range sends no request. The clerk
        // gets the message and the focus returns to the box.
        if (!previous) {
            ui::Prompt::warning(
                QStringLiteral("The previous month's number must lie between -32768 and 32767."),
                QString(), &window());
            txtPrevious->setFocus();
            return;
        }
    }
    generate([&] {
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        // Type 1 asks for report 25, any other type for report 26 with the previous month's
        // number. The check above has ensured that previous holds a value in the second branch.
        if (ReportType == 1) {
            r.set(QStringLiteral("WhatReport"), 25);
        } else {
            r.set(QStringLiteral("WhatReport"), 26);
            r.set(QStringLiteral("PreviousMonth"), *previous);
        }
        // Always 1 here: the dialog's own type has already been spent on choosing the report
        // number.
        r.set(QStringLiteral("ReportType"), 1);
        const QString count = startingNumber();
        r.set(QStringLiteral("StartDate"), mdy(dpStart->date()))
            .set(QStringLiteral("EndDate"), mdy(dpEnd->date()));
        r.set(QStringLiteral("StartCount"), count);
        // Without a claims object the signatory is still sent, as an empty text, which overwrites
        // a name left in the viewer by an earlier request.
        const clsBenevant *claims = app::State().claims;
        r.set(QStringLiteral("Signatory"),
              claims ? claims->Signatory.SignatoryName.toUpper() : QString());
        openViewer(r);
    });
}

// ---- frmReportLogQRV ---------------------------------------------------------------------

frmReportLogQRV::frmReportLogQRV()
    : ReportDialog(QStringLiteral("frmReportLogQRV"), QStringLiteral("Benevant Logbook"), 0, 2700)
{}

// Builds the whole dialog itself: there are two starting boxes, for case and page, and neither has
// the DigitsOnly filter. What is typed in them is judged when the report is generated.
void frmReportLogQRV::buildDesign(QWidget &body)
{
    auto *layout = new QVBoxLayout(&body);
    const auto period =
        periodFrame(QStringLiteral("fraPeriod"), QStringLiteral("&Report Period"), &body);
    dpStart = period.start;
    dpEnd = period.end;
    layout->addWidget(period.frame);

    fraPatientType =
        frame(QStringLiteral("fraPatientType"), QStringLiteral("&Patient Type"), &body);
    auto *types = new QHBoxLayout(fraPatientType);
    // The two buttons share a parent, so checking one unchecks the other. With Inpatient checked
    // from the start, the rest of the dialog needs to ask only optInpatient; not checked means
    // outpatient.
    optInpatient = new QRadioButton(QStringLiteral("Inpatient"), fraPatientType);
    optInpatient->setObjectName(QStringLiteral("optPatientType(0)"));
    optOutpatient = new QRadioButton(QStringLiteral("Outpatient"), fraPatientType);
    optOutpatient->setObjectName(QStringLiteral("optPatientType(1)"));
    optInpatient->setChecked(true);
    types->addWidget(optInpatient);
    types->addWidget(optOutpatient);
    layout->addWidget(fraPatientType);

    auto *starting = frame(QStringLiteral("fraStarting"), QStringLiteral("&Starting"), &body);
    auto *grid = new QGridLayout(starting);
    txtStartCase = textBox(QStringLiteral("txtStartCase"), starting);
    txtStartPage = textBox(QStringLiteral("txtStartPage"), starting);
    grid->addWidget(new QLabel(QStringLiteral("Case #"), starting), 0, 0);
    grid->addWidget(txtStartCase, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Page #"), starting), 0, 2);
    grid->addWidget(txtStartPage, 0, 3);
    layout->addWidget(starting);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(animation(&body));
    cmdGenerate =
        ui::plainButton(QStringLiteral("cmdGenerate(0)"), QStringLiteral("&Generate"), &body);
    cmdClose = ui::plainButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), &body);
    buttons->addStretch();
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    bind(cmdClose.data(), &QPushButton::clicked, [this] { closeWindow(); });
    // clicked is sent for the clerk's clicks and not for setChecked, which is why loadStep calls
    // setLabCaption itself for the first title.
    bind(optInpatient.data(), &QRadioButton::clicked, [this] { setLabCaption(); });
    bind(optOutpatient.data(), &QRadioButton::clicked, [this] { setLabCaption(); });
}

void frmReportLogQRV::loadStep()
{
    // The patient type is in view only for the laboratory logbook.
    fraPatientType->setVisible(ReportType == 2);
    if (ReportType == 1) {
        window().setWindowTitle(QStringLiteral("Benevant LogBook"));
    } else if (ReportType == 2) {
        setLabCaption();
        window().adjustSize();
        // The laboratory form needs room for the extra frame: its height becomes 3780 twips in
        // pixels, or the layout's own wish where that is larger, so no control is cut off. The
        // width stays as adjustSize left it.
        window().resize(window().width(),
                        std::max(ui::twipsToPixels(3780, &window()), window().sizeHint().height()));
    }
}

void frmReportLogQRV::setLabCaption()
{
    window().setWindowTitle(optInpatient->isChecked() ? QStringLiteral("Lab LogBook In Patient")
                                                      : QStringLiteral("Lab LogBook Out Patient"));
}

void frmReportLogQRV::cmdGenerate_Click()
{
    // For any other type the button does nothing, so the choices below need to tell only 1 from 2.
    if (ReportType != 1 && ReportType != 2)
        return;
    generate([&] {
        // Text that reads as a number is passed on exactly as typed, so "1,200" keeps its comma.
        // An empty box or "abc" is sent as "0", unlike startingNumber, which falls back to "1" and
        // rewrites the box.
        const auto orZero = [](const QString &text) {
            return readsAsNumber(text) ? text : QStringLiteral("0");
        };
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        r.set(QStringLiteral("WhatReport"), ReportType == 1 ? 34 : 69);
        r.set(QStringLiteral("StartDate"), mdy(dpStart->date()))
            .set(QStringLiteral("EndDate"), mdy(dpEnd->date()));
        // Sent for the laboratory logbook only; for type 1 the viewer's RevenueID is left as it
        // was.
        if (ReportType == 2)
            r.set(QStringLiteral("RevenueID"), QStringLiteral("LB"));
        r.set(QStringLiteral("StartCount"), orZero(txtStartCase->text()));
        r.set(QStringLiteral("PageCount"), orZero(txtStartPage->text()));
        // Type 1 becomes 3, the variant of report 34 that frmReportLogNew does not use. For report
        // 69 the value carries the patient type: 1 for inpatient, 2 for outpatient.
        r.set(QStringLiteral("ReportType"),
              ReportType == 1 ? 3 : (optInpatient->isChecked() ? 1 : 2));
        openViewer(r);
    });
}

// The names are those a WindowRequest uses to ask for each dialog; they match the names given in
// the constructors above.
BENEVANT_WINDOW_OPENER("frmReportLog", dialogOpener<frmReportLog>());
BENEVANT_WINDOW_OPENER("frmReportLogNew", dialogOpener<frmReportLogNew>());
BENEVANT_WINDOW_OPENER("frmReportLogOthers", dialogOpener<frmReportLogOthers>());
BENEVANT_WINDOW_OPENER("frmReportLogQRV", dialogOpener<frmReportLogQRV>());

} // namespace reports
