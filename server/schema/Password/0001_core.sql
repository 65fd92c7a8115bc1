-- Employees of the hospital system.
CREATE TABLE Password.tbpasswordmaster (
    EmployeeID VARCHAR(20) PRIMARY KEY,
    LastName VARCHAR(60),
    FirstName VARCHAR(60),
    MiddleName VARCHAR(60),
    Initial VARCHAR(10)
);

-- Login accounts. Password holds an argon2id hash, or the scrambled form that older login
-- components wrote (re-stored as a hash at the first successful login).
CREATE TABLE Password.tbPasswordMain (
    EmployeeID VARCHAR(20) PRIMARY KEY,
    Password VARCHAR(200),
    DepartmentID VARCHAR(5),
    Right_Code1 VARCHAR(2),
    Right_Code2 VARCHAR(2),
    LastName VARCHAR(60),
    FirstName VARCHAR(60),
    CheckUserSettings SMALLINT
);
