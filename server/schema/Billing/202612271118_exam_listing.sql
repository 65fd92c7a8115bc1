-- Examinations billed under a revenue code and the insurer's type of each
-- (NM_BenevantType '4': never part of a case-rate package).
CREATE TABLE Billing.tbBillExamListing (
    ItemID VARCHAR(20) NOT NULL,
    RevenueID VARCHAR(20) NOT NULL,
    Description VARCHAR(150),
    NM_BenevantType VARCHAR(2),
    PRIMARY KEY (ItemID, RevenueID)
);
