#pragma once

#include "admin/PasswordPrompt.h"

// The billing head's password (department "46"): guards the rights editor at some
// hospitals and the re-printing of a claim form 2 already printed.
class frmPassword : public admin::PasswordPrompt
{
    Q_OBJECT
public:
    explicit frmPassword(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
