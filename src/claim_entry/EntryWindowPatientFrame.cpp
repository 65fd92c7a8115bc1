// The patient frame's own work: its controls, the option groups' mappers, its fields as the
// clerk types, and the admission's moments and days.
#include "claim_entry/EntryPageParts.h"
#include "claim_entry/EntryWindow.h"
#include "claim_entry/EntryWindowPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimeEdit>

namespace entry_pages {

using ui::arrayName;
using ui::named;

QWidget *PatientFrame::build(EntryWindow &w)
{
    auto *box = frame(&w, QStringLiteral("fraPatient"), QStringLiteral("Patient Information"));
    ui::FormLayout form(box);
    // Rows close together: the whole column shows on a 768-line screen.
    form.layout()->setVerticalSpacing(2);
    const QStringList captions = {QStringLiteral("&Admission No."),
                                  QStringLiteral("&Hospital No."),
                                  QStringLiteral("&Last Name"),
                                  QStringLiteral("Street"),
                                  QStringLiteral("&Barangay"),
                                  QStringLiteral("&Zip Code"),
                                  QString(),
                                  QStringLiteral("A&ge"),
                                  QStringLiteral("&First Name"),
                                  QStringLiteral("Middle Name")};
    for (int i : {0, 1, 2, 8, 9, 3, 4, 5, 6}) {
        if (i == 5 && w.m_layout.pickLists) {
            // The standard body picks the zip code from its list beside the box.
            txtPatInfo[5] = named<QLineEdit>(box, arrayName(QStringLiteral("txtPatInfo"), 5));
            cmdFindZip =
                named<QPushButton>(box, QStringLiteral("cmdFindZip"), QStringLiteral("..."));
            form.addControls(captions[5], {txtPatInfo[5], cmdFindZip});
            continue;
        }
        txtPatInfo[size_t(i)] =
            form.add<QLineEdit>(captions[i], arrayName(QStringLiteral("txtPatInfo"), i));
    }
    txtPatInfo[0]->setReadOnly(true);
    // The age with its up-down beside it.
    txtPatInfo[7] = named<QLineEdit>(box, arrayName(QStringLiteral("txtPatInfo"), 7));
    UpDownAge = named<QSpinBox>(box, QStringLiteral("UpDownAge"));
    UpDownAge->setRange(0, 150);
    form.addControls(captions[7], {txtPatInfo[7], UpDownAge});
    // Each moment's date and time on one row, so that the whole frame shows on a small screen.
    const auto moment = [&](const QString &dateCaption, QDateEdit *date, const QString &timeCaption,
                            QTimeEdit *time) {
        auto *timeLabel = new QLabel(timeCaption, box);
        timeLabel->setBuddy(time);
        form.addControls(dateCaption, {date, timeLabel, time});
    };
    dtpAdm = shortDate(box, QStringLiteral("dtpAdm"));
    dpAdmTime = timePicker(box, QStringLiteral("dpAdmTime"));
    moment(QStringLiteral("Date Admi&tted"), dtpAdm, QStringLiteral("T&ime Admitted"), dpAdmTime);
    dtpDcr = shortDate(box, QStringLiteral("dtpDcr"));
    dpDcrTime = timePicker(box, QStringLiteral("dpDcrTime"));
    moment(QStringLiteral("Date &Discharged"), dtpDcr, QStringLiteral("Time Discharged"),
           dpDcrTime);
    fraDays = frame(box, QLatin1String(w.m_layout.daysFrame), QStringLiteral("   Conf."));
    auto *daysLay = new QHBoxLayout(fraDays);
    lblDays = named<QLabel>(fraDays, QLatin1String(w.m_layout.daysLabel), QStringLiteral("Days"));
    txtDays = named<QLineEdit>(fraDays, QStringLiteral("txtDays"));
    if (w.m_layout.daysDigitsOnly) // digits and one full stop, the rest of a key is dropped
        txtDays->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), txtDays));
    daysLay->addWidget(lblDays);
    daysLay->addWidget(txtDays);
    form.addWide(fraDays);
    cmbType = form.add<QComboBox>(QStringLiteral("T&ype"), QStringLiteral("cmbType"));

    auto *sex = frame(box, QStringLiteral("fraSex"), QStringLiteral("Sex"));
    auto *sexLay = new QHBoxLayout(sex);
    optPatMale = named<QRadioButton>(sex, QStringLiteral("optPatMale"), QStringLiteral("Male"));
    optPatFemale =
        named<QRadioButton>(sex, QStringLiteral("optPatFemale"), QStringLiteral("Female"));
    sexLay->addWidget(optPatMale);
    sexLay->addWidget(optPatFemale);
    auto *rel = frame(box, QStringLiteral("fraRelationship"), QStringLiteral("&Relationship"));
    optionRow(rel, optRel, QStringLiteral("optRel"),
              {QLatin1String(w.m_layout.firstRelationship), QStringLiteral("Spouse"),
               QStringLiteral("Child"), QStringLiteral("Parent")});
    fraCondition = frame(box, QStringLiteral("fraCondition"), QStringLiteral("Co&ndition"));
    optionRow(fraCondition, optCondition, QStringLiteral("optCondition"),
              {QStringLiteral("Discharged"), QStringLiteral("Expired")});
    auto *cs = frame(box, QStringLiteral("fraCase"), QLatin1String(w.m_layout.caseCaption));
    fraCase = cs;
    optionRow(cs, optCase, QStringLiteral("optCase"),
              {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    auto *ptb = frame(box, QStringLiteral("fraPTB"), QStringLiteral("PTB"));
    auto *ptbLay = new QHBoxLayout(ptb);
    optPTBYes = named<QRadioButton>(ptb, QStringLiteral("optPTBYes"), QStringLiteral("Yes"));
    optPTBNo = named<QRadioButton>(ptb, QStringLiteral("optPTBNo"), QStringLiteral("No"));
    chkCashMeds =
        named<QCheckBox>(ptb, QStringLiteral("chkCashMeds"), QStringLiteral("Cash Meds."));
    ptbLay->addWidget(optPTBYes);
    ptbLay->addWidget(optPTBNo);
    ptbLay->addWidget(chkCashMeds);
    // The option frames two by two, so that they and the filed mark show without scrolling.
    // The case-rate window's pages take the width: its frames stay one under the other.
    auto *options = new QWidget(box);
    auto *grid = new QGridLayout(options);
    grid->setContentsMargins(0, 0, 0, 0);
    const int across = w.m_layout.optionsTwoByTwo ? 1 : 0;
    grid->addWidget(sex, 0, 0);
    grid->addWidget(fraCondition, 1 - across, across);
    grid->addWidget(rel, 2 - across, 0, 1, 2);
    grid->addWidget(cs, 3 - across, 0);
    grid->addWidget(ptb, 4 - 2 * across, across);
    form.addWide(options);
    if (w.m_layout.filedBox) {
        chkFiled =
            named<QCheckBox>(box, QStringLiteral("chkFiled"), QStringLiteral("Already Filed"));
        form.addWide(chkFiled);
    }
    return box;
}

} // namespace entry_pages
