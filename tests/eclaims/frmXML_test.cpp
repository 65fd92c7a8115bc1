// The export window on the demo day, driven by control name: the listing, the ticks and the
// clerk's staged set on the server, Show All and Select All, and the file it writes.
#include "EClaimsWindowTest.h"

#include "eclaims/frmXML.h"

#include "app/SettingsLoaders.h"
#include "app/WindowDispatch.h"

#include "platform/config/AppConfig.h"
#include "platform/security/SecretBox.h"
#include "platform/ui/BoundGrid.h"

#include "support/Prompts.h"
#include "support/Widgets.h"
#include "support/WriteFaults.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using eclaims::frmXML;

namespace {

// The apostrophe and the ampersand have to be escaped in the file, whose attributes stand in
// single quotes. Reading back the same text therefore proves the escaping as well as the value.
const QString kPassword = QStringLiteral("Insurer-Pa55'&word");

} // namespace

// Fixture for the export window. It owns a temporary folder with the key file at its top and an
// "out" folder below it for the exports, and points the settings row at both. GoogleTest builds a
// new fixture for each test, so no file carries over from one test to the next.
class ExportWindow : public EClaimsTest
{
protected:
    void SetUpDb() override
    {
        EClaimsTest::SetUpDb();
        // A failed ASSERT in the base class leaves only that function, so the failure has to be
        // asked for here before the connection is used.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(folder.isValid());
        // The insurer password sealed with a key file outside the database, as benevant-db
        // sets it.
        keyFile = QDir(folder.path()).filePath(QStringLiteral("insurer.key"));
        // The key file has to exist before the next statement reads it back to seal the password.
        security::secretbox::createKeyFile(keyFile);
        const QString sealed = security::secretbox::seal(kPassword.toUtf8(),
                                                         security::secretbox::readKeyFile(keyFile));
        exportFolder = QDir(folder.path()).filePath(QStringLiteral("out"));
        QDir().mkpath(exportFolder);
        // There is no WHERE clause, so every settings row gets the same three values.
        conn().execute(
            QStringLiteral("UPDATE Benevant.tbMedEClaimsSetting SET InsurerPassword = ?, "
                           "PasswordKeyFile = ?, ExportFolder = ?"),
            {sealed, keyFile, exportFolder});
        // The application works from settings held in memory, so the update above takes effect
        // only through this reload.
        app::LoadEClaimsSettings(app::Db());
    }

    // Opened as the transmittal window opens it: the member type's list index and the date.
    void open(frmXML &w, const QString &date = demoDayText())
    {
        // The type is a number counted from 1 while the window takes a list index counted from 0,
        // so type "1" becomes index 0. Both properties are set before show(), because the listing
        // is expected to be there as soon as the window has opened.
        w.setProperty("MedicType", demoType().toInt() - 1);
        w.setProperty("TransDate", date);
        w.show();
        uitest::processEvents();
    }
    ui::BoundGrid *batch(frmXML &w)
    {
        return uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdBatch"));
    }
    ui::BoundGrid *patients(frmXML &w)
    {
        return uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdPatient"));
    }
    // Row 0 is the heading, so reading starts at row 1. Column 1 holds the transmittal number;
    // column 0 is the narrow tick column. The blank row of an empty listing comes back as one
    // empty string, not as an empty list.
    QStringList numbers(frmXML &w)
    {
        QStringList out;
        for (int r = 1; r < batch(w)->Rows(); ++r)
            out << batch(w)->TextMatrix(r, 1);
        return out;
    }
    QStringList ticks(frmXML &w)
    {
        QStringList out;
        for (int r = 1; r < batch(w)->Rows(); ++r)
            out << (w.isTicked(r) ? QStringLiteral("tick") : QStringLiteral("cross"));
        return out;
    }
    // Sorted, so a comparison does not depend on the order in which the grid lists the patients.
    QStringList patientIds(frmXML &w)
    {
        QStringList out;
        for (int r = 1; r < patients(w)->Rows(); ++r)
            out << patients(w)->TextMatrix(r, 0);
        out.sort();
        return out;
    }
    // Emits the grid's own signal instead of sending a mouse event. The current row is moved first
    // so that it agrees with the row in the signal, as it would after a real click.
    void clickRow(frmXML &w, int row)
    {
        batch(w)->setRow(row);
        Q_EMIT batch(w)->Click(row, 1);
    }
    // Hidden files count as well, so a test that expects one name, or none, also notices a
    // temporary file left behind.
    QStringList filesOut() { return QDir(exportFolder).entryList(QDir::Files | QDir::Hidden); }

