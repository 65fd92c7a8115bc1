/*
 * Asks for an operating-room section and a date, then opens report 65 in the first viewer. The
 * request carries only the report number; the choices are left in public fields of the
 * program-wide instance, which must be filled before the viewer opens. ReportType has to be 1
 * before loadStep runs, or the section list stays empty, and the generate click does nothing for
 * other types.
 */
#include "reports/dialogs/frmReportOR.h"

#include "reports/dialogs/LogbookDialogsDb.h"

#include "app/AppState.h"
#include "platform/db/Text.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

frmReportOR::frmReportOR()
    : ReportDialog(QStringLiteral("frmReportOR"), QStringLiteral("Operations"), 4095, 2790)
{}

void frmReportOR::buildDesign(QWidget &body)
{
    auto *layout = new QVBoxLayout(&body);
    auto *option = new QGroupBox(QStringLiteral("Option"), &body);
    option->setObjectName(QStringLiteral("fraOption"));
    cmbOption = new QComboBox(option);
    cmbOption->setObjectName(QStringLiteral("cmbOption"));
    cmbOption->setEditable(false);
    (new QVBoxLayout(option))->addWidget(cmbOption);
    layout->addWidget(option);

    auto *period = new QGroupBox(QStringLiteral("&Report Period"), &body);
    period->setObjectName(QStringLiteral("fraPeriod"));
    auto *row = new QHBoxLayout(period);
    // Any date may be chosen, a future month too.
    dtDate = datePicker(QStringLiteral("dtDate"), period, false);
    row->addWidget(new QLabel(QStringLiteral("From"), period));
    row->addWidget(dtDate);
    layout->addWidget(period);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(animation(&body));
    cmdGenerate = new QPushButton(QStringLiteral("&Generate Report"), &body);
    // The object name carries an index that the member name lacks, so a lookup by name must
    // include the "(1)".
    cmdGenerate->setObjectName(QStringLiteral("cmdGenerate(1)"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), &body);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Without auto-default, pressing Enter in a dialog doesn't trigger either button by accident.
    for (QPushButton *b : {cmdGenerate.data(), cmdClose.data()})
        b->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cmdGenerate);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    bind(cmdGenerate.data(), &QPushButton::clicked, [this] { cmdGenerate_Click(); });
    bind(cmdClose.data(), &QPushButton::clicked, [this] { closeWindow(); });
}

void frmReportOR::loadStep()
{
    if (ReportType == 1) {
        window().setWindowTitle(QStringLiteral("Operations"));
        LoadOptionCombo();
    }
}

void frmReportOR::LoadOptionCombo()
{
    // Entries are appended without clearing the list, so a second call would show each section
    // twice.
    const QVector<LogbookDialogsDb::Section> sections =
        LogbookDialogsDb(app::Db()).operatingRoomSections();
    for (const LogbookDialogsDb::Section &s : sections)
        cmbOption->addItem(s.id + QStringLiteral(" - ") + s.name);
    if (!sections.isEmpty())
        cmbOption->setCurrentIndex(0);
}

void frmReportOR::cmdGenerate_Click()
{
    if (ReportType != 1)
        return;
    generate([&] {
        ReportDate = db::text::mdy(dtDate->date());
        // This undoes the "id - name" text from LoadOptionCombo: "12 - Major" gives "12", and "3 -
        // Minor" gives "3 ", trimmed to "3". A longer identifier would be cut to two characters.
        SectionID = cmbOption->currentText().left(2).trimmed();
        app::WindowRequest r;
        r.window = QStringLiteral("frmView");
        r.set(QStringLiteral("WhatReport"), 65);
        openViewer(r);
    });
}

BENEVANT_WINDOW_OPENER("frmReportOR", dialogOpener<frmReportOR>());

} // namespace reports
