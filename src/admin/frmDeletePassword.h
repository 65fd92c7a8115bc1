#pragma once

#include "admin/PasswordPrompt.h"

// A supervisor's password (departments "8" and "00"): guards the deletion of payments.
class frmDeletePassword : public admin::PasswordPrompt
{
    Q_OBJECT
public:
    explicit frmDeletePassword(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};
