-- What the out-patient case-rate computation keeps per case-rate package when the hospital
-- splits its claims by case rate: the computed visit, its statement of account and its
-- doctors' fees per package.
CREATE TABLE Benevant.tbMedActual_Package (
    IDNum VARCHAR(20) PRIMARY KEY,
    HospNum VARCHAR(20),
    ActualDrugs NUMERIC(14,2),
    ActualXrayLabOthers NUMERIC(14,2),
    ActualOR NUMERIC(14,2),
    MedDrug NUMERIC(14,2),
    MedOthers NUMERIC(14,2),
    MedOR NUMERIC(14,2),
    PatientDrugs NUMERIC(14,2),
    PatientXrayLabOthers NUMERIC(14,2),
    PatientOR NUMERIC(14,2),
    HospitalClaim INTEGER,
    PatientType VARCHAR(2),
    RUV NUMERIC(14,4),
    RVSCode VARCHAR(20),
    PackageID INTEGER,
    PackageIDSecondary INTEGER,
    FirstMultiplier INTEGER,
    SecondMultiplier INTEGER,
    FirstICDRVS VARCHAR(20),
    SecondICDRVS VARCHAR(20),
    FirstICDRVSAmount NUMERIC(14,2),
    SecondICDRVSAmount NUMERIC(14,2),
    UserID VARCHAR(20),
    DateComputed TIMESTAMP
);

-- The insurer's share per charge item, split over the claim's first and second case rate.
CREATE TABLE Benevant.tbMedSOA_Package (
    IDNum VARCHAR(20) NOT NULL,
    PackageID INTEGER,
    ItemID VARCHAR(20),
    RevenueID VARCHAR(20),
    Amount NUMERIC(14,2),
    BenevantAmount NUMERIC(14,2),
    UserID VARCHAR(20)
);
CREATE INDEX ix_tbMedSOA_Package_IDNum ON Benevant.tbMedSOA_Package (IDNum);

-- A doctor's fee line with the claim's fee totals per case rate.
CREATE TABLE Benevant.tbMedActualDoctor_Package (
    IDNum VARCHAR(20) NOT NULL,
    DoctorID VARCHAR(20) NOT NULL,
    DocType VARCHAR(5),
    ActualPF NUMERIC(14,2),
    BenevantPF NUMERIC(14,2),
    TotalPF NUMERIC(14,2),
    FirstCasePF NUMERIC(14,2),
    SecondCasePF NUMERIC(14,2),
    UserID VARCHAR(20),
    PRIMARY KEY (IDNum, DoctorID)
);
