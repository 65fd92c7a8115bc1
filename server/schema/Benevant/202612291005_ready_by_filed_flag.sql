-- The ready list takes the filed claims (the filed flag) not yet transmitted: a claim marked
-- before by its transmittal tag alone stays filed, and the list's index leads with the flag.
UPDATE Benevant.tbMedPatient SET isFiled = 1 WHERE TagTransmittal = 1 AND COALESCE(isFiled, 0) = 0;
DROP INDEX Benevant.ix_tbMedPatient_Ready;
CREATE INDEX ix_tbMedPatient_Ready ON Benevant.tbMedPatient (isFiled, MemberType, TransDate);