    // Deleted with everything in it when the fixture is destroyed.
    QTemporaryDir folder;
    QString keyFile, exportFolder;
};

TEST_F(ExportWindow, opens_on_the_days_transmittals_of_the_type_with_the_staged_set_emptied)
{
    // The date arrives as mm/dd/yyyy and is read so whatever the workstation's format.
    const QLocale before;
    // German dates are written day first and with dots, so a window that read the date by the
    // default locale would miss the day.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Two rows left from earlier work, one of this clerk and one of another user. Opening the
    // window must empty the clerk's own set and leave the other alone, which the two staged()
    // checks below tell apart.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbmed_dumpXMLTransmittal (TransmittalNum, "
                                  "UserID) VALUES ('0012', ?), ('0013', 'OTHER')"),
                   {employee()});
    frmXML w;
    open(w);
    // The default locale belongs to the whole process, so it is put back before the checks;
    // otherwise the tests that follow would run with the German one.
    QLocale::setDefault(before);
    EXPECT_EQ(w.windowTitle(), "XML");
    EXPECT_EQ(numbers(w), (QStringList{"0012", "0013"}));
    EXPECT_EQ(ticks(w), (QStringList{"cross", "cross"}));
    EXPECT_EQ(batch(w)->FormatString(), "< |<Transmittal #");
    EXPECT_EQ(batch(w)->ColWidth(0), 500);
    EXPECT_EQ(patients(w)->FormatString(), "<Admission # |<Patient");
    EXPECT_EQ(patientIds(w), claimsOf(QStringLiteral("0012")));
    // Nothing has been clicked yet: the first row is taken as the current one, and its claims
    // already fill the patient list.
    EXPECT_EQ(w.TransmittalNum(), "0012");
    EXPECT_EQ(staged(employee()), QStringList{});
    EXPECT_EQ(staged(QStringLiteral("OTHER")), QStringList{"0013"});
    // The patient's name as the server builds it.
    const QString id = patients(w)->TextMatrix(1, 0);
    // The expected name comes from tbMaster, reached through HospNum, and not from the name
    // columns that tbMedPatient has itself. The middle name is cut to its first letter.
    const QString name =
        one(QStringLiteral("SELECT m.LastName || ', ' || m.FirstName || ' ' || "
                           "SUBSTR(m.MiddleName, 1, 1) FROM Benevant.tbMedPatient p "
                           "JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
                           "WHERE p.IDNum = ?"),
            {id});
    EXPECT_EQ(patients(w)->TextMatrix(1, 1), name);
}

TEST_F(ExportWindow, a_day_without_transmittals_shows_one_blank_row_and_clicks_stage_nothing)
{
    frmXML w;
    open(w, QStringLiteral("01/02/2020"));
    // The heading counts as a row, so 2 means the heading and one blank row.
    EXPECT_EQ(batch(w)->Rows(), 2);
    EXPECT_EQ(numbers(w), QStringList{""});
    EXPECT_EQ(patients(w)->Rows(), 2);
    // The blank row can be clicked like any other but has no number, so the click must not put an
    // empty entry into the staged set.
    clickRow(w, 1);
    EXPECT_EQ(stagedRows(employee()), 0);
}

