-- Confinements of the patient in other hospitals, as claim form 1 records them per claim.
CREATE TABLE Benevant.tbMedOtherHospital (
    IDNum VARCHAR(20) NOT NULL,
    LineNo INTEGER NOT NULL,
    MemberNumber VARCHAR(20),
    DateFrom TIMESTAMP,
    DateTo TIMESTAMP,
    HospitalName VARCHAR(150),
    RoomBoard NUMERIC(14,2),
    Drugs NUMERIC(14,2),
    Others NUMERIC(14,2),
    ORFee NUMERIC(14,2),
    PRIMARY KEY (IDNum, LineNo)
);
