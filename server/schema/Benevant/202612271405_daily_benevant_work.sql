-- The daily deductions list of one user: the claims discharged in the period the user asked
-- for (all, in-patients "I" or out-patients "O"), with the insurer's share of the hospital's
-- items and of the doctors' fees; replaced by each preparation of that user and removed
-- again after the report.
CREATE TABLE Benevant.tbMedRepDailyBenevant (
    UserID VARCHAR(20) NOT NULL,
    IDNum VARCHAR(20) NOT NULL,
    PatientName VARCHAR(200),
    PatientKind CHAR(1),
    MemberType SMALLINT,
    MemberTypeName VARCHAR(100),
    DischargeDate TIMESTAMP,
    HospitalShare NUMERIC(14,2),
    DoctorsShare NUMERIC(14,2),
    Total NUMERIC(14,2),
    PRIMARY KEY (UserID, IDNum)
);
