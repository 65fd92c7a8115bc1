// The entry window's print options: what the clerk chooses reaches the claim-form printer's
// request, the form type by paper, sheet and maternity package.
#include "claim_entry/EntryWindowTest.h"

#include "app/WindowDispatch.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace {

using PrintOptionsTest = EntryWindowTest;

// Stands in for the printer for one test, keeping the request it was given.
class PrinterStandIn
{
public:
    // The opener in place is saved in the initialiser list, before the body replaces it. The
    // request is written through a reference, so the optional passed in must outlive this object.
    explicit PrinterStandIn(std::optional<app::WindowRequest> &seen)
        : m_previous(app::WindowDispatch::opener(QStringLiteral("PrintClaimFormII")))
    {
        app::WindowDispatch::registerOpener(QStringLiteral("PrintClaimFormII"),
                                            [&seen](const app::WindowRequest &r) {
                                                seen = r;
                                                return app::WindowResult{true, {}};
                                            });
    }
    // Puts back what was there, even when an assertion leaves the test early. An empty m_previous
    // means that no opener was saved, so the name is unregistered instead of being given an empty
    // function.
    ~PrinterStandIn()
    {
        if (m_previous)
            app::WindowDispatch::registerOpener(QStringLiteral("PrintClaimFormII"), m_previous);
        else
            app::WindowDispatch::unregisterOpener(QStringLiteral("PrintClaimFormII"));
    }

private:
    app::WindowOpener m_previous;
};

// Tells whether a property was passed at all, which an empty value read from the request does not
// show by itself. The name must match exactly, letter case included.
bool sent(const app::WindowRequest &r, const char *name)
{
    for (const auto &p : r.properties)
        if (p.first == QLatin1String(name))
            return true;
    return false;
}

TEST_F(PrintOptionsTest,
       the_options_open_as_printed_sheet_one_doctors_hidden_with_the_tracking_number)
{
    app::State().CurrentIDNum = inPatient();
    for (const bool zveo : {false, true}) {
        SCOPED_TRACE(zveo);
        // The client's name is set before the window is made, so each pass opens a new window
        // under its own client.
        app::Settings().ClientName = zveo ? QStringLiteral("ZVEO") : QStringLiteral("YBAV");
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        // These starting choices matter to the print test below: it clicks a box only where a case
        // differs from them, so a changed default would turn its clicks the wrong way round.
        EXPECT_TRUE(w.OptPrint[1]->isChecked());
        EXPECT_FALSE(w.OptPrint[0]->isChecked());
        EXPECT_TRUE(w.optHemo[0]->isChecked());
        EXPECT_FALSE(w.chkMaternity->isChecked());
        EXPECT_TRUE(w.chkHideDoctor->isChecked());
        EXPECT_TRUE(w.chkprintTrackingNumberForm2->isChecked());
        EXPECT_TRUE(w.chkprintTrackingNumberForm2->isEnabled());
        EXPECT_TRUE(w.optPS[0]->isChecked());
        EXPECT_TRUE(w.optDC[0]->isChecked());
        // The pay choices are offered to the one client whose form prints them.
        EXPECT_EQ(uitest::isShown(&w, QStringLiteral("ZVEO(0)")), zveo);
        EXPECT_EQ(uitest::isShown(&w, QStringLiteral("ZVEO(1)")), zveo);
    }
}

TEST_F(PrintOptionsTest, with_the_online_check_the_tracking_number_always_prints)
{
    app::State().CurrentIDNum = inPatient();
    // Set before the window is made. The box is then both checked and disabled, so the clerk can't
    // clear it.
    app::Settings().ActivatePhase1_2 = true;
    uitest::PromptScript script;
    frmEntryACR w;
    w.show();
    EXPECT_TRUE(w.chkprintTrackingNumberForm2->isChecked());
    EXPECT_FALSE(w.chkprintTrackingNumberForm2->isEnabled());
}

