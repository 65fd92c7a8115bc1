-- The picker's claims ready for a first filing (filed, not transmitted) and for refiling
-- (tagged, returned, not yet refiled), each in patient-name order with the member type the
-- lists test: an index of those claims alone, so that a page is read along it and stops at
-- its last row on both engines. PostgreSQL does not take `TransDate IS NULL` for a fixed
-- place in ix_tbMedPatient_ReadyByName's order and read the name index of every admission;
-- the refiling list read every claim ever returned, then sorted them. Each leads with its
-- flag, which the list tests by its value, so SQLite, without statistics, searches it.
CREATE INDEX ix_tbMedPatient_ReadyNames ON Benevant.tbMedPatient (isFiled, LastName, FirstName, IDNum, MemberType)
WHERE isFiled = 1 AND TransDate IS NULL;
CREATE INDEX ix_tbMedPatient_RefileReady ON Benevant.tbMedPatient (TagRefiled, LastName, FirstName, IDNum, MemberType)
WHERE TagRefiled = 1 AND istagrth = 1 AND RefiledDate IS NULL;
