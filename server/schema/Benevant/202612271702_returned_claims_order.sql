-- The returned claims' list reads a page at a time, newest transmittal first: the index
-- gives the rows in that order instead of sorting every returned claim for each page.
CREATE INDEX ix_tbMedPatient_ReturnedByTransDate ON Benevant.tbMedPatient (istagrth, TransDate DESC, IDNum);
