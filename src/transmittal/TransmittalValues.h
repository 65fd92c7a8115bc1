#pragma once

// The values the transmittal window shares with its picker, kept for the program's run.
namespace transmittal {

struct TransmittalValues
{
    int CurrentListType = 5;         // 1 fee for service, 2 case rate, 5 transmitted
    bool RefiledChoice = false;      // copy of the window's "Refiled" box
    bool CaseRateListChosen = false; // the staged case-rate list was chosen (the picker clears it)
};

TransmittalValues &Values();

} // namespace transmittal
