#!/usr/bin/env bash
# Sets up, builds the CAD host and has it draw an example without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
drawing=build/first-drawing.dxf

scripts/setup.sh
cmake --build --preset default --target cadhost
# Outside a desktop session Qt warns unless it is given a private folder.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    export XDG_RUNTIME_DIR=$PWD/build/runtime
    install -d -m 700 "$XDG_RUNTIME_DIR"
fi
build/bin/cadhost --script examples/first-drawing.scr --save "$drawing"

cat <<END

The CAD host ran examples/first-drawing.scr and saved the drawing as
  $PWD/$drawing
That is a plain DXF file. To see it in the host's own window (this needs a display):
  $PWD/build/bin/cadhost $PWD/$drawing

The trail module, with the CAMINOVA command and its window, is not built yet:
this example uses only the host's own commands.
END
