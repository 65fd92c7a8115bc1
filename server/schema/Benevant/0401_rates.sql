-- Hospital values the lookups read from the settings row.
ALTER TABLE Benevant.tbMedHospital ADD COLUMN DaysToPromptPFExpiry INTEGER;
ALTER TABLE Benevant.tbMedHospital ADD COLUMN AuthorizedBeds INTEGER;
ALTER TABLE Benevant.tbMedHospital ADD COLUMN MSSD VARCHAR(60);

-- Operating-room rates by relative-unit band, first generation.
CREATE TABLE Benevant.tbMedORRates (
    Type VARCHAR(2) NOT NULL,
    FromRUV NUMERIC(14,2) NOT NULL,
    ToRUV NUMERIC(14,2) NOT NULL,
    RUVRate NUMERIC(14,2)
);
CREATE INDEX ix_tbMedORRates_Type ON Benevant.tbMedORRates (Type, FromRUV);

-- Operating-room rates of the later generations, dated.
CREATE TABLE Benevant.tbMedNewORRates (
    Type VARCHAR(2) NOT NULL,
    FromRUV NUMERIC(14,2) NOT NULL,
    ToRUV NUMERIC(14,2) NOT NULL,
    AppliedDate TIMESTAMP NOT NULL,
    RUVRate NUMERIC(14,2)
);
CREATE INDEX ix_tbMedNewORRates_Type ON Benevant.tbMedNewORRates (Type, AppliedDate);

-- Benefit ceilings per member type (Type), case type (Category) and rate date.
CREATE TABLE Benevant.tbMedNewRates (
    Type VARCHAR(2) NOT NULL,
    Category VARCHAR(1) NOT NULL,
    AppliedDate TIMESTAMP NOT NULL,
    RoomAndBoard NUMERIC(14,2),
    Drugs NUMERIC(14,2),
    Others NUMERIC(14,2),
    PRIMARY KEY (Type, Category, AppliedDate)
);
CREATE INDEX ix_tbMedNewRates_AppliedDate ON Benevant.tbMedNewRates (AppliedDate);

-- Doctors' fee ceilings per claim group and case type.
CREATE TABLE Benevant.tbMedDoctorRates (
    GroupCode VARCHAR(10) NOT NULL,
    CaseType VARCHAR(1) NOT NULL,
    MaxDailyVisit NUMERIC(14,2),
    DailyVisit NUMERIC(14,2),
    SurgeonBelow500 NUMERIC(14,2),
    SurgeonUp500 NUMERIC(14,2),
    AnesBelow500 NUMERIC(14,2),
    AnesUp500 NUMERIC(14,2),
    PRIMARY KEY (GroupCode, CaseType)
);
