#!/usr/bin/env bash
# make_install_defaults.sh LANGUAGE TARGET
# Writes "rUvad.dft" for an installation of this program in that language of the language file.
set -euo pipefail

# Little-endian, for values below 256.
int32() { printf "\\x$(printf %02x "$1")\\0\\0\\0"; }

{
    int32 3                 # version
    head -c 25600 /dev/zero # folders of other products
    int32 5                 # quePrograma
    int32 0                 # queProgramaKelvo
    int32 0                 # reserved
    int32 "$1"              # queIdioma
} > "$2"