TEST_F(ExportWindow, each_click_ticks_or_unticks_a_row_and_changes_the_staged_set_at_once)
{
    frmXML w;
    open(w);
    // The second row is clicked before the first. The staged set still reads 0012, 0013
    // afterwards, so its order here is not the order of the clicks.
    clickRow(w, 2);
    EXPECT_EQ(ticks(w), (QStringList{"cross", "tick"}));
    EXPECT_EQ(staged(employee()), QStringList{"0013"});
    EXPECT_EQ(patientIds(w), claimsOf(QStringLiteral("0013")));
    clickRow(w, 1);
    EXPECT_EQ(staged(employee()), (QStringList{"0012", "0013"}));
    EXPECT_EQ(patientIds(w), claimsOf(QStringLiteral("0012")));
    clickRow(w, 2); // untick: the patient list stays as it was
    EXPECT_EQ(ticks(w), (QStringList{"tick", "cross"}));
    EXPECT_EQ(staged(employee()), QStringList{"0012"});
    EXPECT_EQ(patientIds(w), claimsOf(QStringLiteral("0012")));
    // The number follows the last row clicked, even when that click was an untick. It is 0013 here
    // while the patient list still shows the claims of 0012, so the two cannot be taken to belong
    // together.
    EXPECT_EQ(w.TransmittalNum(), "0013");
}

TEST_F(ExportWindow, select_all_stages_every_row_once_and_unticking_empties_the_set)
{
    frmXML w;
    open(w);
    // One row is staged beforehand so that Select All meets a transmittal already in the set.
    clickRow(w, 1);
    // Moves the current row without a click. Select All has to visit all rows to tick them, and
    // the check on Row() below proves that the clerk's place in the list is kept.
    batch(w)->setRow(2);
    uitest::click(&w, QStringLiteral("chkSelectAll"));
    EXPECT_EQ(ticks(w), (QStringList{"tick", "tick"}));
    EXPECT_EQ(staged(employee()), (QStringList{"0012", "0013"}));
    EXPECT_EQ(stagedRows(employee()), 2); // the single tick is not staged twice
    EXPECT_EQ(batch(w)->Row(), 2);
    uitest::click(&w, QStringLiteral("chkSelectAll"));
    EXPECT_EQ(ticks(w), (QStringList{"cross", "cross"}));
    EXPECT_EQ(stagedRows(employee()), 0);
}

TEST_F(ExportWindow, show_all_lists_the_whole_day_and_every_toggle_clears_the_selection)
{
    frmXML w;
    open(w);
    uitest::click(&w, QStringLiteral("chkSelectAll"));
    // Makes sure there is a selection to lose; without it the zero after the toggle would prove
    // nothing.
    ASSERT_EQ(stagedRows(employee()), 2);
    uitest::click(&w, QStringLiteral("chkShowAll"));
    // The day's claim that carries a date but no number gives a row of its own.
    EXPECT_EQ(numbers(w), (QStringList{"", "0012", "0013"}));
    EXPECT_EQ(ticks(w), (QStringList{"cross", "cross", "cross"}));
    // The toggle also takes the tick out of Select All. The next click on that box therefore ticks
    // it again and stages rows instead of emptying the set.
    EXPECT_FALSE(uitest::find<QCheckBox>(&w, QStringLiteral("chkSelectAll"))->isChecked());
    EXPECT_EQ(stagedRows(employee()), 0);
    // Three rows are listed but two are staged, because the row without a number has nothing to
    // stage.
    uitest::click(&w,
                  QStringLiteral("chkSelectAll")); // mode 1: the numbered transmittals of the day
    EXPECT_EQ(staged(employee()), (QStringList{"0012", "0013"}));
    uitest::click(&w, QStringLiteral("chkShowAll"));
    EXPECT_EQ(numbers(w), (QStringList{"0012", "0013"}));
    EXPECT_EQ(stagedRows(employee()), 0);
}

