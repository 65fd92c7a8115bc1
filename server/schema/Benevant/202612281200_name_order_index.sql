-- The lists in patient-name order read a page at a time: the admission number ends the
-- order, so a page starts where the last one ended with no sort of the whole table.
DROP INDEX Benevant.ix_tbMedPatient_Name;
CREATE INDEX ix_tbMedPatient_Name ON Benevant.tbMedPatient (LastName, FirstName, IDNum);
