-- The claim form 1 patient search reads a page at a time in name order: the name index ends
-- in the hospital number, so a page starts where the last one ended with no sort of the names
-- that match (a patient's few admissions are put in number order as they are joined).
DROP INDEX Patient_Data.ix_tbMaster_Name;
CREATE INDEX ix_tbMaster_Name ON Patient_Data.tbMaster (LastName, FirstName, HospNum);
