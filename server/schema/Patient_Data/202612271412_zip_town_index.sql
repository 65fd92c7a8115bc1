-- The zip-code pick list matches the beginning of a town's name as the clerk types.
CREATE INDEX ix_tbZipCode_Town ON Patient_Data.tbZipCode (Town);
