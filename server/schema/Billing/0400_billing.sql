-- The cashier's official receipts; a receipt may have several lines (one per revenue code).
CREATE TABLE Billing.tbCashORMaster (
    RefNum VARCHAR(30) NOT NULL,
    IDNum VARCHAR(20),
    RevenueID VARCHAR(20),
    Amount NUMERIC(14,2),
    CheckAmount NUMERIC(14,2),
    TransDate TIMESTAMP,
    PaidBy VARCHAR(150)
);
CREATE INDEX ix_tbCashORMaster_RefNum ON Billing.tbCashORMaster (RefNum);

-- The cashier's lump-sum receipts.
CREATE TABLE Billing.tbCashLumpSum (
    RefNum VARCHAR(30) NOT NULL,
    Amount NUMERIC(14,2),
    TransDate TIMESTAMP
);
CREATE INDEX ix_tbCashLumpSum_RefNum ON Billing.tbCashLumpSum (RefNum);

-- Charges of an admission taken over by an HMO, line by line.
CREATE TABLE Billing.tbBillHMOChargesDetailed (
    IDNum VARCHAR(20) NOT NULL,
    ItemID VARCHAR(20),
    RevenueID VARCHAR(20),
    HMO NUMERIC(14,2)
);
CREATE INDEX ix_tbBillHMOChargesDetailed_IDNum ON Billing.tbBillHMOChargesDetailed (IDNum, RevenueID);

-- In-patient charge lines.
CREATE TABLE Billing.tbBillDailyBill (
    LineID {{SERIAL_PK}},
    IDNum VARCHAR(20) NOT NULL,
    TransDate TIMESTAMP,
    RevenueID VARCHAR(20),
    ItemID VARCHAR(20),
    Description VARCHAR(150),
    Quantity NUMERIC(14,2),
    Amount NUMERIC(14,2),
    Discount NUMERIC(14,2),
    RefNum VARCHAR(30)
);
CREATE INDEX ix_tbBillDailyBill_IDNum ON Billing.tbBillDailyBill (IDNum, RevenueID);

-- Out-patient charge lines.
CREATE TABLE Billing.tbBillOPDailyOut (
    LineID {{SERIAL_PK}},
    IDNum VARCHAR(20) NOT NULL,
    TransDate TIMESTAMP,
    RevenueID VARCHAR(20),
    ItemID VARCHAR(20),
    Description VARCHAR(150),
    Quantity NUMERIC(14,2),
    Amount NUMERIC(14,2),
    Discount NUMERIC(14,2),
    RefNum VARCHAR(30)
);
CREATE INDEX ix_tbBillOPDailyOut_IDNum ON Billing.tbBillOPDailyOut (IDNum, RevenueID);
