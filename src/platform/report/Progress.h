#pragma once

#include "platform/report/ReportError.h"

#include <QString>

#include <functional>

class QWidget;

namespace report {

// Progress of a long job (rows laid out, pages printed or exported): done of total, total 0
// when not known yet. Returning false cancels the job. (Report.h declares the same alias.)
using ProgressFn = std::function<bool(int done, int total)>;

// A job the clerk cancelled: the window that started it need not say more.
class ReportCancelled : public ReportError
{
public:
    using ReportError::ReportError;
};

// A progress window with Cancel for a long layout, print or export: it shows only once the
// job has run for a moment, and closes when the last copy of the function goes. On a
// screenless run (the tests) no window is made and the job is never cancelled from here:
// a test passes its own function instead.
ProgressFn progressWindow(const QString &label, QWidget *parent = nullptr);

} // namespace report
