-- A dated visit of an out-patient series may name the doctor who gave the service.
ALTER TABLE Benevant.tbMedicOutDischarges ADD COLUMN DocCode VARCHAR(20);
