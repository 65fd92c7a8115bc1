/*
 * Builds and runs a four-page data entry window for the maternity record of one IDNum. The
 * constructor makes the widgets; the first show fills the patient header and then the pages, from
 * the stored record or from today's date. Groups of like inputs sit in fixed-size arrays, and each
 * array is stored as one joined text, so a widget's index is also its place in the stored value.
 * Saving collects the pages into one ordered list of texts, hands it to the database object,
 * clears the unsaved mark and opens a report window for the same IDNum.
 */
#include "computation/frmMaternity.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "components/patient/clsPatient.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/ResultSet.h"
#include "platform/db/Text.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyConventions.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmMaternity", app::propertyOpener<frmMaternity>());

namespace mat = computation::maternity;

namespace {

// The line boxes get this limit through setMaxLength. A QPlainTextEdit has no such property, so
// the diagnosis box is cut to the same length by its own textChanged handler.
constexpr int kMaxText = 5000;
// What displayText() returns for a visit date box with nothing typed: the mask's blank character
// is a space and its slashes stay. Loading writes this text and saving compares against it, so it
// must change together with the input mask in followUpPage.
const QString kEmptyVisit = QStringLiteral("  /  /  ");

// Typed letters arrive as capitals in every text box; Enter in the several-line box moves
// on as it does in the others.
class UpperCaseKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key press, so the widget never sees it; returning false lets the
    // widget handle it as usual. Each branch that has already put text in the box must therefore
    // return true, or the letter would appear twice.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(event);
        auto *plain = qobject_cast<QPlainTextEdit *>(watched);
        if (plain && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // Tab moves on from this box (tabChangesFocus).
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // The Tab sent here passes through this same filter again. It was built without text,
            // so the empty-text test below lets it through to the box and there is no loop.
            QCoreApplication::sendEvent(plain, &tab);
            return true;
        }
        const QString text = k->text();
        // Only a key whose text changes when capitalised is replaced. "a" differs from "A" and is
        // handled here; "7", "A" or a control character equals its own capital and goes on to the
        // widget, so digits, editing keys and shortcuts such as Ctrl+C work normally.
        if (text.isEmpty() || text == text.toUpper() || !text.at(0).isPrint())
            return false;
        if (auto *line = qobject_cast<QLineEdit *>(watched)) {
            // insert() replaces the selection and respects the box's length limit, validator and
            // input mask, just as a typed letter would.
            line->insert(text.toUpper());
            return true;
        }
        if (plain) {
            // This raises textChanged like ordinary typing, so the length cut on the diagnosis box
            // still applies.
            plain->insertPlainText(text.toUpper());
            return true;
        }
        return false;
    }
};

QTimeEdit *timePicker(QWidget *parent, const QString &name)
{
    auto *t = ui::timePicker(name, parent);
    ui::typeBySections(t);
    return t;
}

QLabel *caption(QWidget *parent, const QString &text, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    if (bold)
        l->setStyleSheet(QStringLiteral("font-weight: bold"));
    return l;
}

// Gives exactly N items, empty boxes included, because an item is known only by its position. With
// "2" and "1" in the first two of six history boxes, the result is "2", "1" and four empty texts;
// dropping the empty ones would move later values to other boxes on the next load.
template <size_t N> QStringList listTexts(const std::array<QLineEdit *, N> &boxes)
{
    QStringList items;
    for (QLineEdit *b : boxes)
        items << b->text().trimmed();
    return items;
}

// One entry per check box in array order, ticked or not, for the same reason as in listTexts.
template <size_t N> QVector<bool> ticks(const std::array<QCheckBox *, N> &boxes)
{
    QVector<bool> t;
    for (QCheckBox *b : boxes)
        t << b->isChecked();
    return t;
}

// The counterpart of listTexts. The loop reads N items whatever the stored text holds, so it
// depends on splitList giving back at least N of them.
template <size_t N>
void fillList(const std::array<QLineEdit *, N> &boxes, const QString &stored, const QString &field)
{
    const QStringList items = mat::splitList(stored, int(N), field);
    for (size_t i = 0; i < N; ++i)
        boxes[i]->setText(items[int(i)]);
}

// The counterpart of ticks. Each box is set either way, so a tick that was there before does not
// survive a stored "off".
template <size_t N>
void fillFlags(const std::array<QCheckBox *, N> &boxes, const QString &stored, const QString &field)
{
    const QVector<bool> t = mat::splitFlags(stored, int(N), field);
    for (size_t i = 0; i < N; ++i)
        boxes[i]->setChecked(t[int(i)]);
}

