// The case-rate window's own controls: the confinement frames of the member page, the second
// case-rate diagnosis and the codes, the paid-by frames and the special-consideration page.
#include "claim_entry/EntryPageParts.h"
#include "claim_entry/frmEntryACR.h"

#include "platform/ui/AmountEdit.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using entry_pages::frame;
using entry_pages::optionRow;
using entry_pages::shortDate;
using ui::arrayName;
using ui::named;

// Adds the accommodation, disposition and referral frames to the layout handed in. The index of
// each button carries its meaning: LoadConfinementInfo and readConfinement go by index and do not
// look at the caption.
void frmEntryACR::buildConfinementFrames(QWidget *page, QBoxLayout *other)
{
    auto *acc =
        frame(page, QStringLiteral("fraAccomodation"), QStringLiteral("Type of Accomodation"));
    // Index 0 must stay "Private": it is the button set for a stored "P" and the one read into
    // privateAccommodation.
    optionRow(acc, member.optAccomodation, QStringLiteral("optAccomodation"),
              {QStringLiteral("Private"), QStringLiteral("Non-Private Charity/Service) ")});
    other->addWidget(acc);
    auto *disp =
        frame(page, QStringLiteral("fraDisposition"), QStringLiteral("Patient Disposition"));
    auto *dl = new QGridLayout(disp);
    // The first five captions follow the letters of kDisposition, I, R, H, A and E.
    // "Transferred/Referred" must stay last, as it is the button chosen when the stored value
    // matches none of them.
    const QStringList dispCaptions = {QStringLiteral("Improved"),
                                      QStringLiteral("Recovered"),
                                      QStringLiteral("Home/Discharged Against Medical Advise"),
                                      QStringLiteral("Absconded"),
                                      QStringLiteral("Expired"),
                                      QStringLiteral("Transferred/Referred")};
    // Radio buttons with the same parent exclude each other, so creating the six in this frame
    // makes them one choice.
    for (int i = 0; i < 6; ++i) {
        member.optDisposition[size_t(i)] = named<QRadioButton>(
            disp, arrayName(QStringLiteral("optDisposition"), i), dispCaptions[i]);
        // Three to a row: i = 4, "Expired", lands in row 1, column 1.
        dl->addWidget(member.optDisposition[size_t(i)], i / 3, i % 3);
    }
    other->addWidget(disp);
    auto *ref =
        frame(page, QStringLiteral("fraReferred"),
              QStringLiteral("Was patient referred by another Health Care Institution (HCI)?"));
    ui::FormLayout rf(ref);
    // The two buttons get a parent of their own, which makes them one exclusive pair and lets them
    // take a single wide row of the form.
    auto *yesNo = new QWidget(ref);
    auto *yn = new QHBoxLayout(yesNo);
    // Without this the nested layout would add its default margins inside the form row.
    yn->setContentsMargins(0, 0, 0, 0);
    member.optReferred[0] =
        named<QRadioButton>(yesNo, QStringLiteral("optReferred(0)"), QStringLiteral("YES"));
    member.optReferred[1] =
        named<QRadioButton>(yesNo, QStringLiteral("optReferred(1)"), QStringLiteral("NO"));
    yn->addWidget(member.optReferred[0]);
    yn->addWidget(member.optReferred[1]);
    rf.addWide(yesNo);
    member.txtReferringHCI = rf.add<QLineEdit>(QStringLiteral("Name of Referral HCI : "),
                                               QStringLiteral("txtReferringHCI"));
    member.txtReferringHCIAddress =
        rf.add<QLineEdit>(QStringLiteral("Address : "), QStringLiteral("txtReferringHCIAddress"));
    // The hint is a placeholder and not text, so an address left blank is still read as empty by
    // readConfinement.
    member.txtReferringHCIAddress->setPlaceholderText(
        QStringLiteral("(Building Number and Street Name, City/Municipality, Province, Zipcode)"));
    member.txtReferralReason = rf.add<QLineEdit>(QStringLiteral("Reason/s for Referral : "),
                                                 QStringLiteral("txtReferralReason"));
    other->addWidget(ref);
}

