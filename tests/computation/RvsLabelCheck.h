#pragma once

// The RVS label's removal of the RUV, alike on every computation window that offers it.

#include "computation/CaseRateWindow.h"
#include "support/Prompts.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

// `doubleClick` names the label's own gesture (else a single left click). The other one (a
// single click, or a right click) asks nothing; the own one asks "Are you sure to delete
// RUV?": No keeps the RVS, the RUV and its `amount`, Yes empties the three. The questions are
// queued on `script`.
inline void expectRvsLabelRemovesRuv(computation::CaseRateWindow &w, QLabel *amount,
                                     bool doubleClick, uitest::PromptScript &script)
{
    const QStringList filled{QStringLiteral(" 44950"), QStringLiteral(" 80"),
                             QStringLiteral("4,000.00")};
    w.lblRVS->setText(filled[0]);
    w.lblRUV->setText(filled[1]);
    amount->setText(filled[2]);
    const auto shown = [&] {
        return QStringList{w.lblRVS->text(), w.lblRUV->text(), amount->text()};
    };
    const auto gesture = [&](bool own) {
        if (own && doubleClick)
            QTest::mouseDClick(w.lblRVS, Qt::LeftButton);
        else
            QTest::mouseClick(w.lblRVS, own || doubleClick ? Qt::LeftButton : Qt::RightButton);
    };
    gesture(false);
    EXPECT_EQ(shown(), filled);
    const QString question = QStringLiteral("Are you sure to delete RUV?");
    script.expect(question, ui::Answer::No);
    gesture(true);
    EXPECT_EQ(shown(), filled);
    script.expect(question, ui::Answer::Yes);
    gesture(true);
    EXPECT_EQ(shown(), QStringList(3, QString()));
}
