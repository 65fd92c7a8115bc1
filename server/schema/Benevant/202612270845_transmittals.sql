-- Transmittals: the marks a transmitted claim carries, the numbering counters, the staging
-- of the next batch, the log, the letter rows and the reprint records.

-- The transmittal number of a first filing (the header's old TransNum, under its own name),
-- the refiled number, the batch's index number, the refiled date, the batch kind (1 all,
-- 2 in-patients, 3 out-patients, 4 case rate) of each filing, the category letter, the
-- filed mark, the submission date and the TB-DOTS flag.
ALTER TABLE Benevant.tbMedPatient RENAME COLUMN TransNum TO TransmittalNum;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN RefiledNum VARCHAR(30);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN IndexNumber VARCHAR(30);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN RefiledDate TIMESTAMP;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN TransBatch SMALLINT;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN RefiledBatch SMALLINT;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN BatchType VARCHAR(1);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN TagTransmittal SMALLINT;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN SubmissionDate TIMESTAMP;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN isTBDotsPatient SMALLINT;
-- The day lists (transmitted on a date, refiled on a date) and the ready lists (filed, not
-- yet transmitted, of one member type) read by these.
CREATE INDEX ix_tbMedPatient_TransDate ON Benevant.tbMedPatient (TransDate);
CREATE INDEX ix_tbMedPatient_RefiledDate ON Benevant.tbMedPatient (RefiledDate);
CREATE INDEX ix_tbMedPatient_Ready ON Benevant.tbMedPatient (TagTransmittal, MemberType, TransDate);

-- The one row of counters the numbers are drawn from (digits as text). A draw locks the row.
CREATE TABLE Benevant.tbMedIndexNumber (
    TransNum VARCHAR(20),
    RefiledNum VARCHAR(20),
    TransNumFFS VARCHAR(20),
    RefiledNumFFS VARCHAR(20),
    TransNumCaseRate VARCHAR(20),
    RefiledNumCaseRate VARCHAR(20),
    Sequence VARCHAR(20),
    YearNow VARCHAR(4)
);
INSERT INTO Benevant.tbMedIndexNumber (TransNum, RefiledNum, TransNumFFS, RefiledNumFFS, TransNumCaseRate,
    RefiledNumCaseRate, Sequence, YearNow) VALUES ('1', '1', '1', '1', '1', '1', '0', '2026');

-- The staging table of the next batch: one row per gathered claim, seen by every
-- workstation. It was the clerk's stage of the main window's first build; who staged it and
-- when stay beside the claim.
ALTER TABLE Benevant.tbMedTransmittalStage RENAME TO Medic_DumpTransmittal;
ALTER TABLE Benevant.Medic_DumpTransmittal ADD COLUMN PatientName VARCHAR(200);
ALTER TABLE Benevant.Medic_DumpTransmittal ADD COLUMN MemberName VARCHAR(200);
ALTER TABLE Benevant.Medic_DumpTransmittal ADD COLUMN PackageID VARCHAR(20);
ALTER TABLE Benevant.Medic_DumpTransmittal ADD COLUMN TrackingNumber VARCHAR(30);
ALTER TABLE Benevant.Medic_DumpTransmittal ADD COLUMN isRefiled VARCHAR(1);
ALTER TABLE Benevant.Medic_DumpTransmittal ADD COLUMN MemberType VARCHAR(5);
ALTER TABLE Benevant.Medic_DumpTransmittal ADD COLUMN ishemo SMALLINT;
ALTER TABLE Benevant.Medic_DumpTransmittal ADD COLUMN isMemberType5 SMALLINT;
CREATE INDEX ix_Medic_DumpTransmittal_IDNum ON Benevant.Medic_DumpTransmittal (IDNum);

-- The transmittal log: one row per claim each time a batch (or a tentative letter) logs it.
CREATE TABLE Benevant.tbMedTransmittalLog (
    LogID {{SERIAL_PK}},
    IDNum VARCHAR(20) NOT NULL,
    EmployeeCode VARCHAR(20) NOT NULL,
    TransDate TIMESTAMP NOT NULL,
    isRefiled SMALLINT NOT NULL,
    TransBatch SMALLINT NOT NULL,
    DateLogged TIMESTAMP NOT NULL
);
CREATE INDEX ix_tbMedTransmittalLog_IDNum ON Benevant.tbMedTransmittalLog (IDNum, EmployeeCode);

-- One row per claim of each reprinted letter.
CREATE TABLE Benevant.tbMedTransmittalReprint (
    ReprintID {{SERIAL_PK}},
    IDNum VARCHAR(20) NOT NULL,
    EmployeeCode VARCHAR(20) NOT NULL,
    TransDate TIMESTAMP NOT NULL,
    isRefiled SMALLINT NOT NULL,
    TransBatch SMALLINT NOT NULL,
    DatePrinted TIMESTAMP NOT NULL
);
CREATE INDEX ix_tbMedTransmittalReprint_IDNum ON Benevant.tbMedTransmittalReprint (IDNum);

-- The claims of the letter a clerk is printing, in letter order: written with the tags in
-- one transaction, read by the letter templates by the clerk's code, emptied by the claims
-- component's ResetTransmittal before and after each letter.
CREATE TABLE Benevant.tbMedTransmittalLetter (
    EmployeeCode VARCHAR(20) NOT NULL,
    LineNo INTEGER NOT NULL,
    IDNum VARCHAR(20) NOT NULL,
    TransDate TIMESTAMP NOT NULL,
    PRIMARY KEY (EmployeeCode, LineNo)
);

-- The case types of two clients' transmittal windows, in list order.
CREATE TABLE Benevant.tbCaseType (
    Code VARCHAR(5) PRIMARY KEY,
    Name VARCHAR(60) NOT NULL
);
INSERT INTO Benevant.tbCaseType (Code, Name) VALUES ('1', 'Medical');
INSERT INTO Benevant.tbCaseType (Code, Name) VALUES ('2', 'Surgical');
INSERT INTO Benevant.tbCaseType (Code, Name) VALUES ('3', 'Surgical - Non Paying');

-- The operating-room charges of a claim, read by the case-type tests.
ALTER TABLE Benevant.tbMedClaim ADD COLUMN ActualOR NUMERIC(14,2);

-- The steps of a claim's quality objective (one client records the transmittal step).
CREATE TABLE Benevant.tbMedQualityObjective (
    IDNum VARCHAR(20) NOT NULL,
    Step VARCHAR(30) NOT NULL,
    UserName VARCHAR(100),
    StepDate TIMESTAMP,
    DateRecorded TIMESTAMP NOT NULL,
    PRIMARY KEY (IDNum, Step)
);
