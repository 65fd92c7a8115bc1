#pragma once

// Where a doctor of the admission's doctor list goes in the doctors grid. Rows of the grid
// with cardiologists: physician k is 4(k-1)+1, surgeon 4(k-1)+2, cardiologist 4(k-1)+3,
// anesthesiologist 4(k-1)+4; of the grid without (the oldest window): physician k is
// 3k-2, surgeon 3k-1, anesthesiologist 3k, the fifth of each in the unlabelled rows 13-15;
// of the direct-filing window's ten rows: physicians 1, 4; surgeons 2, 5, 7, 9;
// anesthesiologists 3, 6, 8, 10.

#include <QString>

#include <optional>

namespace claim_record {

enum class DoctorRole { Physician, Surgeon, Cardiologist, Anesthesiologist };

// The doctors grid of a window: four roles a block, three (no cardiologists), or the
// direct-filing window's ten rows. The grid also tells a claim's doctor-date rules.
enum class DoctorGrid { WithCardiologists, ThreeRoles, Direct };

// The role of a role-and-rank code ("P", "S2", "C4" ...); anything else is a physician.
DoctorRole roleOfCode(const QString &docType);
// Grid row of the n-th doctor (1..4) of a role; 0 where the grid has no row for it.
int doctorRow(DoctorRole role, int n);
int doctorRow(DoctorRole role, int n, DoctorGrid grid);
// The direct-filing window's ten rows: physicians 1, 4; surgeons 2, 5, 7, 9;
// anesthesiologists 3, 6, 8, 10; 0 for cardiologists and physicians 3 and 4.
int directDoctorRow(DoctorRole role, int n);

// A doctor-list record placed in a window's grid: the role whose counter it raises, and
// the row that counter (before this record counts) chooses. A record that no rule places
// gets no row (never the header row or another doctor's row).
DoctorRole listedRole(DoctorGrid grid, bool outPatient, const QString &docType);
std::optional<int> listedRow(DoctorGrid grid, bool outPatient, const QString &docType, int counter);

// The row of a doctor-list record for the in-patient loader and the doctor-order reload;
// a physician past the fourth takes row 13.
std::optional<int> listedDoctorRow(const QString &docType, int counter);
// The out-patient loader: plain letters only by counter; numbered codes count as
// physicians, and a physician past the fourth takes row 13.
std::optional<int> listedOutPatientDoctorRow(const QString &docType, int counter);
// The direct-filing window: the role of the code (out-patient: of the plain letter) and
// its rank by counter in the ten rows; cardiologists and physicians past the second have
// no row there.
std::optional<int> listedDirectDoctorRow(const QString &docType, int counter, bool outPatient);
// The out-patient loader counts a numbered code such as "S2" as a physician.
DoctorRole outPatientRoleOfCode(const QString &docType);
// Cardiologist rows from the doctor list when no cardiologist is stored.
std::optional<int> listedCardiologistRow(const QString &docType, int counter);
bool isCardiologistCode(const QString &docType);

// The three-role grid's loaders: in-patient records place up to a fifth doctor of a role
// (rows 13-15; a sixth physician and later take row 13), the cardiologist codes count as
// physicians; out-patient records place four of each, as listedOutPatientDoctorRow.
DoctorRole threeRoleOfCode(const QString &docType);
std::optional<int> listedThreeRoleDoctorRow(const QString &docType, int counter);
std::optional<int> listedThreeRoleOutPatientDoctorRow(const QString &docType, int counter);

} // namespace claim_record
