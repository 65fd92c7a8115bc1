-- Claim follow-up: the date the insurer received a refiled claim (a refiled claim keeps its
-- first received date in VLDAReceived).
ALTER TABLE Benevant.tbMedPatient ADD COLUMN VLDARefiledReceived TIMESTAMP;

-- The return to the hospital (the date as "mm/dd/yyyy", null when the mark is removed) and
-- whether the denial and the return letters have been opened for printing.
ALTER TABLE Benevant.tbMedPatient ADD COLUMN RTHDate VARCHAR(10);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN RTHRemarks VARCHAR(250);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN isLetterPrinted SMALLINT;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN isLetterPrintedRTH SMALLINT;

-- The denial record of a claim: the regional office's denial, the appeal to the head office
-- and its approval or final denial. Dates are null while not given.
CREATE TABLE Benevant.tbMedDenied (
    IDNum VARCHAR(20) PRIMARY KEY,
    DateDenied TIMESTAMP,
    ReasonDenied VARCHAR(100),
    DateAppealMain TIMESTAMP,
    DateApproved TIMESTAMP,
    DateDeniedMain TIMESTAMP,
    ReasonDeniedMain VARCHAR(100)
);

-- A claim given up as denied in a batch: who did it, when, the remark, and whether its
-- payments were broken down by charge category (0: paid in one sum).
ALTER TABLE Benevant.tbMedPatient ADD COLUMN DeniedRemarks VARCHAR(100);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN DeniedUserID VARCHAR(20);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN DeniedDate TIMESTAMP;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN DeniedBreakDown SMALLINT;

-- The cancellation of a claim form 1 ("1" cancelled, "0" taken back), who did each and when.
ALTER TABLE Benevant.tbMedForm1 ADD COLUMN Cancelled VARCHAR(1);
ALTER TABLE Benevant.tbMedForm1 ADD COLUMN CancelledRemarks VARCHAR(250);
ALTER TABLE Benevant.tbMedForm1 ADD COLUMN CancelledBy VARCHAR(20);
ALTER TABLE Benevant.tbMedForm1 ADD COLUMN CancelledDate TIMESTAMP;
ALTER TABLE Benevant.tbMedForm1 ADD COLUMN UncancelledBy VARCHAR(20);
ALTER TABLE Benevant.tbMedForm1 ADD COLUMN UncancelledDate TIMESTAMP;

-- One client's quality-objective record of a claim: the claim form 1 cancellation and its reason.
CREATE TABLE Benevant.tbQualityObjective (
    IDNum VARCHAR(20) PRIMARY KEY,
    Remarks VARCHAR(250),
    CancelForm1 VARCHAR(1)
);

-- A member's confinements (the account windows) are read by member number.
CREATE INDEX ix_tbMedPatient_MemberNumber ON Benevant.tbMedPatient (MemberNumber);
