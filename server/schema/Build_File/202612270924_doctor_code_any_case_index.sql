-- Doctor codes are looked up whatever the case the clerk typed them in (the doctor master,
-- the entry window's check of its doctors grid): the upper-cased code is indexed.
CREATE INDEX ix_tbcoDoctor_UpperID ON Build_File.tbcoDoctor (UPPER(DoctorID));
