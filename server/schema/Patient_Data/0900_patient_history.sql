-- Medical records' written final diagnosis of a confinement and of an out-patient visit,
-- and the coded diagnoses of an admission.
ALTER TABLE Patient_Data.tbPatientHistory ADD COLUMN FinalDiagnosis VARCHAR(1000);
CREATE TABLE Patient_Data.tbOutPatientHistory (
    IDNum VARCHAR(20) PRIMARY KEY,
    Findings VARCHAR(1000),
    DiagnosisID1 VARCHAR(20)
);
CREATE TABLE Patient_Data.tbPatientICDDiagnosis (
    IDNum VARCHAR(20) NOT NULL,
    Seq INTEGER NOT NULL,
    ICDCode VARCHAR(20),
    PRIMARY KEY (IDNum, Seq)
);