// Adds the second diagnosis grid and, below it, the boxes for the codes. The grid is only created
// and placed here.
void frmEntryACR::buildDiagnosisCodes(QWidget *page, QVBoxLayout *lay)
{
    auto *dx2Box =
        frame(page, QStringLiteral("fraDiagnosis2"), QStringLiteral("2nd Case Rate Diagnosis"));
    auto *d2 = new QVBoxLayout(dx2Box);
    diagnosis.geDx2 = named<ui::GridEntry>(dx2Box, QStringLiteral("geDx2"));
    d2->addWidget(diagnosis.geDx2);
    // The stretch of 1 gives the spare height to the grid; the codes frame below is added with
    // none and keeps its natural height.
    lay->addWidget(dx2Box, 1);
    auto *codes = frame(page, QStringLiteral("fraCodes"), QStringLiteral("ICD 10  or RVS Code"));
    ui::FormLayout cf(codes);
    // Each case rate has its code box followed by its add-on box. The two add-on captions read
    // alike on screen, so the order of the rows is what tells the user which rate an add-on
    // belongs to.
    diagnosis.txtICDFirst =
        cf.add<QLineEdit>(QStringLiteral("First Case Rate :"), QStringLiteral("txtICDFirst"));
    diagnosis.txtICDFirstAddOn =
        cf.add<QLineEdit>(QStringLiteral("Add-on :"), QStringLiteral("txtICDFirstAddOn"));
    diagnosis.txtICDSecond =
        cf.add<QLineEdit>(QStringLiteral("Second Case Rate : "), QStringLiteral("txtICDSecond"));
    diagnosis.txtICDSecondAddOn =
        cf.add<QLineEdit>(QStringLiteral("Add-on : "), QStringLiteral("txtICDSecondAddOn"));
    diagnosis.txtRVS =
        cf.add<QLineEdit>(QStringLiteral("Relative Values Scale"), QStringLiteral("txtRVS"));
    diagnosis.txtIllnessCode =
        cf.add<QLineEdit>(QStringLiteral("Illness Code"), QStringLiteral("txtIllnessCode"));
    lay->addWidget(codes);
}

// Adds who paid, the two amounts spent outside, the footer remarks and the refiled mark below what
// the page already holds.
void frmEntryACR::buildChargesExtras(QWidget *page, QVBoxLayout *lay)
{
    // The order is that of the letters "MHO" in LoadConfinementInfo: a stored code beginning with
    // M ticks box 0. Moving a caption would change the meaning of saved claims.
    const QStringList paid = {QStringLiteral("Member/Patient"), QStringLiteral("HMO"),
                              QStringLiteral("(Others i.e., PCSO, Promissory note, etc.")};
    auto *pb = frame(page, QStringLiteral("fraPaidBy"), QStringLiteral("Paid by:"));
    auto *pl = new QHBoxLayout(pb);
    for (int i = 0; i < 3; ++i) {
        // Check boxes in spite of the opt prefix: several payers can be ticked together, and
        // readConfinement takes each as its own yes or no.
        charges.optPaidBy[size_t(i)] =
            named<QCheckBox>(pb, arrayName(QStringLiteral("optPaidBy"), i), paid[i]);
        pl->addWidget(charges.optPaidBy[size_t(i)]);
    }
    lay->addWidget(pb);
    auto *outside = frame(
        page, QStringLiteral("fraOutside"),
        QStringLiteral("Purchases/Expenses NOT included in the Health Care Institution Charges "));
    ui::FormLayout of(outside);
    // These must be AmountEdit boxes, since readConfinement turns the stored QLineEdit back into
    // one to get its amount or its refusal. The local pointers keep the exact type for setCaption
    // below.
    auto *drugsOutside =
        of.add<ui::AmountEdit>(QStringLiteral("Total Amount : "), QStringLiteral("txtTotalDrugs"));
    auto *labOutside =
        of.add<ui::AmountEdit>(QStringLiteral("Total Amount : "), QStringLiteral("txtTotalLab"));
    // Both rows read "Total Amount": the messages say which.
    drugsOutside->setCaption(QStringLiteral("Drugs bought outside, Total Amount"));
    labOutside->setCaption(QStringLiteral("Lab performed outside, Total Amount"));
    charges.txtTotalDrugs = drugsOutside;
    charges.txtTotalLab = labOutside;
    lay->addWidget(outside);
    // The page already has its layout and a widget can have just one, so this form gets a grid of
    // its own, which is then nested in lay.
    ui::FormLayout ff(page, new QGridLayout);
    lay->addLayout(ff.layout());
    charges.txtFooter =
        ff.add<QLineEdit>(QStringLiteral("Footer Remarks"), QStringLiteral("txtFooter"));
    charges.chkRefiled =
        named<QCheckBox>(page, QStringLiteral("chkRefiled"), QStringLiteral("Refiled"));
    ff.addWide(charges.chkRefiled);
    // Added last so that spare height gathers below the controls instead of spreading between
    // them.
    lay->addStretch();
}

