-- The doctors' fees of a tentative computation as the screen showed them, one row per named
-- doctor line in the grid's order, kept with the user's dump of the claim (same key) and
-- replaced with it: the tentative parts 3 and 4 print these, not the saved fees.
CREATE TABLE Benevant.Medic_DumpDoctorPF (
    IDNum VARCHAR(20) NOT NULL,
    UserID VARCHAR(20) NOT NULL,
    LineNo INTEGER NOT NULL,
    DocCode VARCHAR(20) NOT NULL,
    DocTag VARCHAR(5) NOT NULL,
    ActualPF NUMERIC(14,2),
    BenevantPF NUMERIC(14,2),
    PRIMARY KEY (IDNum, UserID, LineNo)
);
