-- What the pharmacy's item master knows of a drug beyond its name: the medicine type and the
-- generic name, shown with the compensable medicines.
CREATE TABLE Build_File.tbCoMedicine (
    ItemID VARCHAR(20) PRIMARY KEY,
    MedType VARCHAR(20),
    GenericName VARCHAR(150)
);
