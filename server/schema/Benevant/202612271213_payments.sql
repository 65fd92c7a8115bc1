-- The payment record's split as the payment windows name it; the batch window's over-payment
-- of the claim is its RefundAmount.
ALTER TABLE Benevant.tbMedPayment RENAME COLUMN RoomBoard TO RoomBoardAmt;
ALTER TABLE Benevant.tbMedPayment RENAME COLUMN Drugs TO DrugAmt;
ALTER TABLE Benevant.tbMedPayment RENAME COLUMN Others TO OthersAmt;
ALTER TABLE Benevant.tbMedPayment RENAME COLUMN OverPayment TO RefundAmount;
-- A claim's payments are told apart by their order, the claim's next number at recording.
-- Payments recorded before under an order the claim already used keep their rows: each later
-- one of a pair takes the claim's next free number, in the order they were recorded.
UPDATE Benevant.tbMedPayment
SET PaymentOrder = (SELECT MAX(m.PaymentOrder) FROM Benevant.tbMedPayment m
                    WHERE m.IDNum = Benevant.tbMedPayment.IDNum)
                 + (SELECT COUNT(*) FROM Benevant.tbMedPayment d
                    WHERE d.IDNum = Benevant.tbMedPayment.IDNum AND d.PaymentID < Benevant.tbMedPayment.PaymentID
                      AND EXISTS (SELECT 1 FROM Benevant.tbMedPayment f
                                  WHERE f.IDNum = d.IDNum AND f.PaymentOrder = d.PaymentOrder
                                    AND f.PaymentID < d.PaymentID))
                 + 1
WHERE EXISTS (SELECT 1 FROM Benevant.tbMedPayment e
              WHERE e.IDNum = Benevant.tbMedPayment.IDNum AND e.PaymentOrder = Benevant.tbMedPayment.PaymentOrder
                AND e.PaymentID < Benevant.tbMedPayment.PaymentID);
CREATE UNIQUE INDEX ux_tbMedPayment_Order ON Benevant.tbMedPayment (IDNum, PaymentOrder);

-- Hospital claim of a direct filer: its actual charges by category (ActualOR and
-- ActualOutside exist already).
ALTER TABLE Benevant.tbMedClaim ADD COLUMN ActualRoomBoard NUMERIC(14,2);
ALTER TABLE Benevant.tbMedClaim ADD COLUMN ActualDrug NUMERIC(14,2);
ALTER TABLE Benevant.tbMedClaim ADD COLUMN ActualOthers NUMERIC(14,2);

-- The refund of a claim's over-payment as the payment list records it.
ALTER TABLE Benevant.tbMedPatient ADD COLUMN TotalRefunded NUMERIC(14,2);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN VoucherNum VARCHAR(30);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN DebitMemo VARCHAR(30);
ALTER TABLE Benevant.tbMedPatient ADD COLUMN DoctorRefunded NUMERIC(14,2);

-- Work table of the payments-by-patient lists: each user's last search, kept apart by the
-- user's employee code.
CREATE TABLE Benevant.Medic_Underpaid (
    EmployeeCode VARCHAR(20) NOT NULL,
    IDnum VARCHAR(20) NOT NULL,
    PatientName VARCHAR(150),
    HospitalClaim NUMERIC(14,2),
    Payments NUMERIC(14,2),
    Balance NUMERIC(14,2),
    Confinement VARCHAR(30),
    MemberNumber VARCHAR(20)
);
CREATE INDEX ix_Medic_Underpaid_User ON Benevant.Medic_Underpaid (EmployeeCode, IDnum);
