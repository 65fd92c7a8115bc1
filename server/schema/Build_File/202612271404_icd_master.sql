-- The hospital's ICD diagnosis master, from which a case-rate package takes its code and name.
CREATE TABLE Build_File.tbIcdDiagMain (
    Code VARCHAR(10) PRIMARY KEY,
    Description VARCHAR(250)
);
-- The insurer's ICD list the claims already use.
INSERT INTO Build_File.tbIcdDiagMain (Code, Description) SELECT ICDCode, Description FROM Benevant.tbMedICD10;
