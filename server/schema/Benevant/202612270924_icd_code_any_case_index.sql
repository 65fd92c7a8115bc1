-- ICD-10 codes are validated whatever the case they were typed in: the upper-cased code is
-- indexed.
CREATE INDEX ix_tbMedICD10_UpperCode ON Benevant.tbMedICD10 (UPPER(ICDCode));
