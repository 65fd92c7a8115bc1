-- The underpayment letter of an admission as the reason window stores it before printing:
-- one letter per admission, the latest.
CREATE TABLE Benevant.tbMedLetterUnderPayment (
    IDNum VARCHAR(20) PRIMARY KEY,
    Letter VARCHAR(4000),
    EmployeeCode VARCHAR(20),
    DateSaved TIMESTAMP
);

-- The daily deductions list of one user: the claims computed in the period the user asked
-- for, with the insurer's share by category; replaced by each preparation of that user.
CREATE TABLE Benevant.tbMedRepDailyActual (
    UserID VARCHAR(20) NOT NULL,
    IDNum VARCHAR(20) NOT NULL,
    PatientName VARCHAR(200),
    MemberType SMALLINT,
    DateComputed TIMESTAMP,
    RoomBoard NUMERIC(14,2),
    Drugs NUMERIC(14,2),
    Others NUMERIC(14,2),
    OperatingRoom NUMERIC(14,2),
    ProfessionalFee NUMERIC(14,2),
    PRIMARY KEY (UserID, IDNum)
);

-- The hospital's region code as the health department's monthly report prints it.
ALTER TABLE Benevant.tbMedHospital ADD COLUMN HospitalRegion VARCHAR(20);
