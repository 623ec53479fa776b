#!/usr/bin/env bash
# Sets up, builds everything and runs every test.
# Usage: scripts/test.sh [default|sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}

scripts/setup.sh "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