// A text column the record never leaves null; a null one is a fault of the stored row.
QString column(const db::ResultSet &rs, const char *name)
{
    const QString c = QString::fromLatin1(name);
    // The exception ends the whole load: LoadMaternityInfo catches it, shows this message with the
    // column's name and returns false.
    if (rs.isNull(c))
        throw std::runtime_error(
            QStringLiteral("%1 is empty in the stored record.").arg(c).toStdString());
    return rs.text(c);
}

} // namespace

frmMaternity::frmMaternity(QWidget *parent)
    : ui::IDNumWindow(parent)
    , m_db(app::Db())
{
    setObjectName(QStringLiteral("frmMaternity"));
    setWindowTitle(QStringLiteral("Maternity Care Package"));
    buildWindow();
    ClearMaternityValues();
    // The load waits for the first show because it needs IDNum, which the constructor is not
    // given.
    loadOnFirstShow(&frmMaternity::Form_Load);
}

// Makes one line box with the settings shared by all pages. Pass list as true when the box is one
// of an array stored as a joined text, and false when it has a stored value of its own.
QLineEdit *frmMaternity::textBox(QWidget *parent, const QString &name, bool list, bool centred)
{
    auto *box = ui::named<QLineEdit>(parent, name);
    box->setMaxLength(kMaxText);
    // The filter is looked up by name among the window's own children, not passed in. It must
    // already exist when a page is built; otherwise the search finds nothing and typed letters
    // keep their case.
    box->installEventFilter(
        findChild<QObject *>(QStringLiteral("upperCaseKeys"), Qt::FindDirectChildrenOnly));
    // A list item cannot hold the list's separator: it would shift the items after it.
    if (list)
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;]*")), box));
    if (centred)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

