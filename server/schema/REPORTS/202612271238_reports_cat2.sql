-- The insurer members' admission and emergency-room logbooks: one line per admission or
-- emergency-room visit of a member, with the member's number and the case's first diagnosis.
CREATE TABLE REPORTS.tbVLDALogbook (
    LogType VARCHAR(1) NOT NULL, -- "A" admission, "E" emergency room
    IDNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    PatientName VARCHAR(200),
    LogDate TIMESTAMP NOT NULL,
    MemberType SMALLINT,
    MemberNumber VARCHAR(20),
    ERNum VARCHAR(20),
    Diagnosis VARCHAR(250),
    AttendingDr VARCHAR(20),
    PRIMARY KEY (LogType, IDNum)
);
CREATE INDEX ix_tbVLDALogbook_Date ON REPORTS.tbVLDALogbook (LogType, LogDate);
