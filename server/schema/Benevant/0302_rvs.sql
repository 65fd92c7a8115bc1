-- The relative value scale: procedure codes and their unit values (NewUnit, when set,
-- replaces Unit).
CREATE TABLE Benevant.tbMedRVS (
    Node_Key VARCHAR(20) PRIMARY KEY,
    Description VARCHAR(250),
    Unit NUMERIC(14,2),
    NewUnit NUMERIC(14,2)
);
