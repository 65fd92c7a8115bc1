-- The claim's late-submission mark: 1 late, 0 or null not.
ALTER TABLE Benevant.tbMedPatient ADD COLUMN LateSubmission SMALLINT;

-- The payment windows' list of discharged claims reads a discharge date range (the name
-- order comes from ix_tbMedPatient_Name).
CREATE INDEX ix_tbMedPatient_DischargeDate ON Benevant.tbMedPatient (DischargeDate);

-- Over-payment refunds, one row per entry of an admission.
CREATE TABLE Benevant.tbMedPettyCash (
    EntryID {{SERIAL_PK}},
    idnum VARCHAR(20) NOT NULL,
    ORNumber VARCHAR(30),
    DatePaid TIMESTAMP,
    paymentfor VARCHAR(150),
    Entry VARCHAR(250),
    Refund NUMERIC(14,2),
    Payments NUMERIC(14,2),
    PatientName VARCHAR(150),
    UserID VARCHAR(20),
    DateEntered TIMESTAMP
);
CREATE INDEX ix_tbMedPettyCash_idnum ON Benevant.tbMedPettyCash (idnum);

-- The professional-fee ledger of the clients that keep one: each doctor's fee paid on a
-- claim, by receipt.
CREATE TABLE Benevant.tbMedDoctorPFPayment (
    EntryID {{SERIAL_PK}},
    IDNum VARCHAR(20) NOT NULL,
    DocCode VARCHAR(20) NOT NULL,
    UserID VARCHAR(20),
    Amount NUMERIC(14,2),
    ORNumber VARCHAR(30),
    DateEntered TIMESTAMP
);
CREATE INDEX ix_tbMedDoctorPFPayment_IDNum ON Benevant.tbMedDoctorPFPayment (IDNum, DocCode);

-- Claims purged for good, and by whom.
CREATE TABLE Benevant.tbMedPurgeLog (
    EntryID {{SERIAL_PK}},
    IDNum VARCHAR(20) NOT NULL,
    PurgedBy VARCHAR(20),
    DatePurged TIMESTAMP
);
CREATE INDEX ix_tbMedPurgeLog_IDNum ON Benevant.tbMedPurgeLog (IDNum);
