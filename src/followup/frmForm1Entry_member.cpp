// The member part of claim form 1: loading, the member, employer and zip-code lookups, the
// admitting member type, the save and the online member check, the delete and the search.

#include "followup/frmForm1Entry.h"

#include "followup/Form1Db.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "app/lookups/LookupResults.h"
#include "app/pickers/frmSearch.h"
#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"
#include "components/membercheck/clsMemberCheck.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/zipcodes/clsZipCodes.h"
#include "platform/db/DateText.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Fills, saves, checks and deletes the member part of the form. A search leaves its choice in
// app::State(), from which the patient, the stored form and the relationship are loaded in that
// order, each step using fields set by the one before. Member and employer numbers can be typed or
// picked from a list, and both ways end in loadMember or loadEmployer. Saving gathers the fields
// and the other-hospital grid into one record and writes the line orders back to the grid; the
// online check runs only after a successful save.
QString currentUserName() { return app::lookups::GetUserName(app::EmployeeCode()); }

// Every occurrence of `find`, whatever its case, replaced until none is left.
void ReplaceString(QString &text, const QString &find, const QString &with)
{
    if (find.isEmpty())
        return;
    // Repeats because a removal can bring a new occurrence together. `with` must not contain
    // `find`, or the loop would not end; the calls here pass an empty text.
    while (text.contains(find, Qt::CaseInsensitive))
        text.replace(find, with, Qt::CaseInsensitive);
}

} // namespace

void frmForm1Entry::LoadMemberInfo()
{
    // The list is filled only once, in the order of MemberTypes(). That order matters: the form
    // stores the position in it, and memberTypeId turns the position back into a type.
    if (cmbType->count() == 0) {
        if (const clsBenevantType *types = app::State().memberTypes) {
            const colMemberTypes &list = types->MemberTypes();
            for (int i = 1; i <= list.Count(); ++i)
                cmbType->addItem(list.Item(i).Description);
        }
    }
    if (cmbType->count() > 0)
        cmbType->setCurrentIndex(0);
    txtMember[15]->setText(currentUserName());
}

// Has to run before loadMemberInformation and LoadRelationship, which take the hospital and
// admission numbers from the fields set here. If no patient is found, the fields and the enabled
// state of both frames stay as they were.
void frmForm1Entry::LoadPatientInfo()
{
    const db::ResultSet rs = data().patientInfo(app::State().Form1LookupNum.trimmed());
    if (rs.isEmpty())
        return;
    txtMember[7]->setText(rs.text(QStringLiteral("Patient Name")));
    txtMember[3]->setText(rs.text(QStringLiteral("Confinement")));
    txtPatInfo[1]->setText(rs.text(QStringLiteral("HospNum")));
    txtPatInfo[0]->setText(rs.text(QStringLiteral("IDNum")));
    txtBirthdate->setText(rs.text(QStringLiteral("BirthDate")));
    txtAge->setText(rs.text(QStringLiteral("Age")));
    txtPatInfo[2]->setText(rs.text(QStringLiteral("RoomID")));
    txtMedCode->setText(rs.text(QStringLiteral("BenevantType")));
    fraMemberInfo->setEnabled(true);
    fraEmployer->setEnabled(true);
}

// Takes the two values the statement needs; they are bound, never written into its text.
void frmForm1Entry::loadMemberInformation(const QString &idNum, const QString &hospNum)
{
    const db::ResultSet rs = data().form1(idNum.trimmed(), hospNum.trimmed());
    if (rs.isEmpty())
        return;
    const Filling filling(this);
    txtMemNumber->setText(rs.text(QStringLiteral("MemberNumber")));
    const auto born = db::date::fromVariant(rs.value(QStringLiteral("BirthDate")));
    dtpBday->setDate(born ? born->date() : QDate::currentDate());
    const QString type = rs.text(QStringLiteral("MemberType")).trimmed();
    // The stored type is a position counted from 1, the combo counts from 0: "3" selects index 2.
    // SaveForm1 adds the 1 again.
    if (!type.isEmpty())
        cmbType->setCurrentIndex(type.toInt() - 1);
    else
        LoadMemberInfo();
    // Pairs each txtMember index with its result column. The indexes follow no order of their own,
    // so this table and the lists in loadMember, SaveForm1 and ClearForNewPatient have to change
    // together.
    const struct
    {
        int index;
        const char *column;
    } fields[] = {
        {12, "LastName"}, {5, "FirstName"}, {8, "MiddleName"},     {11, "Street"},
        {10, "Barangay"}, {9, "ZipCode"},   {14, "Employer Name"}, {13, "Employer Address"},
    };
    for (const auto &f : fields)
        txtMember[size_t(f.index)]->setText(rs.text(QString::fromLatin1(f.column)));
    txtEmplrNumber->setText(rs.text(QStringLiteral("EmployerNum")));
    const QVariant user = rs.value(QStringLiteral("Form1User"));
    // A form without a recorded user shows the current one, and one without a date shows today.
    txtMember[15]->setText(user.isNull() ? currentUserName() : user.toString());
    const auto recorded = db::date::fromVariant(rs.value(QStringLiteral("Form1date")));
    dtpReceived->setDate(recorded ? recorded->date() : QDate::currentDate());
}

