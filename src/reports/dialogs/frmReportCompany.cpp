/*
 * Collects whose underpayments to report, and for which period, and sends them to report 22 of the
 * first viewer. The choice travels in two texts: both stay empty for all companies, a listed
 * company fills them from its entry, and a personal account puts the hospital number in CompanyID
 * and leaves Company empty. The company list is loaded once without dates when the dialog loads,
 * and again for the chosen period when the Load button is pressed. The two tick boxes decide which
 * inputs can be used, and the generate click tests them again in its own order.
 */
#include "reports/dialogs/frmReportCompany.h"

#include "reports/dialogs/ReceivablesDialogsDb.h"

#include "app/AppState.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmReportCompany", reports::dialogOpener<reports::frmReportCompany>());

namespace reports {

frmReportCompany::frmReportCompany()
    : ReportDialog(QStringLiteral("frmReportCompany"), QStringLiteral("VLDA Underpayment"), 5130,
                   3945)
{}

void frmReportCompany::buildDesign(QWidget &body)
{
    auto *grid = new QGridLayout(&body);
    chkAll = new QCheckBox(QStringLiteral("All"), &body);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    grid->addWidget(chkAll, 0, 1);

    auto *label4 = new QLabel(QStringLiteral("Company"), &body);
    label4->setObjectName(QStringLiteral("Label4"));
    cboCompany = new QComboBox(&body);
    cboCompany->setObjectName(QStringLiteral("cboCompany"));
    cboCompany->setMinimumContentsLength(40);
    // The width follows the 40-character minimum and not the longest entry, because entries run
    // past 100 characters and would stretch the dialog.
    cboCompany->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    grid->addWidget(label4, 1, 0);
    grid->addWidget(cboCompany, 1, 1);

    chkPersonal = new QCheckBox(QStringLiteral("Personal    Hospital #"), &body);
    chkPersonal->setObjectName(QStringLiteral("chkPersonal"));
    txtHospNum = new QLineEdit(&body);
    txtHospNum->setObjectName(QStringLiteral("txtHospNum"));
    // The number can be typed only once "Personal" is ticked; chkPersonal_Click switches this
    // field and the company list in opposite directions.
    txtHospNum->setEnabled(false);
    grid->addWidget(chkPersonal, 2, 0);
    grid->addWidget(txtHospNum, 2, 1);

    cboPrepared = new QComboBox(&body);
    cboPrepared->setObjectName(QStringLiteral("cboPrepared"));
    // Being editable, both name lists also accept a name that isn't among the users; the request
    // takes whatever text is showing.
    cboPrepared->setEditable(true);
    cboChecked = new QComboBox(&body);
    cboChecked->setObjectName(QStringLiteral("cboChecked"));
    cboChecked->setEditable(true);
    grid->addWidget(new QLabel(QStringLiteral("Prepared By"), &body), 3, 0);
    grid->addWidget(cboPrepared, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Checked By"), &body), 4, 0);
    grid->addWidget(cboChecked, 4, 1);

    const auto period = periodFrame(QStringLiteral("Period"), QStringLiteral("&Report Period"),
                                    &body, PeriodRows::SideBySide);
    Period = period.frame;
    dpStart = period.start;
    dpEnd = period.end;
    cmdLoad = new QPushButton(QStringLiteral("Load"), Period);
    cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    // The button shares the first row of the period grid with the two pickers, so column 4 there
    // has to stay free in the side-by-side arrangement.
    period.grid->addWidget(cmdLoad, 0, 4);
    grid->addWidget(Period, 5, 0, 1, 2);

    auto *buttons = new QHBoxLayout;
    cmdGenerate = new QPushButton(QStringLiteral("&Generate"), &body);
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), &body);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch();
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    grid->addLayout(buttons, 6, 0, 1, 2);

