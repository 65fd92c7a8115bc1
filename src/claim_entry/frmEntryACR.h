#pragma once

// "Benevant Data Entry" of the case-rate era: claim form 2 with its case rates, benefit
// packages and confinement block (EntryWindow holds the body both generations share).

#include "claim_entry/EntryWindow.h"

class frmEntryACR : public EntryWindow
{
    Q_OBJECT
public:
    explicit frmEntryACR(QWidget *parent = nullptr);
};
