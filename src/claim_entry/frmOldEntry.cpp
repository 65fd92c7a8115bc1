#include "claim_entry/frmOldEntry.h"

#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"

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

namespace {

const EntryWindow::Layout kLayout = [] {
    EntryWindow::Layout l = EntryWindow::standardBody("frmOldEntry");
    l.diagnosisRows = 20;
    l.numberedDiagnoses = 5;
    l.diagnosisLength = 100;
    l.outPatientLinesShown = 0;
    l.joinsRecordCodes = true;
    l.diagnosisCodeLookup = false;
    l.doctorRows = 16;
    l.doctorMap = EntryWindow::DoctorRowMap::ThreeRoles;
    l.storedDoctorGrid = claim_record::DoctorGrid::ThreeRoles;
    l.cardiologists = false;
    l.fifthDoctorShown = true;
    l.totalLabelsPackage = false;
    l.benefitPackage = false;
    l.refiledBox = false;
    l.refiledShown = false;
    l.trackingNumbers = false;
    l.oneSheetForm = true;
    l.newClaimKeepsNumber = true;
    l.ptbAnswer = EntryWindow::PtbAnswer::YesUnlessN;
    l.daysRequired = false;
    l.ageAsTyped = true;
    l.storesPatientDays = false;
    l.packageAndRefiled = false;
    l.memberPickReturnsToEmployer = true;
    l.firstRelationship = "None";
    l.memberCaption = "OWWA #";
    l.memberCaptionName = "lblMember(0)";
    l.servicesCaption = "Serv ices";
    l.quitQuestion = "Are you sure to exit?";
    return l;
}();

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

frmOldEntry::frmOldEntry(QWidget *parent)
    : EntryWindow(kLayout, parent)
{
    open();
    lblMember0 = m_memberCaption;
}

void frmOldEntry::connectOwnHandlers()
{
    // The shared field handlers type the capitals and the member's zip digits; here the
    // member-type combo changes only by picking, and the place boxes take capitals too.
    ui::typeInCapitals(txtPatInfo[6]);
    ui::typeInCapitals(txtMember[4]);
    new PickOnly(this, cmbType);
}

void frmOldEntry::memberTypeChosen()
{
    const QString type = cmbType->currentText();
    m_memberCaption->setText(type + QStringLiteral(" #"));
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

claim_record::DoctorRole frmOldEntry::listedDoctorRole(const QString &docType,
                                                       bool outPatient) const
{
    // No cardiologists: "C" is a physician; "S5" and "A5" are fifths of their role.
    using claim_record::DoctorRole;
    const DoctorRole role = outPatient ? claim_record::outPatientRoleOfCode(docType)
                                       : claim_record::threeRoleOfCode(docType);
    return role == DoctorRole::Cardiologist ? DoctorRole::Physician : role;
}

std::optional<int> frmOldEntry::listedDoctorRow(const QString &docType, bool outPatient,
                                                int counter) const
{
    return outPatient ? claim_record::listedThreeRoleOutPatientDoctorRow(docType, counter)
                      : claim_record::listedThreeRoleDoctorRow(docType, counter);
}

bool frmOldEntry::isPhysicianRow(int r) const { return r == 1 || r == 4 || r == 7 || r == 10; }
