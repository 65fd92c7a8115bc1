-- The zip-code picker reads a page at a time in town order: the town index ends in the zip
-- code, so a page starts where the last one ended with no sort of the towns that match.
DROP INDEX Patient_Data.ix_tbZipCode_Town;
CREATE INDEX ix_tbZipCode_Town ON Patient_Data.tbZipCode (Town, ZipCode);