// The order matters: the key filter is created first because the page builders look it up, and
// change tracking is switched on last, once every input on the four pages exists.
void frmMaternity::buildWindow()
{
    (new UpperCaseKeys(this))->setObjectName(QStringLiteral("upperCaseKeys"));
    auto *top = new QVBoxLayout(this);

    auto *info = ui::named<QGroupBox>(this, QStringLiteral("fraPatientInfo"),
                                      QStringLiteral("Patient Information"));
    auto *infoGrid = new QGridLayout(info);
    const char *captions[] = {"Name", "Admission Date", "Discharge Date", "Adm. #"};
    // Row and column of each caption; its value label goes one column to the right. Name (0) and
    // Adm. # (3) share the top row, the two dates (1 and 2) the row below. loadHeader fills the
    // labels by these indexes, not by their position on screen.
    const int places[][2] = {{0, 0}, {1, 0}, {1, 2}, {0, 2}};
    for (int i = 0; i < 4; ++i) {
        infoGrid->addWidget(caption(info, QString::fromLatin1(captions[i])), places[i][0],
                            places[i][1]);
        lblPatInfo[size_t(i)] =
            ui::named<QLabel>(info, ui::arrayName(QStringLiteral("lblPatInfo"), i));
        lblPatInfo[size_t(i)]->setMinimumWidth(220);
        lblPatInfo[size_t(i)]->setFrameShape(QFrame::Panel);
        lblPatInfo[size_t(i)]->setFrameShadow(QFrame::Sunken);
        infoGrid->addWidget(lblPatInfo[size_t(i)], places[i][0], places[i][1] + 1);
    }
    top->addWidget(info);

    SSTab1 = ui::named<QTabWidget>(this, QStringLiteral("SSTab1"));
    // The pages are made without a parent; addTab takes ownership of each one. The tabs' order has
    // no effect on what is stored.
    SSTab1->addTab(prenatalPage(), QStringLiteral("PRENATAL CONSULTATION"));
    SSTab1->addTab(followUpPage(), QStringLiteral("PRENATAL CONSULTATION II"));
    SSTab1->addTab(deliveryPage(), QStringLiteral("DELIVERY OUTCOME"));
    SSTab1->addTab(postpartumPage(), QStringLiteral("POSTPARTUM CARE"));
    top->addWidget(SSTab1, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSave =
        ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("Save And Print"));
    cmdExit = ui::named<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    for (QPushButton *b : {cmdSave, cmdExit}) {
        // In a dialog, Enter presses an auto-default button. With that off, Enter in a text box
        // cannot start a save or close the window.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    resize(1080, 660);

    bind(cmdSave, &QPushButton::clicked, &frmMaternity::cmdSave_Click);
    bind(cmdExit, &QPushButton::clicked, [this] { reject(); });

    // Any change after the load or the last save is unsaved work.
    markDirtyOnAnyChange();
}

// Asks only when there is unsaved work; a clean window closes at once. Any answer other than Yes
// keeps it open. Form_Load and a successful save are what clear the dirty mark.
bool frmMaternity::queryClose()
{
    return !isDirty() ||
           ask(QStringLiteral(
               "The changes to this record are not saved. Do you want to close this window?")) ==
               ui::Answer::Yes;
}

QWidget *frmMaternity::prenatalPage()
{
    auto *page = new QWidget;
    auto *cols = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    cols->addLayout(left, 1);
    cols->addLayout(right, 1);

    auto *first = new QHBoxLayout;
    first->addWidget(caption(page, QStringLiteral("1. Initial Prenatal Consultation"), true));
    dtpPrenatalDate = ui::datePicker(QStringLiteral("dtpPrenatalDate"), page);
    first->addWidget(dtpPrenatalDate);
    first->addStretch();
    left->addLayout(first);

    left->addWidget(
        caption(page, QStringLiteral("2. Clinical History and Physical Examiniation"), true));
    chkVitalSigns = ui::named<QCheckBox>(page, QStringLiteral("chkVitalSigns"),
                                         QStringLiteral("a. Vital signs are normal"));
    chkAscertain =
        ui::named<QCheckBox>(page, QStringLiteral("chkAscertain"),
                             QStringLiteral("b. Ascertain the present Pregnancy is low-Risk"));
    left->addWidget(chkVitalSigns);
    left->addWidget(chkAscertain);
    auto *menstrual = new QHBoxLayout;
    menstrual->addWidget(caption(page, QStringLiteral("c. Menstrual History")));
    menstrual->addWidget(caption(page, QStringLiteral("LMP")));
    dtpLMPDate = ui::datePicker(QStringLiteral("dtpLMPDate"), page);
    menstrual->addWidget(dtpLMPDate);
    menstrual->addWidget(caption(page, QStringLiteral("Age of Menarche")));
    txtMenarcheAge = textBox(page, QStringLiteral("txtMenarcheAge"), false, true);
    txtMenarcheAge->setMaximumWidth(60);
    menstrual->addWidget(txtMenarcheAge);
    menstrual->addStretch();
    left->addLayout(menstrual);

    auto *history = new QGridLayout;
    history->addWidget(caption(page, QStringLiteral("d. Obstetric History")), 0, 0);
    const char *letters[kHistory] = {"G", "P", "T", "P", "A", "L"};
    for (int i = 0; i < kHistory; ++i) {
        // All six boxes are made first, in stored order, and placed afterwards. They end up joined
        // in the one ObstetricHist value, hence the list setting that keeps the separator out.
        txtObstetricHist[size_t(i)] =
            textBox(page, ui::arrayName(QStringLiteral("txtObstetricHist"), i), true, true);
        txtObstetricHist[size_t(i)]->setMaximumWidth(46);
    }
    history->addWidget(caption(page, QStringLiteral("G")), 0, 1);
    history->addWidget(txtObstetricHist[0], 0, 2);
    history->addWidget(caption(page, QStringLiteral("P")), 0, 3);
    history->addWidget(txtObstetricHist[1], 0, 4);
    history->addWidget(caption(page, QStringLiteral("(")), 0, 5);
    // The first two boxes have their letter in front, in columns 1 to 4. The other four stand
    // between the brackets in columns 5 and 10 with their letter beneath: box 2 goes to column 4 +
    // 2 = 6 and box 5 to column 9.
    for (int i = 2; i < kHistory; ++i) {
        history->addWidget(txtObstetricHist[size_t(i)], 0, 4 + i);
        auto *under = caption(page, QString::fromLatin1(letters[i]));
        under->setAlignment(Qt::AlignCenter);
        history->addWidget(under, 1, 4 + i);
    }
    history->addWidget(caption(page, QStringLiteral(")")), 0, 10);
    history->setColumnStretch(11, 1);
    left->addLayout(history);

    left->addWidget(caption(page, QStringLiteral("5. Admitting Diagnosis"), true));
    txtAdmDiagnosis = ui::named<QPlainTextEdit>(page, QStringLiteral("txtAdmDiagnosis"));
    // Needed by the Enter handling in UpperCaseKeys too: that sends a Tab, which without this
    // setting would put a tab character in the text.
    txtAdmDiagnosis->setTabChangesFocus(true);
    txtAdmDiagnosis->installEventFilter(
        findChild<QObject *>(QStringLiteral("upperCaseKeys"), Qt::FindDirectChildrenOnly));
    bind(txtAdmDiagnosis, &QPlainTextEdit::textChanged, [this] {
        // Cuts text that gets too long by any route, pasting included. setPlainText raises
        // textChanged again, but 5003 characters have then become 5000, which is not above the
        // limit, so the second run does nothing.
        if (txtAdmDiagnosis->toPlainText().size() > kMaxText)
            txtAdmDiagnosis->setPlainText(txtAdmDiagnosis->toPlainText().left(kMaxText));
    });
    left->addWidget(txtAdmDiagnosis, 1);

    left->addWidget(caption(page, QStringLiteral("6. Delivery Plan"), true));
    auto *plan = new QHBoxLayout;
    plan->addWidget(caption(page, QStringLiteral("a. Orientation to MCP/Availment of Benefits")));
    auto *group = new QButtonGroup(page);
    // Index 0 is Yes and index 1 is No; loading and saving both rely on it. Neither is chosen
    // here, and a save looks only at Yes, so a question left unanswered is stored as "0", the same
    // as No.
    for (int i = 0; i < 2; ++i) {
        optYesNo[size_t(i)] =
            ui::named<QRadioButton>(page, ui::arrayName(QStringLiteral("optYesNo"), i),
                                    i == 0 ? QStringLiteral("Yes") : QStringLiteral("No"));
        group->addButton(optYesNo[size_t(i)]);
        plan->addWidget(optYesNo[size_t(i)]);
    }
    plan->addStretch();
    left->addLayout(plan);
    auto *expected = new QHBoxLayout;
    expected->addWidget(caption(page, QStringLiteral("b. Expected Date of delivery")));
    dtpExpectedDeliveryDate = ui::datePicker(QStringLiteral("dtpExpectedDeliveryDate"), page);
    expected->addWidget(dtpExpectedDeliveryDate);
    expected->addStretch();
    left->addLayout(expected);

    // A caption's position is the position of its flag in the stored ObstetricRisk text. Rewording
    // one is harmless, but moving or inserting one would give existing records' ticks another
    // meaning.
    const char *obstetric[kObstetric] = {"a. Multiple pregnancy",
                                         "b. Ovarian cyst",
                                         "c. Myoma uteri",
                                         "d. Placenta previa",
                                         "e. History of 3 miscarriages",
                                         "f. History of stillbirth",
                                         "g. History of pre-eclampsia",
                                         "h. History of eclampsia",
                                         "i. Premature contraction"};
    right->addWidget(caption(page, QStringLiteral("3. Obstetric risk factors"), true));
    for (int i = 0; i < kObstetric; ++i) {
        chkObstetric[size_t(i)] =
            ui::named<QCheckBox>(page, ui::arrayName(QStringLiteral("chkObstetric"), i),
                                 QString::fromLatin1(obstetric[i]));
        right->addWidget(chkObstetric[size_t(i)]);
    }
    // Tied by position to the MedSurgRisk text in the same way. Some captions also occur among the
    // obstetric factors; they are separate boxes with separate flags.
    const char *medSurg[kMedSurg] = {"a. Hypertension",
                                     "b. Heart Disease",
                                     "c. Diabetes",
                                     "d. Thyroid Disorder",
                                     "e. Obesity",
                                     "f. Moderate to severe asthma",
                                     "g. History of pre-eclampsia",
                                     "h. History of eclampsia",
                                     "i. Premature contraction",
                                     "j. History of previous cesarian section",
                                     "k. History of uterine myomectomy"};
    right->addWidget(caption(page, QStringLiteral("4. Medical/Surgical risk factors"), true));
    for (int i = 0; i < kMedSurg; ++i) {
        chkMedSurg[size_t(i)] = ui::named<QCheckBox>(
            page, ui::arrayName(QStringLiteral("chkMedSurg"), i), QString::fromLatin1(medSurg[i]));
        right->addWidget(chkMedSurg[size_t(i)]);
    }
    right->addStretch();
    return page;
}

QWidget *frmMaternity::followUpPage()
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    auto *frame = ui::named<QGroupBox>(page, QStringLiteral("fraFollowUp"),
                                       QStringLiteral("Follow-up Prenatal Consultation"));
    auto *grid = new QGridLayout(frame);
    grid->addWidget(caption(frame, QStringLiteral("a. Prenatal Consultation No.")), 0, 0);
    // The first consultation is on the prenatal page, so index 0 here is the 2nd visit and index
    // 10 the 12th. Visit index i takes grid column i + 1 in every row, as column 0 holds the row
    // captions.
    const char *numbers[kVisits] = {"2nd", "3rd", "4th",  "5th",  "6th", "7th",
                                    "8th", "9th", "10th", "11th", "12th"};
    for (int i = 0; i < kVisits; ++i) {
        auto *l = caption(frame, QString::fromLatin1(numbers[i]), true);
        l->setAlignment(Qt::AlignCenter);
        grid->addWidget(l, 0, i + 1);
    }
    grid->addWidget(
        caption(frame, QStringLiteral("b. Date of visit ") + QStringLiteral("(mm/dd/yy)")), 1, 0);
    for (int i = 0; i < kVisits; ++i) {
        auto *box = textBox(frame, ui::arrayName(QStringLiteral("txtVisitDate"), i));
        // Digits are optional in this mask, so a box may stay blank or half filled, and the part
        // after ";" makes the blank a space. The mask lets in no semicolon, which is why these
        // boxes need no list validator although their values are joined as well.
        box->setInputMask(QStringLiteral("00/00/00; "));
        txtVisitDate[size_t(i)] = box;
        grid->addWidget(box, 1, i + 1);
    }
    struct Row
    {
        const char *caption;
        const char *name;
        // Points at the member array itself, so that the one loop below can create the boxes of
        // six different arrays.
        std::array<QLineEdit *, kVisits> *boxes;
    };
    const Row rows[] = {{"c. AOG in weeks", "txtAOG", &txtAOG},
                        {"d.1. Weight", "txtWeight", &txtWeight},
                        {"d.2. Cardiac Rate", "txtCR", &txtCR},
                        {"d.3. Respiratory Rate", "txtRR", &txtRR},
                        {"d.4. Blood Pressure", "txtBP", &txtBP},
                        {"d.5. Temperature", "txtTemperature", &txtTemperature}};
    int r = 2;
    for (const Row &row : rows) {
        // Puts the heading between the first and second entries of the table. AOG takes row 2, so
        // r is 3 when Weight comes up: the heading takes row 3 and Weight moves to row 4. r never
        // returns to 3, so the heading appears once. Adding an entry before Weight would put it in
        // the wrong place.
        if (r == 3)
            grid->addWidget(caption(frame, QStringLiteral("d. Weight and Vital Signs"), true), r++,
                            0);
        grid->addWidget(caption(frame, QString::fromLatin1(row.caption)), r, 0);
        for (int i = 0; i < kVisits; ++i) {
            (*row.boxes)[size_t(i)] =
                textBox(frame, ui::arrayName(QString::fromLatin1(row.name), i), true, true);
            grid->addWidget((*row.boxes)[size_t(i)], r, i + 1);
        }
        ++r;
    }
    outer->addWidget(frame);
    outer->addStretch();
    return page;
}

