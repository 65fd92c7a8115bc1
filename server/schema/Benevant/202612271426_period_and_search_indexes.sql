-- The reports of a period read only the days they ask about: the daily census by the day
-- of admission, the payment register of a period (and the payment lines and monthly
-- summary) by the day of payment. The member account search by the member's last name
-- reads only the names that begin with what was typed.
CREATE INDEX ix_tbMedPatient_AdmissionDate ON Benevant.tbMedPatient (AdmissionDate);
CREATE INDEX ix_tbMedPayment_DatePaid ON Benevant.tbMedPayment (DatePaid);
CREATE INDEX ix_tbMedPatient_MemberLastName ON Benevant.tbMedPatient (MemberLastName);
