-- The saved copies of the mandatory monthly hospital report: one row per saved grid row,
-- a period being the exact pair (StartDate, EndDate) at midnight. RowNo is the row's number
-- within its section (TransType): A causes of confinement, B surgical output, H surgical
-- sterilization, I obstetrical procedures, E indications for caesarean section, F
-- mortality, G referrals. The key also serves the existence check and the reload.
CREATE TABLE Benevant.tbMedStatisticsReport (
    StartDate TIMESTAMP NOT NULL,
    EndDate TIMESTAMP NOT NULL,
    TransType VARCHAR(1) NOT NULL,
    RowNo INTEGER NOT NULL,
    Description VARCHAR(250) NOT NULL DEFAULT '',
    NHIP INTEGER NOT NULL DEFAULT 0,
    NONNHIP INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (StartDate, EndDate, TransType, RowNo)
);

-- The newborn counts of each closed month as the nursery reports them: one row per month,
-- ReportMonth the month's first day at midnight. Written by the hospital's medical records
-- module at the month's end; this program only reads it.
CREATE TABLE Benevant.Medic_NewBornMandatory (
    ReportMonth TIMESTAMP PRIMARY KEY,
    NHIP INTEGER NOT NULL DEFAULT 0,
    NONNHIP INTEGER NOT NULL DEFAULT 0
);
