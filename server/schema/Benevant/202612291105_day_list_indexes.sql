-- A day's transmitted or refiled claims are listed in name or number order: with the day
-- leading, a page is read along the index and stops at its last row, where the index on the
-- time of day gave the whole day's claims to sort.
CREATE INDEX ix_tbMedPatient_TransDay ON Benevant.tbMedPatient (date(TransDate), LastName, FirstName, IDNum);
CREATE INDEX ix_tbMedPatient_TransDayNum ON Benevant.tbMedPatient (date(TransDate), IDNum);
CREATE INDEX ix_tbMedPatient_RefiledDay ON Benevant.tbMedPatient (date(RefiledDate), LastName, FirstName, IDNum);
CREATE INDEX ix_tbMedPatient_RefiledDayNum ON Benevant.tbMedPatient (date(RefiledDate), IDNum);
