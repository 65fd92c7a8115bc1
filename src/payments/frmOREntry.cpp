/*
 * Takes one OR number and passes it to the window frmView2 in a request. The constructor builds
 * the whole window and keeps OK disabled until the field holds something other than blanks. A
 * click on OK opens the report for report type 1 and then closes this window through accept(),
 * while Cancel goes through reject().
 */
#include "payments/frmOREntry.h"

#include "app/WindowDispatch.h"

#include "platform/ui/FormLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmOREntry", app::propertyOpener<payments::frmOREntry>());

namespace payments {

frmOREntry::frmOREntry(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmOREntry"));
    setWindowTitle(QStringLiteral("OR Number"));
    setEnterMovesToNextField(false);
    auto *root = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Enter OR Number"), this);
    txtORNumber = ui::named<QLineEdit>(this, QStringLiteral("txtORNumber"));
    label->setBuddy(txtORNumber);
    root->addWidget(label);
    root->addWidget(txtORNumber);
    auto *buttons = new QHBoxLayout;
    cmdOK = ui::named<QPushButton>(this, ui::arrayName(QStringLiteral("cmdOptions"), 0),
                                   QStringLiteral("&OK"));
    cmdCancel = ui::named<QPushButton>(this, ui::arrayName(QStringLiteral("cmdOptions"), 1),
                                       QStringLiteral("&Cancel"));
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    root->addLayout(buttons);
    cmdOK->setEnabled(false);
    cmdCancel->setAutoDefault(false);
    // Once a number was typed OK stays enabled.
    bind(txtORNumber, &QLineEdit::textChanged, [this] {
        // Blanks alone do not enable OK. Clearing the field later does not disable it, so
        // cmdOK_Click may also send an empty number.
        if (!txtORNumber->text().trimmed().isEmpty())
            cmdOK->setEnabled(true);
    });
    bind(cmdOK, &QPushButton::clicked, &frmOREntry::cmdOK_Click);
    bind(cmdCancel, &QPushButton::clicked, [this] { reject(); });
}

void frmOREntry::cmdOK_Click()
{
    // For other report types, including the default 0, OK does nothing and the window stays open.
    if (m_reportType != 1)
        return;
    app::WindowRequest r;
    r.window = QStringLiteral("frmView2");
    r.parent = this;
    r.set(QStringLiteral("WhatReport"), 15)
        .set(QStringLiteral("ORNumber"), txtORNumber->text().trimmed());
    app::WindowDispatch::open(r);
    accept();
}

} // namespace payments
