-- The doctors whose accreditation expires in a range of days (the main window's notice and
-- its report), soonest first.
CREATE INDEX ix_tbcoDoctor_AccreditationExpiry ON Build_File.tbcoDoctor (AccreditationExpiry, LastName, FirstName, DoctorID);
