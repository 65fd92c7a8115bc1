/*
 * Turns two chosen dates into a list of months and has the database layer generate the quality
 * objective for them, with a bar that follows the progress. cmdGenerate_Click takes the list from
 * monthsBetween and hands it over with a callback; a database error ends the run with a message.
 * Printing is separate: it opens the viewer through WindowDispatch and generates nothing first.
 */
#include "master_files/frmGenerateQO.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "platform/db/DbError.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace master_files {

frmGenerateQO::frmGenerateQO(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmGenerateQO"));
    setWindowTitle(QStringLiteral("Form1"));
    auto *root = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    dtpStartDate = ui::datePicker(QStringLiteral("dtpStartDate"), this);
    dtpEndDate = ui::datePicker(QStringLiteral("dtpEndDate"), this);
    // Both pickers start at today, so GENERATE with nothing changed covers just the current month.
    const QDate today = QDate::currentDate();
    for (QDateEdit *d : {dtpStartDate, dtpEndDate})
        d->setDate(today);
    g->addWidget(new QLabel(QStringLiteral("Start Month"), this), 0, 0);
    g->addWidget(dtpStartDate, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("End Month"), this), 1, 0);
    g->addWidget(dtpEndDate, 1, 1);
    root->addLayout(g);
    fraButtons = ui::named<QGroupBox>(this, QStringLiteral("fraButtons"));
    auto *h = new QHBoxLayout(fraButtons);
    cmdGenerate = ui::named<QPushButton>(fraButtons, QStringLiteral("cmdGenerate"),
                                         QStringLiteral("GENERATE"));
    cmdPrint =
        ui::named<QPushButton>(fraButtons, QStringLiteral("cmdPrint"), QStringLiteral("PRINT"));
    cmdClose =
        ui::named<QPushButton>(fraButtons, QStringLiteral("cmdClose"), QStringLiteral("EXIT"));
    for (QPushButton *b : {cmdGenerate, cmdPrint, cmdClose}) {
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    root->addWidget(fraButtons);
    pb1 = ui::named<QProgressBar>(this, QStringLiteral("pb1"));
    pb1->setRange(0, 10000);
    pb1->setValue(0);
    // Uncovered while a generation runs.
    pb1->setVisible(false);
    root->addWidget(pb1);
    bind(cmdGenerate, &QPushButton::clicked, &frmGenerateQO::cmdGenerate_Click);
    bind(cmdPrint, &QPushButton::clicked, &frmGenerateQO::cmdPrint_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
}

frmGenerateQO::~frmGenerateQO() = default;

QVector<QDate> frmGenerateQO::monthsBetween(const QDate &start, const QDate &end)
{
    QVector<QDate> months;
    // Both ends are cut to the first of their month, so the days picked do not matter: 30 November
    // 2023 to 1 January 2024 gives 1 November, 1 December and 1 January. Stepping from a first
    // also keeps addMonths from shortening a day such as the 31st.
    const QDate last(end.year(), end.month(), 1);
    for (QDate m(start.year(), start.month(), 1); m <= last; m = m.addMonths(1))
        months << m;
    return months;
}

void frmGenerateQO::cmdGenerate_Click()
{
    const QVector<QDate> months = monthsBetween(dtpStartDate->date(), dtpEndDate->date());
    pb1->setValue(0);
    pb1->setVisible(true);
    try {
        // Declared inside the try, so it is destroyed before the catch body runs and the error
        // message does not appear under it.
        ui::BusyCursor busy;
        // The bar follows the months.
        data().generateQualityObjective(
            months, [this, n = int(months.size())](int done) { pb1->setValue(done * 10000 / n); });
        // The callback divides in whole numbers: with three months, 1 done gives 3333 and 2 done
        // give 6666. This line fills the bar whatever the last step reported.
        pb1->setValue(10000);
    } catch (const db::DbError &e) {
        pb1->setVisible(false);
        tell(QStringLiteral("The quality objective was not generated; the months generated before "
                            "are kept.\n\n") +
                 ui::errorText(e),
             QStringLiteral("Message"), ui::Icon::Critical);
        return;
    }
    pb1->setVisible(false);
}

void frmGenerateQO::cmdPrint_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    // Only the report number goes along; the months picked above are not passed.
    r.set(QStringLiteral("WhatReport"), 51);
    app::WindowDispatch::open(r);
}

BENEVANT_WINDOW_OPENER("frmGenerateQO", app::propertyOpener<frmGenerateQO>());

} // namespace master_files