// Turns the stored code into an option: empty is 0, S is 1, C is 2, P is 3. Any other code leaves
// the options untouched.
void frmForm1Entry::LoadRelationship()
{
    if (!app::lookups::LoadPatientRelationship(txtPatInfo[0]->text().trimmed(),
                                               txtPatInfo[1]->text().trimmed()))
        return;
    const QString r = app::lookups::Results().PatientRelationship;
    int index = -1;
    if (r.isEmpty())
        index = 0;
    else if (r == QLatin1String("S"))
        index = 1;
    else if (r == QLatin1String("C"))
        index = 2;
    else if (r == QLatin1String("P"))
        index = 3;
    if (index < 0)
        return;
    optRelative[size_t(index)]->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to copy the patient or
    // clear the member fields.
    optRelative_Click(index);
}

void frmForm1Entry::optRelative_Click(int index)
{
    // A form that already has a member number keeps its member data. After a search this protects
    // what loadMemberInformation has just filled in.
    if (!txtMemNumber->text().isEmpty())
        return;
    // Option 0 means that the patient is the member, so the patient's own record is copied. The
    // other options clear name and address for a different person.
    if (index == 0) {
        CopyPatientAsMember();
        return;
    }
    for (int i : {12, 5, 8, 11, 10, 9})
        txtMember[size_t(i)]->clear();
}

// The reverse of the mapping in LoadRelationship. Option 0 and no option at all both give an empty
// code.
QString frmForm1Entry::relationshipCode() const
{
    if (optRelative[1]->isChecked())
        return QStringLiteral("S");
    if (optRelative[2]->isChecked())
        return QStringLiteral("C");
    if (optRelative[3]->isChecked())
        return QStringLiteral("P");
    return QString();
}

// Gives the TypeID by which the member list is opened, not the position SaveForm1 stores. Without
// a type list, or with a position outside it, the position itself is returned; no selection gives
// "0".
QString frmForm1Entry::memberTypeId() const
{
    const clsBenevantType *types = app::State().memberTypes;
    const int position = cmbType->currentIndex() + 1;
    if (!types || position < 1 || position > types->MemberTypes().Count())
        return QString::number(position);
    return QString::number(types->MemberTypes().Item(position).TypeID);
}

// Returns false and changes nothing if the number is unknown. A missing birth date leaves the date
// field as it is. A successful load marks the form dirty, as the member is not saved with it yet.
bool frmForm1Entry::loadMember(const QString &number)
{
    const auto m = data().member(number);
    if (!m)
        return false;
    {
        const Filling filling(this);
        txtMemNumber->setText(m->number);
        txtMember[12]->setText(m->lastName);
        txtMember[5]->setText(m->firstName);
        txtMember[8]->setText(m->middleName);
        txtMember[11]->setText(m->street);
        txtMember[10]->setText(m->barangay);
        txtMember[9]->setText(m->zipCode);
        if (m->birthDate)
            dtpBday->setDate(*m->birthDate);
    }
    if (const auto e = data().employer(m->employerNumber)) {
        txtEmplrNumber->setText(e->number);
        txtMember[14]->setText(e->name);
        txtMember[13]->setText(e->address);
    }
    setDirty();
    return true;
}

void frmForm1Entry::cmdMemberList_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("clsMemberList");
    r.caption = QStringLiteral("Member List");
    r.set(QStringLiteral("TypeID"), memberTypeId());
    r.parent = this;
    const QString chosen =
        app::WindowDispatch::open(r).values.value(QStringLiteral("MemberNumber")).toString();
    // An empty number means nothing was chosen; the fields stay and the focus returns to the
    // button.
    if (chosen.isEmpty()) {
        cmdMemberList->setFocus();
        return;
    }
    loadMember(chosen);
}

