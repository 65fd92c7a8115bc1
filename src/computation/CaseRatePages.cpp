/*
 * Builds the frames of a case-rate computation window out of Qt widgets and leaves the controls'
 * pointers in members of the CaseRateWindow passed in. Some frames are returned for the caller to
 * place, others go straight into a layout it hands over. Apart from the key filter on the member
 * type and the picks of the doctors' menu, nothing is connected here: the window binds its
 * handlers to the stored pointers, so the builders have to run first. The hidden holders keep
 * their values as text, which the window reads back for its totals and for saving.
 */
#include "computation/CaseRatePages.h"

#include "computation/CaseRateWindow.h"

#include "platform/ui/Bind.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/GridEntry.h"

#include <QCheckBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

namespace computation::pages {

namespace {

// The member-type list takes no typed keys: the clerk picks an entry from its list, so no
// arrow or letter changes the member type and recomputes. Moving on (Tab), Esc and the F-keys
// still pass.
class NoTyping : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true ends the event here, so the box does not act on the key. Arrows, letters,
    // Enter and the space bar all stop this way. Modifiers are not looked at: Alt+Down is stopped
    // just as Down is.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Releases are filtered along with presses, so the box does not get the second half of a
        // keystroke whose first half was dropped. The type test is also what makes the cast to
        // QKeyEvent valid.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            const bool passes = key == Qt::Key_Tab || key == Qt::Key_Backtab ||
                                key == Qt::Key_Escape || (key >= Qt::Key_F1 && key <= Qt::Key_F12);
            if (!passes)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The completer of every holder's line edit. Nobody types in a hidden list, so none needs
// the one of its own the list would otherwise build: costly to build, with a proxy of the
// list that follows each item added.
QCompleter *heldListsCompleter()
{
    // The application owns the completer, so no line edit that uses it deletes it. The QPointer
    // turns null when the application object goes, and a later call then builds a new one instead
    // of returning a dangling pointer.
    static QPointer<QCompleter> shared;
    if (!shared)
        shared = new QCompleter(QCoreApplication::instance());
    return shared;
}

} // namespace

// What counts in a holder is its edit text, not its selected item: an editable box's currentText
// is the text of its line edit. It can therefore hold an amount or an ID that is not among its
// items, such as the starting "1" or "0".
QComboBox *holder(QWidget *parent, const QString &name, const QString &text)
{
    auto *c = ui::named<QComboBox>(parent, name);
    // Editable through a line edit of its own: setEditable would also build the list's popup,
    // which a hidden holder never shows.
    auto *edit = new QLineEdit(c);
    // Has to come before setLineEdit, which builds a completer of its own for a line edit that has
    // none yet.
    edit->setCompleter(heldListsCompleter());
    c->setLineEdit(edit);
    // Works only once the line edit is in place; on a box without one, setEditText does nothing.
    c->setEditText(text);
    // An explicit hide keeps the box hidden when its parent is shown later.
    c->hide();
    return c;
}

// The captions decide how many labels are made, so they must not outnumber the elements of
// lblPatInfo. The first caption has to be the patient's name, because the window hands the text of
// lblPatInfo[0] to its reports as PatientName.
QGroupBox *patientInfo(CaseRateWindow &w, QWidget *page, const QStringList &captions)
{
    auto *frame = add<QGroupBox>(page, nullptr, QStringLiteral("fraPatInfo"),
                                 QStringLiteral("Patient Information"));
    auto *info = new QGridLayout(frame);
    for (int i = 0; i < captions.size(); ++i) {
        // Each caption and its value take two neighbouring columns. With i = 4, the row is 4 / 3 =
        // 1, the caption goes to column (4 % 3) * 2 = 2 and the value to column 3.
        info->addWidget(new QLabel(captions[i], frame), i / 3, (i % 3) * 2);
        w.lblPatInfo[i] = ui::named<QLabel>(frame, ui::arrayName(QStringLiteral("lblPatInfo"), i));
        w.lblPatInfo[i]->setFrameShape(QFrame::StyledPanel);
        info->addWidget(w.lblPatInfo[i], i / 3, (i % 3) * 2 + 1);
    }
    return frame;
}

// The four buttons share one parent, so Qt lets only one of them be checked at a time. None is
// checked here, and until one is, CaseRateWindow::caseNumber gives 0.
void caseAndMemberType(CaseRateWindow &w, QWidget *page, QLayout *row)
{
    w.fraCaseType = add<QGroupBox>(page, row, ui::arrayName(QStringLiteral("fraCompute"), 0),
                                   QStringLiteral("Case Type"));
    auto *caseRow = new QHBoxLayout(w.fraCaseType);
    const struct
    {
        // A reference to the window's own pointer member, so the loop below sets that member and
        // not a copy of it. The captions A to D are for display: caseNumber looks the chosen
        // letter up in "OICD".
        QRadioButton *&option;
        const char *name, *text;
    } options[] = {{w.optOrdinary, "optOrdinary", "A"},
                   {w.optIntensive, "optIntensive", "B"},
                   {w.optCatastrophic, "optCatastrophic", "C"},
                   {w.optD, "optD", "D"}};
    for (const auto &o : options)
        o.option =
            add<QRadioButton>(w.fraCaseType, caseRow, QLatin1String(o.name), QLatin1String(o.text));
    auto *fraType = add<QGroupBox>(page, row, QStringLiteral("fraType"), QStringLiteral("T&ype"));
    auto *typeRow = new QHBoxLayout(fraType);
    w.cmbType = add<QComboBox>(fraType, typeRow, QStringLiteral("cmbType"));
    // The filter is a child of the box it watches and is deleted with it.
    w.cmbType->installEventFilter(new NoTyping(w.cmbType));
}

// Slot 0 is the first case rate and slot 1 the second, the same index that the window's slot and
// index arguments use. "NONE" is also the text showClaimCaseRate writes for a slot without a case
// rate.
QGroupBox *caseRates(CaseRateWindow &w, QWidget *page, const QString &codeText)
{
    w.fraCaseRate = add<QGroupBox>(page, nullptr, ui::arrayName(QStringLiteral("fraCompute"), 5),
                                   QStringLiteral("Case Rate"));
    auto *cr = new QGridLayout(w.fraCaseRate);
    const char *slot[] = {"First : ", "Second : "};
    for (int i = 0; i < 2; ++i) {
        cr->addWidget(new QLabel(QLatin1String(slot[i]), w.fraCaseRate), i, 0);
        w.lblCaseRates[i] =
            ui::named<QLabel>(w.fraCaseRate, ui::arrayName(QStringLiteral("lblCaseRates"), i));
        w.lblCaseRates[i]->setText(QStringLiteral("NONE"));
        w.lblCaseRates[i]->setFrameShape(QFrame::StyledPanel);
        cr->addWidget(w.lblCaseRates[i], i, 1);
        QLineEdit *code = ui::named<QLineEdit>(
            w.fraCaseRate, i == 0 ? QStringLiteral("txtIcdCode1") : QStringLiteral("txtIcdCode2"));
        // The code is not typed: it arrives through loadPackageLists or setCaseRateCode.
        code->setReadOnly(true);
        // An empty codeText leaves the field as it was created.
        if (!codeText.isEmpty())
            code->setText(codeText);
        code->setMaximumWidth(90);
        (i == 0 ? w.txtIcdCode1 : w.txtIcdCode2) = code;
        cr->addWidget(code, i, 2);
        w.cmdLookPackage[i] = add<QPushButton>(w.fraCaseRate, nullptr,
                                               ui::arrayName(QStringLiteral("cmdLookPackage"), i),
                                               QStringLiteral("Search"), true);
        cr->addWidget(w.cmdLookPackage[i], i, 3);
    }
    cr->addWidget(new QLabel(QStringLiteral("Hospital share:"), w.fraCaseRate), 2, 0);
    w.lblPackageAmount = add<QLabel>(w.fraCaseRate, nullptr, QStringLiteral("lblPackageAmount"),
                                     QStringLiteral("0.00"));
    cr->addWidget(w.lblPackageAmount, 2, 1);
    // The look-up of the second slot starts disabled and stays so until the window enables it.
    w.cmdLookPackage[1]->setEnabled(false);
    return w.fraCaseRate;
}

// Makes the hidden lists of one slot but not cmbPackage itself. The starting "1" and "0" match
// what loadPackageLists puts back after each refill, and the "0" of txtPF is what the second slot
// adds when the first has no case rate. Both slots have to be built before the lists are loaded.
void packageHolders(CaseRateWindow &w, QWidget *parent, int slot, const QString &slashingText)
{
    auto name = [slot](const char *list) { return ui::arrayName(QLatin1String(list), slot); };
    w.cmbPackageSlashing[slot] = holder(parent, name("cmbPackageSlashing"), slashingText);
    w.cmbPackageID[slot] = holder(parent, name("cmbPackageID"), QStringLiteral("1"));
    w.txtTotalPackageAmount[slot] =
        holder(parent, name("txtTotalPackageAmount"), QStringLiteral("0"));
    w.txtPF[slot] = holder(parent, name("txtPF"), QStringLiteral("0"));
}

// The credit memo's cell is the caller's choice and must be one that the other answers leave free,
// for example row 2, column 1.
void claimAnswers(CaseRateWindow &w, QWidget *parent, QGridLayout *answers,
                  const QString &recomputeCaption, int cmRow, int cmColumn)
{
    auto *fraPTB =
        add<QGroupBox>(parent, nullptr, QStringLiteral("fraPTB"), QStringLiteral("Hosp Claim"));
    auto *ptbRow = new QHBoxLayout(fraPTB);
    w.optPTB[0] = add<QRadioButton>(fraPTB, ptbRow, ui::arrayName(QStringLiteral("optPTB"), 0),
                                    QStringLiteral("No"));
    w.optPTB[1] = add<QRadioButton>(fraPTB, ptbRow, ui::arrayName(QStringLiteral("optPTB"), 1),
                                    QStringLiteral("Yes"));
    // Yes is chosen at once, so the hospital claim always starts with an answer. The cataract pair
    // starts with neither button checked, which readCommonSaveValues stores as not a cataract.
    w.optPTB[1]->setChecked(true);
    answers->addWidget(fraPTB, 0, 0);
    w.fraCataract =
        add<QGroupBox>(parent, nullptr, QStringLiteral("fraCataract"), QStringLiteral("Cataract "));
    auto *catRow = new QHBoxLayout(w.fraCataract);
    // The order is the reverse of the pair above: optCataract[0] is Yes and optPTB[0] is No. Code
    // that reads either pair by index depends on this.
    for (int i = 0; i < 2; ++i)
        w.optCataract[i] = add<QRadioButton>(w.fraCataract, catRow,
                                             ui::arrayName(QStringLiteral("optCataract"), i),
                                             i == 0 ? QStringLiteral("Yes") : QStringLiteral("No"));
    answers->addWidget(w.fraCataract, 0, 1);
    w.chkMaximize =
        add<QCheckBox>(parent, nullptr, QStringLiteral("chkMaximize"), QStringLiteral("Maximize"));
    answers->addWidget(w.chkMaximize, 1, 0);
    w.chkLate = add<QCheckBox>(parent, nullptr, QStringLiteral("chkLate"),
                               QStringLiteral("&Late Submission"));
    answers->addWidget(w.chkLate, 1, 1);
    w.chkRecompute =
        add<QCheckBox>(parent, nullptr, QStringLiteral("chkRecompute"), recomputeCaption);
    answers->addWidget(w.chkRecompute, 2, 0);
    w.chkCM =
        add<QCheckBox>(parent, nullptr, QStringLiteral("chkCM"), QStringLiteral("Credit Memo"));
    answers->addWidget(w.chkCM, cmRow, cmColumn);
}

// The frame is built enabled. Later dropCreditMemo disables it and askCreditMemoNumber enables it
// again.
QGroupBox *creditMemo(CaseRateWindow &w, QWidget *parent)
{
    w.fraCM = add<QGroupBox>(parent, nullptr, QStringLiteral("fraCM"), QString());
    auto *cmRow = new QHBoxLayout(w.fraCM);
    w.txtCM = add<QLineEdit>(w.fraCM, cmRow, QStringLiteral("txtCM"));
    return w.fraCM;
}

void confinementNotices(CaseRateWindow &w, QWidget *page, QGridLayout *grid, int row,
                        int secondSpan, bool plain)
{
    // Builds one notice and gives back two things: the frame as its result and the button through
    // the reference, which is the window's own member. The stretch of 1 gives the text the spare
    // width and leaves the button at the end of the line.
    auto notice = [&](const char *name, const char *text, QPushButton *&button,
                      const char *buttonName, const char *caption) {
        auto *frame = ui::named<QFrame>(page, QLatin1String(name));
        auto *line = new QHBoxLayout(frame);
        line->addWidget(new QLabel(QLatin1String(text), frame), 1);
        button =
            add<QPushButton>(frame, line, QLatin1String(buttonName), QLatin1String(caption), plain);
        // Stays hidden until showVisitNotices has looked up the patient's earlier visits.
        frame->hide();
        return frame;
    };
    w.Picture1 = notice("Picture1", "This patient has previous confinement w/in 90 days",
                        w.cmdDetails, "cmdDetails", "Details");
    grid->addWidget(w.Picture1, row, 0);
    w.Picture2 = notice("Picture2", "This patient has previous confinement in other hospital",
                        w.cmdlist, "cmdlist", "List");
    grid->addWidget(w.Picture2, row, 1, 1, secondSpan);
}

QGroupBox *benefitsList(CaseRateWindow &w, QWidget *page, bool plain)
{
    w.fraBenefitsLeft = add<QGroupBox>(page, nullptr, QStringLiteral("fraBenefitsLeft"),
                                       QStringLiteral("Benefits List"));
    // Constructed with the box as parent, the layout installs itself there.
    // CaseRateWindow::benefitsGrid fetches it with layout() and adds to it, so without this line
    // it would get a null pointer.
    new QVBoxLayout(w.fraBenefitsLeft);
    // Its list and button are built when it is first shown or filled
    // (CaseRateWindow::benefitsGrid).
    w.fraBenefitsLeft->setProperty("plainButtons", plain);
    w.fraBenefitsLeft->hide();
    return w.fraBenefitsLeft;
}

// The grid and the notice must both exist before bindSharedHandlers, which takes the grid's model
// and ties the notice to its changes.
QGroupBox *charges(CaseRateWindow &w, QWidget *page, int minimumHeight)
{
    w.fraComputation = add<QGroupBox>(page, nullptr, ui::arrayName(QStringLiteral("fraCompute"), 1),
                                      QStringLiteral("Computation"));
    auto *comp = new QVBoxLayout(w.fraComputation);
    w.geCompute = ui::named<ui::GridEntry>(w.fraComputation, QStringLiteral("geCompute"));
    w.geCompute->setMinimumHeight(minimumHeight);
    comp->addWidget(w.geCompute);
    // Told as soon as the shares show, not only at Save.
    w.lblNegativeShares = ui::named<QLabel>(w.fraComputation, QStringLiteral("lblNegativeShares"));
    // One message can name several categories, so it has to wrap instead of widening the frame.
    w.lblNegativeShares->setWordWrap(true);
    w.lblNegativeShares->setStyleSheet(QStringLiteral("color: #b00000;"));
    w.lblNegativeShares->hide();
    comp->addWidget(w.lblNegativeShares);
    return w.fraComputation;
}

// The controls below the grid use columns 0 to 5 of rows 1 and 2; `columns` sets how far the grid
// spans over them. The RVS and RUV labels also store data: their text is read back when the claim
// is saved.
QGroupBox *doctors(CaseRateWindow &w, QWidget *page, int minimumHeight, int columns, bool plain)
{
    w.fraDoctor = add<QGroupBox>(page, nullptr, QStringLiteral("fraDoctor"),
                                 QStringLiteral("Doctor's Professional Fee"));
    auto *doc = new QGridLayout(w.fraDoctor);
    w.geDoctor = ui::named<ui::GridEntry>(w.fraDoctor, QStringLiteral("geDoctor"));
    w.geDoctor->setMinimumHeight(minimumHeight);
    doc->addWidget(w.geDoctor, 0, 0, 1, columns);
    w.cmdAdd = add<QPushButton>(w.fraDoctor, nullptr, QStringLiteral("cmdAdd"),
                                QStringLiteral("Add"), plain);
    doc->addWidget(w.cmdAdd, 1, 0);
    w.cmdRUV = add<QPushButton>(w.fraDoctor, nullptr, QStringLiteral("cmdRUV"),
                                QStringLiteral("R&VS"), plain);
    doc->addWidget(w.cmdRUV, 1, 1);
    doc->addWidget(new QLabel(QStringLiteral("RVS:"), w.fraDoctor), 1, 2);
    w.lblRVS = ui::named<QLabel>(w.fraDoctor, QStringLiteral("lblRVS"));
    doc->addWidget(w.lblRVS, 1, 3);
    doc->addWidget(new QLabel(QStringLiteral("RUV:"), w.fraDoctor), 1, 4);
    w.lblRUV = ui::named<QLabel>(w.fraDoctor, QStringLiteral("lblRUV"));
    doc->addWidget(w.lblRUV, 1, 5);
    doc->addWidget(new QLabel(QStringLiteral("PF:"), w.fraDoctor), 2, 2);
    w.lblPF = add<QLabel>(w.fraDoctor, nullptr, QStringLiteral("lblPF"), QStringLiteral("0.00"));
    doc->addWidget(w.lblPF, 2, 3);
    return w.fraDoctor;
}

void doctorsMenu(CaseRateWindow &w, const QVector<RoleItem> &roles, bool checkable,
                 const std::function<void(const QString &)> &pick)
{
    w.mnuDoctors = new QMenu(QStringLiteral("Doctors"), &w);
    w.mnuDoctors->setObjectName(QStringLiteral("mnuDoctors"));
    for (const RoleItem &r : roles) {
        QAction *a = w.mnuDoctors->addAction(QLatin1String(r.caption));
        a->setObjectName(QLatin1String(r.menuName));
        a->setCheckable(checkable);
        // Tag and callback are captured by value, so a pick still works after this function has
        // returned and its arguments are gone.
        const QString tag = QLatin1String(r.tag);
        ui::bind(a, &QAction::triggered, static_cast<QObject *>(&w), [pick, tag] { pick(tag); });
    }
}

// Buttons are created in list order, which is also Qt's default Tab order, so moving an entry
// changes how the clerk steps through them.
void commands(CaseRateWindow &w, QWidget *page, const Command &own,
              const std::function<void(QPushButton *)> &place)
{
    // Each entry refers to a pointer member of the window. Copying `own` into the list copies the
    // reference, so the caller's pointer is still the one that gets set.
    const Command list[] = {{w.cmdPrint34, "cmdPrint34", "&Part 3 and 4"},
                            {w.cmdSave, "cmdSave", "&Save"},
                            {w.cmdCancel, "cmdCancel", "&Close"},
                            {w.cmdSlashing, "cmdSlashing", "Slashing"},
                            {w.cmdTentative, "cmdTentative", "&Tentative Part 3 and 4"},
                            {w.cmdDistribute, "cmdDistribute", "&Distribute"},
                            own,
                            {w.cmdCharges, "cmdCharges", "Print C&harges"},
                            {w.cmdMedItems, "cmdMedItems", "&Benevant Items"},
                            {w.cmdDx, "cmdDx", "&ICD"},
                            {w.cmdOP, "cmdOP", "ICP"},
                            {w.cmdCalc, "cmdCalc", "Calculator"}};
    // The pointer is stored before `place` runs, so the callback may use either its argument or
    // the window's member.
    for (const Command &c : list) {
        c.button =
            add<QPushButton>(page, nullptr, QLatin1String(c.name), QLatin1String(c.text), true);
        place(c.button);
    }
}

} // namespace computation::pages
