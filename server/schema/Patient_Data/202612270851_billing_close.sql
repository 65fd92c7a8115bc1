-- The patient's bill as billing closes and endorses it: the day it was closed, the invoice
-- of an endorsed account and whether billing allowed it to be adjusted again.
ALTER TABLE Patient_Data.tbPatient ADD COLUMN BillingDate TIMESTAMP;
ALTER TABLE Patient_Data.tbPatient ADD COLUMN InvoiceNumber VARCHAR(30);
ALTER TABLE Patient_Data.tbPatient ADD COLUMN isAdjust SMALLINT;
ALTER TABLE Patient_Data.tbOutPatient ADD COLUMN BillingDate TIMESTAMP;
ALTER TABLE Patient_Data.tbOutPatient ADD COLUMN InvoiceNumber VARCHAR(30);
ALTER TABLE Patient_Data.tbOutPatient ADD COLUMN isAdjust SMALLINT;
