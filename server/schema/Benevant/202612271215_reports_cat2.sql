-- The insurer logbook as its preparation numbers it: one user's claims of a period, each
-- with its sequence in admission order (the logbook and its summary read them).
CREATE TABLE Benevant.tbMedRepLogBook (
    UserID VARCHAR(20) NOT NULL,
    SeqNo INTEGER NOT NULL,
    IDNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    PatientName VARCHAR(200),
    MemberType SMALLINT,
    AdmissionDate TIMESTAMP,
    DischargeDate TIMESTAMP,
    PRIMARY KEY (UserID, SeqNo)
);
