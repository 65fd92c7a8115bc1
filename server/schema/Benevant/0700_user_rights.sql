-- The installation's menu table: which menu items this hospital shows (Status 1). The rights
-- editor lists the same rows, grouped by MenuGroup ('' menus of the menu bar, A file, B
-- reports, C options, D logbooks, E special buttons) and MenuLevel. Rows are applied in the
-- order they were written (MenuRowID).
CREATE TABLE Benevant.tbMedMenu (
    MenuRowID {{SERIAL_PK}},
    MenuID VARCHAR(10) NOT NULL,
    Status SMALLINT,
    Description VARCHAR(120),
    MenuGroup VARCHAR(2),
    MenuLevel VARCHAR(2)
);
CREATE UNIQUE INDEX ix_tbMedMenu_MenuID ON Benevant.tbMedMenu (MenuID);

-- Each employee's rights: Status 1 = may use the menu item. Rows are applied in the order
-- they were written (UserSettingID); the editor keeps one row per employee and item.
CREATE TABLE Benevant.tbMedUserSetting (
    UserSettingID {{SERIAL_PK}},
    EmployeeID VARCHAR(20) NOT NULL,
    MenuID VARCHAR(10) NOT NULL,
    Status SMALLINT
);
CREATE INDEX ix_tbMedUserSetting_Employee ON Benevant.tbMedUserSetting (EmployeeID, MenuID);

-- Audit log of accepted supervisor sign-ins. Never holds a password.
CREATE TABLE Benevant.tbMedLogs (
    LogID {{SERIAL_PK}},
    UserID VARCHAR(20),
    Remarks VARCHAR(200),
    LogDate TIMESTAMP,
    IDNum VARCHAR(20)
);
CREATE INDEX ix_tbMedLogs_LogDate ON Benevant.tbMedLogs (LogDate);
