// The patient search's clearing, the patient's confinements in this hospital, the copy of the
// patient as member and the member's account.

#include "followup/frmForm1Entry.h"

#include "followup/Form1Db.h"

#include "platform/db/DateText.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellEditor.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Resets the form between patients and fills the lists of earlier confinements and of the member's
// account. Clearing leaves each grid with its headings and one blank line. CopyPatientAsMember
// serves the case where patient and member are the same person, and SearchMemberAccount hands its
// grid to initGridMember whether or not it found rows.
void emptyList(ui::BoundGrid *grid)
{
    // Format and widths are read before Clear so that they can be put back afterwards.
    const QString format = grid->FormatString();
    QVector<int> widths;
    for (int c = 0; c < grid->Cols(); ++c)
        widths << grid->ColWidth(c);
    grid->Clear();
    grid->setFormatString(format);
    for (int c = 0; c < widths.size(); ++c)
        grid->setColWidth(c, widths[c]);
    grid->setRows(2);
}

} // namespace

void frmForm1Entry::ClearForNewPatient()
{
    txtMemNumber->clear();
    dtpBday->setDate(QDate::currentDate());
    // Name, address, place and employer fields. The patient's own fields are not touched here;
    // LoadPatientInfo overwrites them.
    for (int i : {12, 5, 8, 11, 10, 9, 6, 14, 13})
        txtMember[size_t(i)]->clear();
    txtEmplrNumber->clear();
    txtMedCode->clear();
    txtMedDescription->clear();
    txtEntry->closeEditor();
    txtMBCondate->closeEditor();
    initOtherGrid();
    emptyList(grdListConsultation);
    emptyList(grdMemberAccountList);
    auto *group = optRelative[0]->group();
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
    // options are cleared.
    group->setExclusive(false);
    for (QRadioButton *o : optRelative)
        o->setChecked(false);
    group->setExclusive(true);
}

void frmForm1Entry::LoadConsultationList()
{
    const db::ResultSet rs = data().consultations(txtPatInfo[1]->text());
    if (rs.isEmpty())
        return; // the list keeps what it showed
    grdListConsultation->setResultSet(rs);
    // Set after the result, so that these headings replace the column names it brings.
    grdListConsultation->setFormatString(
        QStringLiteral("^Hospital # |^Admission # |^Admission Date |^Discharge Date "
                       "|^Age |^Address |^Account #"));
    const int widths[7] = {1200, 1200, 1200, 1200, 800, 5000, 1200};
    for (int c = 0; c < 7; ++c)
        grdListConsultation->setColWidth(c, widths[c]);
}

// Fills name, address and birth date from the patient's record, but neither member number nor
// employer. Without a record nothing changes, and an unreadable birth date leaves the date as it
// was.
void frmForm1Entry::CopyPatientAsMember()
{
    const db::ResultSet rs = data().patientRecord(txtPatInfo[1]->text());
    if (rs.isEmpty())
        return;
    txtMember[12]->setText(rs.text(QStringLiteral("Last Name")));
    txtMember[5]->setText(rs.text(QStringLiteral("First Name")));
    txtMember[8]->setText(rs.text(QStringLiteral("Middle Name")));
    txtMember[11]->setText(rs.text(QStringLiteral("HouseStreet")));
    txtMember[10]->setText(rs.text(QStringLiteral("Barangay")));
    txtMember[9]->setText(rs.text(QStringLiteral("ZipCode")));
    if (const auto born = db::date::fromVariant(rs.value(QStringLiteral("Birth Date"))))
        dtpBday->setDate(born->date());
}

void frmForm1Entry::SearchMemberAccount(const QString &memberNumber)
{
    const db::ResultSet rs = data().memberAccount(memberNumber);
    if (rs.isEmpty()) {
        grdMemberAccountList->Clear();
        grdMemberAccountList->setRows(2);
    } else {
        grdMemberAccountList->setResultSet(rs);
    }
    // Needed on both paths: either the grid was just cleared or the new result brought its own
    // headings.
    initGridMember();
}

void frmForm1Entry::initGridMember()
{
    grdMemberAccountList->setFormatString(
        QStringLiteral("^Adm. No. |<Patient Name |^Adm. Date |^Dcr. Date |>Room and Board "
                       "|>Medicine and Drugs |>Others |>OR |>Outside Med"));
    const int widths[9] = {1000, 3000, 1200, 1200, 1500, 1500, 1500, 1500, 1500};
    for (int c = 0; c < 9; ++c)
        grdMemberAccountList->setColWidth(c, widths[c]);
    // Keeps one blank line below the heading.
    if (grdMemberAccountList->Rows() < 2)
        grdMemberAccountList->setRows(2);
}
