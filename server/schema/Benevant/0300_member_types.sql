-- The insurer's member types. The code is the list position plus one, so codes run 1, 2, 3 ...
-- without gaps; Address1/Address2 head the transmittal letter of that member type.
CREATE TABLE Benevant.tbMedType (
    code SMALLINT PRIMARY KEY,
    Name VARCHAR(60) NOT NULL,
    Address1 VARCHAR(150),
    Address2 VARCHAR(150)
);

-- First-generation benefit ceilings per member type and case type (A to D), and the
-- operating-room ceiling of each case type.
CREATE TABLE Benevant.tbMedTypeRates (
    MemberType SMALLINT NOT NULL,
    CaseType VARCHAR(1) NOT NULL,
    RoomBoardPerDay NUMERIC(14,2),
    DrugsCeiling NUMERIC(14,2),
    XrayLabOthersCeiling NUMERIC(14,2),
    ORAmount NUMERIC(14,2),
    PRIMARY KEY (MemberType, CaseType)
);
