#pragma once

#include "platform/db/Connection.h"

#include <memory>

namespace benchdb {

// A demo hospital of `admissions` admissions (default a million, or BENEVANT_BENCH_SIZE),
// generated once into build-bench/benchdb/<size> (SQLite; BENEVANT_BENCH_DIR names another
// folder) and reused by later runs.
// BENEVANT_BENCH_PG="host=... port=... user=..." builds and uses a PostgreSQL copy instead.
std::unique_ptr<db::Connection> demoHospital(int admissions = 0);

// An earlier out-patient visit of the patient of visit `idNum`, `days` before it, computed
// with an insurer share for drugs, as the out-patient notices look for one (the demo's
// patients have one computed visit each). Added once under `earlierId`; false when the
// visit is not found.
bool addEarlierVisit(db::Connection &c, const QString &idNum, const QString &earlierId, int days);

} // namespace benchdb
