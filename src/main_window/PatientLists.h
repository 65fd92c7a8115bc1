#pragma once

#include "platform/db/ResultSet.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

namespace main_window {

// Arguments of one list load, worked out from the search boxes and filters.
struct ListArguments
{
    QString search;         // as sent to the source
    int registration = 0;   // tab 1: 1 current, 2 past
    int sex = 0;            // tabs 1, 2, 3: 1 all, 2 male, 3 female
    int inOut = 0;          // tab 3: 1 I.P., 2 O.P
    int computedToday = 0;  // tab 3
    int memberTypeMode = 1; // tab 4: 1 all, 2 one member type
    QString memberType;     // tab 4: position in cmbType as text, "" for ALL
    int patientType = 0;    // tab 4: 1 I.P., 2 O.P., 3 direct filer
    int withPayments = 0;   // tab 4
};

// The stored procedure a tab 3 or 4 search uses: by number when the trimmed text starts
// with a digit.
QString listProcedure(int tab, const QString &search);
// Tab 1 sends a number with "B" appended.
QString outPatientSearchText(const QString &typed);

// The five patient lists and the confinements sub-list: their pages, search boxes, filters,
// loading and painting. The main window routes the events; nothing here writes.
class PatientLists : public QObject
{
    Q_OBJECT
public:
    explicit PatientLists(QObject *parent = nullptr);

    // Fills the page of tab `tab` (0 .. 4) with its frames and controls.
    void buildPage(int tab, QWidget *page);

    void LoadLists(int tab);
    void LoadSubReceivableList(const QString &hospitalNumber);
    void Put_ColorDetails(int tab);
    void CheckIfPapersComplete(int tab);

    ListArguments arguments(int tab) const;
    int optRegistration() const;
    int optSex(int group) const;
    int optPatientType() const;
    int optInOutCode() const;

    // The list number of the confinements sub-list beside the discharged list (tab 2).
    static constexpr int kConfinements = 5;

    // Headings of the lists' columns as their sources name them. Cells are read by heading,
    // so a source that adds or moves a column changes no command.
    static const QString PatientName, AdmissionNumber, OpdNumber, HospitalNumber,
        ComputedHospitalNumber, LastAdmission, DateComputed, CreditMemo;

    // The current row's value in the column headed `heading` of list `list` (0 .. 4, or
    // kConfinements); "" without a current row or such a column.
    QString selectedValue(int list, const QString &heading) const;
    // The heading of a list's admission-number column ("" for the discharged list, whose
    // admissions are those of its confinements sub-list).
    static QString admissionHeading(int list);

    // The admission number of the current row: GetIDNUM leaves tab 2 empty, GetRowIDNum
    // reads the confinements sub-list there.
    QString GetIDNUM(int tab) const;
    QString GetRowIDNum(int tab) const;

    ui::BoundGrid *list(int tab) const { return m_lists[size_t(tab)]; }
    ui::BoundGrid *subList() const { return m_subList; }
    QLineEdit *searchBox(int tab) const { return m_search[size_t(tab)]; }
    QPushButton *searchButton(int tab) const { return m_searchButton[size_t(tab)]; }
    QComboBox *typeBox() const { return m_cmbType; }
    bool directFilerChosen() const;
    std::optional<bool> inPatientChosen() const; // tab 3: I.P. / O.P / neither

    // Removes the current row after a saved computation (a list of one row is emptied and
    // keeps two rows).
    void removeCurrentRow(ui::BoundGrid *grid);

    bool autoSearch() const { return m_autoSearch; }
    void setAutoSearch(bool on);
    // Fills cmbType with "ALL" and the member types.
    void fillMemberTypes(const QStringList &descriptions);
    void setLoaded() { m_loaded = true; }

    // Set by the main window: the tab on show and the status text.
    std::function<int()> shownTab;
    std::function<void(const QString &)> setStatusText;

    QLabel *lblTransDate = nullptr;
    QGroupBox *fraTransDate = nullptr;
    QGroupBox *fraTransBy = nullptr;
    QLabel *lblName = nullptr;
    QLabel *lblDeied = nullptr;
    QLabel *lblRTH = nullptr;
    QPushButton *cmdPrintCM = nullptr;
    QCheckBox *chkRecent = nullptr;
    QCheckBox *chkWithPayments = nullptr;

private:
    db::ResultSet source(int tab, const ListArguments &args, int offset, int count) const;
    // Paints and marks rows first .. last of a list as its loads do.
    void paintRows(int tab, int first, int last);
    void searchChanged(int tab);
    void filterChanged(int holderTab);
    QRadioButton *option(QWidget *parent, const QString &name, const QString &caption);
    void buildSearch(int tab, QWidget *page, QHBoxLayout *top);
    void sexGroup(int tab, QWidget *page, QHBoxLayout *top, int index, const QString &caption);
    void buildFilters(int tab, QWidget *page, QHBoxLayout *top, QGroupBox *listFrame,
                      QVBoxLayout *listLayout);
    void buildFooter(int tab, QWidget *page, QVBoxLayout *pageLayout, ui::BoundGrid *grid);

    std::array<ui::BoundGrid *, 5> m_lists{};
    std::array<QLineEdit *, 5> m_search{};
    std::array<QPushButton *, 5> m_searchButton{};
    ui::BoundGrid *m_subList = nullptr;
    std::array<ui::ListPager *, 5> m_pagers{};
    ui::ListPager *m_subPager = nullptr;
    QRadioButton *m_optPast = nullptr, *m_optCurrent = nullptr;
    std::array<QRadioButton *, 3> m_optAll{}, m_optMale{}, m_optFemale{};
    std::array<QRadioButton *, 2> m_optInOut{};
    std::array<QRadioButton *, 3> m_optPT{};
    QComboBox *m_cmbType = nullptr;
    bool m_autoSearch = false;
    bool m_loaded = false;
};

} // namespace main_window