QWidget *frmMaternity::deliveryPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    // The next free grid row, shared by reference by both helpers below. The page's order from top
    // to bottom is therefore simply the order of the calls.
    int r = 0;
    // Creates the date picker, and a time picker if one is named, and stores them in the caller's
    // pointers. It uses two grid rows, the inputs and the format hints under them, and so moves r
    // on by 2.
    auto dateTimeRow = [&](const QString &text, QDateEdit *&date, const QString &dateName,
                           QTimeEdit *&time, const QString &timeName) {
        grid->addWidget(caption(page, text, true), r, 0, 1, 2);
        date = ui::datePicker(dateName, page);
        grid->addWidget(date, r, 2);
        grid->addWidget(caption(page, QStringLiteral("(mm/dd/yyyy)")), r + 1, 2);
        if (!timeName.isEmpty()) {
            time = timePicker(page, timeName);
            grid->addWidget(time, r, 3);
            grid->addWidget(caption(page, QStringLiteral("(hh:mm)")), r + 1, 3);
        }
        r += 2;
    };
    // Stands in for the time picker of the postpartum row, which has only a date. The helper needs
    // a pointer to refer to, but with an empty time name it never assigns it.
    QTimeEdit *none = nullptr;
    dateTimeRow(QStringLiteral("8. Date and Time of Delivery"), dtpDeliveryDate,
                QStringLiteral("dtpDeliveryDate"), dtpDeliveryTime,
                QStringLiteral("dtpDeliveryTime"));
    // Uses one row per text and stores the new box in the caller's pointer. An empty group leaves
    // column 0 blank, so the row reads as part of the group above. These boxes are not list items:
    // each one is a stored value of its own and may contain a semicolon.
    auto textRow = [&](const QString &group, const QString &text, QLineEdit *&box,
                       const QString &name) {
        if (!group.isEmpty())
            grid->addWidget(caption(page, group, true), r, 0);
        grid->addWidget(caption(page, text), r, 1);
        box = textBox(page, name);
        grid->addWidget(box, r, 2, 1, 2);
        ++r;
    };
    textRow(QStringLiteral("9. Maternal Outcome:"), QStringLiteral("Obstetric Index"),
            txtObstetricIndex, QStringLiteral("txtObstetricIndex"));
    textRow(QStringLiteral("Pregnancy Uterine,"), QStringLiteral("AOG by LMP"), txtAOGbyLMP,
            QStringLiteral("txtAOGbyLMP"));
    textRow(QString(), QStringLiteral("Manner of Delivery"), txtDeliveryManner,
            QStringLiteral("txtDeliveryManner"));
    textRow(QString(), QStringLiteral("Presentation"), txtPresentation,
            QStringLiteral("txtPresentation"));
    textRow(QStringLiteral("10. Birth Outcome:"), QStringLiteral("Fetal Outcome"), txtfetalOutcome,
            QStringLiteral("txtfetalOutcome"));
    textRow(QString(), QStringLiteral("Sex"), txtSex, QStringLiteral("txtSex"));
    textRow(QString(), QStringLiteral("Birth Weight (gms)"), txtBirthWeight,
            QStringLiteral("txtBirthWeight"));
    textRow(QString(), QStringLiteral("APGAR Score"), txtAPGARScore,
            QStringLiteral("txtAPGARScore"));
    dateTimeRow(
        QStringLiteral("11. Scheduled Postpartum follow-up consultation 1 week after delivery"),
        dtpPostpartumDate, QStringLiteral("dtpPostpartumDate"), none, QString());
    dateTimeRow(QStringLiteral("12. Date and Time of Discharge"), dtpDcrDate,
                QStringLiteral("dtpDcrDate"), dtpDcrTime, QStringLiteral("dtpDcrTime"));
    grid->setColumnStretch(4, 1);
    // r is now the first row below the last input, 2 + 8 + 2 + 2 = 14. Giving it the stretch keeps
    // the rows above together at the top.
    grid->setRowStretch(r, 1);
    return page;
}

