#pragma once

#include "components/login/clsCurrentUser.h"

#include <QPointer>
#include <QString>

// The hospital system's service component. Start-up gives it the login component and the
// program folder; it keeps that login component, which an unlock lets go of (the pointer
// then reads null rather than dangling).
class clsZORVAN
{
public:
    QPointer<clsCurrentUser> ZorvanUser;
    QString EXEPath;
};
