// Diagnoses, cardiologists, case rates, confinement details and claim attributes.
#include "claim_entry/EntryWindow.h"

#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/lookups/GeneralLookups.h"
#include "components/doctors/clsDoctorMaster.h"

#include "platform/db/Connection.h"
#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

void EntryWindow::GetDiagnosisLaterality(const QString &idNum, const QString &diagId, int row)
{
    if (const auto d = claim_record::diagnosisDetails(app::Db(), idNum, diagId))
        diagnosis.showDiagnosisDetails(row, *d);
}

void EntryWindow::GetPatientHistory()
{
    db::Connection &c = app::Db();
    if (!claim_record::rules::skipsPatientHistory()) {
        if (auto text = claim_record::patientHistoryText(c, IDNum())) {
            if (claim_record::rules::splitsDiagnosisCodes())
                diagnosis.SplitDiagnosisWithCodes(*text);
            else
                diagnosis.SplitDiagnosisText(*text);
        }
    }
    if (diagnosis.codesFound)
        return;
    const QStringList codes = claim_record::medicalRecordsIcdCodes(c, IDNum());
    // Where the window joins them (but for GOTRA) a code goes only to a row with a diagnosis;
    // the code of a row without one joins the row above.
    const bool joinsCodes =
        m_layout.joinsRecordCodes && !claim_record::rules::showsHistoryUnderStoredDiagnoses();
    for (int i = 1; i <= codes.size(); ++i) {
        if (i == diagnosis.geDx.Rows())
            diagnosis.geDx.setRows(i + 1);
        if (joinsCodes && diagnosis.geDx.TextMatrix(i, 1).isEmpty()) {
            const int above = std::max(1, i - 1);
            diagnosis.geDx.setTextMatrix(above, 2,
                                         diagnosis.geDx.TextMatrix(above, 2) + QLatin1Char(' ') +
                                             codes[i - 1].trimmed());
        } else {
            diagnosis.geDx.setTextMatrix(i, 2, joinsCodes ? codes[i - 1].trimmed() : codes[i - 1]);
        }
    }
}

void EntryWindow::LoadCardiologistInfo()
{
    db::Connection &c = app::Db();
    const QVector<claim_record::StoredDoctorLine> stored =
        claim_record::storedCardiologists(c, IDNum());
    if (!stored.isEmpty()) {
        for (int i = 1; i <= stored.size() && i <= 4; ++i) {
            const auto &l = stored[i - 1];
            const int row = claim_record::doctorRow(claim_record::DoctorRole::Cardiologist, i);
            doctors.geDoctors.setTextMatrix(row, 1, l.docCode);
            if (l.docCode.isEmpty())
                continue;
            doctors.geDoctors.setTextMatrix(row, 2, l.docName);
            const std::pair<int, db::Money> fees[] = {
                {3, l.actualPF}, {4, l.benevantPF}, {5, l.patientPF}};
            for (auto [col, fee] : fees)
                if (fee > db::Money())
                    doctors.geDoctors.setTextMatrix(row, col, fee.toPlainText());
            doctors.geDoctors.setTextMatrix(row, 6, l.servicePerformed);
            doctors.geDoctors.setTextMatrix(row, 7, db::date::toMdy(l.datePerformed));
        }
        // The grid has four cardiologist rows; further stored lines stay stored.
        if (stored.size() > 4)
            LoadNotes << QStringLiteral("The claim has %1 stored cardiologists; the doctors grid "
                                        "shows the first four.")
                             .arg(stored.size());
        return;
    }
    clsDoctorMaster *master = app::State().doctorMaster;
    const QVector<claim_record::ListedDoctor> listed = claim_record::listActualDoctors(c, IDNum());
    // The doctor master's rows of the listed cardiologists, in one read.
    QStringList codes;
    for (const claim_record::ListedDoctor &d : listed)
        if (claim_record::isCardiologistCode(d.docType))
            codes << d.doctorId;
    const QHash<QString, clsDoctorMaster::Doctor> known =
        master ? master->LoadMany(codes) : QHash<QString, clsDoctorMaster::Doctor>();
    if (codes.isEmpty())
        return;
    const auto fees = app::lookups::GetDoctorFees(c, IDNum());
    int k = 1;
    for (const claim_record::ListedDoctor &d : listed) {
        if (!claim_record::isCardiologistCode(d.docType))
            continue;
        const auto row = claim_record::listedCardiologistRow(d.docType, k);
        ++k;
        const auto doctor = known.constFind(d.doctorId.trimmed().toUpper());
        if (!row || doctor == known.cend())
            continue;
        doctors.fillListedDoctorRow(fees, *row, doctor->DocCode, doctor->DocName);
    }
}

void EntryWindow::GetRVSInfo(bool found)
{
    db::Connection &c = app::Db();
    if (found) {
        if (const auto v = claim_record::claimIllnessAndRvs(c, IDNum())) {
            diagnosis.txtRVS.setText(v->second.trimmed());
            diagnosis.txtIllnessCode.setText(v->first);
        }
    } else if (const auto rvs = claim_record::computedClaimRvs(c, IDNum())) {
        diagnosis.txtRVS.setText(rvs->trimmed());
    }
}
