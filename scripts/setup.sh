#!/usr/bin/env bash
# Installs the Debian packages that are missing and configures the build folder of a CMake preset.
# Usage: scripts/setup.sh [preset]
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while read -r package; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done < <(grep -Ev '^(#|$)' scripts/packages.txt)

if ((${#missing[@]})); then
    if ((EUID != 0)); then
        echo "Some packages are missing. Install them, then run this command again:" >&2
        echo "  sudo apt-get update && sudo apt-get install --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake --preset "${1:-default}" --log-level=WARNING >/dev/null
