-- The confined and out-patient lists by admission number read the open visits in
-- admission-number order: with the number ending the open-visit index, a page stops at its
-- last row instead of sorting every match.
DROP INDEX Patient_Data.ix_tbPatient_DcrDate;
CREATE INDEX ix_tbPatient_DcrDate ON Patient_Data.tbPatient (DcrDate, IDNum);
DROP INDEX Patient_Data.ix_tbOutPatient_DcrDate;
CREATE INDEX ix_tbOutPatient_DcrDate ON Patient_Data.tbOutPatient (DcrDate, IDNum);
