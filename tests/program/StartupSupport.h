#pragma once

// Shared by the start-up and lock tests: the login component's own dialog answered from a
// timer (it is the component's dialog, shown with its own exec), and a database set the
// login component finds through the installation's settings file.

#include "support/TestDb.h"

#include <QString>
#include <QTemporaryDir>

namespace startuptest {

// The next login dialog is answered with this account (OK pressed).
void answerLogin(const QString &employeeId, const QString &password);
// The next login dialog is cancelled.
void cancelLogin();

// Points the installation's settings file at `db` for as long as it lives, and starts the
// program-wide records afresh.
class Installation
{
public:
    explicit Installation(const testdb::FreshDatabase &db);
    ~Installation();

private:
    QTemporaryDir m_dir;
};

// Hides whatever start-up left shown and lets pending deletions run.
void closeAllWindows();

} // namespace startuptest
