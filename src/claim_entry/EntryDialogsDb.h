#pragma once

// What the entry window's dialogs read and write: medical records' diagnoses and procedures,
// the member-type list, the doctors' roles and order, the doctors' service dates and the
// ICD-10 titles. Every value is a bound parameter.

#include "platform/db/ResultSet.h"

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace db {
class Connection;
}

namespace entry_dialogs {

struct CodedLine
{
    QString code;
    QString description;
};

// Medical records' diagnoses of an admission.
struct MedicalRecordsDiagnoses
{
    QString admittingDiagnosis;
    QString finalDiagnosis;   // trimmed; several diagnoses separated by ";"
    QVector<CodedLine> codes; // in medical records' order, codes trimmed
};
MedicalRecordsDiagnoses medicalRecordsDiagnoses(db::Connection &c, const QString &idNum);

// Medical records' procedures of an admission.
struct MedicalRecordsProcedures
{
    QString written;
    QStringList coded; // descriptions, in order
};
MedicalRecordsProcedures medicalRecordsProcedures(db::Connection &c, const QString &idNum);

// Member types whose description begins with `search` (all for an empty text), ordered by
// Sequence and code. Columns CODE and DESCRIPTION, nulls read as empty texts.
db::ResultSet memberTypes(db::Connection &c, const QString &search);

// The admission's listed doctors for the order window (columns read by position).
db::ResultSet doctorTypes(db::Connection &c, const QString &idNum);
// The role code an order number stands for: "1" P, "2" S, "3" A, "4" P2 ... "12" A4,
// compared exactly; nothing for any other text.
std::optional<QString> roleForOrder(const QString &order);
void updateDoctorType(db::Connection &c, const QString &idNum, const QString &docCode,
                      const QString &role, const QString &order);
// The order of every listed doctor of the admission, each (doctor code, order text), in one
// transaction: a failure leaves every stored role as it was. A row without a doctor, or whose
// order stands for no role, keeps what is stored.
void updateDoctorTypes(db::Connection &c, const QString &idNum,
                       const QVector<QPair<QString, QString>> &orders);

// Service dates of one doctor on an admission, earliest first.
QVector<QDate> serviceDates(db::Connection &c, const QString &idNum, const QString &docCode);
void saveServiceDate(db::Connection &c, const QString &idNum, const QString &docCode,
                     const QDate &day);
void removeServiceDate(db::Connection &c, const QString &idNum, const QString &docCode,
                       const QDate &day);

// The stored title of an ICD-10 code; empty when the table has none.
QString icdDescription(db::Connection &c, const QString &code);

// Stores the insurer's tracking number on the claim header; false when the admission has
// no stored claim.
bool storeTrackingNumber(db::Connection &c, const QString &idNum, const QString &trackingNumber);

} // namespace entry_dialogs
