#pragma once

#include "platform/db/ResultSet.h"
#include "platform/security/SecretBox.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QIODevice;

namespace eclaims {

// The claim-detail kinds of the document.
enum DetailKind { Diagnoses = 1, Procedures = 2, Professionals = 3, CaseRates = 4, Drugs = 6 };

// One claim's rows of one detail kind: rows of `rs`, in the claim's order.
struct DetailRows
{
    const db::ResultSet *rs = nullptr;
    QVector<int> rows;
    bool isEmpty() const { return !rs || rows.isEmpty(); }
};

// Where the document's values come from: the claims (one row per claim, columns by name as
// the claims query gives them) and each claim's detail rows. The results it hands out stay
// as they are while a document is written: the writer finds each result's columns once.
class ClaimSource
{
public:
    virtual ~ClaimSource() = default;
    virtual const db::ResultSet &claims() = 0;
    virtual DetailRows details(const QString &pxId, int kind) = 0;
};

// The claims and their details held whole (each kind read once for every claim, a PxID
// column first), grouped by claim.
class HeldClaims : public ClaimSource
{
public:
    HeldClaims(db::ResultSet claims, QHash<int, db::ResultSet> details);
    const db::ResultSet &claims() override { return m_claims; }
    DetailRows details(const QString &pxId, int kind) override;

private:
    db::ResultSet m_claims;
    QHash<int, db::ResultSet> m_details;
    QHash<int, QHash<QString, QVector<int>>> m_byClaim;
};

struct DocumentSettings
{
    QString mailingAddress; // HospitalMailingAddress
    QString webAddress;     // InsurerWebAddress
    // Opens the sealed insurer password the claims deliver in UserPassword (throws when it
    // cannot). Without it a sealed password is refused.
    std::function<security::SecretBytes(const QString &sealed)> openPassword;
};

// The dates of the claims that do not read as dates, one line each naming the claim, the
// field and the text as typed; empty when every date field is null, empty or m/d/yyyy. The
// document is written only when this is empty.
QStringList datesToCorrect(ClaimSource &source);

// Writes the whole electronic-claims document into `out`, one tag per line ended by CR LF,
// and returns the number of claims written. No claim: nothing is written, 0. A date that
// datesToCorrect names, or a failing write, throws std::runtime_error (the first before
// anything is written); `out` is left open either way.
int WriteClaimsDocument(QIODevice &out, ClaimSource &source, const DocumentSettings &settings);

} // namespace eclaims