// With no export folder set, the file goes under the installation's data folder (the one of
// its settings file; the program's own folder is read-only in an installation), and the
// message says where.
TEST_F(ExportWindow, without_a_folder_the_file_goes_under_the_data_folder)
{
    const QString install = QDir(folder.path()).filePath(QStringLiteral("install"));
    QDir().mkpath(install);
    // The data folder is the one that holds the settings file, so naming a file inside "install"
    // is enough to move it. The file itself is not created.
    config::setIniPathForTests(QDir(install).filePath(QStringLiteral("benevant.ini")));
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedEClaimsSetting SET ExportFolder = ''"));
    // Reloads the settings so that the window sees the empty folder instead of the one loaded
    // during the set-up.
    app::LoadEClaimsSettings(app::Db());
    frmXML w;
    open(w);
    clickRow(w, 1);
    // The "exports" folder is not made by the test, so the export has to create it.
    const QString path = QDir(install).filePath(QStringLiteral("exports/XML1234562611240012.xml"));
    {
        uitest::PromptScript script;
        script
            .expect(QStringLiteral("Record Saved !!!     \nThe claims were written to ") +
                        QDir::toNativeSeparators(path),
                    ui::Answer::Ok)
            .title("Transmittal Report");
        uitest::click(&w, QStringLiteral("cmdGenerateXML"));
    }
    // The path is a setting of the whole process. It is put back before the checks, so later tests
    // do not look for their data in a folder that is deleted with this fixture.
    config::setIniPathForTests(QString());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(filesOut(), QStringList{});
    EXPECT_NE(QFileInfo(path).absolutePath(), QDir(config::programFolder()).absolutePath());
}

TEST_F(ExportWindow, generate_writes_the_ticked_transmittals_into_one_owner_only_file)
{
    // Starts before the window exists, so messages logged while it opens are searched for the
    // password too.
    uitest::MessageLog log;
    frmXML w;
    open(w);
    clickRow(w, 1);
    clickRow(w, 2);
    // The number is the prefix 123456, then 261124 for the day, then the transmittal number 0012.
    // Two transmittals are ticked and 0013 was clicked last, yet the one file is named after 0012.
    const QString path = QDir(exportFolder).filePath(QStringLiteral("XML1234562611240012.xml"));
    // The message names the file written.
    const QString saved = QStringLiteral("Record Saved !!!     \nThe claims were written to ") +
                          QDir::toNativeSeparators(path);
    {
        uitest::PromptScript script;
        script.expect(saved, ui::Answer::Ok).title("Transmittal Report");
        uitest::click(&w, QStringLiteral("cmdGenerateXML"));
        for (const ui::PromptRequest &p : script.shown())
            EXPECT_FALSE(p.text.contains(kPassword));
    }
    EXPECT_EQ(w.XMLNum(), "1234562611240012");
    EXPECT_EQ(filesOut(), QStringList{"XML1234562611240012.xml"});
    // Keeps just the read and write bits of group and others; comparing with an empty set means
    // that none of the four may be present.
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                          QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray doc = f.readAll();
    QXmlStreamReader xml(doc);
    QStringList claims;
    QString password;
    while (!xml.atEnd()) {
        // Other tokens, such as text and end tags, are passed over. The loop ends at the end of
        // the document or at the first error, which is why hasError() is checked after it.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("eCLAIMS"))
            password = xml.attributes().value("pUserPassword").toString();
        if (xml.name() == QLatin1String("CLAIM"))
            claims << xml.attributes().value("pClaimNumber").toString();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(password, kPassword);
    // The order matters as well as the content: the claims of 0012 come first, then those of 0013.
    EXPECT_EQ(claims, claimsOf(QStringLiteral("0012")) + claimsOf(QStringLiteral("0013")));
    // Looks in the raw bytes and not in the parsed values, so it also fixes the single quotes
    // around the attribute. The total has to equal the number of CLAIM elements counted above.
    EXPECT_TRUE(doc.contains("pTotalClaims='" + QByteArray::number(claims.size()) + "'"));
    // The password is in the file and nowhere else: not stored in the clear, not logged.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedEClaimsSetting WHERE "
                                 "InsurerPassword LIKE ?"),
                  {QStringLiteral("%Pa55%")}),
              "0");
    // Searches the warnings collected since before the window was opened, so the whole export is
    // covered.
    uitest::expectNoSecret(log.warnings(), {kPassword});

    // Pressed again, the file of the same name is written anew.
    uitest::PromptScript again;
    again.expect(saved, ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdGenerateXML"));
    EXPECT_EQ(filesOut(), QStringList{"XML1234562611240012.xml"});
}

