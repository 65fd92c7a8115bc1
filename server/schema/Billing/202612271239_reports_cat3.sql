-- The statement of accounts as the summarized statement reports read it: one user's load of
-- one admission, a line per revenue (kind H) and per doctor or for the doctors together
-- (kind P), with the charges, the discount, the HMO's share, the insurer's share and what
-- is left to the patient. A load replaces the user's earlier lines.
CREATE TABLE Billing.tbBillSOASummary (
    EmployeeCode VARCHAR(20) NOT NULL,
    IDNum VARCHAR(20) NOT NULL,
    LineNo INTEGER NOT NULL,
    Kind VARCHAR(1) NOT NULL,
    Code VARCHAR(20),
    Description VARCHAR(150),
    Charges NUMERIC(14,2),
    Discount NUMERIC(14,2),
    HMO NUMERIC(14,2),
    Benevant NUMERIC(14,2),
    PatientShare NUMERIC(14,2),
    Complete VARCHAR(1),
    PRIMARY KEY (EmployeeCode, LineNo)
);