// Adds who paid the doctors and the two command buttons. The boxes are separate from those of the
// charges page and are loaded from their own stored code.
void frmEntryACR::buildDoctorsCommands(QWidget *page, QVBoxLayout *lay)
{
    auto *pb = frame(page, QStringLiteral("fraDocPaidBy"), QStringLiteral("Paid by:"));
    auto *pl = new QHBoxLayout(pb);
    // Same "MHO" order as the charges page, for the same reason: docPaidBy is read by position.
    const QStringList paid = {QStringLiteral("Member/Patient"), QStringLiteral("HMO"),
                              QStringLiteral("(Others i.e., PCSO, Promissory note, etc.")};
    for (int i = 0; i < 3; ++i) {
        doctors.optDocPaidBy[size_t(i)] =
            named<QCheckBox>(pb, arrayName(QStringLiteral("optDocPaidBy"), i), paid[i]);
        pl->addWidget(doctors.optDocPaidBy[size_t(i)]);
    }
    lay->addWidget(pb);
    auto *buttons = new QHBoxLayout;
    // The ampersands give the keys Alt+V here and Alt+O on the next button; a new button on this
    // page needs a different letter.
    doctors.cmdServicesEntry = named<QPushButton>(page, QStringLiteral("cmdServicesEntry"),
                                                  QStringLiteral("Ser&vices Entry"));
    doctors.cmdOrder =
        named<QPushButton>(page, QStringLiteral("cmdOrder"), QStringLiteral("Doctor &Order"));
    buttons->addWidget(doctors.cmdServicesEntry);
    buttons->addWidget(doctors.cmdOrder);
    // Keeps the two buttons at the left at their natural width.
    buttons->addStretch();
    lay->addLayout(buttons);
}

