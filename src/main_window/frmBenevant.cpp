#include "main_window/frmBenevant.h"

#include <QCoreApplication>

namespace {
frmBenevant *g_instance = nullptr;
}

frmBenevant::frmBenevant(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmBenevant"));
    setWindowTitle(QStringLiteral("ZORVAN Valdunia v.%1").arg(QCoreApplication::applicationVersion()));
}

frmBenevant &frmBenevant::instance()
{
    if (!g_instance) {
        g_instance = new frmBenevant;
        g_instance->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    return *g_instance;
}

bool frmBenevant::exists()
{
    return g_instance != nullptr;
}

void frmBenevant::EnableDisableOptions(int list)
{
    Q_UNUSED(list);
}
