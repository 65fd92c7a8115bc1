/*
 * Checks the footnote window from both sides: what it shows and returns to its caller, and what it
 * leaves in the claim's SOAFooter column. Each round hands footerAfter a callback that plays the
 * user, then compares the returned Footer with the text expected. The column is read back with a
 * separate query, so a returned text and a stored one are checked independently.
 */
#include "SettingsWindowsTest.h"

#include "master_files/frmMedSOAFooter.h"

#include <QPlainTextEdit>

using master_files::frmMedSOAFooter;

namespace {

class SOAFooter : public SettingsWindowsTest
{
protected:
    // Returns the raw variant, since toString() would make a null column and an empty text look
    // alike.
    QVariant stored(const QString &id)
    {
        return one(QStringLiteral("SELECT SOAFooter FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id});
    }
    // Opens the window through the dispatch as the viewer does and returns its Footer.
    QString footerAfter(const QString &id, const std::function<void(frmMedSOAFooter &)> &act)
    {
        // The callback must be registered before the open below: that call returns with the Footer
        // already decided, too late to type or click.
        uitest::onNextWindow<frmMedSOAFooter>(act);
        app::WindowRequest r;
        r.window = QStringLiteral("frmMedSOAFooter");
        r.set(QStringLiteral("IDNum"), id);
        return app::WindowDispatch::open(r).values.value(QStringLiteral("Footer")).toString();
    }
};

// OK stores the box as typed (apostrophes too, an empty box as empty text) and hands it back;
// closing otherwise stores nothing and hands back the stored footnote.
TEST_F(SOAFooter, ok_stores_the_text_and_closing_keeps_the_stored_one)
{
    const QString id =
        one(QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE SOAFooter IS NOT NULL"))
            .toString();
    // Without a claim that has a footnote, the id would be empty and the comparisons below would
    // say nothing about keeping one.
    ASSERT_FALSE(id.isEmpty());
    const QString demo = stored(id).toString();
    uitest::PromptScript prompts;
    QString shown;
    EXPECT_EQ(footerAfter(id,
                          [&](frmMedSOAFooter &w) {
                              shown = w.findChild<QPlainTextEdit *>(QStringLiteral("txtFootNotes"))
                                          ->toPlainText();
                              w.findChild<QPlainTextEdit *>(QStringLiteral("txtFootNotes"))
                                  ->setPlainText(QStringLiteral("Pay at the cashier's window."));
                              // The answer is queued before reject(), which raises the question
                              // while it runs; Yes drops the typed text, so the Footer is still
                              // the stored one.
                              prompts.expect(QStringLiteral("Close without saving the foot notes?"),
                                             ui::Answer::Yes);
                              w.reject();
                          }),
              demo);
    EXPECT_EQ(shown, demo);
    EXPECT_EQ(stored(id).toString(), demo);
    // Types the same sentence that was just discarded, so its arrival in the column can only come
    // from OK.
    EXPECT_EQ(footerAfter(id,
                          [](frmMedSOAFooter &w) {
                              w.findChild<QPlainTextEdit *>(QStringLiteral("txtFootNotes"))
                                  ->setPlainText(QStringLiteral("Pay at the cashier's window."));
                              uitest::click(&w, QStringLiteral("cmdOK"));
                          }),
              QStringLiteral("Pay at the cashier's window."));
    EXPECT_EQ(stored(id).toString(), QStringLiteral("Pay at the cashier's window."));
    EXPECT_EQ(
        footerAfter(id,
                    [](frmMedSOAFooter &w) {
                        w.findChild<QPlainTextEdit *>(QStringLiteral("txtFootNotes"))->clear();
                        uitest::click(&w, QStringLiteral("cmdOK"));
                    }),
        QString());
    EXPECT_EQ(stored(id), QVariant(QString()));
}

// A claim with a null footnote, or with no claim row at all, opens empty; for the latter OK
// stores nothing but the typed text still goes to the statement.
TEST_F(SOAFooter, a_claim_without_a_footnote_or_a_row_opens_empty)
{
    const QString id =
        one(QStringLiteral("SELECT MIN(IDNum) FROM Benevant.tbMedPatient WHERE SOAFooter IS NULL"))
            .toString();
    for (const QString &n : {id, QStringLiteral("NO-SUCH")}) {
        SCOPED_TRACE(n.toStdString());
        // A marker the window would not show: if the callback never ran, "unset" would remain and
        // the check for an empty box would fail.
        QString shown = QStringLiteral("unset");
        EXPECT_EQ(footerAfter(n,
                              [&](frmMedSOAFooter &w) {
                                  auto *box =
                                      w.findChild<QPlainTextEdit *>(QStringLiteral("txtFootNotes"));
                                  shown = box->toPlainText();
                                  box->setPlainText(QStringLiteral("Typed"));
                                  uitest::click(&w, QStringLiteral("cmdOK"));
                              }),
                  QStringLiteral("Typed"));
        EXPECT_EQ(shown, QString());
    }
    EXPECT_EQ(stored(id).toString(), QStringLiteral("Typed"));
    // The count of 0 shows that OK did not insert a claim row for the unknown id.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPatient WHERE IDNum = 'NO-SUCH'")),
        0);
}

} // namespace
