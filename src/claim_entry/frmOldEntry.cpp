#include "claim_entry/frmOldEntry.h"

#include "app/WindowDispatch.h"

BENEVANT_WINDOW_OPENER("frmOldEntry", app::propertyOpener<frmOldEntry>());

frmOldEntry::frmOldEntry(QWidget *parent)
    : EntryWindow(EntryGeneration::Oldest, QStringLiteral("frmOldEntry"), parent)
{}
