#include "platform/db/Procedures.h"

// An admission's maternity care package record (admission number, trimmed): no row or one.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_GetMaternityInfo", 1, R"SQL(
SELECT PrenatalDate, PrenatalVitalSigns, PrenatalAscertain, MenstrualHistLMP, MenarcheAge, ObstetricHist,
       ObstetricRisk, MedSurgRisk, AdmDiagnosis, BenefitsAvailment, ExpectedDeliveryDate, VisitDate, AOG, Weight,
       CR, RR, BP, Temperature, DeliveryDate, ObstetricIndex, AOGbyLMP, DeliveryManner, Presentation,
       FetalOutcome, Sex, BirthWeight, APGARScore, PostpartumDate, DCRDate, PostpartumCare, PospartumRemarks
FROM Benevant.tbMedMaternity
WHERE IDNum = TRIM(?)
)SQL");
