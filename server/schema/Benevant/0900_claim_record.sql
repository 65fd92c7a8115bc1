-- The claim as the claims component stores it: the patient, member and employer as claimed.
ALTER TABLE Benevant.tbMedPatient ADD COLUMN isClaimStored SMALLINT;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN Street VARCHAR(150);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN Barangay VARCHAR(60);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN ZipCode VARCHAR(10);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN Province VARCHAR(100);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN Age VARCHAR(20);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN Sex VARCHAR(1);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN Relationship VARCHAR(1);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN PatientCondition VARCHAR(1);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN CaseType VARCHAR(1);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN IsPTB SMALLINT;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN AdmittingDiagnosis VARCHAR(250);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN MemberNumber VARCHAR(20);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN MemberLastName VARCHAR(60);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN MemberFirstName VARCHAR(60);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN MemberMiddleName VARCHAR(60);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN MemberStreet VARCHAR(150);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN MemberBarangay VARCHAR(60);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN MemberZipCode VARCHAR(10);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN MemberProvince VARCHAR(100);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN MemberBirthDate TIMESTAMP;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN EmployerNum VARCHAR(20);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN EmployerName VARCHAR(150);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN EmployerAddress VARCHAR(200);
-- What the entry window keeps in the claim header.
ALTER TABLE Benevant.tbMedPatient ADD COLUMN IllnessCode VARCHAR(20);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN RVS VARCHAR(20);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN FirstICDRVS VARCHAR(20);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN SecondICDRVS VARCHAR(20);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN FirstICDRVSAddOn VARCHAR(20);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN SecondICDRVSAddOn VARCHAR(20);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN TagRefiled SMALLINT;
-- Transmittal category: E employed, P pensioner, S self-employed, I indigent.
ALTER TABLE Benevant.tbMedPatient ADD COLUMN TransMemberType VARCHAR(1);

-- The computed claim's columns the entry window and the confinement details keep.
ALTER TABLE Benevant.tbMedActual ADD COLUMN RVS VARCHAR(20);
ALTER TABLE Benevant.tbMedActual ADD COLUMN FirstICDRVSAddOn VARCHAR(20);
ALTER TABLE Benevant.tbMedActual ADD COLUMN SecondICDRVSAddOn VARCHAR(20);
ALTER TABLE Benevant.tbMedActual ADD COLUMN PackageIDSecondary INTEGER;
ALTER TABLE Benevant.tbMedActual ADD COLUMN PaidBy VARCHAR(3);
ALTER TABLE Benevant.tbMedActual ADD COLUMN DocPaidBy VARCHAR(3);
ALTER TABLE Benevant.tbMedActual ADD COLUMN DrugsOutside NUMERIC(14,2);
ALTER TABLE Benevant.tbMedActual ADD COLUMN LabOutside NUMERIC(14,2);

-- Details of a claim's diagnosis lines.
ALTER TABLE Benevant.tbMedDiagnosis ADD COLUMN RVSCode VARCHAR(20);
ALTER TABLE Benevant.tbMedDiagnosis ADD COLUMN RelatedOperation VARCHAR(250);
ALTER TABLE Benevant.tbMedDiagnosis ADD COLUMN DateOfOperation VARCHAR(30);
ALTER TABLE Benevant.tbMedDiagnosis ADD COLUMN Laterality VARCHAR(1);

-- The fifteen charge amounts stored with a claim.
CREATE TABLE Benevant.tbMedClaimCharges (
    IDNum VARCHAR(20) PRIMARY KEY,
    ActualRoomBoard NUMERIC(14,2), ActualDrugs NUMERIC(14,2), ActualXrayLabOthers NUMERIC(14,2),
    ActualOR NUMERIC(14,2), ActualOutside NUMERIC(14,2),
    ClaimRoomBoard NUMERIC(14,2), ClaimDrugs NUMERIC(14,2), ClaimXrayLabOthers NUMERIC(14,2),
    ClaimOR NUMERIC(14,2), ClaimOutside NUMERIC(14,2),
    PatientRoomBoard NUMERIC(14,2), PatientDrugs NUMERIC(14,2), PatientXrayLabOthers NUMERIC(14,2),
    PatientOR NUMERIC(14,2), PatientOutside NUMERIC(14,2)
);

