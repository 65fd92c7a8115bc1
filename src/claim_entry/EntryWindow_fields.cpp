// The standard body's fields as the clerk types and picks: their handlers connected (the
// member page's look-ups and lists are its own), the place name of a zip code, the focus
// marks that send the clerk back to the employer's boxes, the age arrows and the tab strip
// that gives its page's first field the focus.
#include "claim_entry/EntryPageParts.h"
#include "claim_entry/EntryWindow.h"

#include "claim_entry/record/ClaimRecordDb.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "components/claims/clsBenevant.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/zipcodes/clsZipCodes.h"

#include "platform/db/Connection.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/KeyConventions.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

bool isEnter(const QKeyEvent *k)
{
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

} // namespace

using entry_pages::pick;

void EntryWindow::connectStandardFields()
{
    member.connectStandardFields(*this);
    patientFrame.cmdFindZip->setAutoDefault(false);
    bind(patientFrame.cmdFindZip, &QPushButton::clicked,
         [this] { patientFrame.cmdFindZip_Click(*this); });
    bind(patientFrame.txtPatInfo[5], &QLineEdit::returnPressed,
         [this] { patientFrame.txtPatInfo5_Enter(*this); });
    bind(stMed, &QTabWidget::currentChanged, &EntryWindow::stMed_Click);
    for (QRadioButton *b : patientFrame.optRel)
        bind(b, &QRadioButton::clicked, &EntryWindow::optRel_Click);
    // Names, addresses and numbers are typed in capitals; the member's zip code in digits.
    for (int i : {1, 2, 3, 4, 5, 7, 8, 9})
        ui::typeInCapitals(patientFrame.txtPatInfo[size_t(i)]);
    // The age arrows step the age box itself; the spin box only catches the clicks.
    patientFrame.UpDownAge->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    patientFrame.UpDownAge->setRange(-1, 1);
    patientFrame.UpDownAge->setValue(0);
    patientFrame.UpDownAge->setFixedWidth(patientFrame.UpDownAge->sizeHint().height());
    bind(patientFrame.UpDownAge, &QSpinBox::valueChanged, [this](int v) {
        if (v == 0)
            return;
        {
            const QSignalBlocker quiet(patientFrame.UpDownAge);
            patientFrame.UpDownAge->setValue(0);
        }
        patientFrame.UpDownAge_Click(v > 0);
    });
    // Focus events of the boxes, the marks' buttons, the options and the tab strip.
    QList<QWidget *> watched;
    for (QLineEdit *e : patientFrame.txtPatInfo)
        watched << e;
    for (QLineEdit *e : member.txtMember)
        watched << e;
    // (The admission diagnosis box is watched once its page is built.)
    watched << member.txtMemNumber << member.txtEmplrNumber << member.cmdEmployerList
            << stMed->tabBar() << patientFrame.cmbType;
    for (QRadioButton *b : patientFrame.optRel)
        watched << b;
    for (QRadioButton *b : patientFrame.optCondition)
        watched << b;
    for (QRadioButton *b : patientFrame.optCase)
        watched << b;
    watched << patientFrame.optPTBYes << patientFrame.optPTBNo;
    for (QWidget *w : watched)
        w->installEventFilter(this);
}

bool EntryWindow::eventFilter(QObject *watched, QEvent *event)
{
    return m_layout.pickLists ? standardFieldsFilter(watched, event)
                              : ui::TaskWindow::eventFilter(watched, event);
}

bool EntryWindow::standardFieldsFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (auto *box = qobject_cast<QLineEdit *>(watched)) {
            // The whole text is selected on entry, also when clicked into.
            QTimer::singleShot(0, box, [box] {
                if (box->hasFocus())
                    box->selectAll();
            });
            if (box == member.txtMember[6]) {
                const bool back = ReturnToEmployerName;
                ReturnToEmployerName = false;
                if (back)
                    QTimer::singleShot(0, member.txtMember[5],
                                       [this] { member.txtMember[5]->setFocus(); });
            }
        } else if (watched == member.cmdEmployerList) {
            // Tabbing on from the employer number comes back to it once a member was found; a
            // mouse click still opens the list.
            if (ReturnToEmplrNumber && reason != Qt::MouseFocusReason)
                QTimer::singleShot(0, member.txtEmplrNumber,
                                   [this] { member.txtEmplrNumber->setFocus(); });
        } else if (watched == stMed->tabBar()) {
            guard([this] { stMed_Focus(); });
        } else if (std::find(patientFrame.optRel.begin(), patientFrame.optRel.end(), watched) !=
                   patientFrame.optRel.end()) {
            guard([this] { optRel_Click(); });
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress && watched == patientFrame.cmbType) {
        // The member type comes from the list only: a typed character neither searches the
        // list nor opens it; Enter moves on as Tab does.
        const auto *k = static_cast<QKeyEvent *>(event);
        if (!isEnter(k) && !k->text().isEmpty() && k->text().at(0).isPrint())
            return true;
    }
    if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(event))) {
        // Enter in an option moves on as Tab does (the pickers are text boxes to the window).
        if (qobject_cast<QRadioButton *>(watched)) {
            focusNextChild();
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

std::optional<QString> EntryWindow::zipLocation(const QString &zipCode) const
{
    clsZipCodes *zip = app::State().zipCodes;
    if (!zip || zipCode.isEmpty())
        return std::nullopt;
    const QString place = zip->Location(zipCode);
    if (place.isEmpty())
        return std::nullopt;
    return place;
}

QString EntryWindow::chooseZipCode(const QString &filter)
{
    return pick(this, QStringLiteral("clsZipCodeList"), QStringLiteral("Zip Code List"),
                QStringLiteral("ZipCode"), {{QStringLiteral("Filter"), filter}});
}

void EntryWindow::stMed_Click()
{
    for (int i = 0; i < stMed->count(); ++i)
        stMed->widget(i)->setEnabled(i == stMed->currentIndex());
    stMed_Focus();
}

void EntryWindow::stMed_Focus()
{
    if (SkipTabFocus) {
        SkipTabFocus = false;
        return;
    }
    switch (stMed->currentIndex()) {
    case 0:
        if (member.txtMemNumber->isEnabled())
            member.txtMemNumber->setFocus();
        break;
    case 1:
        if (diagnosis.txtAdmDx->isEnabled())
            diagnosis.txtAdmDx->setFocus();
        break;
    case 2:
        if (charges.geCharges->isEnabled())
            charges.geCharges->setFocus();
        break;
    case 3:
        if (doctors.geDoctors->isEnabled())
            doctors.geDoctors->setFocus();
        break;
    default:
        break;
    }
}

void EntryWindow::optRel_Click()
{
    if (patientFrame.optRel[0]->isChecked())
        member.optRel0_Click(*this);
}
