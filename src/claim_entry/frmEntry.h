#pragma once

// "Benevant Data Entry" of the standard generation: claim form 2 of an admission dated on or
// after the claim-form date and before the case-rate date, with its benefit package, filed
// and refiled marks, the print frame of claim form 2 and the charges report (EntryWindow
// holds the body both generations share; frmEntry*.cpp the standard generation's own).

#include "claim_entry/EntryWindow.h"

class frmEntry : public EntryWindow
{
    Q_OBJECT
public:
    explicit frmEntry(QWidget *parent = nullptr);
};
