-- Electronic claims: the export's staged set, its settings, and what a claim's electronic
-- form carries beyond the claim record (session dates, the TB-DOTS card, the animal-bite
-- and newborn data, the consumption breakdown, the member's contacts) with the drugs and
-- medicines the patient bought.

-- The transmittals a clerk chose for the next file: one row per employee code and number.
CREATE TABLE Benevant.tbmed_dumpXMLTransmittal (
    TransmittalNum VARCHAR(30) NOT NULL,
    UserID VARCHAR(20) NOT NULL,
    PRIMARY KEY (UserID, TransmittalNum)
);

-- One row: the hospital's number with the insurer that opens every file number (six
-- digits), the mailing address and e-mail the envelope carries, the insurer's document
-- address, the hospital's insurer account (the password sealed with the key in the file
-- PasswordKeyFile names, never in the clear) and the folder the files are written to
-- (empty: the program's folder).
CREATE TABLE Benevant.tbMedEClaimsSetting (
    SettingID INTEGER PRIMARY KEY,
    XMLNumPrefix VARCHAR(6),
    HospitalMailingAddress VARCHAR(250),
    HospitalEmail VARCHAR(100),
    InsurerWebAddress VARCHAR(250),
    InsurerUserName VARCHAR(60),
    InsurerPassword VARCHAR(200),
    PasswordKeyFile VARCHAR(250),
    ExportFolder VARCHAR(250)
);

-- Per claim, what only the electronic form asks for. Flags are "Y"/"N" texts as the form
-- carries them.
CREATE TABLE Benevant.tbMedEClaim (
    IDNum VARCHAR(20) PRIMARY KEY,
    IsEmergency VARCHAR(1),
    ReferredIHCPAccreCode VARCHAR(20),
    ReferralIHCPAccreCode VARCHAR(20),
    ExpiredDateTime TIMESTAMP,
    HemoSessionDate TIMESTAMP,
    ChemoSessionDate TIMESTAMP,
    PeritonealSessionDate TIMESTAMP,
    RadioLINACSessionDate TIMESTAMP,
    RadioCOBALTSessionDate TIMESTAMP,
    BloodSessionDate TIMESTAMP,
    BrachySessionDate TIMESTAMP,
    SDebrimentSessionDate TIMESTAMP,
    TBType VARCHAR(1),
    NTPCardNo VARCHAR(30),
    ABPSpecify VARCHAR(100),
    NewbornHearingScreeningTest VARCHAR(1),
    NewbornScreeningTest VARCHAR(1),
    HCIDiscount NUMERIC(14,2),
    HCIHMO NUMERIC(14,2),
    HCIOthers NUMERIC(14,2),
    PFDiscount NUMERIC(14,2),
    PFHMO NUMERIC(14,2),
    PFOthers NUMERIC(14,2),
    DrugsMedicinesSupplies VARCHAR(1),
    DMSTotalAmount NUMERIC(14,2),
    Examinations VARCHAR(1),
    ExamTotalAmount NUMERIC(14,2),
    MemberSex VARCHAR(1),
    LandlineNo VARCHAR(30),
    MobileNo VARCHAR(30),
    EmailAddress VARCHAR(100),
    PatientPIN VARCHAR(20)
);

-- Drugs and medicines the patient bought outside, in the order entered.
CREATE TABLE Benevant.tbMedDrugsPurchased (
    IDNum VARCHAR(20) NOT NULL,
    LineNo INTEGER NOT NULL,
    PurchaseDate TIMESTAMP,
    DrugCode VARCHAR(30),
    PNDFCode VARCHAR(30),
    GenericName VARCHAR(150),
    BrandName VARCHAR(150),
    Preparation VARCHAR(100),
    Quantity NUMERIC(14,2),
    PRIMARY KEY (IDNum, LineNo)
);
