-- The transmittal picker pages the claims filed and not yet transmitted in patient-name
-- order: with the two flags leading and the admission number ending the order, a page is
-- read along the index and stops at its last row, with no sort of every ready claim.
CREATE INDEX ix_tbMedPatient_ReadyByName ON Benevant.tbMedPatient (isFiled, TransDate, LastName, FirstName, IDNum);
-- The computed list of all days reads the latest computations first: the admission number
-- ends the index as it ends the order.
DROP INDEX Benevant.ix_tbMedActual_DateComputed;
CREATE INDEX ix_tbMedActual_DateComputed ON Benevant.tbMedActual (DateComputed, IDNum);
