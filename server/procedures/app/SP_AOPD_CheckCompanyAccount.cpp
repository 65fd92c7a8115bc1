#include "platform/db/Procedures.h"

// A row when the account is one of the company accounts.
BENEVANT_SQL_PROCEDURE("Patient_Data..SP_AOPD_CheckCompanyAccount", 1, R"SQL(
SELECT AccountNum, Company
FROM Patient_Data.tbCompany
WHERE AccountNum = ?
)SQL");
