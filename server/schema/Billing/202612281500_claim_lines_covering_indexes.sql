-- A claim's hospital amount is the sum of its bill's 'SS' lines, worked out per claim by the
-- payment status, the claims lists, the denial candidates, the agings and the receivables:
-- the amount in the index lets each sum be read from the index alone.
DROP INDEX Billing.ix_tbBillDailyBill_IDNum;
CREATE INDEX ix_tbBillDailyBill_IDNum ON Billing.tbBillDailyBill (IDNum, RevenueID, Amount);
DROP INDEX Billing.ix_tbBillOPDailyOut_Receipt;
CREATE INDEX ix_tbBillOPDailyOut_Receipt ON Billing.tbBillOPDailyOut (IDNum, RevenueID, TransDate, Amount);
ANALYZE Billing.tbBillDailyBill;
ANALYZE Billing.tbBillOPDailyOut;
