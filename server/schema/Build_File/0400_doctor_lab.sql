-- The doctor's insurer values. The accreditation expiry is AccreditationExpiry.
ALTER TABLE Build_File.tbcoDoctor ADD COLUMN PMCC VARCHAR(30);
ALTER TABLE Build_File.tbcoDoctor ADD COLUMN VLDAClaimGroup VARCHAR(10);

-- Laboratory examinations; BenevantType "2" marks a blood item.
CREATE TABLE Build_File.tbCoLabExam (
    LabExamID VARCHAR(20) PRIMARY KEY,
    Description VARCHAR(150),
    BenevantType VARCHAR(2)
);
