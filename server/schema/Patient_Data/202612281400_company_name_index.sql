-- The company account list reads a page at a time in name order, the name matched in any
-- case: the upper-cased name indexed with the account code after it, so a page starts where
-- the last one ended with no sort of the names that match.
CREATE INDEX ix_tbCompany_UpperName ON Patient_Data.tbCompany (UPPER(Company), AccountNum);
