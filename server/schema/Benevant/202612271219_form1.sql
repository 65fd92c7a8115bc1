-- A member's confinements in other hospitals, as claim form 1 lists them: one row per member
-- and order number, the order numbers running 1..n in list order.
CREATE TABLE Benevant.tbVLDAOtherHospital (
    MemberNumber VARCHAR(20) NOT NULL,
    OrderNum INTEGER NOT NULL,
    ConfinementPeriod VARCHAR(21),
    HospitalName VARCHAR(150),
    RoomAndBoard NUMERIC(14,2),
    Drugs NUMERIC(14,2),
    Others NUMERIC(14,2),
    ORFee NUMERIC(14,2),
    PhysicianFee NUMERIC(14,2),
    SurgeonFee NUMERIC(14,2),
    AnesFee NUMERIC(14,2),
    PRIMARY KEY (MemberNumber, OrderNum)
);

-- The rows kept per admission until now move under their member (the row's own member number,
-- else the claim's), numbered per member in admission and line order. A row with no member
-- anywhere cannot be listed by claim form 1: it stays where it was (below), never lost.
INSERT INTO Benevant.tbVLDAOtherHospital (MemberNumber, OrderNum, ConfinementPeriod, HospitalName, RoomAndBoard,
                                          Drugs, Others, ORFee)
SELECT x.Member,
       ROW_NUMBER() OVER (PARTITION BY x.Member ORDER BY x.IDNum, x.LineNo),
       SUBSTR(x.FromText, 6, 2) || '/' || SUBSTR(x.FromText, 9, 2) || '/' || SUBSTR(x.FromText, 1, 4) || '-' ||
       SUBSTR(x.ToText, 6, 2) || '/' || SUBSTR(x.ToText, 9, 2) || '/' || SUBSTR(x.ToText, 1, 4),
       UPPER(x.HospitalName), x.RoomBoard, x.Drugs, x.Others, x.ORFee
FROM (SELECT COALESCE(NULLIF(TRIM(o.MemberNumber), ''), NULLIF(TRIM(p.MemberNumber), '')) AS Member,
             o.IDNum, o.LineNo,
             CAST(COALESCE(o.DateFrom, o.DateTo) AS VARCHAR(30)) AS FromText,
             CAST(COALESCE(o.DateTo, o.DateFrom) AS VARCHAR(30)) AS ToText,
             o.HospitalName, o.RoomBoard, o.Drugs, o.Others, o.ORFee
      FROM Benevant.tbMedOtherHospital o
      LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = o.IDNum) x
WHERE x.Member IS NOT NULL;

DELETE FROM Benevant.tbMedOtherHospital
WHERE COALESCE(NULLIF(TRIM(MemberNumber), ''),
               (SELECT NULLIF(TRIM(p.MemberNumber), '') FROM Benevant.tbMedPatient p
                WHERE p.IDNum = Benevant.tbMedOtherHospital.IDNum)) IS NOT NULL;
ALTER TABLE Benevant.tbMedOtherHospital RENAME TO tbMedOtherHospital_NoMember;

-- Claim form 1 is found by member too (the member's other claims).
CREATE INDEX ix_tbMedForm1_Member ON Benevant.tbMedForm1 (MemberNumber);
