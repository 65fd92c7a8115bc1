/*
 * Lets the clerk pick transmittals of one day and writes their claims to an XML file. Filling the
 * batch grid sets m_listed and m_transmittalNum, and the patient list is then read by that number.
 * Each tick exists twice, as a picture in the grid and as a staged row on the server, so handlers
 * that change one change the other. Generating the file reads the server's staged set and not the
 * pictures in the grid.
 */
#include "eclaims/frmXML.h"

#include "eclaims/ExportFile.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "app/WindowDispatch.h"

#include "platform/config/AppConfig.h"
#include "platform/db/DateText.h"
#include "platform/security/SecretBox.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmXML", app::propertyOpener<eclaims::frmXML>());

namespace eclaims {

frmXML::frmXML(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmXML"));
    setWindowTitle(QStringLiteral("XML"));
    setEnterMovesToNextField(false);
    build();
    // Loading waits for the first show because the date and member type are properties, which
    // still hold their defaults while the constructor runs.
    loadOnFirstShow(&frmXML::Form_Load);
}

frmXML::~frmXML() = default;

void frmXML::build()
{
    auto *root = new QVBoxLayout(this);
    auto *options = new QHBoxLayout;
    chkShowAll =
        ui::named<QCheckBox>(this, QStringLiteral("chkShowAll"), QStringLiteral("Show &All"));
    chkSelectAll =
        ui::named<QCheckBox>(this, QStringLiteral("chkSelectAll"), QStringLiteral("&Select All"));
    options->addWidget(chkShowAll);
    options->addWidget(chkSelectAll);
    options->addStretch(1);
    imgCheck = ui::named<QLabel>(this, ui::arrayName(QStringLiteral("imgCheck"), 2));
    imgUnCheck = ui::named<QLabel>(this, ui::arrayName(QStringLiteral("imgUnCheck"), 0));
    imgCheck->setPixmap(ui::cellPictureIcon(ui::CellPicture::Check).pixmap(14, 14));
    imgUnCheck->setPixmap(ui::cellPictureIcon(ui::CellPicture::Cross).pixmap(14, 14));
    imgCheck->hide();
    imgUnCheck->hide();
    root->addLayout(options);

    auto *lists = new QHBoxLayout;
    auto *fraBatch = ui::named<QGroupBox>(this, QStringLiteral("fraBatch"),
                                          QStringLiteral("Transmittal Number"));
    grdBatch = ui::named<ui::BoundGrid>(fraBatch, QStringLiteral("grdBatch"));
    grdBatch->setMinimumSize(180, 260);
    (new QVBoxLayout(fraBatch))->addWidget(grdBatch);
    auto *fraPatient =
        ui::named<QGroupBox>(this, QStringLiteral("fraPatient"), QStringLiteral("Patient List"));
    grdPatient = ui::named<ui::BoundGrid>(fraPatient, QStringLiteral("grdPatient"));
    grdPatient->setMinimumSize(380, 260);
    (new QVBoxLayout(fraPatient))->addWidget(grdPatient);
    lists->addWidget(fraBatch, 1);
    lists->addWidget(fraPatient, 2);
    root->addLayout(lists, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdGenerateXML = ui::named<QPushButton>(this, QStringLiteral("cmdGenerateXML"),
                                            QStringLiteral("&GENERATE XML"));
    Command1 = ui::named<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&CLOSE"));
    // Auto-default buttons of a Qt dialog answer to Enter; with this off, Enter in another field
    // does not start an export or close the window through them.
    for (QPushButton *b : {cmdGenerateXML, Command1}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);

    // One heading row and one blank row, the same empty state that showTransmittals and
    // LoadPatientList go back to.
    for (ui::BoundGrid *g : {grdBatch, grdPatient}) {
        g->setCols(2);
        g->setRows(2);
    }

    bind(chkShowAll, &QCheckBox::clicked, &frmXML::chkShowAll_Click);
    // QCheckBox emits clicked for the user's click and not for setChecked, so ClearSelection can
    // untick this box without starting the handler again.
    bind(chkSelectAll, &QCheckBox::clicked, &frmXML::chkSelectAll_Click);
    bind(grdBatch, &ui::BoundGrid::Click, [this](int row) { grdBatch_Click(row); });
    bind(cmdGenerateXML, &QPushButton::clicked, &frmXML::GenerateXMLFile);
    bind(Command1, &QPushButton::clicked, [this] { accept(); });
}

bool frmXML::dayIsValid() { return m_day.isValid(); }

void frmXML::Form_Load()
{
    // The opener passes the date as "mm/dd/yyyy"; the workstation's format plays no part.
    m_day = db::date::fromMdy(m_transDate).value_or(QDate());
    // Text that does not read as a date has left m_day as an invalid QDate. The list methods and
    // GetXMLNum test for that before they query by day.
    if (!dayIsValid()) {
        showTransmittals({});
        tell(QStringLiteral("The transmittal date \"%1\" is not a date.").arg(m_transDate),
             QStringLiteral("MESSAGE"));
        return;
    }
    listByMemberType();
}

// The property counts from 0 and the database codes from 1, so the default MedicType of 0 asks for
// member type "1".
QString frmXML::memberTypeCode() const { return QString::number(m_medicType + 1); }

// The order matters: showTransmittals sets m_transmittalNum, LoadPatientList reads it, and
// ClearSelection then puts a cross on each new row and empties the staged set.
void frmXML::listByMemberType()
{
    showTransmittals(dayIsValid() ? data().transmittalsOfType(m_day, memberTypeCode())
                                  : db::ResultSet());
    LoadPatientList();
    ClearSelection();
}

// Leaves the ticks and the staged set alone; chkShowAll_Click clears them after this returns.
void frmXML::LoadAllTransmittals()
{
    showTransmittals(dayIsValid() ? data().transmittalsOfDay(m_day) : db::ResultSet());
    LoadPatientList();
}

void frmXML::showTransmittals(const db::ResultSet &rs)
{
    // m_listed is what tells real rows from the blank one, since the grid has two rows in both the
    // empty case and the case of a single transmittal.
    m_listed = !rs.isEmpty();
    if (!m_listed) {
        grdBatch->Clear();
        grdBatch->setCols(2);
        grdBatch->setRows(2);
    } else {
        grdBatch->setResultSet(rs);
        grdBatch->setCols(2);
        grdBatch->setFormatString(QStringLiteral("< |<Transmittal #"));
        grdBatch->setColWidth(0, 500);
        grdBatch->setColWidth(1, 1400);
        // Row 0 holds the headings, so the first transmittal is row 1, and its number is the one
        // picked up below.
        grdBatch->setRow(1);
    }
    m_transmittalNum = m_listed ? grdBatch->TextMatrix(grdBatch->Row(), 1) : QString();
}

void frmXML::LoadPatientList()
{
    // With nothing listed m_transmittalNum is empty, claimsOf returns no rows and the grid falls
    // back to its blank form.
    const db::ResultSet rs = data().claimsOf(m_transmittalNum);
    if (rs.isEmpty()) {
        grdPatient->Clear();
        grdPatient->setCols(2);
        grdPatient->setRows(2);
        return;
    }
    grdPatient->setResultSet(rs);
    grdPatient->setCols(2);
    grdPatient->setFormatString(QStringLiteral("<Admission # |<Patient"));
    grdPatient->setColWidth(0, 1000);
    grdPatient->setColWidth(1, 3500);
}

// Changes the picture only; the caller has to bring the staged set into line.
void frmXML::setTick(int row, bool on)
{
    grdBatch->setCellPicture(row, 0, on ? ui::CellPicture::Check : ui::CellPicture::Cross);
}

bool frmXML::isTicked(int row) const
{
    // The picture itself is the tick's state, with no separate flag kept. The blank row of an
    // empty list never counts as ticked.
    return m_listed && grdBatch->cellPictureKind(row, 0) == ui::CellPicture::Check;
}

void frmXML::ClearSelection()
{
    if (m_listed)
        for (int r = 1; r < grdBatch->Rows(); ++r)
            setTick(r, false);
    m_transmittalNum = m_listed ? grdBatch->TextMatrix(grdBatch->Row(), 1) : QString();
    // This goes by the employee code alone, so transmittals the clerk staged for another day or
    // member type are dropped as well.
    data().clearStaged(app::EmployeeCode());
    // Unticking runs Select All's untick, which ends in this same state.
    chkSelectAll->setChecked(false);
}

void frmXML::chkShowAll_Click()
{
    if (chkShowAll->isChecked())
        LoadAllTransmittals();
    else
        listByMemberType();
    // Needed after LoadAllTransmittals, which does not clear. After listByMemberType it only
    // repeats what was done there.
    ClearSelection();
}

void frmXML::chkSelectAll_Click()
{
    // ClearSelection takes m_transmittalNum from the current row, so the row is remembered here
    // and put back before that call.
    const int current = grdBatch->Row();
    const bool on = chkSelectAll->isChecked();
    if (m_listed)
        for (int r = 1; r < grdBatch->Rows(); ++r)
            setTick(r, on);
    if (current > 0)
        grdBatch->setRow(current);
    if (!on) {
        ClearSelection();
        return;
    }
    const bool all = chkShowAll->isChecked();
    // One call stages the whole list instead of one insert per row. With Show All the member type
    // is empty and the mode 1; otherwise the clerk's type goes along with mode 2.
    data().stageAll(m_transDate, app::EmployeeCode(), all ? QString() : memberTypeCode(),
                    all ? 1 : 2);
}

void frmXML::grdBatch_Click(int row)
{
    // Clicks on the heading, row 0, and on the blank row of an empty list do nothing.
    if (!m_listed || row < 1)
        return;
    m_transmittalNum = grdBatch->TextMatrix(row, 1);
    // A click turns the tick over. Ticking also loads the patients of that transmittal, while
    // unticking leaves the patient list as it stands.
    if (isTicked(row)) {
        setTick(row, false);
        data().unstage(m_transmittalNum, app::EmployeeCode());
    } else {
        setTick(row, true);
        data().stage(m_transmittalNum, app::EmployeeCode());
        LoadPatientList();
    }
}

QString frmXML::GetXMLNum()
{
    m_xmlNum =
        dayIsValid() ? data().xmlNumber(app::EmployeeCode(), m_transDate) : QStringLiteral("1");
    return m_xmlNum;
}

// Runs its checks in order and returns with a message at the first that fails: prefix, file
// number, claims, dates. The file is touched only in the last step, so a refused export leaves an
// earlier file as it was.
void frmXML::GenerateXMLFile()
{
    const app::HospitalSettings &s = app::Settings();
    if (!app::IsValidXMLNumPrefix(s.XMLNumPrefix)) {
        tell(QStringLiteral("The hospital's electronic-claims number (XMLNumPrefix) must be six "
                            "digits; it is \"%1\".")
                 .arg(s.XMLNumPrefix),
             QStringLiteral("MESSAGE"));
        return;
    }
    const QString number = GetXMLNum();
    // The number comes from the database and becomes part of a path below, so it is checked before
    // exportFileName uses it.
    if (!isSafeFileNumber(number)) {
        tell(QStringLiteral("The electronic-claims number \"%1\" cannot name a file: a "
                            "transmittal number may hold only letters, digits and \"-\".")
                 .arg(number),
             QStringLiteral("MESSAGE"));
        return;
    }
    // The claims are fetched once and held. The date check and the writer work on the same rows,
    // so a change on the server in between cannot slip an unchecked date into the file.
    const std::unique_ptr<HeldClaims> claims = data().stagedClaims(app::EmployeeCode());
    if (claims->claims().isEmpty()) {
        tell(QStringLiteral("No claims are chosen: tick a transmittal that holds claims."),
             QStringLiteral("MESSAGE"));
        return;
    }
    // A date the insurer cannot read is named to the clerk before any file is made.
    const QStringList wrong = datesToCorrect(*claims);
    if (!wrong.isEmpty()) {
        tell(QStringLiteral("No file was made: these dates do not read as dates. Correct them "
                            "on their claims (month/day/year) and generate the file again.\n\n") +
                 wrong.join(QLatin1Char('\n')),
             QStringLiteral("MESSAGE"));
        return;
    }
    DocumentSettings settings;
    settings.mailingAddress = s.HospitalMailingAddress;
    settings.webAddress = s.InsurerWebAddress;
    const QString keyFile = s.InsurerPasswordKeyFile;
    // The path is captured by value, so the function does not depend on the settings object. The
    // key file is read when a sealed password is opened, not while the settings are filled.
    settings.openPassword = [keyFile](const QString &sealed) {
        return security::secretbox::open(sealed, security::secretbox::readKeyFile(keyFile));
    };
    // The program's folder is read-only in an installation: without a folder of its own the
    // file goes under the installation's data folder.
    const QString folder =
        s.EClaimsExportFolder.isEmpty() ? config::exportFolder() : s.EClaimsExportFolder;
    const QString file = exportFileName(folder, number);
    // Capturing by reference is fine here because writeFileWhole calls the function before it
    // returns. An exception from the document writer passes through and skips the success message.
    writeFileWhole(file, [&](QIODevice &out) { WriteClaimsDocument(out, *claims, settings); });
    // The clerk sends this file to the insurer: the message says where it is.
    tell(QStringLiteral("Record Saved !!!     \nThe claims were written to %1")
             .arg(QDir::toNativeSeparators(file)),
         QStringLiteral("Transmittal Report"));
}

} // namespace eclaims
