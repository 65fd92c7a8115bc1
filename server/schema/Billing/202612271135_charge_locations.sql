-- The department (location) that posted a charge line ("20" the pharmacy) and the user who
-- posted it, which the deductions read to split the pharmacy's lines from the billing's.
ALTER TABLE Billing.tbBillDailyBill ADD COLUMN LocationID VARCHAR(20);
ALTER TABLE Billing.tbBillDailyBill ADD COLUMN UserID VARCHAR(20);
ALTER TABLE Billing.tbBillOPDailyOut ADD COLUMN LocationID VARCHAR(20);
ALTER TABLE Billing.tbBillOPDailyOut ADD COLUMN UserID VARCHAR(20);
