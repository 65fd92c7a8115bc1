/*
 * Turns a doctor's role, or a doctor-list code such as "S2" with a running counter, into a row
 * number of one of three grid layouts. listedRole and listedRow are the entry points that choose
 * by grid and by in-patient or out-patient: the first names the role whose counter applies, the
 * second uses that counter to find the row. Both must therefore read a code the same way, so a
 * change to one path's role rule belongs in the other too. The per-grid functions read the code,
 * test its rank against the counter, and leave the arithmetic to doctorRow or directDoctorRow.
 * Nothing is kept between calls; the counters belong to the caller.
 */
#include "claim_entry/record/DoctorRows.h"

#include <algorithm>

namespace claim_record {

namespace {

// The 1-based place of a role within a block of four rows; doctorRow adds it to the rows of the
// blocks before.
int roleOffset(DoctorRole role)
{
    switch (role) {
    case DoctorRole::Physician:
        return 1;
    case DoctorRole::Surgeon:
        return 2;
    case DoctorRole::Cardiologist:
        return 3;
    case DoctorRole::Anesthesiologist:
        return 4;
    }
    return 1;
}

// "S" -> 1, "S2" -> 2 ...; 0 for a code that is not of the role letter's four ranks.
int rankOf(const QString &docType, QChar letter)
{
    // The match is exact and case-sensitive, so "S1", "S5" and "s" all give 0.
    if (docType == QString(letter))
        return 1;
    for (int n = 2; n <= 4; ++n)
        if (docType == QString(letter) + QString::number(n))
            return n;
    return 0;
}

// Whether a code of `rank` in its role (not a physician's) fills the role's `counter`-th
// row: its own rank's, a plain code the fourth as well, "S2" the third surgeon's too.
bool placedAs(DoctorRole role, int rank, int counter)
{
    // For example "S2" passes at counters 2 and 3 but not at 4, and a plain "A" passes at 1 and 4
    // but not at 2.
    if (rank == counter)
        return true;
    if (rank == 1 && counter == 4)
        return true; // a plain code as the fourth of its role
    return role == DoctorRole::Surgeon && rank == 2 && counter == 3; // "S2" as the third surgeon
}

} // namespace

DoctorRole roleOfCode(const QString &docType)
{
    if (rankOf(docType, QLatin1Char('S')))
        return DoctorRole::Surgeon;
    if (rankOf(docType, QLatin1Char('A')))
        return DoctorRole::Anesthesiologist;
    if (rankOf(docType, QLatin1Char('C')))
        return DoctorRole::Cardiologist;
    return DoctorRole::Physician;
}

int directDoctorRow(DoctorRole role, int n)
{
    static constexpr int physicians[] = {1, 4}, surgeons[] = {2, 5, 7, 9},
                         anesthesiologists[] = {3, 6, 8, 10};
    // This must come before the table reads below, which index with n - 1.
    if (n < 1 || n > 4)
        return 0;
    switch (role) {
    case DoctorRole::Physician:
        // The physicians' table has two entries, so n of 3 or 4 needs its own bound here.
        return n <= 2 ? physicians[n - 1] : 0;
    case DoctorRole::Surgeon:
        return surgeons[n - 1];
    case DoctorRole::Anesthesiologist:
        return anesthesiologists[n - 1];
    case DoctorRole::Cardiologist:
        break;
    }
    return 0;
}

// The second cardiologist is 4 * 1 + 3 = row 7. n is not checked: 0 would give a row below 1, so
// callers bound it first.
int doctorRow(DoctorRole role, int n) { return 4 * (n - 1) + roleOffset(role); }

int doctorRow(DoctorRole role, int n, DoctorGrid grid)
{
    if (grid == DoctorGrid::WithCardiologists)
        return doctorRow(role, n);
    if (grid == DoctorGrid::Direct)
        return directDoctorRow(role, n);
    if (role == DoctorRole::Cardiologist)
        return 0;
    // The place in a block of three; the fifth surgeon is 3 * 4 + 2 = row 14.
    const int k = role == DoctorRole::Surgeon ? 2 : role == DoctorRole::Anesthesiologist ? 3 : 1;
    return 3 * (n - 1) + k;
}

std::optional<int> listedDoctorRow(const QString &docType, int counter)
{
    if (counter < 1)
        return std::nullopt;
    const DoctorRole role = roleOfCode(docType);
    if (role == DoctorRole::Physician) {
        // "P2".."P4" only at their own rank; "P" and any other code at every rank, the
        // fifth and later over the fourth in row 13.
        const int rank = rankOf(docType, QLatin1Char('P'));
        // Ranks 0 and 1 pass at any counter, while "P3" is placed only at counter 3, in row 9.
        if (rank >= 2 && rank != counter)
            return std::nullopt;
        return doctorRow(role, std::min(counter, 4));
    }
    if (counter > 4)
        return std::nullopt;
    const QChar letter = role == DoctorRole::Surgeon            ? QLatin1Char('S')
                         : role == DoctorRole::Anesthesiologist ? QLatin1Char('A')
                                                                : QLatin1Char('C');
    const int rank = rankOf(docType, letter);
    // "S2" as the third surgeon gets row 10; a plain "S" as the second gets none.
    if (!placedAs(role, rank, counter))
        return std::nullopt;
    return doctorRow(role, counter);
}

DoctorRole outPatientRoleOfCode(const QString &docType)
{
    if (docType == QLatin1String("S"))
        return DoctorRole::Surgeon;
    if (docType == QLatin1String("A"))
        return DoctorRole::Anesthesiologist;
    if (docType == QLatin1String("C"))
        return DoctorRole::Cardiologist;
    return DoctorRole::Physician;
}

std::optional<int> listedOutPatientDoctorRow(const QString &docType, int counter)
{
    const DoctorRole role = outPatientRoleOfCode(docType);
    // The letter's rank is not tested here, so a second plain "S" takes row 6, where
    // listedDoctorRow gives it no row.
    if (counter < 1 || (counter > 4 && role != DoctorRole::Physician))
        return std::nullopt;
    return doctorRow(role, std::min(counter, 4));
}

std::optional<int> listedDirectDoctorRow(const QString &docType, int counter, bool outPatient)
{
    const DoctorRole role = outPatient ? outPatientRoleOfCode(docType) : roleOfCode(docType);
    // Only the counter picks the row: "S3" at counter 1 takes row 2. Row 0 stands for no row and
    // becomes an empty result.
    if (const int row = directDoctorRow(role, counter))
        return row;
    return std::nullopt;
}

DoctorRole listedRole(DoctorGrid grid, bool outPatient, const QString &docType)
{
    switch (grid) {
    case DoctorGrid::WithCardiologists:
    case DoctorGrid::Direct:
        break;
    case DoctorGrid::ThreeRoles: {
        // No cardiologists: "C" is a physician; "S5" and "A5" are fifths of their role.
        const DoctorRole role =
            outPatient ? outPatientRoleOfCode(docType) : threeRoleOfCode(docType);
        // Only the out-patient reading can yield a cardiologist here, as threeRoleOfCode has no
        // such result.
        return role == DoctorRole::Cardiologist ? DoctorRole::Physician : role;
    }
    }
    return outPatient ? outPatientRoleOfCode(docType) : roleOfCode(docType);
}

std::optional<int> listedRow(DoctorGrid grid, bool outPatient, const QString &docType, int counter)
{
    switch (grid) {
    case DoctorGrid::WithCardiologists:
        return outPatient ? listedOutPatientDoctorRow(docType, counter)
                          : listedDoctorRow(docType, counter);
    case DoctorGrid::ThreeRoles:
        return outPatient ? listedThreeRoleOutPatientDoctorRow(docType, counter)
                          : listedThreeRoleDoctorRow(docType, counter);
    case DoctorGrid::Direct:
        return listedDirectDoctorRow(docType, counter, outPatient);
    }
    return std::nullopt;
}

bool isCardiologistCode(const QString &docType) { return rankOf(docType, QLatin1Char('C')) > 0; }

std::optional<int> listedCardiologistRow(const QString &docType, int counter)
{
    const int rank = rankOf(docType, QLatin1Char('C'));
    // Without this test a foreign code, rank 0, would match a counter of 0 and yield row -1.
    if (rank == 0)
        return std::nullopt;
    // A plain "C" takes row 3 at counter 1 and row 15 at counter 4; "C3" takes row 11 at counter
    // 3.
    if (rank == counter || (rank == 1 && counter == 4))
        return doctorRow(DoctorRole::Cardiologist, counter);
    return std::nullopt;
}

DoctorRole threeRoleOfCode(const QString &docType)
{
    // rankOf stops at 4, so the fifth of a role is compared separately.
    for (const QChar letter : {QLatin1Char('S'), QLatin1Char('A')})
        if (docType == QString(letter) || docType == QString(letter) + QLatin1Char('5') ||
            rankOf(docType, letter) > 0)
            return letter == QLatin1Char('S') ? DoctorRole::Surgeon : DoctorRole::Anesthesiologist;
    return DoctorRole::Physician;
}

std::optional<int> listedThreeRoleDoctorRow(const QString &docType, int counter)
{
    constexpr DoctorGrid grid = DoctorGrid::ThreeRoles;
    const DoctorRole role = threeRoleOfCode(docType);
    if (role == DoctorRole::Physician) {
        if (counter < 1)
            return std::nullopt;
        // "P2".."P5" only at their own rank; any other code at every rank, the fifth and
        // later in row 13.
        int rank = rankOf(docType, QLatin1Char('P'));
        // rankOf gives 0 for "P5", which would otherwise let it through at every counter.
        if (docType == QLatin1String("P5"))
            rank = 5;
        if (rank >= 2 && rank != counter)
            return std::nullopt;
        return doctorRow(role, std::min(counter, 5), grid);
    }
    const QChar letter = role == DoctorRole::Surgeon ? QLatin1Char('S') : QLatin1Char('A');
    // Handled before the limit of four below, which would turn it away; "A5" at counter 5 takes
    // row 15, while a plain "A" there gets none.
    if (docType == QString(letter) + QLatin1Char('5'))
        return counter == 5 ? std::optional<int>(doctorRow(role, 5, grid)) : std::nullopt;
    if (counter < 1 || counter > 4)
        return std::nullopt;
    const int rank = rankOf(docType, letter);
    if (!placedAs(role, rank, counter))
        return std::nullopt;
    return doctorRow(role, counter, grid);
}

std::optional<int> listedThreeRoleOutPatientDoctorRow(const QString &docType, int counter)
{
    // Only "S" and "A" have roles of their own; "C" is a physician too.
    DoctorRole role = outPatientRoleOfCode(docType);
    // Folding the role before the counter test gives "C" the physicians' treatment, with no upper
    // limit on the counter.
    if (role == DoctorRole::Cardiologist)
        role = DoctorRole::Physician;
    // Physicians beyond the fourth share its row, as the table has it.
    if (counter < 1 || (counter > 4 && role != DoctorRole::Physician))
        return std::nullopt;
    // A fifth physician is held to 4 and takes 3 * 3 + 1 = row 10, unlike the in-patient path,
    // which puts a plain "P" at counter 5 in row 13.
    return doctorRow(role, std::min(counter, 4), DoctorGrid::ThreeRoles);
}

} // namespace claim_record
