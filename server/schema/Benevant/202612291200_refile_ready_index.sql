-- The picker's claims for refiling (tagged, returned, not yet refiled) in patient-name order:
-- the three tests leading, a page is read along the index and stops at its last row, where
-- the index of the returned flag gave every claim ever returned to look at and sort.
CREATE INDEX ix_tbMedPatient_RefileReady ON Benevant.tbMedPatient (TagRefiled, istagrth, RefiledDate, LastName, FirstName, IDNum);
