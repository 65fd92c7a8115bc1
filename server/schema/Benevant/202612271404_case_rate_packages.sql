-- What the case-rate package maintenance keeps beyond what the claim windows read: the
-- package's kind ('S' surgical, 'M' medical), its case-rate percentage, the first/both
-- case-rate flags and the insurer's case-rate code.
ALTER TABLE Benevant.tbmedpackage_New ADD COLUMN Type VARCHAR(1);
ALTER TABLE Benevant.tbmedpackage_New ADD COLUMN CaseRatePercentage NUMERIC(8,2);
ALTER TABLE Benevant.tbmedpackage_New ADD COLUMN isAllowFistCR SMALLINT;
ALTER TABLE Benevant.tbmedpackage_New ADD COLUMN isAllowBothCR SMALLINT;
ALTER TABLE Benevant.tbmedpackage_New ADD COLUMN caseratecode VARCHAR(20);
