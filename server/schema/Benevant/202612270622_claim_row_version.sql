-- The claim header's change counter: every save of the claim checks that it still holds the
-- value read when the claim was opened and adds one, so a save from a second workstation
-- never overwrites the first one's.
ALTER TABLE Benevant.tbMedPatient ADD COLUMN RowVersion INTEGER NOT NULL DEFAULT 0;
