-- The operating room's record of an admission's operation; the transmittal case types read
-- only whether an admission has one.
CREATE TABLE Station.tbORMasterFile (
    IdNum VARCHAR(20) NOT NULL,
    OperationDate TIMESTAMP,
    OperationName VARCHAR(150)
);
CREATE INDEX ix_tbORMasterFile_IdNum ON Station.tbORMasterFile (IdNum);
