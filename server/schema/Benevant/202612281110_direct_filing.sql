-- The counter of the numbers of direct claims ("000001D", ...): the last number issued. A
-- store of a new direct claim locks the row, reads it and advances it in its transaction.
CREATE TABLE Benevant.tbMedDirectNumber (
    LastNumber INTEGER NOT NULL
);
INSERT INTO Benevant.tbMedDirectNumber (LastNumber) VALUES (0);
