/*
 * Offers the member types as a searchable pick list and returns the chosen code and description.
 * Code in this area can use the class directly; others go through openMedType, which runs the
 * picker modally and copies its two results into a WindowResult. The fill and take methods must
 * agree on the columns: code in 1, description in 2.
 */
#include "claim_entry/frmMedType.h"

#include "claim_entry/EntryDialogsDb.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "app/pickers/PickerGrid.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"

namespace {

// The empty first field belongs to the leading column that fill adds to the result set.
const QString kHeader = QStringLiteral(
    "|<CODE             |<DESCRIPTION                                                 ");

// Other areas pick a member type by name; the pair chosen comes back as VLDACode and
// VLDADescription (both empty when none was).
app::WindowResult openMedType(const app::WindowRequest &request)
{
    request.checkInputs({});
    frmMedType picker(request.parent);
    ui::ModalHost::exec(picker);
    app::WindowResult r;
    // Set even when nothing was chosen; the caller tells that from the empty code.
    r.opened = true;
    r.values.insert(QStringLiteral("VLDACode"), picker.VLDACode());
    r.values.insert(QStringLiteral("VLDADescription"), picker.VLDADescription());
    return r;
}

} // namespace

BENEVANT_WINDOW_OPENER("frmMedType", openMedType);

frmMedType::frmMedType(QWidget *parent)
    : SearchPickList({QStringLiteral("frmMedType"), QStringLiteral("Benevant Type"),
                      QStringLiteral("Search"), QStringLiteral("GridMedType"), QSize(560, 380),
                      false},
                     parent)
    , GridMedType(grid())
{}

void frmMedType::clearResults()
{
    m_code.clear();
    m_description.clear();
}

void frmMedType::fill(const QString &search)
{
    const db::ResultSet rows = entry_dialogs::memberTypes(app::Db(), search);
    GridMedType->Clear();
    GridMedType->setResultSet(app::withLeadingColumn(rows));
    // Applied after the result set, so the headings describe the columns just loaded.
    GridMedType->setFormatString(kHeader);
    // A search that finds nothing still shows one empty row under the header.
    if (GridMedType->Rows() < 2)
        GridMedType->setRows(2);
    GridMedType->setColWidth(0, 200);
    GridMedType->setColWidth(1, 1700);
    GridMedType->setColWidth(2, 6000);
    GridMedType->setRow(1);
}

bool frmMedType::take(int row)
{
    m_code = GridMedType->TextMatrix(row, 1).trimmed();
    m_description = GridMedType->TextMatrix(row, 2).trimmed();
    return true;
}
