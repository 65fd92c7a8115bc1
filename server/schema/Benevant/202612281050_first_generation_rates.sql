-- The first generation's fixed rates that are the same for every member type: Category "D"
-- (the super catastrophic case) of Type "1" holds room and board per day and the drugs and
-- x-ray/laboratory/others ceilings.
CREATE TABLE Benevant.tbMedRates (
    Category VARCHAR(2) NOT NULL,
    Type VARCHAR(2) NOT NULL,
    RoomAndBoard NUMERIC(14,2),
    Drugs NUMERIC(14,2),
    Others NUMERIC(14,2),
    PRIMARY KEY (Category, Type)
);
