/*
 * Edits the footnote of the admission in IDNum. Form_Load reads the stored text into m_footer and
 * the editor; OK writes the editor's text to the database and to m_footer, while closing otherwise
 * leaves m_footer as loaded.
 */
#include "master_files/frmMedSOAFooter.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "platform/ui/FormLayout.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace master_files {

frmMedSOAFooter::frmMedSOAFooter(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmMedSOAFooter"));
    setWindowTitle(QStringLiteral("Foot Notes"));
    // Enter starts a new line of the footnote.
    setEnterMovesToNextField(false);
    auto *root = new QVBoxLayout(this);
    Frame1 = ui::named<QGroupBox>(this, QStringLiteral("Frame1"));
    auto *v = new QVBoxLayout(Frame1);
    txtFootNotes = ui::named<QPlainTextEdit>(Frame1, QStringLiteral("txtFootNotes"));
    v->addWidget(txtFootNotes);
    root->addWidget(Frame1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = ui::named<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setAutoDefault(false);
    buttons->addWidget(cmdOK);
    root->addLayout(buttons);
    resize(460, 220);
    bind(cmdOK, &QPushButton::clicked, &frmMedSOAFooter::cmdOK_Click);
    markDirtyOnChange({txtFootNotes});
    // Loading waits for the first show because the caller sets IDNum after construction.
    loadOnFirstShow(&frmMedSOAFooter::Form_Load);
}

frmMedSOAFooter::~frmMedSOAFooter() = default;

void frmMedSOAFooter::Form_Load()
{
    GetLastRemarks(IDNum);
    txtFootNotes->setPlainText(m_footer);
    // Filling the editor counts as a change, so the mark is taken back after it.
    setDirty(false);
}

void frmMedSOAFooter::GetLastRemarks(const QString &idNum)
{
    // With no stored footnote m_footer keeps its value, which is empty in a new window.
    if (const auto stored = data().soaFooter(idNum))
        m_footer = *stored;
}

bool frmMedSOAFooter::queryClose()
{
    return !isDirty() ||
           ask(QStringLiteral("Close without saving the foot notes?"), QStringLiteral("Message"),
               ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
}

void frmMedSOAFooter::cmdOK_Click()
{
    const QString text = txtFootNotes->toPlainText();
    // Stored first: if this throws, m_footer still holds the earlier text and the window stays
    // open and dirty.
    data().setSoaFooter(IDNum, text);
    m_footer = text;
    setDirty(false);
    accept();
}

BENEVANT_WINDOW_OPENER("frmMedSOAFooter",
                       app::propertyOpener<frmMedSOAFooter>({QStringLiteral("Footer")}));

} // namespace master_files