// Builds the special-consideration page on a grid two columns wide and returns it, owned by this
// window through its parent. Small frames share a row and the wide ones span both columns. The
// controls go into fixed-size arrays whose index ties each one to its column name in the
// confinement code.
QWidget *frmEntryACR::buildSpecialPage()
{
    auto *page = new QWidget(this);
    auto *lay = new QGridLayout(page);
    auto *cr = frame(page, QStringLiteral("fraPackages"), QString());
    ui::FormLayout pf(cr);
    // Index 0 belongs to the first case rate and index 1 to the second, for the visible combo and
    // its hidden companion alike.
    for (int i = 0; i < 2; ++i) {
        special.cmbPackage[size_t(i)] = pf.add<QComboBox>(
            i == 0 ? QStringLiteral("1st Case Rate") : QStringLiteral("2nd Case Rate"),
            arrayName(QStringLiteral("cmbPackage"), i));
        special.cmbPackageID[size_t(i)] =
            named<QComboBox>(cr, arrayName(QStringLiteral("cmbPackageID"), i));
        // This combo is a child of the frame but is not placed in its form. Left visible, it would
        // show at the frame's top left corner, over the rows.
        special.cmbPackageID[size_t(i)]->setVisible(false);
    }
    lay->addWidget(cr, 0, 0);
    auto *cat = frame(page, QStringLiteral("fraCataract"), QStringLiteral("CataractPreAuth"));
    auto *cl = new QHBoxLayout(cat);
    special.txtCataract = named<QLineEdit>(cat, QStringLiteral("txtCataract"));
    cl->addWidget(special.txtCataract);
    lay->addWidget(cat, 0, 1);

    auto *proc =
        frame(page, QStringLiteral("fraProcedures"),
              QStringLiteral(
                  " For the ff. repetitive procedures, Check box that applies and enumerate the "
                  "procedure/session dates [mm-dd-yyyy]"));
    auto *prl = new QGridLayout(proc);
    // Same order as kFlagColumns and kDateColumns: 2 is "Radiotherapy (LINAC)", isRLINACProcedure
    // and RLINACProcedureDates. A new procedure needs an entry in each list and larger arrays and
    // loop limits.
    const QStringList procCaptions = {
        QStringLiteral("Hemodialysis"),         QStringLiteral("Peritoneal Dialysis"),
        QStringLiteral("Radiotherapy (LINAC)"), QStringLiteral("Radiotherapy (COBALT)"),
        QStringLiteral("Blood Transfusion"),    QStringLiteral("Brachytherapy"),
        QStringLiteral("Chemotheraphy"),        QStringLiteral("Simple Debridement")};
    for (int i = 0; i < 8; ++i) {
        special.chkProcedure[size_t(i)] =
            named<QCheckBox>(proc, arrayName(QStringLiteral("chkProcedure"), i), procCaptions[i]);
        special.txtProcedures[size_t(i)] =
            named<QLineEdit>(proc, arrayName(QStringLiteral("txtProcedures"), i));
        // Read-only stops typing but not setText, so LoadConfinementInfo can still put the saved
        // dates here.
        special.txtProcedures[size_t(i)]->setReadOnly(true);
        prl->addWidget(special.chkProcedure[size_t(i)], i, 0);
        prl->addWidget(special.txtProcedures[size_t(i)], i, 1);
    }
    // Row 1, column 0, one row high and two columns wide; the later wide frames use the same span.
    lay->addWidget(proc, 1, 0, 1, 2);

    auto *z = frame(page, QStringLiteral("fraZBenefit"), QStringLiteral("For Z-Benefit Package"));
    ui::FormLayout zf(z);
    special.txtZBenefit =
        zf.add<QLineEdit>(QStringLiteral("Z-Benefit Package Code:"), QStringLiteral("txtZBenefit"));
    lay->addWidget(z, 2, 0);
    auto *tb = frame(page, QStringLiteral("fraTBDots"), QStringLiteral("For TB DOTS Package"));
    // Order matters: button 0 is stored as "I" and button 1 as "M".
    optionRow(tb, special.optTBDots, QStringLiteral("optTBDots"),
              {QStringLiteral("Intensive Phase"), QStringLiteral("Maintenance Phase")});
    // Neither phase chosen at opening: the buttons are not exclusive until one is picked.
    lay->addWidget(tb, 2, 1);
    auto *ab =
        frame(page, QStringLiteral("fraABPackage"),
              QStringLiteral(
                  "For Animal Bite Package (write the dates [mm-dd-yyyy] when the following doses "
                  "of vaccine were given)"));
    ui::FormLayout af(ab);
    // Same order as kABColumns. The last entry, "Others (Specify)", is a date picker like the rest
    // and holds no free text.
    const QStringList abCaptions = {QStringLiteral("Day 0 ARV"), QStringLiteral("Day 3 ARV"),
                                    QStringLiteral("Day 7 ARV"), QStringLiteral("RIG"),
                                    QStringLiteral("Others (Specify)")};
    for (int i = 0; i < 5; ++i) {
        // The picker comes ready made from shortDate, so it is put in the form with addRow, where
        // add would create the control itself.
        special.dpABPackage[size_t(i)] = shortDate(ab, arrayName(QStringLiteral("dpABPackage"), i));
        af.addRow(abCaptions[i], special.dpABPackage[size_t(i)]);
    }
    lay->addWidget(ab, 3, 0, 1, 2);
    auto *mcp =
        frame(page, QStringLiteral("fraMCPPackage"),
              QStringLiteral(
                  "For MCP Package (enumerate four dates [mm-dd-yyyy] of pre-natal check-ups)"));
    ui::FormLayout mf(mcp);
    for (int i = 0; i < 4; ++i) {
        special.dpMCPPackage[size_t(i)] =
            shortDate(mcp, arrayName(QStringLiteral("dpMCPPackage"), i));
        // Captions count from 1 while the array counts from 0: "1 : " is dpMCPPackage[0], stored
        // under MCPPackageFirst.
        mf.addRow(QStringLiteral("%1 : ").arg(i + 1), special.dpMCPPackage[size_t(i)]);
    }
    lay->addWidget(mcp, 4, 0, 1, 2);
    auto *enc = frame(page, QStringLiteral("fraEssentialNBCare"),
                      QStringLiteral("For Essential Newborn Care, (Check applicable boxes)"));
    auto *el = new QGridLayout(enc);
    // clang-format off
    const QStringList encCaptions = {
        QStringLiteral("Immediate drying of newborn"), QStringLiteral("Early skin-to-skin contact"),
        QStringLiteral("Timely cord clamping"), QStringLiteral("Eye prophylaxis"),
        QStringLiteral("Weighing of the newborn"), QStringLiteral("Vitamin K administration"),
        QStringLiteral("BCG vaccination"),
        QStringLiteral("Non-separation of mother/baby for early breastfeeding initiation"),
        QStringLiteral("Hepatitis B vaccination")};
    // clang-format on
    for (int i = 0; i < 9; ++i) {
        // The captions follow kNBColumns, so box 8, "Hepatitis B vaccination", is
        // ENewbornCareHepaB.
        special.chkEssentialNBCare[size_t(i)] = named<QCheckBox>(
            enc, arrayName(QStringLiteral("chkEssentialNBCare"), i), encCaptions[i]);
        // Nine boxes make three full rows: i = 7 goes to row 2, column 1.
        el->addWidget(special.chkEssentialNBCare[size_t(i)], i / 3, i % 3);
    }
    lay->addWidget(enc, 5, 0, 1, 2);
    auto *nb =
        frame(page, QStringLiteral("fraNewbornCP"), QStringLiteral("For Newborn Care Package"));
    auto *nl = new QHBoxLayout(nb);
    // The order is that of the letters "ENH" which LoadConfinementInfo reads: E for essential
    // care, N for the screening test, H for the hearing test. Box 0 is a mark of its own and is
    // not derived from the nine boxes above.
    const QStringList nbCaptions = {QStringLiteral("Essential Newborn Care"),
                                    QStringLiteral("Newborn Screening Test"),
                                    QStringLiteral("Newborn Hearing Screaning Test")};
    for (int i = 0; i < 3; ++i) {
        special.chkNewbornCP[size_t(i)] =
            named<QCheckBox>(nb, arrayName(QStringLiteral("chkNewbornCP"), i), nbCaptions[i]);
        nl->addWidget(special.chkNewbornCP[size_t(i)]);
    }
    // The card number shares the row with the three boxes, so its label is made by hand here; the
    // form helper would give it a row of its own.
    nl->addWidget(new QLabel(QStringLiteral("FilterCardNo.:"), nb));
    special.txtFilterCardNo = named<QLineEdit>(nb, QStringLiteral("txtFilterCardNo"));
    nl->addWidget(special.txtFilterCardNo);
    lay->addWidget(nb, 6, 0, 1, 2);
    auto *hiv = frame(page, QStringLiteral("fraHIV"),
                      QStringLiteral("For Outpatient HIV/AIDS Treatment Package"));
    ui::FormLayout hf(hiv);
    special.txtLaboratoryNumber = hf.add<QLineEdit>(QStringLiteral("Laboratory Number :"),
                                                    QStringLiteral("txtLaboratoryNumber"));
    lay->addWidget(hiv, 7, 0, 1, 2);
    return page;
}
