// The standard generation's member and employer boxes as the clerk types: a member number
// looks the member up when Enter is pressed or the box is left, an employer number on Enter.
#include "claim_entry/EntryWindow.h"

#include "claim_entry/record/ClaimRecordDb.h"

#include "app/AppState.h"
#include "components/claims/clsBenevant.h"

#include "platform/db/Connection.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

void EntryWindow::txtMemNumber_Validate()
{
    clsBenevant *claims = app::State().claims;
    if (!claims)
        return;
    if (claims->Member.Load(app::Db(), txtMemNumber->text())) {
        loadMemberBoxes(true, false, false);
        txtEmplrNumber->setFocus();
        return;
    }
    dtpBday->setFocus();
    // A member not found is not the patient's: what the boxes held of another goes, unless
    // the patient is the member.
    if (!optRel[0]->isChecked())
        for (int i = 0; i <= 4; ++i)
            txtMember[size_t(i)]->clear();
}

void EntryWindow::txtEmplrNumber_Enter()
{
    if (txtEmplrNumber->text().isEmpty())
        return;
    if (const auto e = claim_record::employerNameAndAddress(app::Db(), txtEmplrNumber->text())) {
        txtMember[5]->setText(e->first);
        txtMember[6]->setText(e->second);
        txtMember[6]->setFocus();
    } else {
        txtMember[5]->clear();
        txtMember[6]->clear();
        txtMember[5]->setFocus();
    }
}