// A known member needs no more typing, so the focus skips to the employer number. For an unknown
// one it goes to the birth date, and the details can be entered by hand.
void frmForm1Entry::txtMemNumber_Enter()
{
    if (loadMember(txtMemNumber->text()))
        txtEmplrNumber->setFocus();
    else
        dtpBday->setFocus();
}

// The confinement grid is reloaded even for an empty number, which leaves it blank. The account
// search and the change button need a number.
void frmForm1Entry::txtMemNumber_Change()
{
    LoadOtherHospitals();
    const QString number = txtMemNumber->text();
    if (!number.isEmpty())
        SearchMemberAccount(number);
    cmdChange->setEnabled(!number.isEmpty());
}

// Shows the place that belongs to the zip code in txtMember[6]. An empty code clears it; a code
// without a known place, such as one still being typed, leaves it alone.
void frmForm1Entry::txtMember9_Change()
{
    const QString zip = txtMember[9]->text();
    if (zip.isEmpty()) {
        txtMember[6]->clear();
        return;
    }
    clsZipCodes *zips = app::State().zipCodes;
    if (!zips)
        return;
    const QString place = zips->Location(zip);
    if (!place.isEmpty())
        txtMember[6]->setText(place);
}

void frmForm1Entry::cmdMemFindZip_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("clsZipCodeList");
    r.caption = QStringLiteral("Zip Code List");
    r.parent = this;
    const QString chosen =
        app::WindowDispatch::open(r).values.value(QStringLiteral("ZipCode")).toString();
    if (chosen.isEmpty())
        return;
    txtMember[9]->setText(chosen);
    setDirty();
}

// Replaces number, name and address with the stored values and marks the form dirty. On an unknown
// number it returns false and leaves the fields to the caller.
bool frmForm1Entry::loadEmployer(const QString &number)
{
    const auto e = data().employer(number);
    if (!e)
        return false;
    txtEmplrNumber->setText(e->number);
    txtMember[14]->setText(e->name);
    txtMember[13]->setText(e->address);
    setDirty();
    return true;
}

void frmForm1Entry::cmdEmployerList_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("clsEmployerList");
    r.caption = QStringLiteral("Employer List");
    r.parent = this;
    const QString chosen =
        app::WindowDispatch::open(r).values.value(QStringLiteral("EmployerNumber")).toString();
    if (chosen.isEmpty()) {
        cmdEmployerList->setFocus();
        return;
    }
    loadEmployer(chosen);
}

void frmForm1Entry::txtEmplrNumber_Enter()
{
    if (txtEmplrNumber->text().isEmpty())
        return;
    if (loadEmployer(txtEmplrNumber->text())) {
        txtMember[13]->setFocus();
        return;
    }
    // The unknown number stays, but name and address of the previous employer must go, or
    // SaveForm1 would store them under the new number.
    txtMember[14]->clear();
    txtMember[13]->clear();
    txtMember[14]->setFocus();
}

void frmForm1Entry::LoadBenevantType(const QString &code)
{
    if (const auto d = data().vldaDescription(code))
        txtMedDescription->setText(*d);
}

void frmForm1Entry::txtMedCode_Change()
{
    if (txtMedCode->text().isEmpty()) {
        txtMedCode->setFocus();
        return;
    }
    LoadBenevantType(txtMedCode->text());
}

// Enter on an empty code opens the picker; otherwise only the description is looked up, and the
// admission is not updated.
void frmForm1Entry::txtMedCode_Enter()
{
    if (txtMedCode->text().isEmpty())
        cmdHelp_Click();
    else
        LoadBenevantType(txtMedCode->text());
}

void frmForm1Entry::cmdHelp_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmMedType");
    r.parent = this;
    const app::WindowResult picked = app::WindowDispatch::open(r);
    const QString code = picked.values.value(QStringLiteral("VLDACode")).toString();
    if (code.trimmed().isEmpty())
        return;
    // Code first, description second: txtMedCode_Change looks up a description of its own, so the
    // picked one has to be written last. The choice is then stored with the admission at once,
    // without waiting for the form to be saved.
    txtMedCode->setText(code);
    txtMedDescription->setText(picked.values.value(QStringLiteral("VLDADescription")).toString());
    cmdUpdateBenevant_Click();
}