TEST_F(ExportWindow, nothing_chosen_or_a_number_that_cannot_name_a_file_writes_no_file)
{
    frmXML w;
    open(w);
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("No claims are chosen: tick a transmittal that holds claims."),
                      ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdGenerateXML"));
    }
    // The claims are renamed and the new number is staged directly in the table, because the
    // listing in the open window still shows 0012. A new window would not do, since opening one
    // empties the clerk's staged set.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = '../0012' "
                                  "WHERE TransmittalNum = '0012'"));
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbmed_dumpXMLTransmittal (TransmittalNum, "
                                  "UserID) VALUES ('../0012', ?)"),
                   {employee()});
    {
        uitest::PromptScript script;
        // The two literals join into one number: the prefix 123456, the day 261124 and the
        // transmittal number "../0012", whose dots and slash cause the refusal.
        script.expect(QStringLiteral("The electronic-claims number \"1234562611"
                                     "24../0012\" cannot name a file: a transmittal number may "
                                     "hold only letters, digits and \"-\"."),
                      ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdGenerateXML"));
    }
    // Changes the loaded settings in memory and leaves the table alone. The transmittal "../0012"
    // is still staged, so the message expected next also shows that the prefix is checked before
    // the file number.
    app::Settings().XMLNumPrefix = QStringLiteral("12345");
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("The hospital's electronic-claims number (XMLNumPrefix) must "
                                     "be six digits; it is \"12345\"."),
                      ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdGenerateXML"));
    }
    EXPECT_EQ(filesOut(), QStringList{});
    // Looks one level above the export folder as well, where the key file must still be the only
    // file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"insurer.key"});
}

TEST_F(ExportWindow, a_failure_while_writing_keeps_the_older_file_and_leaves_no_partial_one)
{
    const QString path = QDir(exportFolder).filePath(QStringLiteral("XML1234562611240012.xml"));
    {
        // Puts a file under the very name the export will use, so that any write made directly to
        // that name would destroy the text compared at the end.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the file of the last export");
    }
    QFile::remove(keyFile); // the password cannot be opened once the writing has begun
    frmXML w;
    open(w);
    clickRow(w, 1);
    {
        uitest::PromptScript script;
        // The message is matched in part, because its full text may hold the path of the temporary
        // folder, which changes from run to run.
        script.expect(QStringLiteral("insurer.key cannot be read"), ui::Answer::Ok).containing();
        uitest::click(&w, QStringLiteral("cmdGenerateXML"));
        for (const ui::PromptRequest &p : script.shown())
            EXPECT_FALSE(p.text.contains(kPassword));
    }
    EXPECT_EQ(filesOut(), QStringList{"XML1234562611240012.xml"});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "the file of the last export");
}

TEST_F(ExportWindow, the_transmittal_window_opens_it_by_name)
{
    EXPECT_TRUE(app::WindowDispatch::hasOpener(QStringLiteral("frmXML")));
    // The checks on the window sit in the callback. Without this flag the test would pass with
    // none of them run if no window were shown.
    bool shown = false;
    // Registered before the window is opened, because the callback has to act while the window is
    // up. The click on Command1 at its end is what the test does to finish with the window.
    ui::ModalHost::onNextShown([&](QWidget *win) {
        shown = true;
        auto *x = qobject_cast<frmXML *>(win);
        // Inside a lambda a failed ASSERT leaves the lambda and not the test, which still keeps
        // the null pointer from being used below.
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->TransDate(), demoDayText());
        EXPECT_EQ(numbers(*x), (QStringList{"0012", "0013"}));
        uitest::click(x, QStringLiteral("Command1"));
    });
    app::WindowRequest r;
    // The request carries the same two values that the fixture's open() sets by hand, the type
    // again as an index counted from 0.
    r.window = QStringLiteral("frmXML");
    r.set(QStringLiteral("MedicType"), demoType().toInt() - 1);
    r.set(QStringLiteral("TransDate"), demoDayText());
    app::WindowDispatch::open(r);
    EXPECT_TRUE(shown);
}

