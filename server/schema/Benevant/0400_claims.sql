-- What the shared lookups read of a claim beyond the core header.
ALTER TABLE Benevant.tbMedPatient ADD COLUMN isCashMeds SMALLINT;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN isForm2Printed SMALLINT;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN TrackingNumber VARCHAR(30);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN isFiled SMALLINT;
-- Date the insurer received the claim; null while not yet received.
ALTER TABLE Benevant.tbMedPatient ADD COLUMN VLDAReceived TIMESTAMP;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN PatientDays INTEGER;
CREATE INDEX ix_tbMedPatient_TransNum ON Benevant.tbMedPatient (TransNum);

-- Case-rate and fee-for-service packages.
CREATE TABLE Benevant.tbMedPackage (
    PackageID INTEGER PRIMARY KEY,
    Package VARCHAR(150),
    Amount NUMERIC(14,2)
);

-- The claim's computation record: actual charges, the insurer's share per charge category,
-- the PTB answer ("N", another text for yes, empty while not answered), the package
-- (1 and below: none), the case-rate codes and the user who saved it.
CREATE TABLE Benevant.tbMedActual (
    IDNum VARCHAR(20) PRIMARY KEY,
    ActualRoomBoard NUMERIC(14,2),
    ActualDrugs NUMERIC(14,2),
    ActualXrayLabOthers NUMERIC(14,2),
    ActualOR NUMERIC(14,2),
    MedRoomBoard NUMERIC(14,2),
    MedDrug NUMERIC(14,2),
    MedOthers NUMERIC(14,2),
    MedOR NUMERIC(14,2),
    isPTB VARCHAR(1),
    PackageID INTEGER,
    FirstICDRVS VARCHAR(20),
    SecondICDRVS VARCHAR(20),
    CaseType VARCHAR(1),
    UserID VARCHAR(20),
    DateComputed TIMESTAMP
);

-- Outside purchases and other amounts of the claim form.
CREATE TABLE Benevant.tbMedClaim (
    IDNum VARCHAR(20) PRIMARY KEY,
    ActualOutside NUMERIC(14,2)
);

-- Diagnoses of a claim, numbered per claim.
CREATE TABLE Benevant.tbMedDiagnosis (
    IDNum VARCHAR(20) NOT NULL,
    DiagID INTEGER,
    Diagnosis VARCHAR(250),
    ICDCode VARCHAR(20)
);
CREATE INDEX ix_tbMedDiagnosis_IDNum ON Benevant.tbMedDiagnosis (IDNum, DiagID);

-- Doctors of a claim by role (DocType P, S, A, C) and line, with their fees and the
-- insurer's payment of the fee.
CREATE TABLE Benevant.tbMedDoctors (
    IDNum VARCHAR(20) NOT NULL,
    DocType VARCHAR(1) NOT NULL,
    LineNo INTEGER NOT NULL,
    GridRow INTEGER,
    DocCode VARCHAR(20),
    DocName VARCHAR(150),
    ServicePerformed VARCHAR(250),
    DatePerformed TIMESTAMP,
    TinNumber VARCHAR(30),
    VLDANumber VARCHAR(30),
    ActualPF NUMERIC(14,2),
    BenevantPF NUMERIC(14,2),
    PatientPF NUMERIC(14,2),
    ORNumber VARCHAR(30),
    Payment NUMERIC(14,2),
    DatePaid TIMESTAMP,
    WTax NUMERIC(14,2),
    Net NUMERIC(14,2),
    PRIMARY KEY (IDNum, DocType, LineNo)
);
CREATE INDEX ix_tbMedDoctors_DocCode ON Benevant.tbMedDoctors (IDNum, DocCode);
CREATE INDEX ix_tbMedDoctors_ORNumber ON Benevant.tbMedDoctors (ORNumber);

-- The insurer's payments of a claim by official receipt and their split.
CREATE TABLE Benevant.tbMedPayment (
    PaymentID {{SERIAL_PK}},
    IDNum VARCHAR(20) NOT NULL,
    ORNumber VARCHAR(30),
    Amount NUMERIC(14,2),
    Tax NUMERIC(14,2),
    RoomBoard NUMERIC(14,2),
    Drugs NUMERIC(14,2),
    Others NUMERIC(14,2),
    ORAmt NUMERIC(14,2),
    DatePaid TIMESTAMP,
    UserID VARCHAR(20),
    PaymentOrder INTEGER,
    APVNum VARCHAR(30),
    OverPayment NUMERIC(14,2),
    PaymentAmount NUMERIC(14,2),
    DatePosted TIMESTAMP
);
CREATE INDEX ix_tbMedPayment_IDNum ON Benevant.tbMedPayment (IDNum, PaymentOrder);
CREATE INDEX ix_tbMedPayment_ORNumber ON Benevant.tbMedPayment (ORNumber);

-- The insurer's share allocated item by item (statement-of-account lines).
CREATE TABLE Benevant.tbMedSOA (
    IDNum VARCHAR(20) NOT NULL,
    ItemID VARCHAR(20),
    RevenueID VARCHAR(20),
    Description VARCHAR(150),
    Amount NUMERIC(14,2),
    BenevantAmount NUMERIC(14,2),
    UserID VARCHAR(20)
);
CREATE INDEX ix_tbMedSOA_IDNum ON Benevant.tbMedSOA (IDNum);

-- The patient's relationship to the member: "" self, "S" spouse, "C" child, "P" parents.
CREATE TABLE Benevant.tbMedRelationship (
    IDNum VARCHAR(20) PRIMARY KEY,
    MemberNumber VARCHAR(20),
    Relationship VARCHAR(1)
);
CREATE INDEX ix_tbMedRelationship_Member ON Benevant.tbMedRelationship (MemberNumber);

-- Dated visits of an out-patient treatment series.
CREATE TABLE Benevant.tbMedicOutDischarges (
    IDNum VARCHAR(20) NOT NULL,
    DateDischarges TIMESTAMP
);
CREATE INDEX ix_tbMedicOutDischarges_IDNum ON Benevant.tbMedicOutDischarges (IDNum);

-- Charge items of a claim as the deductions tag them (work tables of the computation).
CREATE TABLE Benevant.Medic_Compensable (
    IDNum VARCHAR(20) NOT NULL,
    ItemID VARCHAR(20),
    RevenueID VARCHAR(20),
    Description VARCHAR(150),
    Amount NUMERIC(14,2),
    Position VARCHAR(2),
    isCompensable SMALLINT,
    isDistribute SMALLINT,
    UserID VARCHAR(20)
);
CREATE INDEX ix_Medic_Compensable_IDNum ON Benevant.Medic_Compensable (IDNum);

CREATE TABLE Benevant.Medic_DumpCompensable (
    IDNum VARCHAR(20) NOT NULL,
    ItemID VARCHAR(20),
    RevenueID VARCHAR(20),
    Amount NUMERIC(14,2),
    Position VARCHAR(2),
    isCompensable SMALLINT,
    UserID VARCHAR(20)
);
CREATE INDEX ix_Medic_DumpCompensable_IDNum ON Benevant.Medic_DumpCompensable (IDNum);

-- Charge totals per category that a computation prepares for its user (Category "1" to
-- "4"); the claim-form printing reads them under the user who saved the computation.
CREATE TABLE Benevant.tbMedTempActual (
    IDNum VARCHAR(20) NOT NULL,
    UserID VARCHAR(20) NOT NULL,
    Category VARCHAR(2) NOT NULL,
    Amount NUMERIC(14,2),
    PRIMARY KEY (IDNum, UserID, Category)
);
