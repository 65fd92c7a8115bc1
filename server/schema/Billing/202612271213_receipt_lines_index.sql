-- The receipt search reads the insurer's receipt lines of a period by pseudo-account and
-- revenue code.
CREATE INDEX ix_tbBillOPDailyOut_Receipt ON Billing.tbBillOPDailyOut (IDNum, RevenueID, TransDate);
