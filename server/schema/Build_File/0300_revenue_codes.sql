-- Revenue items per hospital department (LocationID) and their revenue group.
CREATE TABLE Build_File.tbcoRevenueCode (
    RevenueID VARCHAR(20) PRIMARY KEY,
    ItemName VARCHAR(120),
    LGRP VARCHAR(10),
    LocationID VARCHAR(20)
);
CREATE INDEX ix_tbcoRevenueCode_Location ON Build_File.tbcoRevenueCode (LocationID);
