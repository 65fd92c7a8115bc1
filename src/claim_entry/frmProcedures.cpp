/*
 * Builds a window of two read-only text boxes above a Close button and fills both from a single
 * database lookup. The constructor only lays out the widgets; the lookup waits for the first show,
 * so the opener has to set IDNum between constructing the window and showing it.
 */
#include "claim_entry/frmProcedures.h"

#include "claim_entry/EntryDialogsDb.h"

#include "app/AppState.h"

#include "platform/db/Connection.h"
#include "platform/ui/FormLayout.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Parenting the frame to the window and the box to the frame leaves their deletion to Qt. Both
// frames get stretch 1, so they share the spare height equally.
QPlainTextEdit *readOnlyText(QWidget *parent, const QString &name, const QString &caption,
                             QVBoxLayout *into)
{
    auto *frame = new QGroupBox(caption, parent);
    auto *box = new QVBoxLayout(frame);
    auto *text = ui::named<QPlainTextEdit>(frame, name);
    text->setReadOnly(true);
    box->addWidget(text);
    into->addWidget(frame, 1);
    return text;
}

} // namespace

frmProcedures::frmProcedures(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmProcedures"));
    setWindowTitle(QStringLiteral("Procedures from Medical Records"));
    auto *top = new QVBoxLayout(this);
    txtWrittenProcedure = readOnlyText(this, QStringLiteral("txtWrittenProcedure"),
                                       QStringLiteral("Procedures"), top);
    txtICDProcedure = readOnlyText(this, QStringLiteral("txtICDProcedure"),
                                   QStringLiteral("ICD Procedures"), top);
    cmdClose = ui::plainButton(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this);
    top->addLayout(ui::buttonRow({cmdClose}));
    resize(560, 420);

    bind(cmdClose, &QPushButton::clicked, std::function<void()>([this] { accept(); }));
    loadOnFirstShow(&frmProcedures::Load);
}

void frmProcedures::Load()
{
    const entry_dialogs::MedicalRecordsProcedures p =
        entry_dialogs::medicalRecordsProcedures(app::Db(), IDNum);
    txtWrittenProcedure->setPlainText(p.written);
    // One code per line: "A" and "B" become two lines, and an empty list leaves the box blank.
    txtICDProcedure->setPlainText(p.coded.join(QLatin1Char('\n')));
}
