/*
 * Drives a save from a real button click down to the database and checks both ends of the refusal.
 * The click runs an INSERT inside the guarded bind, the error it raises comes up as a prompt, and
 * a count on the table shows that no row went in.
 */
#include "support/Prompts.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include "platform/db/Connection.h"
#include "platform/ui/Bind.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

class NulTextShown : public DbTest
{
};

// A middle name pasted with a NUL: the save's guarded handler shows the refusal naming the
// field, and nothing is stored (the server would have kept "A").
TEST_F(NulTextShown, the_clerk_sees_which_field_holds_the_nul_and_nothing_is_saved)
{
    QDialog window;
    auto *middle = new QLineEdit(&window);
    middle->setObjectName(QStringLiteral("txtMiddleName"));
    auto *save = new QPushButton(QStringLiteral("&Save"), &window);
    save->setObjectName(QStringLiteral("cmdSave"));
    ui::bind(save, &QPushButton::clicked, &window, [&] {
        conn().execute(
            QStringLiteral("INSERT INTO Patient_Data.tbMaster (HospNum, LastName, MiddleName) "
                           "VALUES (?, ?, ?)"),
            {QStringLiteral("NULW"), QStringLiteral("SANTOS"), middle->text()},
            QStringLiteral("save the patient"));
    });
    // A QString carries its own length, so this text is three characters long and the NUL does not
    // end it.
    middle->setText(QStringLiteral("A") + QChar(u'\0') + QStringLiteral("B"));
    window.show();

    uitest::PromptScript prompts;
    prompts
        .expect(QStringLiteral("save the patient: The MiddleName holds a NUL character."),
                ui::Answer::Ok)
        .title(QStringLiteral("Error"));
    uitest::click(&window, QStringLiteral("cmdSave"));
    EXPECT_EQ(prompts.pending(), 0);
    // Counts by HospNum alone, so a row stored with a shortened middle name would be found too.
    EXPECT_EQ(conn()
                  .query(QStringLiteral(
                      "SELECT COUNT(*) FROM Patient_Data.tbMaster WHERE HospNum = 'NULW'"))
                  .at(0, 0)
                  .toInt(),
              0);
}
