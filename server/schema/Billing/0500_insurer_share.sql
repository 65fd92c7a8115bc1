-- The insurer's share of an admission as the billing has taken it into the patient's bill.
-- Once a row is here the claim's computation is in billing.
CREATE TABLE Billing.tbBillVLDAComputation (
    IDNum VARCHAR(20) PRIMARY KEY,
    HospitalShare NUMERIC(14,2),
    ProfessionalFee NUMERIC(14,2),
    UserID VARCHAR(20),
    DateComputed TIMESTAMP
);
