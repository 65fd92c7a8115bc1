#!/usr/bin/env bash
# Sets up (see setup.sh) and starts the claims desk on the embedded databases.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
export BENEVANT_HOME=${BENEVANT_HOME:-$BUILD}
exec "$BUILD/benevant" "$@"
