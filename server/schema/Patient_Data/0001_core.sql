CREATE TABLE Patient_Data.tbHospitalInfo (
    HospitalID INTEGER PRIMARY KEY,
    Company VARCHAR(120),
    Address1 VARCHAR(200),
    ClientName VARCHAR(20)
);

-- Patient master of the hospital system.
CREATE TABLE Patient_Data.tbMaster (
    HospNum VARCHAR(20) PRIMARY KEY,
    LastName VARCHAR(60),
    FirstName VARCHAR(60),
    MiddleName VARCHAR(60),
    Suffix VARCHAR(10),
    Sex VARCHAR(1),
    BirthDate TIMESTAMP,
    CivilStatus VARCHAR(15),
    Address VARCHAR(200),
    ZipCode VARCHAR(10),
    Telephone VARCHAR(30)
);
CREATE INDEX ix_tbMaster_Name ON Patient_Data.tbMaster (LastName, FirstName);

-- In-patient admissions (admission numbers of digits only).
CREATE TABLE Patient_Data.tbPatient (
    IDNum VARCHAR(20) PRIMARY KEY,
    HospNum VARCHAR(20) NOT NULL,
    AdmDate TIMESTAMP NOT NULL,
    DcrDate TIMESTAMP,
    AccountNum VARCHAR(30),
    RoomID VARCHAR(20),
    AttendingDr VARCHAR(20),
    AdmittingDiagnosis VARCHAR(250),
    ERNum VARCHAR(20),
    MemberType SMALLINT,
    IsVLDA SMALLINT,
    IsHemodialysis SMALLINT,
    IsChemo SMALLINT,
    IsRadiotherapy SMALLINT
);
CREATE INDEX ix_tbPatient_HospNum ON Patient_Data.tbPatient (HospNum);
CREATE INDEX ix_tbPatient_AdmDate ON Patient_Data.tbPatient (AdmDate);
CREATE INDEX ix_tbPatient_DcrDate ON Patient_Data.tbPatient (DcrDate);

-- Out-patient visits (admission numbers ending in "B").
CREATE TABLE Patient_Data.tbOutPatient (
    IDNum VARCHAR(20) PRIMARY KEY,
    HospNum VARCHAR(20) NOT NULL,
    AdmDate TIMESTAMP NOT NULL,
    DcrDate TIMESTAMP,
    AccountNum VARCHAR(30),
    AttendingDr VARCHAR(20),
    Diagnosis VARCHAR(250),
    ERNum VARCHAR(20),
    MemberType SMALLINT,
    IsVLDA SMALLINT,
    IsHemodialysis SMALLINT,
    IsChemo SMALLINT,
    IsRadiotherapy SMALLINT
);
CREATE INDEX ix_tbOutPatient_HospNum ON Patient_Data.tbOutPatient (HospNum);
CREATE INDEX ix_tbOutPatient_AdmDate ON Patient_Data.tbOutPatient (AdmDate);