QWidget *frmMaternity::postpartumPage()
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->addWidget(caption(page, QStringLiteral("done"), true), 0, 1);
    grid->addWidget(caption(page, QStringLiteral("Remarks"), true), 0, 2);
    // Position links three things: the caption, its tick in PostpartumCare and its remark in
    // PospartumRemarks. Changing the order here would attach stored ticks and remarks to other
    // items.
    const char *items[kPostPartum] = {
        "13. Perineal wound care",
        "14. Signs of Maternal Postpartum Complications",
        "a. Breastfeeding and Nutrition",
        "b. Family Planning",
        "16. Provided family planning service to patient",
        "17. Referred to partner physician for Voluntary Surgical Sterilization",
        "18. Schedule the next postartum follow-up"};
    int r = 1;
    for (int i = 0; i < kPostPartum; ++i) {
        // The section 15 heading takes a grid row but has no array entry, so row and index part
        // here. Items 0 and 1 are in rows 1 and 2, the heading in row 3, and item 2 in row 4; from
        // there on the row is i + 2.
        if (i == 2)
            grid->addWidget(caption(page, QStringLiteral("15. Counselling and Education")), r++, 0);
        grid->addWidget(caption(page, QString::fromLatin1(items[i])), r, 0);
        chkPostPartum[size_t(i)] =
            ui::named<QCheckBox>(page, ui::arrayName(QStringLiteral("chkPostPartum"), i));
        grid->addWidget(chkPostPartum[size_t(i)], r, 1);
        txtPostPartumRemarks[size_t(i)] =
            textBox(page, ui::arrayName(QStringLiteral("txtPostPartumRemarks"), i), true);
        grid->addWidget(txtPostPartumRemarks[size_t(i)], r, 2);
        ++r;
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(r, 1);
    return page;
}

