-- The insurer's members and their employers, as the claims desk records them.
CREATE TABLE Benevant.tbMedMember (
    MemberNumber VARCHAR(20) PRIMARY KEY,
    LastName VARCHAR(60),
    FirstName VARCHAR(60),
    MiddleName VARCHAR(60),
    MemberType SMALLINT,
    EmployerNum VARCHAR(20),
    Street VARCHAR(150),
    Barangay VARCHAR(60),
    ZipCode VARCHAR(10),
    TownProvince VARCHAR(100),
    BirthDate TIMESTAMP
);
CREATE INDEX ix_tbMedMember_Name ON Benevant.tbMedMember (LastName, FirstName);

CREATE TABLE Benevant.tbMedEmployer (
    EmployerNum VARCHAR(20) PRIMARY KEY,
    EmployerName VARCHAR(150),
    Address VARCHAR(200)
);
CREATE INDEX ix_tbMedEmployer_Name ON Benevant.tbMedEmployer (EmployerName);
