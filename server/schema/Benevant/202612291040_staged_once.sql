-- A claim is staged once for each filing (first or refiled): the staging's check and its
-- insert become one statement against this key. A row without the mark is a first filing;
-- of a claim staged twice the row staged first stays.
UPDATE Benevant.Medic_DumpTransmittal SET isRefiled = '0'
WHERE isRefiled IS NULL OR isRefiled <> '1';

CREATE TABLE Benevant.Medic_DumpTransmittalOnce (
    EmployeeCode VARCHAR(20) NOT NULL,
    TransDate TIMESTAMP NOT NULL,
    IDNum VARCHAR(20) NOT NULL,
    PatientName VARCHAR(200),
    MemberName VARCHAR(200),
    PackageID VARCHAR(20),
    TrackingNumber VARCHAR(30),
    isRefiled VARCHAR(1) NOT NULL DEFAULT '0',
    MemberType VARCHAR(5),
    ishemo SMALLINT,
    isMemberType5 SMALLINT
);
INSERT INTO Benevant.Medic_DumpTransmittalOnce (EmployeeCode, TransDate, IDNum, PatientName,
    MemberName, PackageID, TrackingNumber, isRefiled, MemberType, ishemo, isMemberType5)
SELECT x.EmployeeCode, x.TransDate, x.IDNum, x.PatientName, x.MemberName, x.PackageID,
       x.TrackingNumber, x.isRefiled, x.MemberType, x.ishemo, x.isMemberType5
FROM (SELECT d.*, ROW_NUMBER() OVER (PARTITION BY d.IDNum, d.isRefiled
                                     ORDER BY d.TransDate, d.EmployeeCode) AS n
      FROM Benevant.Medic_DumpTransmittal d) x
WHERE x.n = 1;
DROP TABLE Benevant.Medic_DumpTransmittal;
ALTER TABLE Benevant.Medic_DumpTransmittalOnce RENAME TO Medic_DumpTransmittal;
CREATE UNIQUE INDEX ux_Medic_DumpTransmittal_Claim ON Benevant.Medic_DumpTransmittal (IDNum, isRefiled);
