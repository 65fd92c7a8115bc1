-- The operation size the second-generation computation stores with the claim: "1" minor,
-- "2" medium, "3" major, empty for none.
ALTER TABLE Benevant.tbMedActual ADD COLUMN OperationType VARCHAR(1);

-- The fee-for-service packages: whether charge-item deductions are allowed under the
-- package, whether it is a Z-benefit package, and its shares per charge category.
ALTER TABLE Benevant.tbMedPackage ADD COLUMN IsAllowSlashing SMALLINT;
ALTER TABLE Benevant.tbMedPackage ADD COLUMN isZBenefit SMALLINT;
ALTER TABLE Benevant.tbMedPackage ADD COLUMN MedDrugs NUMERIC(14,2);
ALTER TABLE Benevant.tbMedPackage ADD COLUMN MedOthers NUMERIC(14,2);
ALTER TABLE Benevant.tbMedPackage ADD COLUMN MedOR NUMERIC(14,2);
