-- The claims without payments and the denial candidates' totals read their whole set: each
-- reads it from an index that holds what it tests, so a claim is one index entry and not a
-- look-up of its row besides. The claims without payments' index holds those claims alone
-- in the report's order, so its first page is read along it and stops; it leads with the
-- return mark as the report tests it, which SQLite, without statistics, then searches
-- (and PostgreSQL gathers the test's statistics from). Both partial
-- indexes name the statements' own tests, so no other statement takes them. The payments'
-- index keeps ux_tbMedPayment_Order's order and adds the amount the totals sum.
CREATE INDEX ix_tbMedPatient_WithoutPayments ON Benevant.tbMedPatient (COALESCE(istagrth, 0), TransDate, IDNum, LastName, FirstName, MiddleName, MemberType, AdmissionDate, DischargeDate, TransmittalNum, PaymentDenied, istagrth)
WHERE TransmittalNum IS NOT NULL AND (PaymentDenied IS NULL OR PaymentDenied = 0) AND COALESCE(istagrth, 0) = 0;
CREATE INDEX ix_tbMedPatient_DenialCandidates ON Benevant.tbMedPatient (TransDate, PaymentDenied, isRefunded, IDNum)
WHERE COALESCE(PaymentDenied, 0) <> 1 AND COALESCE(isRefunded, 0) <> 1;
CREATE INDEX ix_tbMedPayment_OrderAmount ON Benevant.tbMedPayment (IDNum, PaymentOrder, Amount);
