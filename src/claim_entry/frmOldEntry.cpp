#include "claim_entry/frmOldEntry.h"

#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecordDb.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "components/claims/clsBenevant.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/zipcodes/clsZipCodes.h"

#include "platform/db/Connection.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

BENEVANT_WINDOW_OPENER("frmOldEntry", app::propertyOpener<frmOldEntry>());

frmOldEntry::frmOldEntry(QWidget *parent)
    : EntryWindow(EntryGeneration::Oldest, QStringLiteral("frmOldEntry"), parent)
{}

namespace {

// The oldest window's typing rules: the patient's and the member's boxes take capitals, the
// member's zip code digits only, and the member-type combo changes only by picking.
class OldEntryKeys : public QObject
{
public:
    OldEntryKeys(QObject *parent, QList<QWidget *> capitals, QWidget *digits, QWidget *pickOnly)
        : QObject(parent)
        , m_capitals(std::move(capitals))
        , m_digits(digits)
        , m_pickOnly(pickOnly)
    {
        for (QWidget *w : m_capitals)
            w->installEventFilter(this);
        m_digits->installEventFilter(this);
        m_pickOnly->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == m_pickOnly)
            return !enter && !key->text().isEmpty() && key->key() != Qt::Key_Tab &&
                   key->key() != Qt::Key_Escape;
        const QString typed = key->text();
        if (typed.isEmpty() || typed.at(0).unicode() < 32)
            return false;
        if (watched == m_digits)
            return !typed.at(0).isDigit();
        if (typed != typed.toUpper()) {
            QKeyEvent upper(QEvent::KeyPress, key->key(), key->modifiers(), typed.toUpper(),
                            key->isAutoRepeat(), ushort(key->count()));
            // Comes back through here already in capitals.
            QCoreApplication::sendEvent(watched, &upper);
            return true;
        }
        return false;
    }

private:
    QList<QWidget *> m_capitals;
    QWidget *m_digits;
    QWidget *m_pickOnly;
};

// A pick list of the list components; the chosen value, empty when none was chosen.
QString pick(QWidget *parent, const char *list, const char *result,
             const QList<std::pair<QString, QString>> &inputs)
{
    app::WindowRequest r;
    r.window = QLatin1String(list);
    r.parent = parent;
    for (const auto &[name, value] : inputs)
        r.set(name, value);
    return app::WindowDispatch::open(r).values.value(QLatin1String(result)).toString().trimmed();
}

} // namespace

void EntryWindow::connectOldestLookups()
{
    bind(cmdMemberList, &QPushButton::clicked, &EntryWindow::cmdMemberList_Click);
    bind(cmdEmployerList, &QPushButton::clicked, &EntryWindow::cmdEmployerList_Click);
    bind(cmdFindZip, &QPushButton::clicked, &EntryWindow::cmdFindZip_Click);
    bind(cmdMemFindZip, &QPushButton::clicked, &EntryWindow::cmdMemFindZip_Click);
    for (QPushButton *b : {cmdMemberList, cmdEmployerList, cmdFindZip, cmdMemFindZip})
        b->setAutoDefault(false);
    QList<QWidget *> capitals;
    for (QLineEdit *t : txtPatInfo)
        capitals << t;
    for (int i = 0; i < int(txtMember.size()); ++i)
        if (i != 3)
            capitals << txtMember[size_t(i)];
    new OldEntryKeys(this, capitals, txtMember[3], cmbType);
    // While a found member set it, the employer button passes the focus to the number box.
    bind(qApp, &QApplication::focusChanged, std::function<void()>([this] {
             if (KeepFocusOnEmployerNumber && QApplication::focusWidget() == cmdEmployerList)
                 txtEmplrNumber->setFocus();
         }));
}

void EntryWindow::cmdMemberList_Click()
{
    QString typeId;
    if (clsBenevantType *types = app::State().memberTypes) {
        const auto &list = types->MemberTypes();
        const int item = cmbType->currentIndex() + 1;
        if (item >= 1 && item <= list.Count())
            typeId = QString::number(list.Item(item).TypeID);
    }
    const QString chosen =
        pick(this, "clsMemberList", "MemberNumber",
             {{QStringLiteral("Filter"), QString()}, {QStringLiteral("TypeID"), typeId}});
    if (chosen.isEmpty()) {
        cmdMemberList->setFocus();
        return;
    }
    clsMember &m = app::State().claims->Member;
    if (!m.Load(app::Db(), chosen))
        return;
    txtMemNumber->setText(m.MemberNumber);
    txtMember[0]->setText(m.LastName);
    txtMember[7]->setText(m.FirstName);
    txtMember[8]->setText(m.MiddleName);
    txtMember[1]->setText(m.Street);
    txtMember[2]->setText(m.Barangay);
    txtMember[3]->setText(m.ZipCode); // its change fills the place name
    if (m.BirthDate.isValid())
        dtpBday->setDate(m.BirthDate);
    txtEmplrNumber->setText(m.Employer.EmployerNumber);
    txtMember[5]->setText(m.Employer.EmployerName);
    txtMember[6]->setText(m.Employer.EmployerAddress);
    KeepFocusOnEmployerNumber = true;
}

void EntryWindow::cmdEmployerList_Click()
{
    const QString chosen = pick(this, "clsEmployerList", "EmployerNumber", {});
    if (chosen.isEmpty()) {
        cmdEmployerList->setFocus();
        if (KeepFocusOnEmployerNumber)
            txtEmplrNumber->setFocus();
        return;
    }
    const auto e = claim_record::employerNameAndAddress(app::Db(), chosen);
    if (!e)
        return;
    clsEmployer &employer = app::State().claims->Member.Employer;
    employer.EmployerNumber = chosen;
    employer.EmployerName = e->first;
    employer.EmployerAddress = e->second;
    txtEmplrNumber->setText(chosen);
    txtMember[5]->setText(e->first);
    txtMember[6]->setText(e->second);
}

void EntryWindow::cmdFindZip_Click()
{
    const QString chosen = pick(this, "clsZipCodeList", "ZipCode",
                                {{QStringLiteral("Filter"), txtPatInfo[5]->text().trimmed()}});
    if (chosen.isEmpty())
        return;
    txtPatInfo[5]->setText(chosen); // its change fills the place name
    clsZipCodes *zip = app::State().zipCodes;
    if (zip && !zip->Location(chosen).isEmpty()) {
        // As a Tab from the zip code.
        txtPatInfo[5]->setFocus();
        focusNextPrevChild(true);
    }
}

void EntryWindow::cmdMemFindZip_Click()
{
    const QString chosen =
        pick(this, "clsZipCodeList", "ZipCode", {{QStringLiteral("Filter"), QString()}});
    if (!chosen.isEmpty())
        txtMember[3]->setText(chosen);
}

void EntryWindow::oldestMemberType_Click()
{
    const QString type = cmbType->currentText();
    lblMember0->setText(type + QStringLiteral(" #"));
    if (!claim_record::rules::usesTransmittalCategory())
        return;
    fraTrans->setTitle(type + QStringLiteral(" - Transmittal Category"));
    const QString t = type.trimmed();
    if (t == QLatin1String("SSS"))
        optOptions[2]->setText(QStringLiteral("Self Employed"));
    else if (t == QLatin1String("GSIS"))
        optOptions[2]->setText(QStringLiteral("Indigent"));
    fraTrans->setVisible(t == QLatin1String("SSS") || t == QLatin1String("GSIS"));
}
