// The claim lists of the transmittal window: the staged list, the transmitted list and the
// grid's empty layouts and events.
#include "transmittal/frmTransmittalReport.h"

#include "transmittal/TransmittalRules.h"
#include "transmittal/TransmittalValues.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/lookups/TextUtils.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/ListPager.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace transmittal {

namespace {

// The list with a leading number column, as the grid shows every list.
db::ResultSet numbered(const db::ResultSet &rs, int keep = -1)
{
    QStringList columns = {QStringLiteral("#")};
    // A negative keep takes all columns, and a larger keep than there are columns is cut to what
    // exists. With keep 4, a result of seven columns gives five in the grid: the number and the
    // first four.
    const int n = keep < 0 ? rs.columnCount() : qMin(keep, rs.columnCount());
    for (int c = 0; c < n; ++c)
        columns << rs.columns().value(c);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows()) {
        // The number cell stays empty here and is filled by numberRows(). The added column moves
        // the first column of the result to grid column 1, where the admission number is looked
        // up.
        QVector<QVariant> r = {QVariant(QString())};
        // A row shorter than the column list yields empty values instead of reading past its end.
        for (int c = 0; c < n; ++c)
            r << row.value(c);
        rows << r;
    }
    return db::ResultSet(columns, std::move(rows));
}

void uncheck(QButtonGroup *group, QAbstractButton *button)
{
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // the moment of the change. Afterwards no button of the group is checked.
    group->setExclusive(false);
    button->setChecked(false);
    group->setExclusive(true);
}

} // namespace

void frmTransmittalReport::refresh()
{
    // While m_loading is set, changes made to the controls by code must not start a reload.
    if (m_loading)
        return;
    optTransType_Click(Values().CurrentListType);
}

void frmTransmittalReport::numberRows()
{
    for (int r = 1; r < flexMSHEntry->Rows(); ++r)
        flexMSHEntry->setTextMatrix(r, 0, QString::number(r));
}

// Being const, this can be called from listedIds() and CheckRow(): it changes what the pager
// holds, not the window's own members.
void frmTransmittalReport::readWholeList() const { m_transmitted->fetchAll(); }

void frmTransmittalReport::ClearGrid()
{
    // The pager is stopped before the grid is emptied, so that no later page of the old list is
    // added to the new layout.
    m_transmitted->stop();
    ui::BoundGrid &g = *flexMSHEntry;
    g.Clear();
    g.setFormatString(
        QStringLiteral(">#|<Adm. #|<Patient Name|<Member Name|<Case Type|<Tracking No.|<"));
    // Widths are in tenths of the grid and add up to more than its width. At 10000 twips the four
    // visible columns take 1000, 2000, 7000 and 7000.
    const int tenth = qRound(g.WidthTwips() / 10.0);
    g.setColWidth(0, tenth);
    g.setColWidth(1, tenth * 2);
    g.setColWidth(2, tenth * 7);
    g.setColWidth(3, tenth * 7);
    g.setColWidth(4, 0);
    g.setColWidth(5, 0);
    g.setColWidth(6, 0);
    // The heading and one blank entry row, which is numbered 1 at once.
    g.setRows(2);
    g.setTextMatrix(1, 0, QStringLiteral("1"));
}

void frmTransmittalReport::ClearGridNew()
{
    m_transmitted->stop();
    ui::BoundGrid &g = *flexMSHEntry;
    g.Clear();
    // The columns keep the positions they have in ClearGrid(), so code that reads by column works
    // with both layouts. The difference is that columns 5 and 6 are visible, since writeListRow()
    // fills them under the rule that selects this layout.
    g.setFormatString(
        QStringLiteral(">#|<Adm. #|<Patient Name|<Member Name|<|<Confinement Date|< Claims"));
    const int tenth = qRound(g.WidthTwips() / 10.0);
    g.setColWidth(0, tenth);
    g.setColWidth(1, tenth * 2);
    g.setColWidth(2, tenth * 7);
    g.setColWidth(3, tenth * 7);
    g.setColWidth(4, 0);
    g.setColWidth(5, tenth * 7);
    g.setColWidth(6, qRound(g.WidthTwips() / 8.0));
    g.setRows(2);
    g.setTextMatrix(1, 0, QStringLiteral("1"));
}

