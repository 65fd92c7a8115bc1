-- The hospital's header as the claim forms print it, kept with its claim options: the name
-- and one-line address (when empty, those of the hospital's own record are printed), the
-- insurer's accreditation number, the category, and the address in its five parts (street,
-- barangay, town or city, province, zip code). The beds are AuthorizedBeds.
ALTER TABLE Benevant.tbMedHospital ADD COLUMN HospitalName VARCHAR(100);
ALTER TABLE Benevant.tbMedHospital ADD COLUMN HospitalAddress VARCHAR(200);
ALTER TABLE Benevant.tbMedHospital ADD COLUMN AccreditationNo VARCHAR(20);
ALTER TABLE Benevant.tbMedHospital ADD COLUMN Category VARCHAR(1);
ALTER TABLE Benevant.tbMedHospital ADD COLUMN AddressLine1 VARCHAR(100);
ALTER TABLE Benevant.tbMedHospital ADD COLUMN AddressLine2 VARCHAR(100);
ALTER TABLE Benevant.tbMedHospital ADD COLUMN AddressLine3 VARCHAR(100);
ALTER TABLE Benevant.tbMedHospital ADD COLUMN AddressLine4 VARCHAR(100);
ALTER TABLE Benevant.tbMedHospital ADD COLUMN AddressLine5 VARCHAR(100);

-- The claim's own dates and the refund of its payment: the day it was first stored, and
-- whether and when the insurer's payment was refunded.
ALTER TABLE Benevant.tbMedPatient ADD COLUMN DateOfClaim TIMESTAMP;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN isRefunded SMALLINT;
ALTER TABLE Benevant.tbMedPatient ADD COLUMN RefundDate TIMESTAMP;
