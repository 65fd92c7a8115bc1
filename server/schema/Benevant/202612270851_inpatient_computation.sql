-- What the case-rate computation windows keep of a claim's computation beyond the amounts:
-- the saved answers (maximize, cataract), the case rates' multipliers and
-- amounts, the relative value scale code and units, the member type and the hospital-claim
-- code the save stored.
ALTER TABLE Benevant.tbMedActual ADD COLUMN isMaximize SMALLINT;
ALTER TABLE Benevant.tbMedActual ADD COLUMN isCataract SMALLINT;
ALTER TABLE Benevant.tbMedActual ADD COLUMN FirstMultiplier INTEGER;
ALTER TABLE Benevant.tbMedActual ADD COLUMN SecondMultiplier INTEGER;
ALTER TABLE Benevant.tbMedActual ADD COLUMN FirstICDRVSAmount NUMERIC(14,2);
ALTER TABLE Benevant.tbMedActual ADD COLUMN SecondICDRVSAmount NUMERIC(14,2);
ALTER TABLE Benevant.tbMedActual ADD COLUMN RUV NUMERIC(14,4);
ALTER TABLE Benevant.tbMedActual ADD COLUMN RVSCode VARCHAR(20);
ALTER TABLE Benevant.tbMedActual ADD COLUMN HospNum VARCHAR(20);
ALTER TABLE Benevant.tbMedActual ADD COLUMN MemberType VARCHAR(5);
ALTER TABLE Benevant.tbMedActual ADD COLUMN HospitalClaim INTEGER;

-- The case-rate master's flags the computation holds for a chosen case rate.
ALTER TABLE Benevant.tbmedpackage_New ADD COLUMN IsAllowSlashing SMALLINT;
ALTER TABLE Benevant.tbmedpackage_New ADD COLUMN isZBenefit SMALLINT;
CREATE INDEX ix_tbmedpackage_New_Active ON Benevant.tbmedpackage_New (Status, isacr, PackageID);

-- The older package list as the case-rate searches read it when the new searching is off.
ALTER TABLE Benevant.tbMedPackage ADD COLUMN Code VARCHAR(20);
ALTER TABLE Benevant.tbMedPackage ADD COLUMN PF NUMERIC(14,2);
ALTER TABLE Benevant.tbMedPackage ADD COLUMN MedRoomBoard NUMERIC(14,2);
ALTER TABLE Benevant.tbMedPackage ADD COLUMN HCIPercentage NUMERIC(8,2);
ALTER TABLE Benevant.tbMedPackage ADD COLUMN PFPercentage NUMERIC(8,2);
ALTER TABLE Benevant.tbMedPackage ADD COLUMN Status SMALLINT;
ALTER TABLE Benevant.tbMedPackage ADD COLUMN isACR SMALLINT;
ALTER TABLE Benevant.tbMedPackage ADD COLUMN isAllowSecondCR SMALLINT;
ALTER TABLE Benevant.tbMedPackage ADD COLUMN canMultiple SMALLINT;

-- The ICD and RVS codes each case-rate package covers, for the picker's code searches.
CREATE TABLE Benevant.tbMed_MedicalCaseRates (
    PackageID INTEGER NOT NULL,
    ICDCode VARCHAR(20) NOT NULL,
    Description VARCHAR(250)
);
CREATE INDEX ix_tbMed_MedicalCaseRates_ICDCode ON Benevant.tbMed_MedicalCaseRates (ICDCode);
CREATE INDEX ix_tbMed_MedicalCaseRates_PackageID ON Benevant.tbMed_MedicalCaseRates (PackageID);
CREATE TABLE Benevant.tbMed_Procedures (
    PackageID INTEGER NOT NULL,
    RVSCode VARCHAR(20) NOT NULL,
    Description VARCHAR(250)
);
CREATE INDEX ix_tbMed_Procedures_RVSCode ON Benevant.tbMed_Procedures (RVSCode);
CREATE INDEX ix_tbMed_Procedures_PackageID ON Benevant.tbMed_Procedures (PackageID);
CREATE INDEX ix_tbmedpackage_New_Package ON Benevant.tbmedpackage_New (Package);

-- The claim's credit memo: the insurer's amounts per category taken out of the claim.
CREATE TABLE Benevant.tbMedCM (
    IDNum VARCHAR(20) PRIMARY KEY,
    RoomBoard NUMERIC(14,2),
    Drugs NUMERIC(14,2),
    Others NUMERIC(14,2),
    ORAmt NUMERIC(14,2),
    CMNumber VARCHAR(30),
    UserID VARCHAR(20),
    DateCreated TIMESTAMP
);

-- A tentative computation as the screen showed it, one per claim and user: the tentative
-- parts 3 and 4 read it.
CREATE TABLE Benevant.Medic_DumpActual (
    IDNum VARCHAR(20) NOT NULL,
    UserID VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    ActualRoomBoard NUMERIC(14,2),
    ActualDrugs NUMERIC(14,2),
    ActualXrayLabOthers NUMERIC(14,2),
    ActualOR NUMERIC(14,2),
    MedRoomBoard NUMERIC(14,2),
    MedDrug NUMERIC(14,2),
    MedOthers NUMERIC(14,2),
    MedOR NUMERIC(14,2),
    PatientRoomBoard NUMERIC(14,2),
    PatientDrugs NUMERIC(14,2),
    PatientXrayLabOthers NUMERIC(14,2),
    PatientOR NUMERIC(14,2),
    CaseType VARCHAR(1),
    RVSCode VARCHAR(20),
    RUV NUMERIC(14,4),
    MemberType VARCHAR(5),
    isMaximize SMALLINT,
    DateDumped TIMESTAMP,
    PRIMARY KEY (IDNum, UserID)
);

-- Every save attempt that passed the sign-in, with its remark.
CREATE TABLE Benevant.tbMedComputedLog (
    LogID {{SERIAL_PK}},
    IDNum VARCHAR(20) NOT NULL,
    UserID VARCHAR(20),
    Remarks VARCHAR(200),
    DateLogged TIMESTAMP
);
CREATE INDEX ix_tbMedComputedLog_IDNum ON Benevant.tbMedComputedLog (IDNum);

-- The computed claim's doctor lines carry their fees.
ALTER TABLE Benevant.tbMedActualDoctor ADD COLUMN ActualPF NUMERIC(14,2);
ALTER TABLE Benevant.tbMedActualDoctor ADD COLUMN BenevantPF NUMERIC(14,2);
ALTER TABLE Benevant.tbMedActualDoctor ADD COLUMN UserID VARCHAR(20);
