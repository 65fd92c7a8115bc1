/*
 * Spreads the insurer's amount per charge category over a claim's items, and works out the figures
 * and the report choice that go with it. distribute draws each item's share from a Pools object
 * that shrinks as it goes, so figuresFor needs a separate copy that was not drawn down. Amounts
 * travel as shown text and become Money through shownAmount for comparing and adding.
 */
#include "deductions/VldaDistribution.h"

#include "app/ClientRules.h"
#include "platform/db/Text.h"

namespace deductions::vlda {

using db::Money;

namespace {
const QString kDrugs = QStringLiteral("2");
const QString kOthers = QStringLiteral("3");
const QString kOr = QStringLiteral("4");
} // namespace

bool isCategory(const QString &code) { return code == kDrugs || code == kOthers || code == kOr; }

Pools::Pools(Money drugs, Money others, Money operatingRoom)
    : m_drugs(drugs)
    , m_others(others)
    , m_or(operatingRoom)
{}

std::optional<Money> Pools::of(const QString &code) const
{
    if (code == kDrugs)
        return m_drugs;
    if (code == kOthers)
        return m_others;
    if (code == kOr)
        return m_or;
    return std::nullopt;
}

void Pools::take(const QString &code, Money amount)
{
    if (code == kDrugs)
        m_drugs -= amount;
    else if (code == kOthers)
        m_others -= amount;
    else if (code == kOr)
        m_or -= amount;
}

QString Pools::text(const QString &code) const
{
    const auto pool = of(code);
    if (!pool)
        return QString();
    return db::text::plain(*pool);
}

Money shownAmount(const QString &text) { return Money::parse(text).value_or(Money()); }

void distribute(std::vector<Item> &items, Pools &pools)
{
    // With a pool of 100.00 and charges of 60.00, 70.00 and 20.00, the items get 60.00, 40.00 and
    // 0.00.
    for (Item &item : items) {
        const auto left = pools.of(item.category);
        if (!left)
            continue;
        const Money charged = shownAmount(item.amount);
        if (charged > *left)
            item.vlda = db::text::plain(left->units() > 0 ? *left : Money());
        else
            item.vlda = item.amount;
        // The share is read back from its text, so the pool falls by exactly the figure the item
        // shows.
        pools.take(item.category, shownAmount(item.vlda));
    }
}

Figures figuresFor(const std::vector<Item> &items, const QString &category, const Pools &poolTexts)
{
    Figures f;
    const auto pool = poolTexts.of(category);
    if (!pool) {
        f.compensable = f.left = QStringLiteral("0.00");
        return f;
    }
    Money sum;
    for (const Item &item : items)
        if (item.category == category)
            sum += shownAmount(item.vlda);
    f.pool = poolTexts.text(category);
    f.compensable = db::text::plain(sum);
    // Goes below zero when the amounts typed exceed the pool, as with 120.00 against 100.00.
    f.left = db::text::plain(*pool - sum);
    return f;
}

QString notAnAmountMessage()
{
    return QStringLiteral("Please enter the amount as a number, such as 1,250.75.");
}

Typed readTyped(const QString &typed)
{
    Typed t;
    QString refusal;
    if (const auto m = Money::parse(typed, &refusal)) {
        t.value = db::text::plain(m->rounded(2));
        return t;
    }
    t.refusal = refusal.isEmpty() ? notAnAmountMessage() : refusal;
    return t;
}

Part34Report part34Report(bool allowDistributeSlashing, const QString &firstCaseRate,
                          bool distributed)
{
    if (!allowDistributeSlashing)
        return {2, std::nullopt};
    // Under this client rule the first case rate alone decides: 4 gives report 2 with type 1,
    // anything else 61, and `distributed` is not looked at.
    if (app::clients::distributedPart34ByFirstCaseRate()) {
        if (firstCaseRate == QLatin1String("4"))
            return {2, 1};
        return {61, std::nullopt};
    }
    if (!app::clients::distributedPart34AlwaysReport2() && distributed)
        return {61, std::nullopt};
    return {2, std::nullopt};
}

} // namespace deductions::vlda
