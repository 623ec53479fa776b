#!/usr/bin/env bash
# Sets up, builds and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --build --preset default
echo "There is no program to run yet. The build produced these libraries:"
find build -name '*.a' -o -name '*.so' | sort
