-- The sections of the hospital's departments (the operating room's sections of the monthly
-- operations report), and which of a department's items each section performs.
CREATE TABLE Build_File.tbCoSection (
    SectionID VARCHAR(10) NOT NULL,
    SectionName VARCHAR(100),
    RevenueID VARCHAR(20) NOT NULL,
    PRIMARY KEY (RevenueID, SectionID)
);
CREATE TABLE Build_File.tbCoSectionItem (
    RevenueID VARCHAR(20) NOT NULL,
    SectionID VARCHAR(10) NOT NULL,
    ItemID VARCHAR(20) NOT NULL,
    PRIMARY KEY (RevenueID, ItemID)
);
