#pragma once

// The demo hospital's packages, one numbering for both package tables: the older list
// (Benevant.tbMedPackage, every package, 1 meaning none) and the case-rate master
// (Benevant.tbmedpackage_New, every package but "none", with its case-rate code). A claim's
// PackageID names the same package in either.

#include <QString>

#include <optional>

namespace demo {

struct DemoPackage
{
    int id;
    const char *code; // ICD-10 or relative value scale code; "" for none
    const char *name;
    int amount;    // whole pesos
    bool caseRate; // offered as a case rate
    bool active;
};

// One retired case rate and three packages that are no case rate, which the entry window
// must not offer.
// clang-format off
inline constexpr DemoPackage kPackages[] = {
    {1, "", "NONE", 0, false, true}, // listed: the standard-era claim without a package
    {2, "59400", "Normal Spontaneous Delivery", 8000, true, true},
    {3, "59514", "Caesarean Section", 19000, true, true},
    {4, "66984", "Cataract Extraction", 16000, true, true},
    {5, "47562", "Laparoscopic Cholecystectomy", 31000, true, true},
    {6, "44950", "Appendectomy", 24000, true, true},
    {7, "A91", "Dengue Haemorrhagic Fever", 16000, true, true},
    {8, "J18.9", "Pneumonia, Moderate Risk", 15000, true, true},
    {9, "Z34.9", "Maternity Care Package", 6500, false, true},
    {10, "90935", "Haemodialysis Session", 2600, false, true},
    {11, "66984", "Cataract, Both Eyes", 32000, false, true},
    {12, "I10", "Essential Hypertension", 9000, true, true},
    {13, "A09", "Acute Gastroenteritis", 6000, true, true},
    {14, "N39.0", "Urinary Tract Infection", 8000, true, true},
    {15, "E11.9", "Non-insulin-dependent Diabetes Mellitus", 11000, true, true},
    {16, "I63.9", "Cerebral Infarction", 28000, true, true},
    {17, "A15.0", "Pulmonary Tuberculosis (retired rate)", 7000, true, false},
};
// clang-format on

// The package ID of an active case rate's code.
inline std::optional<int> caseRatePackageId(const QString &code)
{
    for (const DemoPackage &p : kPackages)
        if (p.caseRate && p.active && QLatin1String(p.code) == code)
            return p.id;
    return std::nullopt;
}

} // namespace demo
