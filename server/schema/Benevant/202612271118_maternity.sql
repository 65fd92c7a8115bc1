-- One admission's maternity care package record: the initial prenatal consultation, the
-- follow-up consultations (lists of eleven joined by ";"), the delivery and its outcome and
-- the postpartum care (flags one character per item). Saved whole each time.
CREATE TABLE Benevant.tbMedMaternity (
    IDNum VARCHAR(20) PRIMARY KEY,
    PrenatalDate TIMESTAMP NOT NULL,
    PrenatalVitalSigns SMALLINT,
    PrenatalAscertain SMALLINT,
    MenstrualHistLMP TIMESTAMP NOT NULL,
    MenarcheAge VARCHAR(5000) NOT NULL,
    ObstetricHist VARCHAR(30010) NOT NULL,
    ObstetricRisk VARCHAR(9) NOT NULL,
    MedSurgRisk VARCHAR(11) NOT NULL,
    AdmDiagnosis VARCHAR(5000) NOT NULL,
    BenefitsAvailment SMALLINT,
    ExpectedDeliveryDate TIMESTAMP NOT NULL,
    VisitDate VARCHAR(55010) NOT NULL,
    AOG VARCHAR(55010) NOT NULL,
    Weight VARCHAR(55010) NOT NULL,
    CR VARCHAR(55010) NOT NULL,
    RR VARCHAR(55010) NOT NULL,
    BP VARCHAR(55010) NOT NULL,
    Temperature VARCHAR(55010) NOT NULL,
    DeliveryDate TIMESTAMP NOT NULL,
    ObstetricIndex VARCHAR(5000) NOT NULL,
    AOGbyLMP VARCHAR(5000) NOT NULL,
    DeliveryManner VARCHAR(5000) NOT NULL,
    Presentation VARCHAR(5000) NOT NULL,
    FetalOutcome VARCHAR(5000) NOT NULL,
    Sex VARCHAR(5000) NOT NULL,
    BirthWeight VARCHAR(5000) NOT NULL,
    APGARScore VARCHAR(5000) NOT NULL,
    PostpartumDate TIMESTAMP NOT NULL,
    DCRDate TIMESTAMP NOT NULL,
    PostpartumCare VARCHAR(7) NOT NULL,
    PospartumRemarks VARCHAR(35006) NOT NULL,
    DateSaved TIMESTAMP
);

-- The manual allocation keeps each item's insurer amount with the item's location and the
-- day it was allocated ("MM/DD/YYYY").
ALTER TABLE Benevant.tbMedSOA ADD COLUMN VLDAAmount NUMERIC(14,2);
ALTER TABLE Benevant.tbMedSOA ADD COLUMN LocationID VARCHAR(20);
ALTER TABLE Benevant.tbMedSOA ADD COLUMN SOADate VARCHAR(10);
CREATE INDEX ix_tbMedSOA_Item ON Benevant.tbMedSOA (IDNum, ItemID, LocationID);

-- A clerk's charge items of a claim with a case-rate package, by charge position ("1" to
-- "4", "N" not in a category), that the manual allocation offers centre by centre.
CREATE TABLE Benevant.Medic_DumpTable (
    IDNum VARCHAR(20) NOT NULL,
    UserID VARCHAR(20) NOT NULL,
    ItemID VARCHAR(20) NOT NULL,
    RevenueID VARCHAR(20) NOT NULL,
    LocationID VARCHAR(20),
    Description VARCHAR(150),
    Position VARCHAR(2),
    Amount NUMERIC(14,2),
    isSenior SMALLINT
);
CREATE INDEX ix_Medic_DumpTable_Key ON Benevant.Medic_DumpTable (IDNum, UserID, RevenueID);