void frmTransmittalReport::clearForClient()
{
    if (rules::listsConfinementAndAmount())
        ClearGridNew();
    else
        ClearGrid();
}

void frmTransmittalReport::setCaseRateView(bool selected)
{
    // That refresh comes back here with the button already checked, which changes nothing, so the
    // repetition ends after one round.
    if (selected)
        optAll[3]->setChecked(true); // its Click refreshes once more
    else if (optAll[3]->isChecked())
        uncheck(grpAll, optAll[3]);
}

void frmTransmittalReport::optTransType_Click(int index)
{
    TransmittalValues &v = Values();
    cmdGenerateXML->setEnabled(index == 5);
    cmdForTransmittal->setEnabled(true);
    // The list counts as a new batch until LoadList() finds stored claims and empties this again.
    BatchState = QStringLiteral("NEW");
    // The grid is emptied before the query, so a staged list without claims shows the blank layout
    // and not the previous list.
    ClearGrid();
    cmdGenerate->setEnabled(true);
    // This must be set before the branches below. setCaseRateView() can lead to refresh(), which
    // reads the value to decide which list to load.
    v.CurrentListType = index;

    StagedQuery q;
    q.code = typeCode();
    q.limit = rules::limitsStagedListToTen() ? 10 : 0;
    q.refiled = chkRefiled->isChecked();
    const bool eclaims = chkEClaims->isChecked();
    const auto tracking =
        eclaims ? StagedQuery::Tracking::Tracked : StagedQuery::Tracking::Untracked;
    // When this turns false, there is no staged list for the choice, and the transmitted claims of
    // the day are shown instead.
    bool conditions = index != 5;
    // The order of the branches matters. With Refiled chosen and e-claims off, list 1 is caught by
    // the third branch and filtered by tracking alone; the package test further down is not
    // reached.
    if (!rules::stagesHemoFlags()) {
        if (eclaims && index == 1) {
            q.package = StagedQuery::Package::None;
            q.tracking = tracking;
            setCaseRateView(false);
        } else if (eclaims && index == 2) {
            q.package = StagedQuery::Package::Some;
            q.tracking = tracking;
            setCaseRateView(true);
        } else if (!eclaims && v.RefiledChoice && index != 5) {
            q.tracking = tracking;
        } else if (!eclaims && index == 1) {
            q.package = StagedQuery::Package::None;
            q.tracking = tracking;
            setCaseRateView(false);
        } else if (!eclaims && index == 2) {
            q.package = StagedQuery::Package::Some;
            q.tracking = tracking;
            // This list drops the refiled condition set above and asks for unfiled claims instead.
            q.refiled.reset();
            q.unfiledOnly = true;
            setCaseRateView(true);
            v.CaseRateListChosen = true;
        } else if (index != 1 && index != 2 && index != 5) {
            // Lists 0, 3 and 4 end up here, except when Refiled is chosen with e-claims off.
            conditions = false;
        }
    } else if (q.code == QLatin1String("3")) {
        // For code "3" the list index is not looked at: lists 1 and 2 get the same conditions.
        q.package = StagedQuery::Package::None;
        q.tracking = tracking;
        setCaseRateView(false);
    } else if (index == 1 || index == 2) {
        q.package = index == 1 ? StagedQuery::Package::None : StagedQuery::Package::Some;
        q.tracking = tracking;
        setCaseRateView(index == 2);
    }

    // View 4 shows the stored claims of the day whichever list is chosen. The picker is switched
    // off along with it.
    if ((optAll[4]->isChecked() || index == 5) || !conditions) {
        cmdForTransmittal->setEnabled(false);
        LoadList(dpTransDate->date(), typeCode(), chkRefiled->isChecked());
        return;
    }
    if (rules::stagesHemoFlags())
        q.hemo = chkHemo->isChecked() ? 1 : 0;
    q.alphabetical = chkAlphabetically->isChecked();

    const db::ResultSet rs = data().stagedList(q);
    // An empty result is not put into the grid, so the blank entry row made by ClearGrid()
    // remains.
    if (!rs.isEmpty())
        flexMSHEntry->setResultSet(numbered(rs));
    cmdGenerateXML->setEnabled(!rs.isEmpty());
    numberRows();
    const int tenth = qRound(flexMSHEntry->WidthTwips() / 10.0);
    if (!rs.isEmpty()) {
        flexMSHEntry->setColWidth(0, tenth);
        flexMSHEntry->setColWidth(1, tenth * 2);
        flexMSHEntry->setColWidth(2, tenth * 7);
        flexMSHEntry->setColWidth(3, tenth * 7);
    }
    app::lookups::SetGridSelColor(*flexMSHEntry, false, QColor());
}

