/*
 * Shows the admission number, patient name and discharge date of one claim and prints the front or
 * the back of its form by opening the report viewer. The three values live in one static record
 * shared by all instances of the window, not in the window itself. They have to be set before
 * construction, because the constructor ends by copying them into the labels. Printing reads the
 * admission number from the shared record again at each click.
 */
#include "printing/frmClaimForm3.h"

#include "app/WindowDispatch.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
struct ClaimForm3Inputs
{
    QString IDNum, PatientName, DCRDate;
};
// The record is created on the first call and lives until the program ends, which is why the
// static getters and setters work while no window exists.
ClaimForm3Inputs &inputs()
{
    static ClaimForm3Inputs in;
    return in;
}
} // namespace

QString frmClaimForm3::IDNum() { return inputs().IDNum; }
void frmClaimForm3::setIDNum(const QString &v) { inputs().IDNum = v; }
QString frmClaimForm3::PatientName() { return inputs().PatientName; }
void frmClaimForm3::setPatientName(const QString &v) { inputs().PatientName = v; }
QString frmClaimForm3::DCRDate() { return inputs().DCRDate; }
void frmClaimForm3::setDCRDate(const QString &v) { inputs().DCRDate = v; }

frmClaimForm3::frmClaimForm3(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmClaimForm3"));
    setWindowTitle(QString());
    // The order matters: 0 is the heading, 1 to 3 are captions, and 4 to 6 are placeholders that
    // Form_Load overwrites with the values.
    static const char *const texts[7] = {"Claim Form 3 Printing................",
                                         "Admission No.:",
                                         "Patient Name:",
                                         "Date Discharged:",
                                         "IDNum",
                                         "Patient",
                                         "DCR"};
    for (int i = 0; i < 7; ++i) {
        lblHeading[i] = new QLabel(QString::fromLatin1(texts[i]), this);
        lblHeading[i]->setObjectName(QStringLiteral("lblHeading(%1)").arg(i));
    }
    QFont heading = lblHeading[0]->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    lblHeading[0]->setFont(heading);
    cmdPrint[0] = new QPushButton(QStringLiteral("Print Claim Form 3 &Front"), this);
    cmdPrint[1] = new QPushButton(QStringLiteral("Print Claim Form 3 &Back"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setFrameShape(QFrame::Box);
    auto *grid = new QGridLayout(frame);
    // Each caption i shares a row with its value i + 3. For i = 2, "Patient Name:" and label 5 go
    // to row 1.
    for (int i = 1; i <= 3; ++i) {
        grid->addWidget(lblHeading[i], i - 1, 0);
        grid->addWidget(lblHeading[i + 3], i - 1, 1);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblHeading[0]);
    layout->addWidget(frame);
    for (int i = 0; i < 2; ++i) {
        cmdPrint[i]->setObjectName(QStringLiteral("cmdPrint(%1)").arg(i));
        layout->addWidget(cmdPrint[i]);
        // The index is captured by value, so each button keeps its own: 0 for the front, 1 for the
        // back.
        bind(cmdPrint[i], &QPushButton::clicked, [this, i] { cmdPrint_Click(i); });
    }
    layout->addWidget(cmdClose);
    bind(cmdClose, &QPushButton::clicked, [this] { accept(); });
    resize(420, 280);
    // Comes last because it writes to labels that must already exist.
    Form_Load();
}

// Runs once per window, from the constructor; a value set later reaches the print but not these
// labels.
void frmClaimForm3::Form_Load()
{
    lblHeading[4]->setText(QLatin1Char(' ') + IDNum());
    lblHeading[5]->setText(QLatin1Char(' ') + PatientName());
    lblHeading[6]->setText(QLatin1Char(' ') + DCRDate());
}

void frmClaimForm3::cmdPrint_Click(int index)
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    // Both sides are report 64 and differ only in ReportType: button 0 sends 1 for the front,
    // button 1 sends 2 for the back.
    r.set(QStringLiteral("ReportType"), index == 0 ? 1 : 2)
        .set(QStringLiteral("WhatReport"), 64)
        .set(QStringLiteral("IDNum"), IDNum().trimmed());
    app::WindowDispatch::open(r);
}

BENEVANT_WINDOW_OPENER("frmClaimForm3", app::propertyOpener<frmClaimForm3>());
