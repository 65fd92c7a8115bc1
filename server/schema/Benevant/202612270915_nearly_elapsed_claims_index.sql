-- The claims not yet transmitted, by discharge: the main window's check of claims whose
-- filing deadline nears reads only the days it asks about, in their order, not every
-- claim waiting for a transmittal.
CREATE INDEX ix_tbMedPatient_Untransmitted ON Benevant.tbMedPatient (TransDate, DischargeDate, IDNum);