void frmTransmittalReport::LoadList(const QDate &date, const QString &memberType, bool refiled)
{
    if (m_loading)
        return;
    const QString subType = subTypeLetter();
    const QString letter = categoryLetter();
    // The value is reversed from what one might expect: "0" asks for alphabetical order and "1"
    // does not.
    const QString alphabetical =
        chkAlphabetically->isChecked() ? QStringLiteral("0") : QStringLiteral("1");
    const int view = viewCode();

    QString procedure;
    bool withSubType = false;
    // The first rule that applies picks the procedure, and the view matters only when none of the
    // others does. Without Refiled, view index 2 then reads the list ending in _Out, while index 3
    // or no view reads the plain one.
    if (rules::listsCaseTypes()) {
        procedure = refiled ? QStringLiteral("MedicTransmittalRefiled_List_New")
                            : QStringLiteral("MedicTransmittal_List_New");
    } else if (rules::usesSubType()) {
        procedure = refiled ? QStringLiteral("MedicTransmittalRefiled_List")
                            : QStringLiteral("MedicTransmittal_List");
        withSubType = true;
    } else if (refiled) {
        procedure = QStringLiteral("MedicTransmittalRefiled_List");
    } else {
        switch (viewIndex()) {
        case 4:
            procedure = QStringLiteral("MedicTransmittal_List_FeeService");
            break;
        case 0:
            procedure = QStringLiteral("MedicTransmittal_List_All");
            break;
        case 1:
            procedure = QStringLiteral("MedicTransmittal_List_IN");
            break;
        case 2:
            procedure = QStringLiteral("MedicTransmittal_List_Out");
            break;
        default:
            procedure = QStringLiteral("MedicTransmittal_List");
            break;
        }
    }
    QVariantList args = {db::date::toMdy(date), memberType, alphabetical, view, letter};
    // Arguments go by position: the sub-type follows the letter and comes before the offset and
    // count added for each page.
    if (withSubType)
        args << subType;
    // A failed read leaves the list shown before.
    const bool any = m_transmitted->start([this, procedure, args](int offset, int count) {
        // The arguments were copied when the list was started, so later pages use the same date,
        // type and view even if the controls have changed since. Four columns are kept because
        // column 4 is needed by CheckRow().
        QVariantList paged = args;
        paged << offset << count;
        return numbered(data().list(procedure, paged), 4);
    });
    flexMSHEntry->setRedraw(false);
    if (!any) {
        clearForClient();
        flexMSHEntry->setTextMatrix(1, 0, QStringLiteral("1"));
        // A day without claims is treated as a new batch, so adding a claim does not bring up the
        // question about another batch.
        BatchState = QStringLiteral("NEW");
        StoredListShown = false;
    } else {
        // One row more than the claims read gives the entry row for the next claim.
        flexMSHEntry->setRows(flexMSHEntry->Rows() + 1);
        const int tenth = qRound(flexMSHEntry->WidthTwips() / 10.0);
        flexMSHEntry->setColWidth(0, tenth);
        flexMSHEntry->setColWidth(1, tenth * 2);
        flexMSHEntry->setColWidth(2, tenth * 7);
        flexMSHEntry->setColWidth(3, tenth * 7);
        flexMSHEntry->setColWidth(4, 0);
        StoredListShown = true;
        // Empty together with StoredListShown marks a stored transmittal: cmdAdd_Click() then asks
        // before adding, and the tentative letter is refused.
        BatchState.clear();
    }
    cmdGenerateXML->setEnabled(any);
    numberRows();
    // The entry row under the whole list; while later pages are unread the list stays at its
    // top (going to the last row would scroll and read them all).
    flexMSHEntry->setRow(m_transmitted->canFetchMore() ? 1 : flexMSHEntry->Rows() - 1);
    app::lookups::SetGridSelColor(*flexMSHEntry, false, QColor());
    flexMSHEntry->setRedraw(true);
    // The caption is also the mode that writeListRow() reads, so it is reset here even when row 1
    // is the current row.
    cmdAdd->setText(QStringLiteral("&Add"));
}

