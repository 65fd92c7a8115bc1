-- The deduction work rows of a claim, one set per reviewing user: the charge line as the
-- slashing windows stored it, its tag (isCompensable 1 = tagged non-compensable) and what
-- the insurer may be charged for it (0 and 0 for a tagged line).
ALTER TABLE Benevant.Medic_DumpCompensable RENAME COLUMN ItemID TO Code;
ALTER TABLE Benevant.Medic_DumpCompensable ADD COLUMN Description VARCHAR(150);
ALTER TABLE Benevant.Medic_DumpCompensable ADD COLUMN Quantity NUMERIC(14,2);
ALTER TABLE Benevant.Medic_DumpCompensable ADD COLUMN RefNum VARCHAR(30);
ALTER TABLE Benevant.Medic_DumpCompensable ADD COLUMN LocationID VARCHAR(20);
ALTER TABLE Benevant.Medic_DumpCompensable ADD COLUMN ChargeDate VARCHAR(20);
ALTER TABLE Benevant.Medic_DumpCompensable ADD COLUMN QtyAllowed NUMERIC(14,2);
ALTER TABLE Benevant.Medic_DumpCompensable ADD COLUMN AmountAllowed NUMERIC(14,2);
ALTER TABLE Benevant.Medic_DumpCompensable ADD COLUMN isHMO SMALLINT;
ALTER TABLE Benevant.Medic_DumpCompensable ADD COLUMN CaseType VARCHAR(2);
ALTER TABLE Benevant.Medic_DumpCompensable ADD COLUMN MedType VARCHAR(5);
-- The tags change an item's rows (IDNum, Code, RevenueID, RefNum); the lists read a user's.
CREATE INDEX ix_Medic_DumpCompensable_Item ON Benevant.Medic_DumpCompensable (IDNum, Code, RevenueID, RefNum);
CREATE INDEX ix_Medic_DumpCompensable_User ON Benevant.Medic_DumpCompensable (IDNum, UserID);

-- The compensable items as the server rebuilds them from the tags, with the insurer amount
-- the distribution gives each (VLDAAmount).
ALTER TABLE Benevant.Medic_Compensable ADD COLUMN RefNum VARCHAR(30);
ALTER TABLE Benevant.Medic_Compensable ADD COLUMN LocationID VARCHAR(20);
ALTER TABLE Benevant.Medic_Compensable ADD COLUMN Quantity NUMERIC(14,2);
ALTER TABLE Benevant.Medic_Compensable ADD COLUMN VLDAAmount NUMERIC(14,2);

-- The charge dump: one row per charge line of a claim with its actual, patient's and
-- insurer's amounts, rebuilt whole after every tag (Medic_InsertDumpCharges, 22 fields).
CREATE TABLE Benevant.Medic_DumpCharges (
    code VARCHAR(20),
    Description VARCHAR(150),
    Quantity NUMERIC(14,2),
    Amount NUMERIC(14,2),
    RevenueID VARCHAR(20),
    Position VARCHAR(2),
    IDNum VARCHAR(20) NOT NULL,
    UserID VARCHAR(20),
    ActualDrug NUMERIC(14,2),
    ActualOthers NUMERIC(14,2),
    PatDrug NUMERIC(14,2),
    PatOthers NUMERIC(14,2),
    MedDrug NUMERIC(14,2),
    MedOthers NUMERIC(14,2),
    TotalActualDed NUMERIC(14,2),
    ClaimMedDrug NUMERIC(14,2),
    ClaimMedOthers NUMERIC(14,2),
    Category VARCHAR(20),
    counter INTEGER,
    TotalAmount NUMERIC(14,2),
    VLDAAmount NUMERIC(14,2),
    VLDAAmount2 NUMERIC(14,2)
);
CREATE INDEX ix_Medic_DumpCharges_IDNum ON Benevant.Medic_DumpCharges (IDNum, Position);

-- The case type letter ("O", "I", "C", "D") an admission's slashing confirmed, kept before
-- any claim record exists.
CREATE TABLE Benevant.tbMedPatientCase (
    IDNum VARCHAR(20) PRIMARY KEY,
    CaseType VARCHAR(2)
);