// The clerk types the date of an operation as free text. What reads as a date goes into the
// file as m/d/yyyy, the records' empty dates as the file's absent date; anything else stops
// the export before a file is made, naming the claim and the field.
TEST_F(ExportWindow, only_real_dates_reach_the_file_and_a_wrong_one_stops_the_export)
{
    const QString id = claimsOf(QStringLiteral("0012")).value(0);
    // The line number 99 lets the loop below change this one line, and the RVS code 47600 lets the
    // reader find it again in the file.
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis, RVSCode, "
                       "DateOfOperation) VALUES (?, 99, 'TEST OPERATION', '47600', NULL)"),
        {id});
    // A doctor line made without a service date holds the zero date; the claim's expiry the
    // records' 01/01/1900.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedDoctors SET DatePerformed = ? WHERE IDNum = ?"),
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), id});
    // Any row the claim already has is removed first, so that the one inserted next is the only
    // source of its expiry.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedEClaim WHERE IDNum = ?"), {id});
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedEClaim (IDNum, ExpiredDateTime) VALUES (?, ?)"),
        {id, QDateTime(QDate(1900, 1, 1), QTime(0, 0))});
    const QString name =
        one(QStringLiteral("SELECT LastName || ', ' || FirstName FROM Benevant.tbMedPatient "
                           "WHERE IDNum = ?"),
            {id});
    const QString file = QDir(exportFolder).filePath(QStringLiteral("XML1234562611240012.xml"));

    // One typed text and what the file must hold for it. "03/05/2026" loses its zeros and becomes
    // "3/5/2026", a time after the date is dropped, both empty dates become "1/1/1900", and blanks
    // stay empty. "13/05/2026" is refused because 13 is no month: the day-first reading is not
    // tried. "3/5/26" is refused for its two-digit year.
    struct Case
    {
        const char *typed;
        const char *written; // nullptr: refused
    };
    // clang-format off
    const Case cases[] = {
        {"3/5/2026", "3/5/2026"},   {"03/05/2026", "3/5/2026"},  {"2026-03-05", "3/5/2026"},
        {"2026-03-05 10:30:00", "3/5/2026"}, {"12/30/1899", "1/1/1900"}, {"01/01/1900", "1/1/1900"},
        {"", ""},                   {"   ", ""},                 {"3-5-2026", nullptr},
        {"MARCH 5, 2026", nullptr}, {"02/30/2026", nullptr},     {"13/05/2026", nullptr},
        {"3/5/26", nullptr},        {"5.3.2026", nullptr},
    };
    // clang-format on
    frmXML w;
    // One window serves all the cases and the row stays ticked. Each press of the button therefore
    // has to read the dates from the database again, not from something kept since the first
    // export.
    open(w);
    clickRow(w, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // The file of the case before would otherwise still be there, and a refused case could not
        // show that no file was made.
        QFile::remove(file);
        conn().execute(
            QStringLiteral("UPDATE Benevant.tbMedDiagnosis SET DateOfOperation = ? WHERE IDNum = ? "
                           "AND DiagID = 99"),
            {QString::fromLatin1(c.typed), id});
        uitest::PromptScript script;
        if (c.written)
            script.expect(QStringLiteral("Record Saved"), ui::Answer::Ok).containing();
        else
            script
                .expect(QStringLiteral(
                            "No file was made: these dates do not read as dates. Correct them on "
                            "their claims (month/day/year) and generate the file again.\n\n%1 %2: "
                            "date of operation (RVS code 47600) \"%3\"")
                            .arg(id, name, QString::fromLatin1(c.typed)),
                        ui::Answer::Ok)
                .title(QStringLiteral("MESSAGE"));
        uitest::click(&w, QStringLiteral("cmdGenerateXML"));
        // A refused case ends here, since there is no file to read.
        if (!c.written) {
            EXPECT_EQ(filesOut(), QStringList{});
            continue;
        }
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(f.readAll());
        QString claim, procedure;
        QStringList signDates, expired;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            // Elements arrive in document order, so the last CLAIM seen is the one that the
            // following elements belong to. Those of the other claims are skipped by the
            // comparison below.
            if (xml.name() == QLatin1String("CLAIM"))
                claim = a.value("pClaimNumber").toString();
            if (claim != id)
                continue;
            if (xml.name() == QLatin1String("RVSCODES") &&
                a.value("pRVSCode") == QLatin1String("47600"))
                procedure = a.value("pProcedureDate").toString();
            if (xml.name() == QLatin1String("PROFESSIONALS"))
                signDates << a.value("pDoctorSignDate").toString();
            if (xml.name() == QLatin1String("CF2"))
                expired << a.value("pExpiredDate").toString() << a.value("pExpiredTime").toString();
        }
        EXPECT_FALSE(xml.hasError());
        EXPECT_EQ(procedure, QString::fromLatin1(c.written));
        // An empty list would equal the list of length zero built on the next line, so it is ruled
        // out first.
        ASSERT_FALSE(signDates.isEmpty());
        EXPECT_EQ(signDates, QStringList(signDates.size(), QStringLiteral("1/1/1900")));
        // The list has exactly two entries, so the claim has one CF2 element. Its date is written
        // as the absent date, and its time stays empty instead of showing midnight.
        EXPECT_EQ(expired, (QStringList{QStringLiteral("1/1/1900"), QString()}));
    }
}

