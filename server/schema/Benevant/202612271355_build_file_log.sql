-- Every change of a revenue item's insurer classification: the item, the section it was
-- changed under, who changed it, when, and what changed.
CREATE TABLE Benevant.tbMedBuildFileLog (
    LogID {{SERIAL_PK}},
    ItemID VARCHAR(20),
    SectionID VARCHAR(20),
    EmployeeCode VARCHAR(20),
    Remarks VARCHAR(200),
    ChangeDate TIMESTAMP NOT NULL
);
CREATE INDEX ix_tbMedBuildFileLog_Date ON Benevant.tbMedBuildFileLog (SectionID, ChangeDate);
CREATE INDEX ix_tbMedBuildFileLog_User ON Benevant.tbMedBuildFileLog (EmployeeCode, SectionID);
