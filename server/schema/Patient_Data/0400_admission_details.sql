-- Further values of an in-patient admission: its package.
CREATE TABLE Patient_Data.tbPatient2 (
    IDNum VARCHAR(20) PRIMARY KEY,
    PackageID INTEGER
);

-- The admission's history record from medical records.
CREATE TABLE Patient_Data.tbPatientHistory (
    IDNum VARCHAR(20) PRIMARY KEY,
    AdmDiagnosis VARCHAR(250)
);

ALTER TABLE Patient_Data.tbOutPatient ADD COLUMN PackageID INTEGER;

-- Company accounts: charges of these accounts are billed to a company.
CREATE TABLE Patient_Data.tbCompany (
    AccountNum VARCHAR(30) PRIMARY KEY,
    Company VARCHAR(150)
);
