-- Reports list admissions by attending doctor: the index gives them in that order, so the
-- first page comes without sorting the whole table.
CREATE INDEX ix_tbPatient_AttendingDr ON Patient_Data.tbPatient (AttendingDr, IDNum);
