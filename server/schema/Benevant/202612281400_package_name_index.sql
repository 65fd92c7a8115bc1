-- The package list reads a page at a time in name order: the name index ends in the package
-- id, so a page starts where the last one ended.
CREATE INDEX ix_tbMedPackage_Name ON Benevant.tbMedPackage (Package, PackageID);
