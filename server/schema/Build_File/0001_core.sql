CREATE TABLE Build_File.tbcoBuildFileSetting (
    SettingID INTEGER PRIMARY KEY,
    isAllowUserVerification SMALLINT
);

-- The hospital's doctors.
CREATE TABLE Build_File.tbcoDoctor (
    DoctorID VARCHAR(20) PRIMARY KEY,
    LastName VARCHAR(60),
    FirstName VARCHAR(60),
    MiddleName VARCHAR(60),
    Specialization VARCHAR(60),
    TIN VARCHAR(30),
    VLDAAccreditationNo VARCHAR(30),
    AccreditationExpiry TIMESTAMP,
    DoctorType VARCHAR(1),
    Deleted SMALLINT
);
CREATE INDEX ix_tbcoDoctor_Name ON Build_File.tbcoDoctor (LastName, FirstName);
