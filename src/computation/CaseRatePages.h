#pragma once

#include "computation/DoctorFeeRule.h"

#include "platform/ui/FormLayout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <type_traits>

class QGridLayout;
class QLayout;

// The frames of the case-rate computation windows, one builder a frame. Each creates its
// controls with the names the windows' parts give them, stores them in the window and lays
// them out; the window places the frame in its page. What a window does otherwise (a
// caption, a hidden control) is an argument.
namespace computation {

class CaseRateWindow;

namespace pages {

// A control named `name` with its text (a button's or label's) or title (a frame's), added to
// `layout` where one is given. `plain` buttons are not pressed by Enter in the window.
template <typename W>
W *add(QWidget *parent, QLayout *layout, const QString &name, const QString &text = QString(),
       bool plain = false)
{
    W *w = ui::named<W>(parent, name);
    if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_same_v<W, QLabel>)
        w->setText(text);
    else if constexpr (std::is_same_v<W, QGroupBox>)
        w->setTitle(text);
    if constexpr (std::is_same_v<W, QPushButton>)
        if (plain)
            w->setAutoDefault(false);
    if (layout)
        layout->addWidget(w);
    return w;
}

// A hidden editable list the window keeps in step with the package lists by index.
QComboBox *holder(QWidget *parent, const QString &name, const QString &text);

// "Patient Information": a framed label lblPatInfo(i) after each caption, three a row.
QGroupBox *patientInfo(CaseRateWindow &w, QWidget *page, const QStringList &captions);
// "Case Type" (A to D) and "T&ype" (the member type), side by side in `row`.
void caseAndMemberType(CaseRateWindow &w, QWidget *page, QLayout *row);
// "Case Rate": both slots' names, codes and look-ups, and the hospital share. `codeText` is
// the codes' first text.
QGroupBox *caseRates(CaseRateWindow &w, QWidget *page, const QString &codeText);
// The hidden lists of slot `slot` beside cmbPackage(slot): slashing flags, package IDs,
// hospital shares and fees.
void packageHolders(CaseRateWindow &w, QWidget *parent, int slot, const QString &slashingText);
// The claim's answers into the answers' grid: "Hosp Claim" (Yes chosen) and "Cataract " in
// row 0, Maximize and Late Submission in row 1, the recompute box (`recomputeCaption`) at
// the start of row 2 and the credit memo's box at (`cmRow`, `cmColumn`).
void claimAnswers(CaseRateWindow &w, QWidget *parent, QGridLayout *answers,
                  const QString &recomputeCaption, int cmRow, int cmColumn);
// The credit memo's number frame.
QGroupBox *creditMemo(CaseRateWindow &w, QWidget *parent);
// The notices of earlier confinements (Picture1, Picture2) and the benefits list they open.
void confinementNotices(CaseRateWindow &w, QWidget *page, QGridLayout *grid, int row,
                        int secondSpan, bool plain);
QGroupBox *benefitsList(CaseRateWindow &w, QWidget *page, bool plain);
// "Computation": the charges grid.
QGroupBox *charges(CaseRateWindow &w, QWidget *page, int minimumHeight);
// "Doctor's Professional Fee": the doctors' grid over `columns` columns, Add, R&VS, the RVS,
// RUV and PF labels; the window adds its own after them.
QGroupBox *doctors(CaseRateWindow &w, QWidget *page, int minimumHeight, int columns, bool plain);
// The doctors' role menu of `roles`; a pick hands its tag to `pick`.
void doctorsMenu(CaseRateWindow &w, const QVector<RoleItem> &roles, bool checkable,
                 const std::function<void(const QString &)> &pick);

// The command buttons, none pressed by Enter, in their order: parts 3 and 4, save, close,
// slashing, the tentative print, distribute, the window's own command, charges, items, ICD,
// ICP and the calculator. `place` lays each out.
struct Command
{
    QPushButton *&button;
    const char *name;
    const char *text;
};
void commands(CaseRateWindow &w, QWidget *page, const Command &own,
              const std::function<void(QPushButton *)> &place);

} // namespace pages
} // namespace computation
