#include "SettingsWindowsTest.h"

#include "master_files/frmReason.h"

#include "support/ScopedLocale.h"

#include "app/AppState.h"
#include "components/claims/clsBenevant.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using master_files::frmReason;

namespace {

class Reason : public SettingsWindowsTest
{
protected:
    // The claim's computed share posted as its hospital claim (as the computation's save does),
    // a doctor's fee, which is no part of it, and the insurer's payment.
    void amounts(const QString &id, const char *claimed, const char *paid)
    {
        for (const char *t : {"tbMedActual", "tbMedPayment", "tbMedDoctors"})
            conn().execute(
                QStringLiteral("DELETE FROM Benevant.%1 WHERE IDNum = ?").arg(QLatin1String(t)),
                {id});
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard) VALUES (?, ?)"),
            {id, QString::fromLatin1(claimed)});
        conn().call(QStringLiteral("Benevant..Medic_PostHospitalClaim"),
                    {id, QStringLiteral("CLERK")});
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, BenevantPF) "
                           "VALUES (?, 'P', 1, 700)"),
            {id});
        if (QByteArray(paid) != "0")
            conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, "
                                          "Amount, Tax, PaymentOrder) "
                                          "VALUES (?, 'OR-R', ?, 0, 1)"),
                           {id, QString::fromLatin1(paid)});
    }
    QString stored()
    {
        return one(QStringLiteral(
                       "SELECT MIN(IDNum) FROM Benevant.tbMedPatient WHERE isClaimStored = 1"))
            .toString();
    }
};

// The status is decided on the amounts as shown, to the cent; printing is off only when the
// insurer paid exactly a claim above zero.
TEST_F(Reason, status_and_balance_follow_the_shown_amounts)
{
    const QString id = stored();
    ASSERT_FALSE(id.isEmpty());
    struct Case
    {
        const char *claimed, *paid;
        const char *status, *caption, *balance;
        bool printable;
    };
    const Case cases[] = {{"12500", "10000", "optUnder", "Balance", " 2500.00", true},
                          {"8000", "8000", "optFull", "Balance", " 0.00 ", false},
                          {"10000", "10150.50", "optOver", "Refund", " 150.50", true},
                          {"0", "500", "optOver", "Refund", " 500.00", true},
                          {"0", "0", "optFull", "Balance", " 0.00 ", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.claimed) + "/" + c.paid);
        amounts(id, c.claimed, c.paid);
        frmReason w;
        w.IDNum = id;
        open(w);
        EXPECT_TRUE(uitest::find<QRadioButton>(&w, QLatin1String(c.status))->isChecked());
        EXPECT_EQ(uitest::text(&w, QStringLiteral("Label1(6)")), QLatin1String(c.caption));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblDetails(2)")), QLatin1String(c.balance));
        EXPECT_EQ(uitest::isEnabled(&w, QStringLiteral("cmdNew")), c.printable);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(1)")), QStringLiteral(" ") + id);
    }
    // A claim that does not load leaves the labels empty and printing on.
    frmReason w;
    w.IDNum = QStringLiteral("NO-SUCH");
    open(w);
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblDetails(0)")), QString());
    EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdNew")));
}

// The date of the claim shows "MM/dd/yyyy" also where the workstation's locale writes dates
// day first.
TEST_F(Reason, shows_the_date_of_the_claim_in_the_fixed_form)
{
    const QString id = stored();
    ASSERT_FALSE(id.isEmpty());
    const uitest::ScopedLocale dayFirst(uitest::dayFirstLocale());
    frmReason w;
    w.IDNum = id;
    open(w);
    const QDate claimed = app::State().claims->DateOfClaim();
    ASSERT_TRUE(claimed.isValid());
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(5)")),
              QStringLiteral(" %1/%2/%3")
                  .arg(claimed.month(), 2, 10, QLatin1Char('0'))
                  .arg(claimed.day(), 2, 10, QLatin1Char('0'))
                  .arg(claimed.year()));
}

// The stored letter opens in the editor; a format replaces it; printing stores the letter as
// typed (one per claim) and asks for report 23, and a failed store says so and prints nothing.
TEST_F(Reason, the_letter_is_stored_once_per_claim_before_it_prints)
{
    const QString id =
        one(QStringLiteral("SELECT MIN(Idnum) FROM Benevant.tbMedLetterOfUnderpaid")).toString();
    ASSERT_FALSE(id.isEmpty());
    uitest::PromptScript prompts;
    frmReason w;
    w.IDNum = id;
    open(w);
    EXPECT_TRUE(w.magText->toPlainText().startsWith(QStringLiteral("We write about the payment")));
    EXPECT_EQ(w.cboFormat->count(), 3);
    EXPECT_EQ(w.cboFormat->itemText(1), QStringLiteral("2 - UNDERPAYMENT OF PROFESSIONAL FEES"));
    uitest::choose(&w, QStringLiteral("cboFormat"),
                   QStringLiteral("2 - UNDERPAYMENT OF PROFESSIONAL FEES"));
    EXPECT_TRUE(w.magText->toPlainText().startsWith(QStringLiteral("The professional fees")));
    w.magText->setPlainText(QStringLiteral("Dear Sir, the claim's fees aren't paid."));
    uitest::click(&w, QStringLiteral("cmdNew"));
    uitest::click(&w, QStringLiteral("cmdNew"));
    EXPECT_EQ(count(QStringLiteral(
                        "SELECT COUNT(*) FROM Benevant.tbMedLetterOfUnderpaid WHERE Idnum = ?"),
                    {id}),
              1);
    EXPECT_EQ(one(QStringLiteral("SELECT Document || '|' || EmployeeCode FROM "
                                 "Benevant.tbMedLetterOfUnderpaid WHERE Idnum = ?"),
                  {id})
                  .toString(),
              QStringLiteral("Dear Sir, the claim's fees aren't paid.|CLERK"));
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 23);
    EXPECT_EQ(reports[0].value(QStringLiteral("IDNum")).toString(), id);
    EXPECT_TRUE(w.isVisible());

    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedLetterOfUnderpaid"));
    prompts
        .expect(QStringLiteral("The letter was not saved, so it is not printed: "), ui::Answer::Ok)
        .containing();
    uitest::click(&w, QStringLiteral("cmdNew"));
    EXPECT_EQ(reports.size(), 2);
    w.setDirty(false);
}

// "Save New Format" replaces the chosen format's text for everybody; a code with no format
// stores nothing and is told the same.
TEST_F(Reason, save_new_format_replaces_the_default_text)
{
    uitest::PromptScript prompts;
    frmReason w;
    w.IDNum = stored();
    open(w);
    uitest::choose(&w, QStringLiteral("cboFormat"), QStringLiteral("3 - OVERPAYMENT FOR REFUND"));
    w.magText->setPlainText(QStringLiteral("Refund due."));
    prompts.expect(QStringLiteral("Data successfuly saved."), ui::Answer::Ok)
        .title(QStringLiteral("Message"));
    uitest::click(&w, QStringLiteral("cmdNewFormat"));
    EXPECT_EQ(
        one(QStringLiteral("SELECT Document FROM Benevant.tbMedDefaultDocument WHERE code = '3'"))
            .toString(),
        QStringLiteral("Refund due."));
    w.cboFormat->setEditText(QStringLiteral("9 - NONE"));
    EXPECT_EQ(w.magText->toPlainText(), QStringLiteral("Refund due."));
    prompts.expect(QStringLiteral("Data successfuly saved."), ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdNewFormat"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedDefaultDocument")), 3);
    w.setDirty(false);
}

} // namespace