// Does nothing without an admission number. The code is stored trimmed and in capitals, then read
// back so that the fields show what the admission now holds.
void frmForm1Entry::cmdUpdateBenevant_Click()
{
    if (txtPatInfo[0]->text().isEmpty())
        return;
    UpdateBenevantType(txtPatInfo[0]->text().trimmed(), txtMedCode->text().trimmed().toUpper());
    tell(QStringLiteral("Membership updated."), QStringLiteral("MESSAGE"), ui::Icon::Information);
    LoadAdmBenevantType();
}

void frmForm1Entry::UpdateBenevantType(const QString &idNum, const QString &code)
{
    data().updateAdmissionMemberType(idNum, code);
}

void frmForm1Entry::LoadAdmBenevantType()
{
    const db::ResultSet rs = data().admissionMemberType(txtPatInfo[0]->text().trimmed());
    // An admission without a type clears both fields, so that no earlier code stays on screen.
    if (rs.isEmpty()) {
        txtMedCode->clear();
        txtMedDescription->clear();
        return;
    }
    txtMedCode->setText(rs.text(QStringLiteral("code")));
    txtMedDescription->setText(rs.text(QStringLiteral("Description")));
}

// Saves first, then asks online. A refused or incomplete save ends here with the form still open.
// With ActivatePhase1 off, the form closes after the save; with it on, checkMember runs and the
// form stays open.
void frmForm1Entry::cmdCheckMDR_Click()
{
    if (txtMedCode->text().isEmpty()) {
        tell(QStringLiteral("Please fill out the Admitting benevant type to proceed."),
             ui::Prompt::programTitle(), ui::Icon::None);
        return;
    }
    if (!SaveForm1())
        return;
    if (!app::Settings().ActivatePhase1) {
        tell(QStringLiteral("Form 1 entry has been successfully saved.."),
             ui::Prompt::programTitle(), ui::Icon::None);
        close();
        return;
    }
    checkMember();
}

