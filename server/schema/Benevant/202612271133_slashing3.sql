-- When a clerk's work rows of a claim were made by the slashing: the late charges are the
-- claim's charge lines posted after it.
ALTER TABLE Benevant.Medic_DumpCompensable ADD COLUMN SlashedDate TIMESTAMP;
