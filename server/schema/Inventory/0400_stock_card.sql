-- Stock movements charged to admissions (kidney sessions among them).
CREATE TABLE Inventory.tbInvStockCard (
    LineID {{SERIAL_PK}},
    IDNum VARCHAR(20) NOT NULL,
    ItemID VARCHAR(20),
    LocationID VARCHAR(20),
    RevenueID VARCHAR(20),
    PackageID INTEGER,
    Status VARCHAR(10),
    RefNum VARCHAR(30),
    Quantity NUMERIC(14,2),
    TransDate TIMESTAMP
);
CREATE INDEX ix_tbInvStockCard_IDNum ON Inventory.tbInvStockCard (IDNum);
