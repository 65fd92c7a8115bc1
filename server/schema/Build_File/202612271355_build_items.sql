-- The revenue items of the departments the insurer classification covers, one row per item of
-- a department, with the classification the build-file maintenance stores: Covered 'M' (the
-- insurer covers it) or 'N' (not covered), ItemType 1 room and board, 2 drugs, 3 others,
-- 4 operating room, Category 'A' x-ray/laboratory, 'B' supplies, 'C' miscellaneous, 'D'.
-- Departments: CT, INV (drugs and supplies; IsSupply marks a supply), HS, LB, NU, PT, PA, XR,
-- US, OT (other revenue) and RC (revenue centres). NULL: never classified.
CREATE TABLE Build_File.tbCoBuildItem (
    DepartmentID VARCHAR(4) NOT NULL,
    ItemID VARCHAR(20) NOT NULL,
    ItemName VARCHAR(150),
    IsSupply SMALLINT NOT NULL DEFAULT 0,
    Covered VARCHAR(1),
    ItemType VARCHAR(1),
    Category VARCHAR(1),
    PRIMARY KEY (DepartmentID, ItemID)
);
CREATE INDEX ix_tbCoBuildItem_Name ON Build_File.tbCoBuildItem (DepartmentID, ItemName);

-- The other-revenue items' sections: SectionID names the section a change is logged under
-- ("OR" the operating room), OtherSectionID the kind ("EQ" equipment), NM_Compensable 'Y'/'N'
-- marks a not-covered item the hospital still charges as compensable.
CREATE TABLE Build_File.tbCoOtherRevenue (
    OtherRevenueID VARCHAR(20) PRIMARY KEY,
    SectionID VARCHAR(20),
    OtherSectionID VARCHAR(20),
    NM_Compensable VARCHAR(1)
);
