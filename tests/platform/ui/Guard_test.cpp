// The one error path of the windows: the text and title every caught error is shown with,
// and the guard that puts things back when a step fails.

#include "support/Widgets.h"

#include "platform/db/DbError.h"
#include "platform/ui/Bind.h"
#include "platform/ui/Guard.h"
#include "platform/ui/OnFailure.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Derives from nothing, so no handler for std::exception matches it; only a catch-all can stop it.
struct NotAStdException
{
};

// Has no text of its own: the source and message go to the base constructor, so the expected text
// checks that a subclass is shown just as its base is.
struct StaleError : db::DbError
{
    StaleError()
        : db::DbError("Benevant.Medic_SaveClaim", "saved at another workstation")
    {}
};

// Turns a throw into a value the table below can hold: the exception_ptr keeps the error alive
// after the handler ends. If fn returns normally the result is null, the same value as the "no
// error" case.
std::exception_ptr thrown(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace

TEST(ErrorText, each_kind_of_error_reads_as_the_clerk_is_shown_it)
{
    struct Case
    {
        const char *what;
        std::exception_ptr error;
        QString shown;
    };
    const Case cases[] = {
        {"a database error names its source",
         thrown([] { throw db::DbError("Benevant.Medic_SaveClaim", "no such table: tbX"); }),
         "Benevant.Medic_SaveClaim: no such table: tbX"},
        {"one without a source is its message alone",
         thrown([] { throw db::DbError(QString(), "the server went away"); }),
         "the server went away"},
        {"a derived database error by its text too", thrown([] { throw StaleError(); }),
         "Benevant.Medic_SaveClaim: saved at another workstation"},
        {"another exception by its description, read as UTF-8",
         thrown([] { throw std::runtime_error("Peñafrancia: the file is locked"); }),
         QString::fromUtf8("Peñafrancia: the file is locked")},
        {"a throw that is no std::exception in a plain sentence",
         thrown([] { throw NotAStdException{}; }),
         "The action stopped on an error the program does not know."},
        {"no error, no text", nullptr, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ui::errorText(c.error), c.shown) << c.what;

    // The cast passes the error as its base class, and the source name must still be in the text.
    const db::DbError direct("Benevant.Medic_SaveClaim", "locked");
    EXPECT_EQ(ui::errorText(static_cast<const std::exception &>(direct)),
              "Benevant.Medic_SaveClaim: locked");
}

TEST(ErrorText, the_guarded_bind_shows_it_under_the_error_title_even_for_an_unknown_throw)
{
    QDialog window;
    auto *cmdSave = new QPushButton("&Save", &window);
    cmdSave->setObjectName("cmdSave");
    // The slot captures this variable by reference and calls whatever it holds at the time of the
    // click, so one binding serves both throws. It must be filled before the first click, since
    // calling an empty std::function throws std::bad_function_call.
    std::function<void()> save;
    ui::bind(cmdSave, &QPushButton::clicked, &window, [&] { save(); });
    window.show();

    uitest::PromptScript script;
    script.expect("Benevant.Medic_SaveClaim: no such table: tbX", ui::Answer::Ok)
        .title("Error")
        .icon(ui::Icon::Critical);
    script.expect("The action stopped on an error the program does not know.", ui::Answer::Ok)
        .title("Error")
        .icon(ui::Icon::Critical);
    save = [] { throw db::DbError("Benevant.Medic_SaveClaim", "no such table: tbX"); };
    uitest::click(&window, "cmdSave");
    save = [] { throw NotAStdException{}; }; // never reaches the event loop
    uitest::click(&window, "cmdSave");
    // Nothing left pending means both scripted prompts were shown, one for each click.
    EXPECT_EQ(script.pending(), 0);
}

TEST(OnFailure, runs_when_the_scope_is_left_by_an_error_and_never_when_left_normally)
{
    int putBack = 0;
    auto step = [&](int how) {
        // Stands before both branches so that it is alive on each way out of the step: falling off
        // the end, the early return and the throw.
        ui::OnFailure undo([&] { ++putBack; });
        if (how == 1)
            return; // an early return is a success
        if (how == 2)
            throw std::runtime_error("refused");
    };
    step(0);
    step(1);
    EXPECT_EQ(putBack, 0);
    // Unwinding destroys the guard before the macro catches the error, so the count has already
    // gone from 0 to 1 when it is checked next.
    EXPECT_THROW(step(2), std::runtime_error);
    EXPECT_EQ(putBack, 1);

    // An error thrown and caught inside the scope is no failure of the scope.
    {
        ui::OnFailure undo([&] { ++putBack; });
        try {
            throw std::runtime_error("handled");
        } catch (const std::runtime_error &) {
        }
    }
    EXPECT_EQ(putBack, 1);
}

TEST(OnFailure, the_first_error_goes_on_when_putting_back_fails_too)
{
    try {
        // This action throws while the "refused" error is unwinding the scope. An exception
        // leaving a destructor at that point would end the program through std::terminate, so the
        // guard has to keep it inside.
        ui::OnFailure undo([] { throw db::DbError("Benevant.Medic_Untag", "locked"); });
        throw db::DbError("Benevant.Medic_Tag", "refused");
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.text(), "Benevant.Medic_Tag: refused");
        return;
    }
    // Reached only if the block above ends without an exception.
    ADD_FAILURE() << "the error was lost";
}

TEST(OnFailure, a_guard_standing_in_a_cleanup_while_an_error_passes_by_stays_quiet)
{
    int inner = 0;
    struct Cleanup
    {
        int *inner;
        // The outer error is in flight both when the guard is made and when it is destroyed.
        // Asking merely whether an exception is active would run the action here; what matters is
        // whether a new one began during the guard's own life.
        ~Cleanup()
        {
            // Runs during the unwinding of another error, yet its own scope ends normally.
            ui::OnFailure undo([this] { ++*inner; });
        }
    };
    EXPECT_THROW(
        {
            Cleanup c{&inner};
            throw std::runtime_error("outer");
        },
        std::runtime_error);
    EXPECT_EQ(inner, 0);
}
