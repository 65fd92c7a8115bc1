-- The nurses' discharge notice of an admission.
CREATE TABLE Station.tbNurseDischargeNotice (
    IDNum VARCHAR(20) PRIMARY KEY,
    OperationDate TIMESTAMP,
    DischargeNoticeDate TIMESTAMP
);
