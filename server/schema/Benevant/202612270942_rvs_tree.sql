-- The classifications of the relative value scale and the procedures filed under them, as the
-- RVS picker shows them: Kind "C" a classification (its key begins with "_", its parent the
-- root "_0" or another classification), Kind "P" a procedure (its key the RVS code of
-- tbMedRVS), each in its order under its parent.
CREATE TABLE Benevant.tbMedRVSTree (
    Node_Key VARCHAR(20) NOT NULL,
    Parent_Key VARCHAR(20) NOT NULL,
    Kind VARCHAR(1) NOT NULL,
    Description VARCHAR(250),
    SortOrder INTEGER NOT NULL,
    PRIMARY KEY (Kind, Node_Key, Parent_Key)
);
CREATE INDEX ix_tbMedRVSTree_Order ON Benevant.tbMedRVSTree (Kind, SortOrder);
