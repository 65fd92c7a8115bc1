-- Claim form printing: which sheets of a claim's form 2 were printed (their numbers
-- appended as printed, "12"), the parts 3 and 4 print counter, and the room classes the
-- form names.
ALTER TABLE Benevant.tbMedPatient ADD COLUMN Form2Printed VARCHAR(30);
ALTER TABLE Benevant.tbMedActual ADD COLUMN CountPrinting INTEGER;

CREATE TABLE Benevant.tbMedRoomClass (
    RoomID VARCHAR(20) PRIMARY KEY,
    RoomClass VARCHAR(30)
);