// Every wrong date of every ticked claim is listed in the one message.
TEST_F(ExportWindow, the_refusal_lists_each_claim_and_field_to_correct)
{
    const QString first = claimsOf(QStringLiteral("0012")).value(0);
    const QString second = claimsOf(QStringLiteral("0013")).value(0);
    // Counted up before each use, so the three added lines get the numbers 91, 92 and 93.
    int line = 90;
    // The middle entry is a date that reads well, on the same claim as a wrong one. It must not
    // appear in the message, which therefore lists two lines and not three.
    for (const auto &[id, rvs, typed] :
         {std::tuple{first, "47600", "MARCH 5, 2026"}, std::tuple{first, "47610", "3/5/2026"},
          std::tuple{second, "11000", "31/12/2026"}})
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis, RVSCode, "
                "DateOfOperation) VALUES (?, ?, 'TEST OPERATION', ?, ?)"),
            {id, ++line, QString::fromLatin1(rvs), QString::fromLatin1(typed)});
    frmXML w;
    open(w);
    clickRow(w, 1);
    clickRow(w, 2);
    uitest::PromptScript script;
    script.expect(QStringLiteral("dates do not read as dates"), ui::Answer::Ok).containing();
    uitest::click(&w, QStringLiteral("cmdGenerateXML"));
    ASSERT_EQ(script.shown().size(), 1u);
    // The message opens with its instruction and a blank line; dropping these two leaves one line
    // for each wrong date.
    const QStringList lines = script.shown()[0].text.split(QLatin1Char('\n')).mid(2);
    // Checked before the lines are used by index, and prints the whole message when the count is
    // off.
    ASSERT_EQ(lines.size(), 2) << script.shown()[0].text.toStdString();
    EXPECT_TRUE(lines[0].startsWith(first + QLatin1Char(' ')));
    EXPECT_TRUE(
        lines[0].endsWith(QStringLiteral("date of operation (RVS code 47600) \"MARCH 5, 2026\"")));
    // 31/12/2026 would be a real date with the day first, but read as month/day/year it has no
    // month 31.
    EXPECT_TRUE(lines[1].startsWith(second + QLatin1Char(' ')));
    EXPECT_TRUE(
        lines[1].endsWith(QStringLiteral("date of operation (RVS code 11000) \"31/12/2026\"")));
    EXPECT_EQ(filesOut(), QStringList{});
}
