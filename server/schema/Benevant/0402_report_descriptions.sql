-- The report catalogue's texts: a report's description and its name.
CREATE TABLE Benevant.tbReportsDescription (
    ReportID VARCHAR(10) PRIMARY KEY,
    Description VARCHAR(250),
    Name VARCHAR(120)
);