// Returns true only after data().save has run. A missing member number stops the save without a
// message and just moves the focus there.
bool frmForm1Entry::SaveForm1()
{
    if (!app::RequireSupervisor(QStringLiteral("Save Form 1"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return false;
    if (txtMemNumber->text().isEmpty()) {
        txtMemNumber->setFocus();
        return false;
    }
    followup::Form1Record f;
    f.idNum = txtPatInfo[0]->text();
    f.hospNum = txtPatInfo[1]->text();
    f.memberNumber = txtMemNumber->text().trimmed();
    f.memberType = QString::number(cmbType->currentIndex() + 1);
    f.lastName = txtMember[12]->text();
    f.firstName = txtMember[5]->text();
    f.middleName = txtMember[8]->text();
    f.street = txtMember[11]->text();
    f.barangay = txtMember[10]->text();
    f.zipCode = txtMember[9]->text();
    f.birthDate = dtpBday->date();
    f.employerNumber = txtEmplrNumber->text();
    f.employerName = txtMember[14]->text();
    f.employerAddress = txtMember[13]->text();
    f.relationship = relationshipCode();
    f.employeeCode = app::EmployeeCode();
    std::vector<int> rows; // the grid rows of the named lines
    for (int r = 1; r < geList->Rows(); ++r) {
        // Lines without a hospital name are not saved, even if they hold a period or amounts.
        if (geList->TextMatrix(r, ColHospital).trimmed().isEmpty())
            continue;
        followup::OtherHospitalLine l;
        l.period = geList->TextMatrix(r, ColPeriod);
        l.hospital = geList->TextMatrix(r, ColHospital);
        // The seven targets stand in the order of the amount columns; a column added between
        // ColFirstAmount and ColLastAmount needs its entry here.
        QString *amounts[7] = {&l.roomAndBoard, &l.drugs,      &l.others, &l.orFee,
                               &l.physicianFee, &l.surgeonFee, &l.anesFee};
        for (int c = ColFirstAmount; c <= ColLastAmount; ++c)
            *amounts[c - ColFirstAmount] = geList->TextMatrix(r, c);
        // A stored line of another member is a new line of this one.
        const bool stored = geList->TextMatrix(r, ColMember).trimmed() == f.memberNumber;
        // Order 0 marks a new line; a line that already belongs to this member keeps its order.
        l.order = stored ? geList->TextMatrix(r, ColOrder).trimmed().toInt() : 0;
        f.others.push_back(l);
        // rows[i] is the grid row of f.others[i]. With rows 1 and 3 named and row 2 blank, rows is
        // {1, 3}, so the second saved line is written back to row 3. Both lists must therefore
        // grow together.
        rows.push_back(r);
    }
    const std::optional<QString> quality = app::clients::form1RecordsQualityObjective()
                                               ? std::optional<QString>(currentUserName())
                                               : std::nullopt;
    data().save(f, quality);
    // The grid now names the stored lines, so a delete finds them and a second save
    // replaces them.
    for (size_t i = 0; i < rows.size(); ++i) {
        geList->setTextMatrix(rows[i], ColMember, f.memberNumber);
        geList->setTextMatrix(rows[i], ColOrder, QString::number(f.others[i].order));
    }
    setDirty(false);
    return true;
}

// Hands the member number over in two forms. "12/34-5" becomes "1234-5" in MemberNumberText and
// "12345" in MemberNumber, so the first must be set before the hyphens are removed.
void frmForm1Entry::checkMember()
{
    clsMemberCheck &check = clsMemberCheck::instance();
    check.CurrentUser = clsMemberCheck::identityOf(app::State().login.get());
    check.Initialize();
    QString tracking;
    {
        ui::BusyCursor busy;
        fraWait->show();
        cmdCheckMDR->setEnabled(false);
        // Lets the wait frame be drawn before the check begins. The button is disabled beforehand
        // because this call also handles waiting clicks, and one of them could start a second
        // check.
        QApplication::processEvents();
        QString number = txtMemNumber->text().trimmed();
        ReplaceString(number, QStringLiteral("/"), QString());
        check.MemberNumberText = number;
        ReplaceString(number, QStringLiteral("-"), QString());
        check.MemberNumber = number;
        check.HospitalCode = app::Settings().HospitalCode;
        const clsBenevant *claims = app::State().claims;
        check.HospitalName = claims ? claims->HospitalInfo.HospitalName : QString();
        check.TotalActualCharges = db::Money();
        check.TotalClaim = db::Money();
        check.CheckMode = 0;
        tracking = check.CheckMember(txtPatInfo[0]->text().trimmed());
        fraWait->hide();
        cmdCheckMDR->setEnabled(true);
    }
    // The form is stored either way; the clerk learns why the insurer was not asked or
    // refused the member.
    if (!check.Available() || tracking.isEmpty())
        tell(check.Message().isEmpty()
                 ? QStringLiteral("The insurer gave no tracking number for this member.")
                 : check.Message(),
             QStringLiteral("MESSAGE"), ui::Icon::Information);
}

// Deletes the stored Form 1 of this admission and closes the window, reloading nothing. Supervisor
// sign-in and the question both come before the delete. The dirty mark is cleared first because
// nothing is left to save.
void frmForm1Entry::btnRefresh_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Refresh Form 1"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    if (ask(QStringLiteral("Are you sure?"), QStringLiteral("WARNING"), ui::Buttons::YesNo,
            ui::Icon::Question) != ui::Answer::Yes)
        return;
    data().deleteForm1(txtPatInfo[0]->text().trimmed());
    setDirty(false);
    close();
}

// The dialog hands its choice over through app::State(). The form is cleared even if nothing was
// chosen, and only then does an empty Form1IDNum end the search. The dirty mark is reset last,
// since the loading steps may set it.
void frmForm1Entry::cmdSearch_Click()
{
    {
        app::frmSearch search(this);
        search.setConnection(&app::Db());
        search.setSearch(TextSearch->text());
        search.setCheckMDRButton(cmdCheckMDR);
        ui::ModalHost::exec(search);
    }
    {
        const Filling filling(this);
        ClearForNewPatient();
    }
    if (app::State().Form1IDNum.isEmpty())
        return;
    LoadPatientInfo();
    loadMemberInformation(app::State().Form1LookupNum, txtPatInfo[1]->text());
    LoadRelationship();
    setDirty(false);
}

// Shows the account of any member without changing the member on the form: it works on
// txtMemberNumber, not on txtMemNumber. An empty field opens the member list first.
void frmForm1Entry::txtMemberNumber_Enter()
{
    QString number = txtMemberNumber->text();
    if (number.isEmpty()) {
        app::WindowRequest r;
        r.window = QStringLiteral("clsMemberList");
        r.caption = QStringLiteral("Member List");
        r.set(QStringLiteral("TypeID"), memberTypeId());
        r.parent = this;
        number =
            app::WindowDispatch::open(r).values.value(QStringLiteral("MemberNumber")).toString();
        if (number.isEmpty()) {
            cmdMemberList->setFocus();
            return;
        }
        txtMemberNumber->setText(number);
    }
    SearchMemberAccount(number);
}
