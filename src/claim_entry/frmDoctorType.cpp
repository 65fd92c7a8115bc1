#include "claim_entry/frmDoctorType.h"

#include "claim_entry/EntryDialogsDb.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"
#include "app/lookups/AdmissionLookups.h"
#include "components/patient/clsPatient.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Text.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmDoctorType::frmDoctorType(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmDoctorType"));
    setWindowTitle(QStringLiteral("Update Doctor Type"));
    setEnterMovesToNextField(false);
    auto *top = new QVBoxLayout(this);
    auto *header = new QGroupBox(this);
    ui::FormLayout form(header);
    txtPatientName =
        form.add<QLineEdit>(QStringLiteral("Patient Name"), QStringLiteral("txtPatientName"));
    txtIDNum = form.add<QLineEdit>(QStringLiteral("Adm #"), QStringLiteral("txtIDNum"));
    txtAdmDate = form.add<QLineEdit>(QStringLiteral("Adm. Date"), QStringLiteral("txtAdmDate"));
    txtDcrDate = form.add<QLineEdit>(QStringLiteral("Dcr. Date"), QStringLiteral("txtDcrDate"));
    for (QLineEdit *box : {txtPatientName, txtIDNum, txtAdmDate, txtDcrDate})
        box->setReadOnly(true);
    top->addWidget(header);
    grdOrder = ui::named<ui::GridEntry>(this, QStringLiteral("grdOrder"));
    top->addWidget(grdOrder, 1);
    cmdUpdate = ui::plainButton(QStringLiteral("cmdUpdate"), QStringLiteral("UPDATE"), this);
    cmdCancel = ui::plainButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this);
    top->addLayout(ui::buttonRow({cmdUpdate, cmdCancel}));
    resize(640, 400);

    bind(cmdUpdate, &QPushButton::clicked, &frmDoctorType::cmdUpdate_Click);
    bind(cmdCancel, &QPushButton::clicked, std::function<void()>([this] { reject(); }));
    loadOnFirstShow(&frmDoctorType::Load);
}

void frmDoctorType::Load()
{
    LoadInfo();
    Load_Grid();
    Grid_Init();
}

void frmDoctorType::LoadInfo()
{
    for (QLineEdit *box : {txtPatientName, txtIDNum, txtAdmDate, txtDcrDate})
        box->clear();
    clsPatient *patient = app::State().patient;
    if (!patient)
        return;
    bool numeric = false;
    IDNum.trimmed().toLongLong(&numeric);
    if (numeric) {
        clsAdmission &a = patient->Admission();
        a.OpenAdmission(IDNum);
        if (!a.Found)
            return;
        txtPatientName->setText(QLatin1Char(' ') + a.Patient.FullName());
        if (a.AdmissionDate.date() > db::date::zeroDate())
            txtAdmDate->setText(QLatin1Char(' ') + db::text::mdy(a.AdmissionDate.date()));
        const QString discharged = app::lookups::GetDischargeDate(app::Db(), IDNum);
        if (!discharged.isEmpty())
            txtDcrDate->setText(QLatin1Char(' ') + discharged);
        txtIDNum->setText(QLatin1Char(' ') + a.IDNumber);
        return;
    }
    clsOutPatient &o = patient->OutPatient();
    if (!o.OpenOutPatient(IDNum))
        return;
    txtPatientName->setText(QLatin1Char(' ') + o.Patient.FullName());
    txtIDNum->setText(o.IDNumber);
    txtAdmDate->setText(db::text::mdy(o.AdmissionDate.date()));
    txtDcrDate->setText(txtAdmDate->text());
}

void frmDoctorType::Load_Grid()
{
    db::ResultSet rows = entry_dialogs::doctorTypes(app::Db(), IDNum);
    grdOrder->Clear();
    grdOrder->setCols(7);
    grdOrder->setRows(std::max(2, rows.rowCount() + 1));
    grdOrder->setEnabled(!rows.isEmpty());
    int r = 1;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext(), ++r)
        for (int c = 1; c < 7 && c < rows.columnCount(); ++c) {
            const QVariant v = rows.value(c);
            const bool amount = c == 3 || c == 4;
            grdOrder->setTextMatrix(
                r, c, amount ? db::text::plain(db::Money::fromVariant(v)) : v.toString().trimmed());
        }
}

void frmDoctorType::Grid_Init()
{
    grdOrder->setFixedRows(1);
    grdOrder->setFixedCols(1);
    grdOrder->setCols(7);
    grdOrder->setFormatString(
        QStringLiteral("^# |^Doctor ID |<Doctor Name |<Amount |<Benevant |<Order"));
    const int widths[] = {300, 800, 2950, 1000, 1000, 800, 50};
    for (int c = 0; c < 7; ++c) {
        grdOrder->setColWidth(c, widths[c]);
        grdOrder->SetColLocked(c, c <= 4);
    }
    for (int r = 1; r < grdOrder->Rows(); ++r)
        grdOrder->setTextMatrix(r, 0, QString::number(r));
    grdOrder->setRow(1);
    grdOrder->setCol(kOrderCol);
}

void frmDoctorType::cmdUpdate_Click()
{
    if (!app::SignedInWhenAsked(QStringLiteral("Update Doctor Type"), IDNum, this))
        return;
    QVector<QPair<QString, QString>> orders;
    for (int r = 1; r < grdOrder->Rows(); ++r)
        orders.append({grdOrder->TextMatrix(r, 1).trimmed(), grdOrder->TextMatrix(r, kOrderCol)});
    entry_dialogs::updateDoctorTypes(app::Db(), IDNum, orders);
    m_updated = true;
    accept();
}
