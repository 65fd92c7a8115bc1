#include "claim_entry/frmEntryACR.h"

#include "app/WindowDispatch.h"

BENEVANT_WINDOW_OPENER("frmEntryACR", app::propertyOpener<frmEntryACR>());

frmEntryACR::frmEntryACR(QWidget *parent)
    : EntryWindow(EntryGeneration::CaseRate, QStringLiteral("frmEntryACR"), parent)
{}
