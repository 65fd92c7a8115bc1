#!/usr/bin/env bash
# Installs what is missing, builds in Release (incrementally), and on the first run creates
# the embedded databases with the demo hospital. Sourced by run.sh and test.sh.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${BENEVANT_BUILD_DIR:-$ROOT/build}
VAR=$ROOT/var

PACKAGES=(g++ cmake ninja-build ccache pkg-config qt6-base-dev libsqlite3-dev libpq-dev
          libsodium-dev libxlsxwriter-dev libzint-dev libgtest-dev libgmock-dev libbenchmark-dev
          poppler-utils unzip)
if [ "${BENEVANT_WITH_POSTGRES:-0}" = 1 ]; then
    PACKAGES+=(postgresql)
fi

missing=()
for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    SUDO=
    [ "$(id -u)" = 0 ] || SUDO=sudo
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/benevant-ccache}
# The benchmarks are built (not run) where asked, as CI does, so they never rot.
if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBENEVANT_WERROR="${BENEVANT_WERROR:-OFF}" -DBENEVANT_BUILD_BENCH="${BENEVANT_BUILD_BENCH:-OFF}" >/dev/null
elif [ -n "${BENEVANT_BUILD_BENCH:-}" ]; then
    cmake "$BUILD" -DBENEVANT_BUILD_BENCH="$BENEVANT_BUILD_BENCH" >/dev/null
fi
cmake --build "$BUILD" --parallel "$(nproc)"

# The embedded databases and the installation's settings file, made once.
mkdir -p "$VAR"
export BENEVANT_INI=${BENEVANT_INI:-$VAR/benevant.ini}
if [ ! -f "$BENEVANT_INI" ]; then
    cat > "$BENEVANT_INI" <<INI
[Database]
Backend=sqlite
SqliteDir=data

[Login]
PasswordScrambleKey=QWERTYUIOPASD
PasswordScrambleStart=90
INI
fi
if [ ! -f "$VAR/data/Benevant.db" ]; then
    "$BUILD/benevant-db" init --demo --size "${BENEVANT_DEMO_SIZE:-2000}" --sqlite "$VAR/data"
else
    "$BUILD/benevant-db" upgrade --sqlite "$VAR/data" >/dev/null
fi
