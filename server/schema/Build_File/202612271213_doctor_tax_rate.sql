-- Each doctor's withholding-tax rate in percent, filled in on the doctors' payment shares.
ALTER TABLE Build_File.tbcoDoctor ADD COLUMN taxwithheld NUMERIC(6,2);
