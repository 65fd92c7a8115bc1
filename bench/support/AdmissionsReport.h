#pragma once

// The report the report engine's benchmarks lay out: up to 100,000 admissions of the demo
// hospital, grouped by attending doctor (kByDoctor, sorted by the database before it gives
// the first row) or ungrouped in the order of their numbers (kByNumber, an index's order).
// Header only: the programs that include it link the report engine.

#include "support/BenchDb.h"

#include "platform/db/Connection.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace benchdb {

inline const char *const kByDoctor =
    "SELECT IDNum, HospNum, AdmDate, AttendingDr, RoomID, MemberType "
    "FROM Patient_Data.tbPatient ORDER BY AttendingDr, IDNum LIMIT 100000";
inline const char *const kByNumber =
    "SELECT IDNum, HospNum, AdmDate, AttendingDr, RoomID, MemberType "
    "FROM Patient_Data.tbPatient ORDER BY IDNum LIMIT 100000";

// The demo hospital, built (once) on the first call.
inline db::Connection &reportConnection()
{
    static std::unique_ptr<db::Connection> c = demoHospital();
    return *c;
}

// The template of `statement` (kByDoctor or kByNumber): kByDoctor's with its doctors' group.
inline QString admissionsTemplate(const char *statement)
{
    const bool grouped = statement == kByDoctor;
    return QStringLiteral(R"(
report "Admissions by Doctor"
page letter portrait
margins 0.5
data sql
  %1
end
reportheader height=0.5
  text 0 0 7.5 0.3 "{%HospitalName}" font=bold,12 align=center
pageheader height=0.3
  text 0 0 1.2 0.2 "Adm. No." font=bold
  text 1.2 0 1.2 0.2 "Hosp. No." font=bold
  text 2.4 0 1.2 0.2 "Admitted" font=bold
  line 0 0.25 7.5 0
%2
detail height=0.18
  field 0 0 1.2 0.18 IDNum caption="Adm. No."
  field 1.2 0 1.2 0.18 HospNum caption="Hosp. No."
  field 2.4 0 1.2 0.18 AdmDate format="MM/dd/yyyy" caption="Admitted"
  field 3.6 0 1 0.18 RoomID caption="Room"
  field 4.6 0 1 0.18 MemberType format="#,##0" align=right caption="Member Type"
%3
pagefooter height=0.3
  text 0 0 7.5 0.2 "Page {%PageNumber} of {%PageCount}" align=center
)")
        .arg(QString::fromLatin1(statement),
             grouped ? QStringLiteral("groupheader AttendingDr height=0.25\n"
                                      "  field 0 0 3 0.2 AttendingDr font=bold")
                     : QString(),
             grouped ? QStringLiteral("groupfooter AttendingDr height=0.25\n"
                                      "  count 4.6 0 1 0.2 align=right")
                     : QString());
}

// The template's file name.
inline QString admissionsTemplateName(const char *statement)
{
    return statement == kByDoctor ? QStringLiteral("AdmissionsByDoctor.brt")
                                  : QStringLiteral("AdmissionsByNumber.brt");
}

// The template as a file in a folder of its own, dated a day back as the program's Reports/
// holds them: the program opens a report from its file, read once and shared by the opens
// after (a file changed a moment ago is read again on every open).
inline QString admissionsTemplateFile(const char *statement)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(admissionsTemplateName(statement));
    if (!QFile::exists(path)) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(admissionsTemplate(statement).toUtf8());
        f.close();
        if (!f.open(QIODevice::ReadWrite) ||
            !f.setFileTime(QDateTime::currentDateTime().addDays(-1),
                           QFileDevice::FileModificationTime))
            qFatal("cannot date %s", qPrintable(path));
    }
    return path;
}

// The report of `statement` on the demo hospital, opened from its file; `readAfresh`: parsed
// from its text, as the first open of a session does.
inline std::unique_ptr<report::Report> openAdmissionsReport(const char *statement = kByDoctor,
                                                            bool readAfresh = false)
{
    auto r = readAfresh ? report::Report::fromText(admissionsTemplate(statement),
                                                   admissionsTemplateName(statement))
                        : report::Report::open(admissionsTemplateFile(statement));
    r->setConnection(&reportConnection());
    r->setHospitalNameText(QStringLiteral("GENERAL HOSPITAL"));
    return r;
}

} // namespace benchdb