TEST_F(PrintOptionsTest, print_passes_the_chosen_options_to_the_claim_form_printer)
{
    const QString id = inPatient();
    // The client to whom the pay choices are offered; the cases with service or chief set have to
    // click them.
    app::Settings().ClientName = QStringLiteral("ZVEO");
    struct Case
    {
        // True clicks OptPrint(0) and must arrive as PaperOption 0; false clicks OptPrint(1) and
        // must arrive as 1. The number is the button's index, not the truth value of this field.
        bool prePrinted;
        int sheet; // 0 to 2: "#1" to "#3"
        bool maternity, hideDoctor, tracking, service, chief;
    };
    // clang-format off
    const Case cases[] = {
        {false, 0, false, true, true, false, false},
        {true, 0, false, true, true, false, false},
        {false, 0, true, false, true, true, false},
        {true, 0, true, false, false, false, true},
        {true, 1, true, true, true, false, false},
        {false, 1, false, true, false, true, true},
        {true, 2, false, false, true, false, false},
        {false, 2, true, true, true, false, false},
    };
    // clang-format on
    for (const Case &k : cases) {
        // The trace runs the three values together: pre-printed, sheet 1 and maternity read
        // "true1true".
        SCOPED_TRACE(testing::Message() << k.prePrinted << k.sheet << k.maternity);
        app::State().CurrentIDNum = id;
        std::optional<app::WindowRequest> seen;
        PrinterStandIn printer(seen);
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w,
                      k.prePrinted ? QStringLiteral("OptPrint(0)") : QStringLiteral("OptPrint(1)"));
        uitest::click(&w, QStringLiteral("optHemo(%1)").arg(k.sheet));
        // The maternity box opens cleared, so a click is needed to set it.
        if (k.maternity)
            uitest::click(&w, QStringLiteral("chkMaternity"));
        // This box and the tracking number's open checked, so here a click clears them and the
        // condition is turned round. Case 4, with both false, clicks both.
        if (!k.hideDoctor)
            uitest::click(&w, QStringLiteral("chkHideDoctor"));
        if (!k.tracking)
            uitest::click(&w, QStringLiteral("chkprintTrackingNumberForm2"));
        // The pay choices open on index 0, which gives "Pay" and "Pay to the Doctor". A click on
        // index 1 is needed just for the other wording.
        if (k.service)
            uitest::click(&w, QStringLiteral("optPS(1)"));
        if (k.chief)
            uitest::click(&w, QStringLiteral("optDC(1)"));
        uitest::click(&w, QStringLiteral("cmdPrint"));
        // The request is read through the optional below, so the test stops here if the click on
        // Print opened nothing.
        ASSERT_TRUE(seen.has_value()) << "Print did not reach the printer";
        const app::WindowRequest &r = *seen;
        // The window sends the claim number without blanks at its ends, so the stored id is
        // trimmed before the two are compared.
        EXPECT_EQ(r.property(QStringLiteral("IDNum")).toString(), id.trimmed());
        // The printer turns the frame's choices into the form type (its own tests).
        EXPECT_EQ(r.property(QStringLiteral("PaperOption")).toInt(), k.prePrinted ? 0 : 1);
        EXPECT_EQ(r.property(QStringLiteral("VariantOption")).toInt(), k.sheet);
        EXPECT_EQ(r.property(QStringLiteral("Maternity")).toBool(), k.maternity);
        EXPECT_EQ(r.property(QStringLiteral("HideDoctor")).toBool(), k.hideDoctor);
        EXPECT_EQ(r.property(QStringLiteral("ShowTrackingNumber")).toBool(), k.tracking);
        EXPECT_EQ(r.property(QStringLiteral("PFLabelText")).toString(),
                  k.service ? QStringLiteral("Service") : QStringLiteral("Pay"));
        EXPECT_EQ(r.property(QStringLiteral("PayToText")).toString(),
                  k.chief ? QStringLiteral("Pay to the Chief")
                          : QStringLiteral("Pay to the Doctor"));
        // The property must be in the request and be empty. The next line alone could not tell an
        // empty text from a property left out.
        EXPECT_TRUE(sent(r, "TransactionDatesText"));
        EXPECT_TRUE(r.property(QStringLiteral("TransactionDatesText")).toString().isEmpty());
        // The window stays open for another print.
        EXPECT_TRUE(w.isVisible());
    }
}

} // namespace
