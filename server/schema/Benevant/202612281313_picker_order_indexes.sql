-- The member and employer pickers read a page at a time in the order of the match: each name
-- index ends in the number, so a page starts where the last one ended with no sort of the
-- names that match.
DROP INDEX Benevant.ix_tbMedMember_Name;
CREATE INDEX ix_tbMedMember_Name ON Benevant.tbMedMember (LastName, FirstName, MemberNumber);
DROP INDEX Benevant.ix_tbMedMember_FirstName;
CREATE INDEX ix_tbMedMember_FirstName ON Benevant.tbMedMember (FirstName, MemberNumber);
DROP INDEX Benevant.ix_tbMedEmployer_Name;
CREATE INDEX ix_tbMedEmployer_Name ON Benevant.tbMedEmployer (EmployerName, EmployerNum);
