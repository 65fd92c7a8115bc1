-- A first filing is staged once; a claim staged only for refiling can be staged for refiling
-- again, so the key holds the rows without the refiled mark alone.
DROP INDEX Benevant.ux_Medic_DumpTransmittal_Claim;
CREATE UNIQUE INDEX ux_Medic_DumpTransmittal_FirstFiling ON Benevant.Medic_DumpTransmittal (IDNum)
WHERE isRefiled = '0';
