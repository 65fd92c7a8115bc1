#pragma once

#include "platform/db/Connection.h"

#include <memory>

namespace benchdb {

// A demo hospital of `admissions` admissions (default a million, or BENEVANT_BENCH_SIZE),
// generated once into build-bench/benchdb/<size> (SQLite) and reused by later runs.
// BENEVANT_BENCH_PG="host=... port=... user=..." builds and uses a PostgreSQL copy instead.
std::unique_ptr<db::Connection> demoHospital(int admissions = 0);

} // namespace benchdb
