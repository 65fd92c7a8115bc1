#pragma once

#include "transmittal/TransmittalNumbering.h"

#include "platform/db/ResultSet.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace db {
class Connection;
}
class clsBenevant;

// The transmittal windows' data: the staging table, the claim lists, the claim reads of the
// adding checks, and every write, each action in one transaction of its own that is
// committed before a letter shows. The windows hold no SQL; they call this and the
// procedures through it.
namespace transmittal {

// The program's claims component; a db::DbError when it is not connected.
clsBenevant &claims();

// ---- staging ------------------------------------------------------------------------------

// One row of Benevant.Medic_DumpTransmittal.
struct StagedClaim
{
    QString idNum, patientName, memberName, packageId, trackingNumber;
    bool refiled = false;
    QString memberType;                   // the type combo's code when staged
    std::optional<int> hemo, memberType5; // written by one client only
    QString stagedBy;                     // employee code
    QDate stagedOn;
};

// What the staged list asks of the rows (the window's decision table chooses it).
struct StagedQuery
{
    enum class Package { Any, None, Some } package = Package::Any;
    enum class Tracking { Any, Tracked, Untracked } tracking = Tracking::Any;
    QString code;                // the type combo's code
    std::optional<bool> refiled; // rows staged refiled (true) or not (false)
    bool unfiledOnly = false;    // the claim's filed mark is 0 (claims with a header only)
    std::optional<int> hemo;     // one client: hemodialysis rows (1) or not (0)
    bool alphabetical = false;
    int limit = 0; // 0: every row
};

// The claim header and computation reads that staging takes: false when no header row.
struct ClaimMarks
{
    bool hasRow = false;
    QString trackingNumber; // empty when none
    QString memberType = QStringLiteral("1");
    QString packageId = QStringLiteral("1"); // "1": fee for service
};

// ---- generation ---------------------------------------------------------------------------

// What one generation writes, decided by the window from its options before anything runs.
struct GenerationPlan
{
    QStringList ids; // list rows with an admission number, trimmed, in order
    QString employee;
    QDate date;
    bool refiled = false;
    int batchKind = 1;
    QString letter = QStringLiteral("O");
    // The number: drawn in the transaction for a new batch or after "Yes" to the question.
    bool drawNumber = false;
    NumberRequest numberRequest;
    // Every claim takes the number step (false: reloaded with several numbers: tag only).
    bool numberStep = true;
    // A reloaded transmittal some of whose claims show a number: claims keep theirs, the
    // others take the list's.
    bool reloadedWithNumbers = false;
    QString lastNumber;        // the window's last number found on a claim
    bool indexNumbers = false; // the hospital gives every claim the batch's index number
    QString indexNumber;       // the window's index number ("" until the first)
    // The list is a new batch gathered in the staging list: its claims are taken only while
    // no other generation has transmitted them.
    bool newBatch = false;
};

struct GenerationResult
{
    QString number;       // drawn ("" when none)
    QString letterNumber; // the number of the last claim through the number step
    QString lastNumber;   // the window's last number found, afterwards
    QString indexNumber;  // the window's index number, afterwards
    // Claims of a new batch another workstation transmitted meanwhile: when any, nothing of
    // the generation was written.
    QStringList taken;
};

// Lines of the letter a report shows (Benevant.tbMedTransmittalLetter).
struct LetterLine
{
    QString idNum;
    QDate date;
};

class TransmittalDb
{
public:
    explicit TransmittalDb(db::Connection &c)
        : m_c(c)
    {}

    db::ResultSet stagedList(const StagedQuery &q);
    // The staging rows of a claim, first row's refiled mark: nothing when none is staged.
    std::optional<bool> stagedRefiled(const QString &idNum);
    ClaimMarks claimMarks(const QString &idNum);
    // Stages a claim, clearing in the same transaction a number of that kind it still
    // carries from an earlier transmittal. False when the claim is staged for that filing
    // already (another workstation may have staged it a moment before): nothing is added.
    bool stage(const StagedClaim &row);
    bool isNumbered(const QString &idNum, bool refiled);

    // The case types of the type combo, in the table's order.
    QStringList caseTypes();
    bool belongsToCaseType(const QString &code, const QString &idNum);
    bool isTBDotsPatient(const QString &idNum);

    // A list procedure with its arguments (the lists, the picker, the batch window).
    db::ResultSet list(const QString &procedure, const QVariantList &args);

    // Distinct non-empty transmittal numbers of a selection of transmitted claims.
    struct NumberCount
    {
        QDate date;
        bool refiled = false;
        int batchKind = 1;
        QString letter = QStringLiteral("O");
        std::optional<QString> memberType; // member types' clients
        std::optional<QString> subType;    // one client: the SSS/GSIS sub-type letter
        std::optional<int> caseTypeIndex;  // case types' clients: the combo's list index
    };
    int countNumbers(const NumberCount &q);
    QString transmittalNumber(const QString &idNum);
    QString indexNumber(const QString &idNum);

    // Draws a number on its own (a new batch without entries still uses one up).
    QString drawNumber(const NumberRequest &r);
    // Tags, numbers, indexes and logs a batch, writes the letter's lines and takes the
    // claims off the staging table of that filing, all in one transaction.
    GenerationResult generate(const GenerationPlan &plan);
    // Of a new batch's claims, locked for the rest of the transaction, those another
    // generation transmitted meanwhile, in list order.
    QStringList takenMeanwhile(const QStringList &ids, bool refiled);
    // The tentative letter: tags and logs the claims and writes the letter's lines.
    void tagTentative(const GenerationPlan &plan);
    // Takes the tentative tags back (the log rows stay).
    void untagTentative(const QStringList &ids, bool refiled);
    // Removes a claim from its transmittal: its tag of that kind and its log rows.
    void removeFromTransmittal(const QString &idNum, const QString &employee, bool refiled);
    // Takes a claim off its first-filing transmittal (its log rows stay).
    void untag(const QString &idNum);

    // The transmittal step of each claim's quality objective.
    void recordQualityObjective(const QStringList &ids, const QString &userName, const QDate &date);
    // Records a reprinted letter's claims and writes the letter's lines.
    void recordReprint(const QStringList &ids, const QString &employee, const QDate &date,
                       bool refiled, int batchKind);
    // The TB-DOTS generation: tags (first filing, kind 1, "O"), logs and writes the letter.
    void generateTBDots(const QStringList &ids, const QString &employee, const QDate &date);
    std::vector<LetterLine> letterLines(const QString &employee);

    // The batch window: the numbers under which claims of a member type were transmitted on
    // a day (one row per number, an empty first column, then TransmittalNum).
    db::ResultSet batchNumbers(const QDate &day, int memberTypeCode, bool refiledList);
    // The same for the fixed selection of the window's second statement: numbered claims of
    // a member type transmitted on a day, with or without package, of one sub-type.
    db::ResultSet numberedBatches(const QDate &day, const QString &memberType, bool withPackage,
                                  const std::optional<QString> &subType);
    void allocate(const QString &number, const QStringList &ids);
    // The stored submission date of a batch: nothing when no claim carries the number.
    std::optional<QDateTime> submissionDate(const QString &number);
    int saveSubmissionDate(const QString &number, const QDate &date);

private:
    void writeLetter(const QString &employee, const QStringList &ids, const QDate &date,
                     bool refiled);
    // The first-filing numbers of the claims that have a row ("" for none), by admission number.
    QHash<QString, QString> transmittalNumbers(const QStringList &ids);
    db::Connection &m_c;
};

} // namespace transmittal
