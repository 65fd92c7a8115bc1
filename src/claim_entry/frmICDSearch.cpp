/*
 * Lists the ICD-10 codes that match the typed text and keeps the row the clerk takes. The class
 * fills in three steps of SearchPickList: clearResults empties the result, fill rebuilds the grid,
 * and take copies a row into the members that the accessors read.
 */
#include "claim_entry/frmICDSearch.h"

#include "app/AppState.h"
#include "components/icd10/ICDCodeSearch.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"

#include <QPushButton>

frmICDSearch::frmICDSearch(QWidget *parent)
    : SearchPickList({QStringLiteral("frmICDSearch"), QStringLiteral("ICD-10 Search"),
                      QStringLiteral("Code or &title"), QStringLiteral("grdICD"), QSize(640, 420),
                      true},
                     parent)
    , grdICD(grid())
{}

void frmICDSearch::clearResults()
{
    m_valid = false;
    m_code.clear();
    m_description.clear();
}

void frmICDSearch::fill(const QString &text)
{
    // Stands in when the application has no shared search; being static, it is created once.
    static const ICDCodeSearch fallback;
    const ICDCodeSearch *search = app::State().icdSearch ? app::State().icdSearch.get() : &fallback;
    const QVector<ICDCodeSearch::Code> codes = search->Search(app::Db(), text.trimmed(), 100);
    grdICD->Clear();
    grdICD->setFormatString(QStringLiteral("<ICD-10 Code|<Description"));
    // One row more than the codes, for the header; code i therefore sits in row i + 1.
    grdICD->setRows(int(codes.size()) + 1);
    for (int i = 0; i < codes.size(); ++i) {
        grdICD->setTextMatrix(i + 1, 0, codes[i].ICDCode);
        grdICD->setTextMatrix(i + 1, 1, codes[i].Description);
    }
    grdICD->setColWidth(0, 1400);
    grdICD->setColWidth(1, 7000);
    cmdSelect->setEnabled(!codes.isEmpty());
    if (!codes.isEmpty())
        grdICD->setRow(1);
}

bool frmICDSearch::take(int row)
{
    // A blank row is refused and leaves the result untouched.
    if (grdICD->TextMatrix(row, 0).trimmed().isEmpty())
        return false;
    m_code = grdICD->TextMatrix(row, 0).trimmed();
    m_description = grdICD->TextMatrix(row, 1).trimmed();
    m_valid = true;
    return true;
}
