-- The unpaid-claims fills write into the payments-by-patient work table (each user's rows
-- kept apart by employee code); the unpaid reports also show the claim's member type and
-- when it was discharged and transmitted.
ALTER TABLE Benevant.Medic_Underpaid ADD COLUMN MemberType SMALLINT;
ALTER TABLE Benevant.Medic_Underpaid ADD COLUMN DischargeDate TIMESTAMP;
ALTER TABLE Benevant.Medic_Underpaid ADD COLUMN TransmittalNum VARCHAR(30);
ALTER TABLE Benevant.Medic_Underpaid ADD COLUMN TransDate TIMESTAMP;

-- The payments posted in a period (payments per voucher) and the credit memos made in one.
CREATE INDEX ix_tbMedPayment_DatePosted ON Benevant.tbMedPayment (DatePosted);
CREATE INDEX ix_tbMedCM_DateCreated ON Benevant.tbMedCM (DateCreated);
