#pragma once

// What differs by client code in the case-rate claim record and its entry window. Every
// rule asks its app::clients predicate, so the client codes stay in the one per-client place.

#include "app/ClientRules.h"

namespace claim_record::rules {

// In-patient pickers the clerk may change.
bool inPatientAdmissionTimeEditable();  // KZV
bool inPatientDischargeEditable();      // TQWN, RWYF, UVQ, KZV, KWO
bool outPatientDischargeTimeEditable(); // TQWN, RWYF, UVQ, XPB, OQRV, KZV, KWO
// RWYF keeps a stored discharge the hospital record contradicts, and stores the discharge
// time picker's time with an in-patient's discharge date.
bool keepsStoredDischarge();
// EXBNT, QRV: the charges total row names the benefit package.
bool labelsBenefitPackage();
// QRV: the transmittal category of SSS and GSIS members.
bool usesTransmittalCategory();
// XPB: diagnoses carry their codes in parentheses; the attending doctor's services are
// the confinement dates.
bool splitsDiagnosisCodes();
// UVQ: the patient history's written diagnosis is not read.
bool skipsPatientHistory();
// FYRADE: the medical-records command also reads the patient history.
bool rereadsPatientHistory();
// ZVEO: the print options offer the pay and pay-to choices its form prints.
bool showsPayOptions();
// GOTRA: a stored in-patient claim of the standard and oldest generations shows the
// medical records' diagnoses under its own lines, and the oldest generation gives every
// records' code its own row.
bool showsHistoryUnderStoredDiagnoses();

} // namespace claim_record::rules
