-- The discount and the HMO's share of an admission's bill as the statement of accounts
-- stores them for the insurer's desk: one row each per admission, written again on every
-- showing of the statement.
CREATE TABLE Benevant.tbMedDiscount (
    IDNum VARCHAR(20) PRIMARY KEY,
    Discount NUMERIC(14,2) NOT NULL,
    DateSaved TIMESTAMP NOT NULL
);
CREATE TABLE Benevant.tbMedHMO (
    IDNum VARCHAR(20) PRIMARY KEY,
    HMO NUMERIC(14,2) NOT NULL,
    DateSaved TIMESTAMP NOT NULL
);

-- The transmittals taken back: each log row a clerk removed, with who sent it and who
-- deleted it when (the list of deleted transmittals reads it).
CREATE TABLE Benevant.tbMedTransmittalDeleted (
    DeletedID {{SERIAL_PK}},
    IDNum VARCHAR(20) NOT NULL,
    isRefiled SMALLINT NOT NULL,
    TransDate TIMESTAMP NOT NULL,
    TransBatch SMALLINT NOT NULL,
    SentBy VARCHAR(20) NOT NULL,
    DeletedBy VARCHAR(20) NOT NULL,
    DateDeleted TIMESTAMP NOT NULL
);
CREATE INDEX ix_tbMedTransmittalDeleted_Date ON Benevant.tbMedTransmittalDeleted (DateDeleted);
