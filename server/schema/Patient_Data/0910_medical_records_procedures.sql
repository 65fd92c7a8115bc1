-- Medical records' written procedures of a confinement and the coded procedures of an
-- admission, shown beside the final diagnoses in the claim entry windows.
ALTER TABLE Patient_Data.tbPatientHistory ADD COLUMN WrittenProcedure VARCHAR(1000);
CREATE TABLE Patient_Data.tbPatientICDProcedure (
    IDNum VARCHAR(20) NOT NULL,
    Seq INTEGER NOT NULL,
    ProcedureCode VARCHAR(20),
    Description VARCHAR(250),
    PRIMARY KEY (IDNum, Seq)
);
