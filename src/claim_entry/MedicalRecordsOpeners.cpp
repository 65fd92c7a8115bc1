// The medical records viewers the entry window shows are reachable from the computation
// windows' ICD and ICP buttons through the window dispatch, with the admission number.
#include "claim_entry/frmDiagnosis.h"
#include "claim_entry/frmProcedures.h"

#include "app/WindowDispatch.h"

namespace {

template <typename W> app::WindowResult openViewer(const app::WindowRequest &request)
{
    request.checkInputs({QStringLiteral("IDNum")});
    W w(request.parent);
    w.IDNum = request.property(QStringLiteral("IDNum")).toString();
    w.showModal();
    return {true, {}};
}

} // namespace

BENEVANT_WINDOW_OPENER("frmDiagnosis", &openViewer<frmDiagnosis>);
BENEVANT_WINDOW_OPENER("frmProcedures", &openViewer<frmProcedures>);
