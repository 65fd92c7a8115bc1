/*
 * Builds the sample reports that tests share and finds laid out items in a document. grouped gives
 * a report that is ready to export: it parses groupedTemplate, then sets the heading texts, the
 * rows and the data of the Notes subreport. form gives one parsed from formTemplate with its
 * parameters still unset, for the test to fill. findItem looks up a text in a finished document.
 */
#pragma once

#include "platform/db/ResultSet.h"
#include "platform/report/Report.h"

#include <QString>

// Small templates and rows shared by the engine tests.
namespace fixtures {

// Tests match texts, captions and amounts that come from this template, so a change here may need
// changes there. Places are in inches: left, top, width, height. Patient is suppressed when empty,
// which the second row of groupedRows brings about.
inline const char *groupedTemplate = R"(# Claims grouped by doctor, with sums and a subreport
report "Claims by Doctor"
page letter portrait
margins 0.5
font "DejaVu Sans" 9
formula Net = {Amount} - 1

reportheader height=0.6
  text 0 0 7.5 0.3 "{%HospitalName}" font=bold,12 align=center
  text 0 0.3 7.5 0.2 "{%HospitalAddress}" align=center
pageheader height=0.3
  text 0 0 1.5 0.2 "Adm. No."
  text 5 0 1.5 0.2 "Amount" align=right
  line 0 0.25 7.5 0
groupheader Doctor height=0.25
  field 0 0 4 0.2 Doctor font=bold
detail height=0.2
  field 0.2 0 1.3 0.2 IDNum caption="Adm. No."
  field 1.5 0 2 0.2 Patient caption="Patient" suppress-if-empty
  field 5 0 1.5 0.2 Amount format="##,###,##0.00" align=right caption="Amount"
  sum 6.5 0 1 0.2 Amount format="##,###,##0.00" align=right caption="Running"
groupfooter Doctor height=0.3
  text 3 0 2 0.2 "Total {Doctor}"
  sum 5 0 1.5 0.2 Amount format="##,###,##0.00" align=right
  count 6.5 0 1 0.2
pagefooter height=0.3
  text 0 0 7.5 0.2 "Page {%PageNumber} of {%PageCount}" align=center
reportfooter height=0.6
  sum 5 0 1.5 0.2 Amount format="##,###,##0.00" align=right
  subreport 0 0.25 7.5 0.2 Notes
  text 0 0.45 2 0.15 "End of report"

subreport Notes
  parameter @NOTEFOR text
  reportheader height=0.2
    text 0 0 3 0.2 "Notes for {?@NOTEFOR}"
  detail height=0.2
    field 0.25 0 7 0.2 Note
end
)";

// Dr. A's amounts give 1000.5 + 250.00 + 49.5 = 1300.00, Dr. B's 1234567.89 + 0.11 = 1234568.00,
// and the whole 1235868.00. One amount is a text among doubles, so both forms go through the sums.
// The rows of a doctor stand together and form one group.
inline db::ResultSet groupedRows()
{
    return db::ResultSet(
        {QStringLiteral("Doctor"), QStringLiteral("IDNum"), QStringLiteral("Patient"),
         QStringLiteral("Amount")},
        {{QStringLiteral("Dr. A"), QStringLiteral("000101"), QStringLiteral("CRUZ, ANA"), 1000.5},
         {QStringLiteral("Dr. A"), QStringLiteral("000102"), QString(), QStringLiteral("250.00")},
         {QStringLiteral("Dr. A"), QStringLiteral("000103"), QStringLiteral("REYES, BEN"), 49.5},
         {QStringLiteral("Dr. B"), QStringLiteral("000104"), QStringLiteral("SANTOS, CARLA"),
          1234567.89},
         {QStringLiteral("Dr. B"), QStringLiteral("000105B"), QStringLiteral("LIM, DAN"), 0.11}});
}

inline db::ResultSet noteRows()
{
    return db::ResultSet({QStringLiteral("Note")},
                         {{QStringLiteral("Two claims await the insurer.")},
                          {QStringLiteral("One claim was returned.")}});
}

inline std::unique_ptr<report::Report> grouped()
{
    auto r =
        report::Report::fromText(QString::fromUtf8(groupedTemplate), QStringLiteral("Grouped.brt"));
    r->setHospitalNameText(QStringLiteral("GENERAL HOSPITAL"));
    r->setHospitalAddressText(QStringLiteral("1 Main St."));
    r->setData(groupedRows());
    // A reference, not a copy: the rows and the parameter set here stay with the report that is
    // returned. Item 1 is @NOTEFOR, so the subreport's heading reads "Notes for July".
    report::Report &notes = r->openSubreport(QStringLiteral("Notes"));
    notes.setData(noteRows());
    notes.parameterFields().item(1).setCurrentValue(QStringLiteral("July"));
    return r;
}

// Objects refer to parameters by position (#1), by name (ACCREDITATION) or inside a text ({?#5}),
// so changing the order of the declarations changes what the numbered ones print. Options sets
// ShowTrackingNumber to false; the barcode is suppressed through the formula and the text below it
// through the variable.
inline const char *formTemplate = R"(# A positioned form filled by position, like a claim form
report "Sample Form"
page long portrait
margins 0.25
font "DejaVu Sans" 8
parameter HOSPITALNAME text
parameter ACCREDITATION text
parameter PATIENT text
parameter DIAGNOSIS text
parameter TRACKING text
parameter SHEET text
parameter PRINTED bool
formula Options = BooleanVar ShowTrackingNumber := false

reportheader height=12.5
  box 0 0 8 12.5 width=1
  parameter 0.2 0.2 5 0.25 #1 font=bold,11
  parameter 5.5 0.2 2.3 0.25 ACCREDITATION align=right
  text 0.2 1 1.2 0.2 "Patient:"
  parameter 1.4 1 4 0.2 #3
  parameter 1.4 1.3 6 0.2 #4 join=" / "
  barcode 5.5 0.6 2.3 0.3 "{?#5}" symbology=code128 suppress-if="not {@Options}"
  text 5.5 0.9 2.3 0.15 "{?TRACKING}" align=center suppress-if="not ShowTrackingNumber"
  parameter 7 12.2 0.8 0.2 #6 align=right suppress-if-empty
  line 0.2 11.9 7.6 0 width=0.5
)";

inline std::unique_ptr<report::Report> form()
{
    return report::Report::fromText(QString::fromUtf8(formTemplate),
                                    QStringLiteral("SampleForm.brt"));
}

// Finds the first item of a band whose text is `text`; nullptr when none.
inline const report::LaidItem *findItem(const report::Document &doc, const QString &text,
                                        int *page = nullptr)
{
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const report::LaidItem &it : doc.pages[p].items)
            if (doc.itemText(it) == text) {
                // The page number counts from 1 while doc.pages counts from 0; it is left
                // untouched when nothing is found.
                if (page)
                    *page = p + 1;
                // Points into doc, so doc must outlive it and its items must stay unchanged
                // meanwhile.
                return &it;
            }
    return nullptr;
}

} // namespace fixtures
