-- Zip codes of the hospital system and what the patient component reads beyond the core.
CREATE TABLE Patient_Data.tbZipCode (
    ZipCode VARCHAR(10) PRIMARY KEY,
    Town VARCHAR(60),
    Province VARCHAR(60)
);

ALTER TABLE Patient_Data.tbMaster ADD COLUMN Barangay VARCHAR(60);
ALTER TABLE Patient_Data.tbMaster ADD COLUMN Province VARCHAR(100);
-- The patient's own insurer member number; empty when none.
ALTER TABLE Patient_Data.tbMaster ADD COLUMN SSSGSIS VARCHAR(20);
-- The patient's condition at discharge ("4" expired).
ALTER TABLE Patient_Data.tbPatient ADD COLUMN DischargeCondition VARCHAR(2);
