#include "claim_entry/frmOldEntry.h"

#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecordDb.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "components/claims/clsBenevant.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/zipcodes/clsZipCodes.h"

#include "platform/db/Connection.h"
#include "platform/ui/KeyConventions.h"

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

// The member-type combo of the oldest window changes only by picking from its list.
class PickOnly : public QObject
{
public:
    PickOnly(QObject *parent, QWidget *combo)
        : QObject(parent)
        , m_combo(combo)
    {
        m_combo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_combo || event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        return !enter && !key->text().isEmpty() && key->key() != Qt::Key_Tab &&
               key->key() != Qt::Key_Escape;
    }

private:
    QWidget *m_combo;
};

} // namespace

void EntryWindow::connectOldestLookups()
{
    // The shared field handlers type the capitals and the member's zip digits; here the
    // member-type combo changes only by picking, and the place boxes take capitals too.
    ui::typeInCapitals(txtPatInfo[6]);
    ui::typeInCapitals(txtMember[4]);
    new PickOnly(this, cmbType);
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
