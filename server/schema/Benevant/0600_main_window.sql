-- Claim form 1 on file for an admission; the claim form 1 entry adds its own columns.
CREATE TABLE Benevant.tbMedForm1 (
    IDNum VARCHAR(20) PRIMARY KEY,
    MemberNumber VARCHAR(20),
    DateEntered TIMESTAMP,
    UserID VARCHAR(20)
);

-- Who printed claim form 2 of an admission, and when.
CREATE TABLE Benevant.tbMedPrintLog (
    LogID {{SERIAL_PK}},
    IDNum VARCHAR(20) NOT NULL,
    EmployeeCode VARCHAR(20),
    DatePrinted TIMESTAMP
);
CREATE INDEX ix_tbMedPrintLog_IDNum ON Benevant.tbMedPrintLog (IDNum);

-- Claims a clerk has staged for the transmittal of one date; cleared by ResetTransmittal.
CREATE TABLE Benevant.tbMedTransmittalStage (
    EmployeeCode VARCHAR(20) NOT NULL,
    TransDate TIMESTAMP NOT NULL,
    IDNum VARCHAR(20) NOT NULL
);
CREATE INDEX ix_tbMedTransmittalStage_User ON Benevant.tbMedTransmittalStage (EmployeeCode, TransDate);

-- A computed claim with a credit memo; a filed claim sent again.
ALTER TABLE Benevant.tbMedActual ADD COLUMN HasCreditMemo SMALLINT;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN isRefiled SMALLINT;

-- A clerk's charge lines of one admission for the statement of charges and parts 3 and 4.
CREATE TABLE Benevant.tbMedChargesWork (
    IDNum VARCHAR(20) NOT NULL,
    UserID VARCHAR(20) NOT NULL,
    RevenueID VARCHAR(20),
    ItemID VARCHAR(20),
    Description VARCHAR(150),
    Quantity NUMERIC(14,2),
    Amount NUMERIC(14,2),
    ChargeDate TIMESTAMP
);
CREATE INDEX ix_tbMedChargesWork_Key ON Benevant.tbMedChargesWork (IDNum, UserID);

-- The lists read in these orders, a page at a time.
CREATE INDEX ix_tbMedActual_DateComputed ON Benevant.tbMedActual (DateComputed);
CREATE INDEX ix_tbMedPatient_Name ON Benevant.tbMedPatient (LastName, FirstName);
CREATE INDEX ix_tbMedPatient_istagrth ON Benevant.tbMedPatient (istagrth);
