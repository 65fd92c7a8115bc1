-- The report signatories: the people printed as signers. Code is the signatory's number,
-- taken at the insert; Status 'X' marks the one active signatory, TransmittalSig 'X' one who
-- signs transmittals.
CREATE TABLE Benevant.tbMedSignatory (
    Code INTEGER PRIMARY KEY,
    SignatoryName VARCHAR(100),
    OfficialCapacity VARCHAR(100),
    Status VARCHAR(1) DEFAULT '',
    TransmittalSig VARCHAR(1) DEFAULT ''
);

-- The purging tag of a claim ('1' tagged, '0' not), who tagged or untagged it last, and the
-- footnote printed on its statement of account.
ALTER TABLE Benevant.tbMedPatient ADD COLUMN ForPurging VARCHAR(1) DEFAULT '0';
ALTER TABLE Benevant.tbMedPatient ADD COLUMN UpdateUserID VARCHAR(20);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN SOAFooter VARCHAR(1000);
CREATE INDEX ix_tbMedPatient_ForPurging ON Benevant.tbMedPatient (ForPurging, DischargeDate);

-- The hospital's own record: the newborn package, and the one user who may print the list of
-- purged claims (an employee code, compared as text).
ALTER TABLE Benevant.tbMedHospital ADD COLUMN NewBornPackageID VARCHAR(10);
ALTER TABLE Benevant.tbMedHospital ADD COLUMN PurgeReportEmployeeCode VARCHAR(20) DEFAULT '0419';

-- The members' and employers' lists match a number or a name prefix.
CREATE INDEX ix_tbMedMember_FirstName ON Benevant.tbMedMember (FirstName);
-- A member or employer still named elsewhere is not deleted; these answer who names one.
CREATE INDEX ix_tbMedMember_EmployerNum ON Benevant.tbMedMember (EmployerNum);
CREATE INDEX ix_tbMedPatient_EmployerNum ON Benevant.tbMedPatient (EmployerNum);

-- The underpayment letter formats and their default texts, and the letters: one per claim.
CREATE TABLE Benevant.tbMedDefaultDocument (
    code VARCHAR(1) PRIMARY KEY,
    Description VARCHAR(100),
    Document VARCHAR(8000)
);
CREATE TABLE Benevant.tbMedLetterOfUnderpaid (
    Idnum VARCHAR(20) PRIMARY KEY,
    Document VARCHAR(8000),
    EmployeeCode VARCHAR(20),
    DateSaved TIMESTAMP
);
-- Letters stored before this table took them over.
INSERT INTO Benevant.tbMedLetterOfUnderpaid (Idnum, Document, EmployeeCode, DateSaved)
SELECT IDNum, Letter, EmployeeCode, DateSaved FROM Benevant.tbMedLetterUnderPayment;

-- The transmittal quality objective of the months generated last, for every workstation:
-- each claim first transmitted in one of those months, with its discharge and receipt.
CREATE TABLE Benevant.tbmedQO (
    QOMonth TIMESTAMP NOT NULL,
    IDNum VARCHAR(20) NOT NULL,
    PatientName VARCHAR(200),
    MemberTypeName VARCHAR(60),
    DischargeDate TIMESTAMP,
    ReceivedDate TIMESTAMP,
    TransmittalDate TIMESTAMP,
    UserName VARCHAR(100),
    PRIMARY KEY (QOMonth, IDNum)
);