void frmTransmittalReport::flexMSHEntry_Click()
{
    // The last row is the entry row. With 6 rows, row 5 adds a claim and rows 1 to 4 change the
    // one they hold.
    const bool last = flexMSHEntry->Row() == flexMSHEntry->Rows() - 1;
    if (last) {
        cmdAdd->setText(QStringLiteral("&Add"));
        cmdAdd->setEnabled(!txtAdmNum->text().isEmpty());
    } else {
        cmdAdd->setText(QStringLiteral("C&hange"));
    }
    app::lookups::SetGridSelColor(*flexMSHEntry, false, QColor());
}

void frmTransmittalReport::flexMSHEntry_EnterCell()
{
    flexMSHEntry_Click();
    // On a claim's row the button is usable without a typed number, which the click handler alone
    // does not provide for.
    if (flexMSHEntry->Row() != flexMSHEntry->Rows() - 1)
        cmdAdd->setEnabled(true);
}

void frmTransmittalReport::cmbType_Change()
{
    if (m_loading)
        return;
    BatchState.clear();
    refresh();
}

void frmTransmittalReport::cmbType_Click()
{
    if (m_loading)
        return;
    BatchState.clear();
    refresh();
    if (!rules::usesSubType())
        return;
    // Spaces are removed before the comparison, so "S S S" is recognised as well.
    const QString type = cmbType->currentText().remove(QLatin1Char(' '));
    if (type != QLatin1String("SSS") && type != QLatin1String("GSIS")) {
        fraSubType->setVisible(false);
        return;
    }
    const bool gsis = type == QLatin1String("GSIS");
    fraSubType->setTitle(gsis ? QStringLiteral("GSIS-Type") : QStringLiteral("SSS-Type"));
    optOptions[2]->setText(gsis ? QStringLiteral("Indigent") : QStringLiteral("Self Employed"));
    // With no sub-type chosen the first becomes the default. The flag keeps refresh() and
    // LoadList() from running because of that change.
    if (grpOptions->checkedId() < 0) {
        m_loading = true;
        optOptions[0]->setChecked(true);
        m_loading = false;
    }
    fraSubType->setVisible(true);
}

void frmTransmittalReport::chkRefiled_Click()
{
    cmdForTransmittal->setEnabled(chkRefiled->isChecked());
    // The choice is kept for the next load of a list; ticking the box does not itself reload the
    // grid.
    Values().RefiledChoice = chkRefiled->isChecked();
    fraAdmission->setEnabled(true);
}

void frmTransmittalReport::chkTransmitted_Click()
{
    // Unticking loads nothing. That lets cmdClear_Click() untick the box and then lay out an empty
    // grid without the stored claims coming back.
    if (Values().CurrentListType == 5 && chkTransmitted->isChecked())
        LoadList(dpTransDate->date(), typeCode(), chkRefiled->isChecked());
}

void frmTransmittalReport::optAll_Click(int index)
{
    // Under this rule, views 1 and 2 go together with category option 3. If it is not chosen yet,
    // it is checked here and this handler does no refresh of its own.
    if (rules::offersAllCategories() && (index == 1 || index == 2) && !OptCancer[3]->isChecked()) {
        OptCancer[3]->setChecked(true);
        return;
    }
    refresh();
}

void frmTransmittalReport::txtAdmNum_Change()
{
    // In change mode the text has no influence on the button, which flexMSHEntry_EnterCell() has
    // enabled.
    if (cmdAdd->text() == QLatin1String("&Add"))
        cmdAdd->setEnabled(!txtAdmNum->text().isEmpty());
}

void frmTransmittalReport::cmdClear_Click()
{
    // The supervisor is asked only when user verification is switched on; otherwise the
    // confirmation below is the only step.
    if (app::Settings().isAllowUserVerification &&
        !app::RequireSupervisor(QStringLiteral("Created another batch for transmittal"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    if (ask(QStringLiteral("Do you want enter another batch?"), QString(), ui::Buttons::YesNo,
            ui::Icon::None) != ui::Answer::Yes)
        return;
    // Only the window is reset. No staged or transmitted claim is touched in the database.
    BatchState = QStringLiteral("NEW");
    chkTransmitted->setChecked(false);
    clearForClient();
}

} // namespace transmittal