void frmMaternity::Form_Load()
{
    loadHeader();
    if (!LoadMaternityInfo()) {
        // The clock is read once, so that the default dates and times all belong to the same
        // moment.
        const QDateTime now = QDateTime::currentDateTime();
        for (QDateEdit *d : {dtpPrenatalDate, dtpLMPDate, dtpExpectedDeliveryDate, dtpDeliveryDate,
                             dtpPostpartumDate, dtpDcrDate})
            d->setDate(now.date());
        // Drops the seconds, which the pickers' hh:mm hint does not cover: 14:37:52 becomes
        // 14:37:00. LoadMaternityInfo does the same with stored times.
        const QTime minute(now.time().hour(), now.time().minute());
        dtpDeliveryTime->setTime(minute);
        dtpDcrTime->setTime(minute);
    }
    // Has to come last, because filling the inputs counts as changing them. Without it, closing an
    // untouched window would ask about unsaved changes.
    setDirty(false);
}

// Fills the four header labels only; none of them is part of the saved record. With no current
// patient, or when the number is not found, it returns quietly with the labels still blank and the
// rest of the load goes on.
void frmMaternity::loadHeader()
{
    clsPatient *patient = app::State().patient.get();
    if (!patient)
        return;
    // The form of the number selects the source: a numeric IDNum is looked up as an admission, any
    // other as an out-patient visit.
    if (db::isNumericIDNum(IDNum)) {
        clsAdmission &a = patient->Admission();
        a.OpenAdmission(IDNum);
        if (!a.Found)
            return;
        lblPatInfo[0]->setText(a.Patient.FullName());
        // A date no later than the zero date counts as not set, and its label stays blank.
        if (a.AdmissionDate > db::date::zeroDateTime())
            lblPatInfo[1]->setText(db::text::mdy(a.AdmissionDate));
        const QString discharged = app::lookups::GetDischargeDate(IDNum);
        if (!discharged.isEmpty())
            lblPatInfo[2]->setText(discharged);
        lblPatInfo[3]->setText(a.IDNumber);
        return;
    }
    clsOutPatient &o = patient->OutPatient();
    if (!o.OpenOutPatient(IDNum))
        return;
    lblPatInfo[0]->setText(o.Patient.FullName());
    lblPatInfo[1]->setText(db::text::mdy(o.AdmissionDate));
    // The out-patient branch uses the visit's one date for both the admission and the discharge
    // label.
    lblPatInfo[2]->setText(db::text::mdy(o.AdmissionDate));
    lblPatInfo[3]->setText(o.IDNumber);
}

