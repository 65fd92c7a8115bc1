-- The out-patient list reads open and closed visits apart.
CREATE INDEX ix_tbOutPatient_DcrDate ON Patient_Data.tbOutPatient (DcrDate);
