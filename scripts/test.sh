#!/usr/bin/env bash
# Sets up (see setup.sh) and runs the whole test suite: every database test on SQLite, and
# again on PostgreSQL when a server is reachable. As root with CI set, a throw-away cluster
# of Debian's PostgreSQL is started on a loopback port for the run and stopped after it.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [ -n "${CI:-}" ] && [ "$(id -u)" = 0 ]; then
    export BENEVANT_WITH_POSTGRES=1
fi
export BENEVANT_WERROR=${BENEVANT_WERROR:-$([ -n "${CI:-}" ] && echo ON || echo OFF)}
[ -n "${CI:-}" ] && export BENEVANT_BUILD_BENCH=${BENEVANT_BUILD_BENCH:-ON}
source "$HERE/setup.sh"

PGDIR=
# Keeps the suite's own exit status: the clean-up never decides it.
cleanup() {
    local rc=$?
    if [ -n "$PGDIR" ]; then
        "$HERE/pg-cluster.sh" stop "$PGDIR" || true
        rm -rf "$PGDIR"
    fi
    exit "$rc"
}
trap cleanup EXIT
if [ -z "${BENEVANT_TEST_PG:-}" ] && [ "${BENEVANT_WITH_POSTGRES:-0}" = 1 ]; then
    PGDIR=$(mktemp -d /tmp/benevant-pg.XXXXXX)
    PORT=${BENEVANT_TEST_PG_PORT:-55439}
    "$HERE/pg-cluster.sh" start "$PGDIR" "$PORT"
    export BENEVANT_TEST_PG="host=127.0.0.1 port=$PORT user=postgres"
fi
if [ -n "${BENEVANT_TEST_PG:-}" ]; then
    echo "test: PostgreSQL at ${BENEVANT_TEST_PG}"
else
    echo "test: no PostgreSQL server configured; its database tests are skipped"
fi
ctest --test-dir "$BUILD" --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
