-- The department logbooks and the monthly operations report read a department's charge
-- lines of a period.
CREATE INDEX ix_tbBillDailyBill_Revenue_Date ON Billing.tbBillDailyBill (RevenueID, TransDate);
CREATE INDEX ix_tbBillOPDailyOut_Revenue_Date ON Billing.tbBillOPDailyOut (RevenueID, TransDate);