    // The clicked signal comes from the user's clicks and not from setChecked, so code that sets
    // either box has to call its handler itself, as loadStep does.
    bind(chkAll.data(), &QCheckBox::clicked, [this] { chkAll_Click(); });
    bind(chkPersonal.data(), &QCheckBox::clicked, [this] { chkPersonal_Click(); });
    bind(cmdLoad.data(), &QPushButton::clicked,
         [this] { loadCompanies(mdy(dpStart->date()), mdy(dpEnd->date())); });
    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    bind(cmdClose.data(), &QPushButton::clicked, [this] { closeWindow(); });
}

void frmReportCompany::loadStep()
{
    const QStringList users = ReceivablesDialogsDb(app::Db()).users();
    cboPrepared->addItems(users);
    cboChecked->addItems(users);
    // No period has been asked for yet, so the dates are passed empty; the Load button repeats the
    // query with the pickers' dates.
    loadCompanies(QString(), QString());
    window().setWindowTitle(QStringLiteral("VLDA Underpayment"));
    chkAll->setVisible(true);
    chkAll->setChecked(true);
    chkAll_Click();
}

void frmReportCompany::loadCompanies(const QString &start, const QString &end)
{
    ui::BusyCursor busy;
    // Clearing first makes a reload replace the list instead of adding to it. The earlier
    // selection is lost, and if the query fails the list stays empty.
    cboCompany->clear();
    cboCompany->addItems(ReceivablesDialogsDb(app::Db()).companies(start, end));
}

void frmReportCompany::chkAll_Click()
{
    // Ticking "All" hides the personal controls but leaves their contents and the tick in place,
    // which is why cmdGenerate_Click looks at "Personal" first.
    const bool all = chkAll->isChecked();
    cboCompany->setEnabled(!all);
    chkPersonal->setVisible(!all);
    txtHospNum->setVisible(!all);
}

void frmReportCompany::chkPersonal_Click()
{
    const bool personal = chkPersonal->isChecked();
    cboCompany->setEnabled(!personal);
    txtHospNum->setEnabled(personal);
    // The focus moves after the enabling above, since Qt ignores setFocus on a disabled widget.
    if (personal)
        txtHospNum->setFocus();
    else
        cboCompany->setFocus();
}

void frmReportCompany::cmdGenerate_Click()
{
    // Both texts stay empty when only "All" is ticked, and that is how the request says every
    // company.
    QString company;
    QString companyId;
    if (chkPersonal->isChecked()) {
        // Hidden under "All" or not, a ticked "Personal" asks for the hospital number.
        if (txtHospNum->text().isEmpty()) {
            ui::Prompt::show(QStringLiteral("Pls type hospital number."), QStringLiteral("Message"),
                             ui::Icon::Information, ui::Buttons::Ok, std::nullopt, &window());
            txtHospNum->setFocus();
            // Leaving before generate means no viewer opens and the dialog keeps its entries for
            // another try.
            return;
        }
        companyId = txtHospNum->text();
    } else if (!chkAll->isChecked()) {
        const QString entry = cboCompany->currentText();
        // An entry holds the name in its first 100 characters and the identifier in its last 10. A
        // 12-letter name padded to 100 and followed by "C0042" padded to 10 gives that name and
        // "C0042". The padding is essential: in an entry shorter than ten characters both cuts
        // would return the whole text.
        company = entry.left(100).trimmed();
        companyId = entry.right(10).trimmed();
    }
    generate([&] {
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        r.set(QStringLiteral("Company"), company)
            .set(QStringLiteral("CompanyID"), companyId)
            .set(QStringLiteral("PrepareBy"), cboPrepared->currentText().trimmed())
            .set(QStringLiteral("CheckedBy"), cboChecked->currentText().trimmed())
            .set(QStringLiteral("StartDate"), mdy(dpStart->date()))
            .set(QStringLiteral("EndDate"), mdy(dpEnd->date()))
            .set(QStringLiteral("WhatReport"), 22);
        openViewer(r);
    });
}

} // namespace reports
