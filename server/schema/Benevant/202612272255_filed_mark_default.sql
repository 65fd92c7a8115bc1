-- A claim's filed mark is 0 until the claim is filed, never null: a claim stored without a
-- mark was left out of the transmittal list that takes the claims not yet filed.
UPDATE Benevant.tbMedPatient SET TagTransmittal = 0 WHERE TagTransmittal IS NULL;
ALTER TABLE Benevant.tbMedPatient ALTER COLUMN TagTransmittal SET DEFAULT 0;
ALTER TABLE Benevant.tbMedPatient ALTER COLUMN TagTransmittal SET NOT NULL;

-- Whether the letter a clerk is printing records a refiling, so that it names the refiled
-- numbers of its claims.
ALTER TABLE Benevant.tbMedTransmittalLetter ADD COLUMN isRefiled SMALLINT NOT NULL DEFAULT 0;
