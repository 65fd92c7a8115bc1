#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace report {
class Report;
}

// The fillers of claim form 2: they write the loaded claim (app::State().claims) into the
// open template by parameter position, 1 to 214, each value added after those already there.
namespace printing {

// Writes positions of one open form.
class FormFields
{
public:
    explicit FormFields(report::Report &form)
        : m_form(form)
    {}
    void add(int position, const QVariant &value);
    // Replaces every value of the position.
    void set(int position, const QVariant &value);
    report::Report &form() const { return m_form; }

private:
    report::Report &m_form;
};

// Completed months of age beyond whole years ("3M"); "" without a birth date.
QString FormatAge(const QString &birthDateText, const QString &onDateText);

// The general layout. With NewFormFlag false the fill ends after position 51. Throws
// PrintStopped for a claim without an admission date.
void FillClaimFormII(report::Report &form, bool NewFormFlag, bool HideDoctor);

// Confinement details of the case-rate form, positions 110 to 153.
void FillConfinementInfo(report::Report &form, const QString &idNum);

// The case-rate details of the claim's diagnosis lines (their numbers, in line order; the
// first 20, those the form shows, read in one statement) and the claim's case-rate texts,
// into the work area.
void FillDiagnosisLines(const QString &idNum, const QList<int> &diagIds);
void LoadCaseRateCodes(const QString &idNum);

} // namespace printing
