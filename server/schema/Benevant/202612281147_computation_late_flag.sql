-- The late-submission mark the computation saves, kept with the computed claim: the claim
-- form's row may not exist yet when the computation is saved.
ALTER TABLE Benevant.tbMedActual ADD COLUMN LateSubmission SMALLINT;
