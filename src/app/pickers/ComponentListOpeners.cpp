// The member, employer and zip-code pick lists of the list components, reachable by the
// components' names: the windows that fill a member or an address ask for them.
#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "components/login/clsCurrentUser.h"
#include "components/members/clsEmployerList.h"
#include "components/members/clsMemberList.h"
#include "components/zipcodes/clsZipCodeList.h"

#include "platform/db/DbError.h"

namespace {

// The component as start-up connected it, or connected now on its first use.
template <typename C> const C &connected(app::Owned<C> &component, const char *name)
{
    if (!component) {
        const auto &login = app::State().login;
        if (!login)
            throw db::DbError(QLatin1String(name), QStringLiteral("Nobody is logged in."));
        auto made = std::make_unique<C>();
        QString connection = login->ConnectionString();
        if (!made->InitConnection(connection))
            throw db::DbError(QLatin1String(name),
                              QStringLiteral("The list cannot reach its database."));
        component = std::move(made);
    }
    return *component;
}

app::WindowResult chosen(const QString &name, const QString &value)
{
    app::WindowResult r;
    r.opened = true;
    r.values.insert(name, value);
    return r;
}

// In: TypeID (the member type's id, may be empty), Filter. Out: MemberNumber.
app::WindowResult openMemberList(const app::WindowRequest &request)
{
    request.checkInputs({QStringLiteral("TypeID"), QStringLiteral("Filter")});
    const auto &list = connected(app::State().memberList, "clsMemberList");
    return chosen(QStringLiteral("MemberNumber"),
                  list.ShowList(request.property(QStringLiteral("Filter")).toString(),
                                request.property(QStringLiteral("TypeID")).toString(),
                                request.parent));
}

// Out: EmployerNumber.
app::WindowResult openEmployerList(const app::WindowRequest &request)
{
    request.checkInputs({});
    const auto &list = connected(app::State().employerList, "clsEmployerList");
    return chosen(QStringLiteral("EmployerNumber"), list.ShowList(request.parent));
}

// In: Filter. Out: ZipCode.
app::WindowResult openZipCodeList(const app::WindowRequest &request)
{
    request.checkInputs({QStringLiteral("Filter")});
    const auto &list = connected(app::State().zipCodeList, "clsZipCodeList");
    return chosen(
        QStringLiteral("ZipCode"),
        list.ShowList(request.property(QStringLiteral("Filter")).toString(), request.parent));
}

} // namespace

BENEVANT_WINDOW_OPENER("clsMemberList", openMemberList);
BENEVANT_WINDOW_OPENER("clsEmployerList", openEmployerList);
BENEVANT_WINDOW_OPENER("clsZipCodeList", openZipCodeList);
