#pragma once

#include <QHash>
#include <QString>

#include <cstdint>

// What the case-rate picker writes back into the computation window that opened it. Both
// case-rate computation windows implement it and register under their patient type
// ("INPATIENT", "OUTPATIENT") while they are open; the picker calls back the one its
// strPatType names. Index 0 is the first case rate, 1 the second.
namespace computation {

class CaseRateHost
{
public:
    virtual ~CaseRateHost() = default;

    virtual void setFirstProcMultiplier(std::int16_t value) = 0;
    virtual void setSecondProcMultiplier(std::int16_t value) = 0;
    // The pick of a case rate: `packageArg` is the package ID less one, as number text.
    virtual void ComputePackage(int index, const QString &packageArg) = 0;

    virtual QString caseRateCaption(int index) const = 0; // lblCaseRates(i)
    virtual void setCaseRateCaption(int index, const QString &name) = 0;
    virtual void setCaseRateCode(int index, const QString &code) = 0; // txtIcdCode1, txtIcdCode2
    virtual void setPackageIdText(int index, const QString &id) = 0;  // cmbPackageID(i)
    virtual void setLookPackageEnabled(int index, bool on) = 0;       // cmdLookPackage(i)
    virtual QString pfText(int index) const = 0;                      // txtPF(i)
    virtual void setPfText(int index, const QString &text) = 0;
    virtual void setPfCaption(const QString &text) = 0; // lblPF

    static CaseRateHost *forPatientType(const QString &patType) { return hosts().value(patType); }
    static void registerHost(const QString &patType, CaseRateHost *host)
    {
        hosts().insert(patType, host);
    }
    static void unregisterHost(const QString &patType, CaseRateHost *host)
    {
        if (hosts().value(patType) == host)
            hosts().remove(patType);
    }

private:
    static QHash<QString, CaseRateHost *> &hosts()
    {
        static QHash<QString, CaseRateHost *> h;
        return h;
    }
};

} // namespace computation
