/*
 * Checks the script that answers prompts during tests. A PromptScript becomes the current prompt
 * service when it is built and gives way to the earlier one when destroyed; in between, calls to
 * ui::Prompt are matched against the expected prompts in order and recorded. A mismatch is a test
 * failure, and a prompt never shown is reported when the script ends, so the failing cases build
 * their script inside the EXPECT_NONFATAL_FAILURE block.
 */
#include "support/Prompts.h"

#include "platform/ui/Prompt.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using ui::Answer;
using ui::Buttons;
using ui::Icon;
using uitest::PromptScript;

TEST(PromptScript, answers_expected_prompts_in_order_and_records_them)
{
    PromptScript script;
    script.expect("Are you sure to close the Benevant program?", Answer::No)
        .title("MESSAGE")
        .buttons(Buttons::YesNo)
        .icon(Icon::Question);
    // Names no title, buttons or icon, so the text and the answer are all it asks for; the record
    // below shows what the box really carried.
    script.expect("Record saved.", Answer::Ok);

    EXPECT_EQ(ui::Prompt::question("Are you sure to close the Benevant program?", "MESSAGE"),
              Answer::No);
    ui::Prompt::information("Record saved.");

    // An ASSERT, because the lines below index the second entry.
    ASSERT_EQ(script.shown().size(), 2u);
    EXPECT_EQ(script.shown()[1].icon, Icon::Information);
    EXPECT_EQ(script.shown()[1].buttons, Buttons::Ok);
    // A box that names no title carries the program's.
    EXPECT_EQ(script.shown()[1].title, "Benevant");
    EXPECT_EQ(script.pending(), 0);
}

TEST(PromptScript, fails_on_a_prompt_it_did_not_expect_and_answers_it_safely)
{
    // Starts as the answer that would delete, so the final check fails unless the call replaced it
    // with Cancel.
    Answer answer = Answer::Yes;
    EXPECT_NONFATAL_FAILURE(
        {
            PromptScript script;
            answer = ui::Prompt::question("Delete this claim?", "", Buttons::YesNoCancel);
        },
        "unexpected prompt \"Delete this claim?\"");
    EXPECT_EQ(answer, Answer::Cancel);
}

TEST(PromptScript, fails_when_the_shown_prompt_is_not_the_next_expected)
{
    // The macro accepts exactly one failure, so the later "First" and the end of the script must
    // add none of their own.
    EXPECT_NONFATAL_FAILURE(
        {
            PromptScript script;
            script.expect("First", Answer::Ok);
            ui::Prompt::information("Second");
            ui::Prompt::information("First");
        },
        "\"Second\" (title \"Benevant\", information icon, OK) shown where \"First\"");
}

TEST(PromptScript, fails_on_a_different_title_or_buttons_or_an_answer_the_box_lacks)
{
    EXPECT_NONFATAL_FAILURE(
        {
            PromptScript script;
            script.expect("Saved", Answer::Ok).title("MESSAGE");
            ui::Prompt::information("Saved", "Error");
        },
        "title should be \"MESSAGE\"");
    // Cancel is an answer the shown box does have, which leaves the buttons as the one difference
    // to report.
    EXPECT_NONFATAL_FAILURE(
        {
            PromptScript script;
            script.expect("Close?", Answer::Cancel).buttons(Buttons::YesNo);
            ui::Prompt::question("Close?", "", Buttons::OkCancel);
        },
        "buttons should be Yes/No");
    EXPECT_NONFATAL_FAILURE(
        {
            PromptScript script;
            script.expect("Saved", Answer::Yes);
            ui::Prompt::information("Saved");
        },
        "has no Yes button");
}

TEST(PromptScript, fails_at_its_end_for_expected_prompts_never_shown)
{
    // Nothing is shown here, so the report has to come as the script is destroyed at the inner
    // brace, while the macro is still collecting failures.
    EXPECT_NONFATAL_FAILURE(
        {
            PromptScript script;
            script.expect("Please enter numbers only.", Answer::Ok);
        },
        "\"Please enter numbers only.\" was never shown");
}

TEST(PromptScript, scripts_input_boxes_typed_or_cancelled)
{
    PromptScript script;
    script.expectInput("Enter the OR number:", QStringLiteral("OR-123")).title("Payment");
    // nullopt scripts a cancelled box, which the caller receives as an optional without a value,
    // distinct from an empty text.
    script.expectInput("Remarks", std::nullopt);
    EXPECT_EQ(ui::Prompt::input("Enter the OR number:", "Payment"), QStringLiteral("OR-123"));
    EXPECT_FALSE(ui::Prompt::input("Remarks").has_value());
}

TEST(PromptScript, matches_a_part_of_the_text_when_told)
{
    PromptScript script;
    script.expect("no such table", Answer::Ok).containing().title("Error");
    ui::Prompt::critical("Benevant.tbX: no such table: tbX", "Error");
}

TEST(PromptScript, restores_the_service_installed_before_it)
{
    ui::PromptService *outer = &ui::Prompt::service();
    {
        PromptScript script;
        EXPECT_EQ(&ui::Prompt::service(), &script);
    }
    EXPECT_EQ(&ui::Prompt::service(), outer);
}

TEST(PromptService, an_unscripted_box_on_a_screenless_run_is_reported_not_waited_for)
{
    // No script installed: the message-box service must not block the run.
    Answer answer = Answer::Yes;
    EXPECT_NONFATAL_FAILURE(answer = ui::Prompt::question("Proceed?"),
                            "unscripted prompt \"Proceed?\"");
    EXPECT_EQ(answer, Answer::No);
}
