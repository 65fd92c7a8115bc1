// The case letter the computation and slashing windows read from their case-type options.
#include "app/CaseLetter.h"

#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(CaseLetter, the_ticked_option_gives_its_letter)
{
    QWidget w;
    QRadioButton ordinary(&w), intensive(&w), catastrophic(&w), caseD(&w);
    QRadioButton *options[] = {&ordinary, &intensive, &catastrophic, &caseD};
    for (QRadioButton *o : options)
        o->setAutoExclusive(false);
    // clang-format off
    const struct
    {
        int ticked[4];
        const char *letter;
    } cases[] = {
        {{0, 0, 0, 0}, ""},
        {{1, 0, 0, 0}, "O"},
        {{0, 1, 0, 0}, "I"},
        {{0, 0, 1, 0}, "C"},
        {{0, 0, 0, 1}, "D"},
        {{0, 1, 1, 1}, "I"}, // the first ticked in option order
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.letter);
        for (int i = 0; i < 4; ++i)
            options[i]->setChecked(c.ticked[i] != 0);
        EXPECT_EQ(app::caseLetter(&ordinary, &intensive, &catastrophic, &caseD),
                  QLatin1String(c.letter));
    }
}

} // namespace
