#pragma once

#include "platform/db/Money.h"

#include <QString>

#include <optional>
#include <vector>

// The insurer's amount of a claim's charge categories spread over its items, without a
// window: the pools per category, the greedy distribution in grid order, the figures shown
// while an amount is edited, and which Parts 3 and 4 report a distributed claim prints.
namespace deductions::vlda {

// Category codes of the items: "2" drugs, "3" x-ray/laboratory/others, "4" operating room.
// Any other code takes no part in the distribution or the figures.
bool isCategory(const QString &code);

// What is left of each category's insurer amount while it is handed out.
class Pools
{
public:
    Pools() = default;
    Pools(db::Money drugs, db::Money others, db::Money operatingRoom);

    // The pool of a category; nothing for a code that is not one.
    std::optional<db::Money> of(const QString &code) const;
    void take(const QString &code, db::Money amount);
    // As the window shows a pool: drugs "#######0.00", the other two "######0.00".
    QString text(const QString &code) const;

private:
    db::Money m_drugs, m_others, m_or;
};

// A grid row as the distribution sees it.
struct Item
{
    QString category; // column 7
    QString amount;   // column 5: the charged amount, as shown
    QString vlda;     // column 8: the insurer's amount of the item, as shown
};

// A shown amount as a number: blank is 0, thousands separators are ignored; text that is no
// amount reads 0 as well.
db::Money shownAmount(const QString &text);

// Hands each category's pool out over `items` in order: an item takes its charged amount
// (its text unchanged) while the pool lasts, the first item that does not fit takes what is
// left and the later ones 0.00. Items of no category keep their amount. The pools are used up.
void distribute(std::vector<Item> &items, Pools &pools);

// The three figures shown while an item's amount is edited.
struct Figures
{
    QString pool;        // "VLDA AMOUNT:": the pool text of the category, empty for no category
    QString compensable; // "Total Compensable :": sum of the category's VLDA amounts
    QString left;        // "AMOUNT LEFT:": pool minus that sum
};
// `poolTexts` are the pools as read on the window's load (not what distribute left).
Figures figuresFor(const std::vector<Item> &items, const QString &category, const Pools &poolTexts);

// What a clerk typed into an amount cell: the amount as a plain "0.00" text, or nothing with
// the message to show for text that is no amount. "1,250.75" is 1250.75.
struct Typed
{
    std::optional<QString> value;
    QString refusal;
};
Typed readTyped(const QString &typed);
QString notAnAmountMessage();

// The report Parts 3 and 4 of a distributed claim print: its number and, when set, the
// viewer's ReportType.
struct Part34Report
{
    int number = 2;
    std::optional<int> reportType;
    bool operator==(const Part34Report &) const = default;
};
// By the installation's client rules. `firstCaseRate` is the claim's own first case rate
// (GetFirstCaseRate of the window's admission), `distributed` whether its items were
// distributed.
Part34Report part34Report(bool allowDistributeSlashing, const QString &firstCaseRate,
                          bool distributed);

} // namespace deductions::vlda