-- Claim form 2 confinement details, one block per admission.
CREATE TABLE Benevant.tbMedConfinementInfo (
    IDNum VARCHAR(20) PRIMARY KEY,
    isPatientReferred SMALLINT,
    NameOfReferralHCI VARCHAR(150),
    ReferralAddress VARCHAR(250),
    ReferralReason VARCHAR(250),
    PatientDisposition VARCHAR(1),
    AccomodationType VARCHAR(1),
    isHemoProcedure SMALLINT, isPDProcedure SMALLINT, isRLINACProcedure SMALLINT, isRCOBALTProcedure SMALLINT,
    isBTProcedure SMALLINT, isBrachyProcedure SMALLINT, isChemoProcedure SMALLINT, isSDProcedure SMALLINT,
    HemoProcedureDates VARCHAR(250), PDProcedureDates VARCHAR(250), RLINACProcedureDates VARCHAR(250),
    RCOBALTProcedureDates VARCHAR(250), BTProcedureDates VARCHAR(250), BrachyProcedureDates VARCHAR(250),
    ChemoProcedureDates VARCHAR(250), SDProcedureDates VARCHAR(250),
    ZBPCode VARCHAR(30),
    ABPackageDayZero TIMESTAMP, ABPackageDayThree TIMESTAMP, ABPackageDaySeven TIMESTAMP,
    ABPackageRIG TIMESTAMP, ABPackageOthers TIMESTAMP,
    MCPPackageFirst TIMESTAMP, MCPPackageSecond TIMESTAMP, MCPPackageThird TIMESTAMP, MCPPackageFourth TIMESTAMP,
    ENewbornCareIDON VARCHAR(1), ENewbornCareEStSC VARCHAR(1), ENewbornCareTCC VARCHAR(1), ENewbornCareEP VARCHAR(1),
    ENewbornCareWotN VARCHAR(1), ENewbornCareVkA VARCHAR(1), ENewbornCareBCGV VARCHAR(1),
    ENewbornCareNsoMBfEBFI VARCHAR(1), ENewbornCareHepaB VARCHAR(1),
    TBDotsPackge VARCHAR(1),
    NewbornCarePackge VARCHAR(3),
    LaboratoryNumber VARCHAR(30),
    CataractPreAuth VARCHAR(60),
    FilterCardNo VARCHAR(30)
);

CREATE TABLE Benevant.tbMedFooterRemarks (
    IDNum VARCHAR(20) PRIMARY KEY,
    FooterRemarks VARCHAR(500)
);

-- The insurer's member-type codes, and the one recorded for each admission.
CREATE TABLE Benevant.tbAdmVLDATable (
    VLDACode VARCHAR(10) PRIMARY KEY,
    VLDADescription VARCHAR(100),
    Sequence INTEGER
);
CREATE TABLE Benevant.tbMedAdmBenevantType (
    IDNum VARCHAR(20) PRIMARY KEY,
    VLDACode VARCHAR(10)
);

-- Case-rate packages.
CREATE TABLE Benevant.tbmedpackage_New (
    PackageID INTEGER PRIMARY KEY,
    Code VARCHAR(20),
    Package VARCHAR(200),
    Amount NUMERIC(14,2),
    PF NUMERIC(14,2),
    MedRoomBoard NUMERIC(14,2),
    HCIPercentage NUMERIC(8,2),
    PFPercentage NUMERIC(8,2),
    isacr SMALLINT,
    isAllowSecondCR SMALLINT,
    canMultiple SMALLINT,
    Status SMALLINT
);
CREATE INDEX ix_tbmedpackage_New_Code ON Benevant.tbmedpackage_New (Code);

-- The admission's attending doctors with their role-and-rank codes (P, S2, A, C4 ...).
CREATE TABLE Benevant.tbMedActualDoctor (
    IDNum VARCHAR(20) NOT NULL,
    SortOrder INTEGER NOT NULL,
    DoctorID VARCHAR(20),
    DocType VARCHAR(2),
    PRIMARY KEY (IDNum, SortOrder)
);

-- ICD-10 codes with their titles, for the diagnosis search and the code lookup.
CREATE TABLE Benevant.tbMedICD10 (
    ICDCode VARCHAR(10) PRIMARY KEY,
    Description VARCHAR(250)
);
