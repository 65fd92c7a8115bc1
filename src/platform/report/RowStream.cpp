#include "platform/report/RowStream.h"

namespace report {

namespace {

class ResultStream final : public RowStream
{
public:
    explicit ResultStream(db::ResultSet rows) : m_rows(std::move(rows)) {}
    const QStringList &columns() const override { return m_rows.columns(); }
    bool next() override { return ++m_pos < m_rows.rowCount(); }
    const QVector<QVariant> &row() const override { return m_rows.rows()[m_pos]; }
    int sizeHint() const override { return m_rows.rowCount(); }

private:
    db::ResultSet m_rows;
    int m_pos = -1;
};

} // namespace

std::unique_ptr<RowStream> streamOf(db::ResultSet rows)
{
    return std::make_unique<ResultStream>(std::move(rows));
}

} // namespace report
