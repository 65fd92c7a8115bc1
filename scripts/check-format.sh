#!/usr/bin/env bash
# Fails when a C++ source differs from the project's .clang-format (CI runs it first).
# Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if ! command -v clang-format >/dev/null; then
    SUDO=
    [ "$(id -u)" = 0 ] || SUDO=sudo
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends clang-format >/dev/null
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find src server tests bench -name '*.cpp' -o -name '*.h')
fi
# shellcheck disable=SC2086
if ! clang-format --dry-run -Werror $files; then
    echo "format: the files above differ from .clang-format" >&2
    exit 1
fi
echo "format: every source follows .clang-format"
