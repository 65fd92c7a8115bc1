#pragma once

#include "app/WindowDispatch.h"
#include "app/pickers/ReadOnlyList.h"

#include "platform/ui/ListPager.h"

namespace app {

// "Returned To Hospital": the claims the insurer returned to the hospital, numbered. The
// list can hold every claim of years, so the grid gets a page of rows when the window opens
// and the next page each time the clerk scrolls to the end of what is shown.
class frmRTHList : public ReadOnlyList
{
    Q_OBJECT
public:
    explicit frmRTHList(QWidget *parent = nullptr);

    // Rows read at once: more than a screenful.
    static constexpr int PageRows = ui::ListPager::PageRows;

    ui::BoundGrid *grdRTH;

    // Reads the next page into the grid, keeping the clerk's place; false when every row
    // is shown already. Scrolling to the end calls it. Throws db::DbError.
    bool fetchMore();

    // The opener of "frmRTHList": the list is opened again and again from the blinking
    // button, so one window is kept for the window it is opened over and read again from
    // its first page each time it is shown, not built anew with its grid.
    static WindowResult openKept(const WindowRequest &request);

protected:
    void fill(db::Connection &c) override;

private:
    ui::ListPager *m_pager;
};

} // namespace app
