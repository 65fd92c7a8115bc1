/*
 * Builds a modal report dialog's window when needed, runs it and destroys it, while the dialog
 * object and its inputs stay for the next opening. An opener's request is applied first and may
 * already create the window; Show() creates it if still absent, runs it and deletes it. Creation
 * places the subclass's controls, settles the report name and height, and ends with the subclass's
 * load step. The other helpers give subclasses ready-made controls, a replaceable clock and a
 * wrapper for running commands.
 */
#include "reports/dialogs/ReportDialog.h"

#include "reports/dialogs/BusyAnimationData.h"
#include "reports/dialogs/ReportDialogsDb.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "components/membertypes/clsBenevantType.h"
#include "platform/db/DateText.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/Twips.h"

#include <QBuffer>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QVBoxLayout>

#include <optional>

namespace reports {

namespace {

ReportDialog::Clock &clockSlot()
{
    static ReportDialog::Clock c;
    return c;
}

// Swallows the keys that would change a list's choice; Tab and Esc still reach the window.
class ChooseOnlyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Both event types carry a QKeyEvent, hence the shared cast. For a blocked key only the
        // KeyPress is stopped here; its ShortcutOverride still goes on to the list.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape)
                return event->type() == QEvent::KeyPress;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

ReportDialog::ReportDialog(const QString &className, const QString &designCaption, int tallTwips,
                           int shortTwips)
    : m_className(className)
    , m_designCaption(designCaption)
    , m_tallTwips(tallTwips)
    , m_shortTwips(shortTwips)
{
    setObjectName(className);
}

ReportDialog::~ReportDialog() { delete m_window.data(); }

// Writing counts, not the value: even the id already held marks the report name for display.
void ReportDialog::setDescriptionType(int id)
{
    m_descriptionType = id;
    m_descriptionWritten = true;
}

ReportDialogWindow &ReportDialog::window()
{
    if (!m_window)
        createWindow(nullptr);
    return *m_window;
}

void ReportDialog::createWindow(QWidget *parent)
{
    auto *w = new ReportDialogWindow(parent);
    // Set before buildDesign(), because bind() calls window(); with the pointer still null that
    // call would start a second window.
    m_window = w;
    w->setObjectName(m_className);
    w->setWindowTitle(m_designCaption);
    auto *layout = new QVBoxLayout(w);
    auto *body = new QWidget(w);
    layout->addWidget(body);
    if (m_tallTwips > 0) {
        auto *frame = new QGroupBox(QStringLiteral("Report Name"), w);
        frame->setObjectName(QStringLiteral("frmDescription"));
        auto *text = new QLineEdit(frame);
        text->setObjectName(QStringLiteral("txtDescription"));
        text->setReadOnly(true);
        (new QVBoxLayout(frame))->addWidget(text);
        layout->addWidget(frame);
        m_frmDescription = frame;
        m_txtDescription = text;
    }
    buildDesign(*body);

    // The load step: report name first, then the dialog's own.
    showReportName();
    loadStep();
}

void ReportDialog::showReportName()
{
    if (!m_frmDescription)
        return;
    const bool on = app::Settings().isAllowShowReportDescription;
    m_frmDescription->setVisible(on);
    m_openedHeightTwips = on ? m_tallTwips : m_shortTwips;
    m_window->adjustSize();
    // The design height is a minimum: 5280 twips are 352 pixels at 96 dpi, but a layout that needs
    // 370 gets 370. Visibility is settled first because a hidden frame takes no room in the size
    // hint.
    const int height =
        std::max(ui::twipsToPixels(m_openedHeightTwips, m_window), m_window->sizeHint().height());
    m_window->resize(m_window->width(), height);
    if (!on || !m_descriptionWritten)
        return;
    // "Description-Name": the frame takes what follows the first "-".
    const QString text = ReportDialogsDb(app::Db()).reportDescription(m_descriptionType);
    // "Census-Daily-A" gives the title "Daily-A" and the text "Census"; with no dash the whole
    // text becomes the title and the box stays empty.
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    if (dash < 0) {
        m_frmDescription->setTitle(text);
        return;
    }
    m_frmDescription->setTitle(text.mid(dash + 1));
    m_txtDescription->setText(text.left(dash));
}

int ReportDialog::Show(QWidget *parent)
{
    // applyRequest() may have created the window without a parent. Passing the present flags keeps
    // it a top-level window; setParent() with the parent alone would clear them and embed it.
    if (!m_window)
        createWindow(parent);
    else if (parent && m_window->parentWidget() != parent)
        m_window->setParent(parent, m_window->windowFlags());
    const int result = ui::ModalHost::exec(*m_window);
    // Deleting the window clears the QPointers to it and its children, so the next opening builds
    // everything afresh.
    delete m_window.data();
    // The next opening shows a report name only if its opener writes one.
    m_descriptionWritten = false;
    return result;
}

void ReportDialog::closeWindow()
{
    if (m_window)
        m_window->reject();
}

// Entries take effect one by one, and the first that touches the window creates it at once, load
// step included. Inputs read during creation, DescriptionType among them, therefore have to come
// before any "Caption" or control entry. An unknown name is reported and skipped; the rest still
// apply.
void ReportDialog::applyRequest(const app::WindowRequest &request)
{
    for (const auto &[name, value] : request.properties) {
        if (name == QLatin1String("Caption")) {
            window().setWindowTitle(value.toString());
            continue;
        }
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        // "cmbType.Enabled" splits into "cmbType" and "Enabled". A name that starts with a dot is
        // not split and is reported as unknown below.
        if (dot > 0) {
            const QString control = name.left(dot);
            const QString what = name.mid(dot + 1);
            QWidget *w = window().findChild<QWidget *>(control);
            if (!w || (what != QLatin1String("Visible") && what != QLatin1String("Enabled"))) {
                app::WindowDispatch::reportUnknownInput(m_className, name);
                continue;
            }
            if (what == QLatin1String("Visible"))
                w->setVisible(value.toBool());
            else
                w->setEnabled(value.toBool());
            continue;
        }
        const QByteArray key = name.toLatin1();
        // setProperty() on an undeclared name would silently add a dynamic property, so the name
        // is checked first. QObject itself declares objectName, which is therefore excluded by
        // name.
        if (name == QLatin1String("objectName") ||
            metaObject()->indexOfProperty(key.constData()) < 0) {
            app::WindowDispatch::reportUnknownInput(m_className, name);
            continue;
        }
        setProperty(key.constData(), value);
    }
}

void ReportDialog::setClock(Clock clock) { clockSlot() = std::move(clock); }

QDateTime ReportDialog::now() { return clockSlot() ? clockSlot()() : QDateTime::currentDateTime(); }

QString ReportDialog::mdy(const QDate &date) { return db::date::toMdy(date); }

// With nothing chosen the index is -1 and the code "0"; the third entry gives "3".
QString ReportDialog::memberTypeCode(const QComboBox *list)
{
    return QString::number(list->currentIndex() + 1);
}

bool ReportDialog::generate(const std::function<void()> &body, Pointer pointer, Failures failures)
{
    // Destroyed on each way out, which ends the hourglass; for Pointer::Normal it stays empty.
    std::optional<ui::BusyCursor> busy;
    if (pointer == Pointer::Busy)
        busy.emplace();
    if (failures == Failures::Shown)
        return ui::runGuarded(body, m_window);
    try {
        body();
        return true;
    } catch (...) {
        // These dialogs end a failed command without a message, as the clerk has always
        // seen them; the reason goes to the log for the support staff.
        qWarning().noquote() << QStringLiteral("%1: a report command failed quietly: %2")
                                    .arg(m_window ? m_window->objectName() : QString(),
                                         ui::errorText(std::current_exception()));
        return false;
    }
}

app::WindowResult ReportDialog::openViewer(app::WindowRequest request)
{
    request.parent = m_window;
    request.modal = true;
    return app::WindowDispatch::open(request);
}

ReportDialog::Period ReportDialog::periodFrame(const QString &frameName, const QString &caption,
                                               QWidget *parent, PeriodRows rows, bool capped)
{
    auto *g = new QGroupBox(caption, parent);
    g->setObjectName(frameName);
    auto *grid = new QGridLayout(g);
    auto *from = new QLabel(QStringLiteral("From"), g);
    auto *to = new QLabel(QStringLiteral("To"), g);
    QDateEdit *start = datePicker(QStringLiteral("dpStart"), g, capped);
    QDateEdit *end = datePicker(QStringLiteral("dpEnd"), g, capped);
    from->setBuddy(start);
    to->setBuddy(end);
    // Stacked uses rows 0 and 1 with captions in column 0 and pickers in column 1; side by side,
    // all four share row 0 in columns 0 to 3.
    const bool stacked = rows == PeriodRows::Stacked;
    grid->addWidget(from, 0, 0);
    grid->addWidget(start, 0, 1);
    grid->addWidget(to, stacked ? 1 : 0, stacked ? 0 : 2);
    grid->addWidget(end, stacked ? 1 : 0, stacked ? 1 : 3);
    return {g, grid, start, end};
}

QDateEdit *ReportDialog::datePicker(const QString &name, QWidget *parent, bool capped)
{
    QDateEdit *d = ui::datePicker(name, parent);
    // Read once, so the cap and the starting date agree even when midnight passes between the two
    // calls.
    const QDate t = today();
    if (capped)
        d->setMaximumDate(t);
    d->setDate(t);
    return d;
}

void ReportDialog::fillMemberTypes(QComboBox *list)
{
    list->clear();
    if (clsBenevantType *types = app::State().memberTypes) {
        const colMemberTypes &all = types->MemberTypes();
        // The collection counts from 1 and the list from 0: Item(3) lands at index 2, for which
        // memberTypeCode() returns "3" again. Without a member-type object the list stays empty.
        for (int i = 1; i <= all.Count(); ++i)
            list->addItem(all.Item(i).Description);
    }
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void ReportDialog::chooseOnly(QComboBox *list)
{
    list->installEventFilter(new ChooseOnlyFilter(list));
}

QComboBox *ReportDialog::framedList(QBoxLayout *layout, const QString &title,
                                    const QString &frameName, const QString &listName,
                                    QWidget *parent)
{
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(frameName);
    auto *list = new QComboBox(frame);
    list->setObjectName(listName);
    (new QVBoxLayout(frame))->addWidget(list);
    layout->addWidget(frame);
    return list;
}

QComboBox *ReportDialog::patientTypeList(QBoxLayout *layout, const QString &frameName,
                                         QWidget *parent)
{
    QComboBox *list = framedList(layout, QStringLiteral("Patient Type"), frameName,
                                 QStringLiteral("cmbPatientType"), parent);
    list->addItems({QStringLiteral("BOTH"), QStringLiteral("INPATIENT"),
                    QStringLiteral("OUTPATIENT"), QStringLiteral("DOS PATIENT")});
    return list;
}

QLabel *ReportDialog::animation(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // QMovie reads from the buffer while it plays and does not own it. As children of the label,
    // buffer and movie both last until the label is destroyed.
    auto *bytes = new QBuffer(label);
    bytes->setData(reinterpret_cast<const char *>(dialogs::kBusyGif), int(dialogs::kBusyGifSize));
    bytes->open(QIODevice::ReadOnly);
    auto *movie = new QMovie(bytes, QByteArrayLiteral("gif"), label);
    label->setMovie(movie);
    label->setFixedSize(32, 32);
    movie->start();
    return label;
}

} // namespace reports
