// The confinements in other hospitals, which the computation windows' List button shows for
// the admission.
#include "app/WindowDispatch.h"
#include "app/pickers/frmListOtherHospital.h"

namespace {

app::WindowResult openOtherHospitals(const app::WindowRequest &request)
{
    request.checkInputs({QStringLiteral("IDNum")});
    app::frmListOtherHospital w(request.parent);
    w.IDNum = request.property(QStringLiteral("IDNum")).toString().trimmed();
    ui::ModalHost::exec(w);
    return {true, {}};
}

} // namespace

BENEVANT_WINDOW_OPENER("frmListOtherHospital", &openOtherHospitals);