bool frmMaternity::LoadMaternityInfo()
{
    try {
        const auto found = m_db.load(IDNum);
        if (!found)
            return false;
        const db::ResultSet &rs = *found;
        const auto when = [&](const char *c) { return rs.dateTime(QString::fromLatin1(c)); };
        const auto minute = [](const QTime &t) { return QTime(t.hour(), t.minute()); };
        dtpPrenatalDate->setDate(when("PrenatalDate").date());
        chkVitalSigns->setChecked(rs.flag(QStringLiteral("PrenatalVitalSigns")));
        chkAscertain->setChecked(rs.flag(QStringLiteral("PrenatalAscertain")));
        dtpLMPDate->setDate(when("MenstrualHistLMP").date());
        txtMenarcheAge->setText(column(rs, "MenarcheAge").trimmed());
        txtAdmDiagnosis->setPlainText(column(rs, "AdmDiagnosis").trimmed());
        // Maps the stored flag to the button's index: set picks 0 (Yes), clear picks 1 (No).
        optYesNo[rs.flag(QStringLiteral("BenefitsAvailment")) ? 0 : 1]->setChecked(true);
        dtpExpectedDeliveryDate->setDate(when("ExpectedDeliveryDate").date());
        dtpDeliveryDate->setDate(when("DeliveryDate").date());
        // Delivery and discharge are each one stored date and time shown in two pickers.
        // SaveMaternityInfo puts the halves together again with dateTimeText.
        dtpDeliveryTime->setTime(minute(when("DeliveryDate").time()));
        txtObstetricIndex->setText(column(rs, "ObstetricIndex").trimmed());
        txtAOGbyLMP->setText(column(rs, "AOGbyLMP").trimmed());
        txtDeliveryManner->setText(column(rs, "DeliveryManner").trimmed());
        txtPresentation->setText(column(rs, "Presentation").trimmed());
        txtfetalOutcome->setText(column(rs, "FetalOutcome").trimmed());
        txtSex->setText(column(rs, "Sex").trimmed());
        txtBirthWeight->setText(column(rs, "BirthWeight").trimmed());
        txtAPGARScore->setText(column(rs, "APGARScore").trimmed());
        dtpPostpartumDate->setDate(when("PostpartumDate").date());
        dtpDcrDate->setDate(when("DCRDate").date());
        dtpDcrTime->setTime(minute(when("DCRDate").time()));
        fillList(txtObstetricHist, column(rs, "ObstetricHist"), QStringLiteral("ObstetricHist"));
        fillFlags(chkObstetric, column(rs, "ObstetricRisk"), QStringLiteral("ObstetricRisk"));
        fillFlags(chkMedSurg, column(rs, "MedSurgRisk"), QStringLiteral("MedSurgRisk"));
        // Not done through fillList, because a visit without a date must become the mask's blank
        // text rather than an empty one.
        const QStringList visits =
            mat::splitList(column(rs, "VisitDate"), kVisits, QStringLiteral("VisitDate"));
        for (int i = 0; i < kVisits; ++i)
            txtVisitDate[size_t(i)]->setText(visits[i].isEmpty() ? kEmptyVisit : visits[i]);
        fillList(txtAOG, column(rs, "AOG"), QStringLiteral("AOG"));
        fillList(txtWeight, column(rs, "Weight"), QStringLiteral("Weight"));
        fillList(txtCR, column(rs, "CR"), QStringLiteral("CR"));
        fillList(txtRR, column(rs, "RR"), QStringLiteral("RR"));
        fillList(txtBP, column(rs, "BP"), QStringLiteral("BP"));
        fillList(txtTemperature, column(rs, "Temperature"), QStringLiteral("Temperature"));
        fillFlags(chkPostPartum, column(rs, "PostpartumCare"), QStringLiteral("PostpartumCare"));
        // The column name is spelled this way in the stored record, so it must be kept exactly as
        // it is.
        fillList(txtPostPartumRemarks, column(rs, "PospartumRemarks"),
                 QStringLiteral("PospartumRemarks"));
        return true;
    } catch (const std::exception &e) {
        tell(ui::errorText(e), QStringLiteral("ERROR"), ui::Icon::None);
        return false;
    }
}

