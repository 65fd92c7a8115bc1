#pragma once

// "Benevant Data Entry" of the oldest generation: claim form 2 of an admission dated before
// the claim-form date. It is the standard generation's body (EntryWindow) without benefit
// package, refiled mark, online check or cardiologists; its doctors grid holds three roles
// a block, physicians 3 and 4 kept beside the claim under rows 7 and 10.

#include "claim_entry/EntryWindow.h"

class frmOldEntry : public EntryWindow
{
    Q_OBJECT
public:
    explicit frmOldEntry(QWidget *parent = nullptr);
};
