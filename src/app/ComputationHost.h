#pragma once

#include <QMetaType>
#include <QString>

// The computation window that opened a deduction window, as that window sees it: the
// deduction windows (another area) read and write the host's charges grid and commands
// through this, never through a window named in code. The computation windows implement it
// and make themselves the active host while they are open.
namespace app {

enum class ComputationKind {
    InPatientCaseRate,  // frmMedComputationACR
    OutPatientCaseRate, // frmMedComputationOPACR
    InPatientSecond,
    OutPatientSecond,
    InPatientFirst,
    OutPatientFirst,
};

class ComputationHost
{
public:
    virtual ~ComputationHost() = default;

    virtual ComputationKind computationKind() const = 0;
    // The charges grid geCompute: rows and columns as the host's layout has them.
    virtual QString computeCell(int row, int col) const = 0;
    virtual void setComputeCell(int row, int col, const QString &text) = 0;
    virtual void updateComputeDisplay() = 0;
    // The host's "refresh the deductions" box (chkRecompute).
    virtual bool recomputeTicked() const = 0;
    virtual void clearRecompute() = 0;
    virtual void setSaveEnabled(bool on) = 0;
    virtual void setDistributeEnabled(bool on) = 0;
    virtual void setPrint34Enabled(bool on) = 0;
    // After a slashing window closed and the actual column was refilled: the host recomputes
    // its shares from it (its case-type amounts, its totals and its own further steps).
    virtual void recomputeAfterSlashing() = 0;

    // The host open now (nullptr when none); a host registers itself while it is shown.
    static ComputationHost *active() { return s_active; }
    static void setActive(ComputationHost *host) { s_active = host; }

private:
    static inline ComputationHost *s_active = nullptr;
};

} // namespace app

// Handed to a slashing window as its "Host" property.
Q_DECLARE_METATYPE(app::ComputationHost *)
