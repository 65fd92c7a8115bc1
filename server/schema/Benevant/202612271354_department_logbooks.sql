-- One clerk's prepared laboratory, x-ray and operating-room logbooks: the department's
-- charge lines of the period asked, numbered in logbook order. Each fill replaces the rows
-- of its user and logbook only (LogType 'LB', 'XR' or 'OR').
CREATE TABLE Benevant.tbMedRepDepartmentLogBook (
    UserID VARCHAR(20) NOT NULL,
    LogType VARCHAR(2) NOT NULL,
    SeqNo INTEGER NOT NULL,
    TransDate TIMESTAMP,
    IDNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    PatientName VARCHAR(150),
    Examination VARCHAR(150),
    Quantity NUMERIC(14,2),
    Amount NUMERIC(14,2),
    RefNum VARCHAR(30),
    PRIMARY KEY (UserID, LogType, SeqNo)
);