// Resets m_values to kFieldCount empty texts, so the list has its full length even before anything
// has been collected.
void frmMaternity::ClearMaternityValues()
{
    m_values = QStringList();
    for (int i = 0; i < mat::kFieldCount; ++i)
        m_values << QString();
    m_counter = 0;
}

bool frmMaternity::SaveMaternityInfo()
{
    try {
        ClearMaternityValues();
        QStringList visits;
        // Reads displayText() because text() leaves out the mask's blanks and would turn an
        // untouched box into "//". An untouched box is stored as an empty item, "03/15/24" as it
        // stands, and a half-filled date keeps its spaces, so its digits return to the same places
        // on loading.
        for (QLineEdit *box : txtVisitDate)
            visits << (box->displayText() == kEmptyVisit ? QString() : box->displayText());
        const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
        // The values carry no column names; their order alone tells the save which is which. A new
        // field must be added at the matching position here and in the maternity database code,
        // and read back in LoadMaternityInfo.
        m_values = {db::text::mdy(dtpPrenatalDate->date()),
                    flag(chkVitalSigns->isChecked()),
                    flag(chkAscertain->isChecked()),
                    db::text::mdy(dtpLMPDate->date()),
                    txtMenarcheAge->text().trimmed(),
                    mat::joinList(listTexts(txtObstetricHist)),
                    mat::joinFlags(ticks(chkObstetric)),
                    mat::joinFlags(ticks(chkMedSurg)),
                    txtAdmDiagnosis->toPlainText().trimmed(),
                    flag(optYesNo[0]->isChecked()),
                    db::text::mdy(dtpExpectedDeliveryDate->date()),
                    mat::joinList(visits),
                    mat::joinList(listTexts(txtAOG)),
                    mat::joinList(listTexts(txtWeight)),
                    mat::joinList(listTexts(txtCR)),
                    mat::joinList(listTexts(txtRR)),
                    mat::joinList(listTexts(txtBP)),
                    mat::joinList(listTexts(txtTemperature)),
                    mat::dateTimeText(dtpDeliveryDate->date(), dtpDeliveryTime->time()),
                    txtObstetricIndex->text().trimmed(),
                    txtAOGbyLMP->text().trimmed(),
                    txtDeliveryManner->text().trimmed(),
                    txtPresentation->text().trimmed(),
                    txtfetalOutcome->text().trimmed(),
                    txtSex->text().trimmed(),
                    txtBirthWeight->text().trimmed(),
                    txtAPGARScore->text().trimmed(),
                    db::text::mdy(dtpPostpartumDate->date()),
                    mat::dateTimeText(dtpDcrDate->date(), dtpDcrTime->time()),
                    mat::joinFlags(ticks(chkPostPartum)),
                    mat::joinList(listTexts(txtPostPartumRemarks))};
        m_counter = int(m_values.size());
        m_db.save(IDNum, m_values);
        return true;
    } catch (const std::exception &e) {
        // The failure is reported here, so cmdSave_Click needs only the false result to stop.
        tell(ui::errorText(e), QStringLiteral("ERROR"), ui::Icon::None);
        return false;
    }
}

// Each step depends on the one before: a refused sign-in or a failed save returns early, leaving
// the entries on screen and still marked unsaved, and no report opens.
void frmMaternity::cmdSave_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Maternity Data Entry- Save"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    if (!SaveMaternityInfo())
        return;
    // Cleared only after the save has succeeded and before the message and the report, so closing
    // the window afterwards asks nothing.
    setDirty(false);
    tell(QStringLiteral("Saved successfully!"), QString(), ui::Icon::None);
    app::WindowRequest r;
    r.window = QStringLiteral("frmView2");
    r.parent = this;
    // The report window receives IDNum but none of the values typed here, which is why the save
    // has to be finished before it opens.
    r.set(QStringLiteral("WhatReport"), 4).set(QStringLiteral("IDNum"), IDNum);
    app::WindowDispatch::open(r);
}
