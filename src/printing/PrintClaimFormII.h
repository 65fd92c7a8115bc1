#pragma once

#include <QString>

class QWidget;

// Claim form 2 of one admission: the template by form type and era, one sheet per four
// diagnoses in the case-rate era, each sheet filled, previewed and followed by the printouts
// the hospital's settings ask for. A claim before the case-rate era with several doctors in
// one role goes to the Form II printing dialog instead.
namespace printing {

// False when the claims component holds no claim of the admission (nothing is shown).
// Throws PrintStopped (a claim without an admission date), report and database errors.
bool PrintClaimFormII(const QString &idNum, int formType, bool hideDoctor,
                      QWidget *parent = nullptr);

// The sheets of a case-rate-era form: "1" to "8".
QString GetDiagnosisCountCode(const QString &idNum);

// A blank form (1 to 5) with the hospital's header or signatory.
void PrintBlankForm(int number, QWidget *parent = nullptr);

// One sheet, as the driver (dialog false) or the Form II printing dialog (dialog true,
// `part` the doctor line) prints it.
struct SheetRequest
{
    QString idNum;
    int formType = 3;
    bool hideDoctor = false;
    int copyNumber = 1; // the driver's sheet number
    bool dialog = false;
    int part = 1; // the dialog's part number
    bool prePrintedBox = false;
};
void printSheet(const SheetRequest &request, QWidget *parent);

} // namespace printing
