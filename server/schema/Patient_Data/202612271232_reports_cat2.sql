-- The day's discharges as the daily discharge list reads them, prepared for one day at a
-- time (every preparation replaces the rows of its day).
CREATE TABLE Patient_Data.tbAdmDailyDischarges (
    ReportDate TIMESTAMP NOT NULL,
    IDNum VARCHAR(20) NOT NULL,
    HospNum VARCHAR(20),
    PatientName VARCHAR(200),
    RoomID VARCHAR(20),
    AdmDate TIMESTAMP,
    DcrDate TIMESTAMP,
    AttendingDr VARCHAR(20),
    IsVLDA SMALLINT,
    PRIMARY KEY (ReportDate, IDNum)
);
