#!/usr/bin/env bash
# Sets up, builds the CAD host and the trail module, and opens the module's main window: in the host's window
# when there is a display, otherwise from a script that opens the sample trails in it and takes a picture.
set -euo pipefail
cd "$(dirname "$0")/.."
sample=build/examples/sample-trails.trl
picture=build/caminova-main.png
drawing=build/caminova-demo.dxf

scripts/setup.sh
cmake --build --preset default --target cadhost caminova sample_trails

# A home of its own under build/, so that the user's settings, trails and map tiles stay untouched.
home=$PWD/build/demo-home
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
unset XDG_DOCUMENTS_DIR
install -d -m 700 "$home"

if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
    echo "In the window, File > Open $PWD/$sample shows the sample trails."
    exec build/bin/cadhost --load caminova --run CAMINOVA
fi

# Outside a desktop session Qt warns unless it is given a private folder.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    export XDG_RUNTIME_DIR=$PWD/build/runtime
    install -d -m 700 "$XDG_RUNTIME_DIR"
fi
build/bin/cadhost --script examples/caminova.scr --load caminova --save "$drawing"

cat <<END

The CAD host loaded the trail module and ran examples/caminova.scr: the CAMINOVA command opened the main
window, File > Open read the sample trails into it ($sample, made from the GPX files in
examples/), the Cad menu drew the active trail and its way points into the drawing, the script took a
picture of the window as
  $PWD/$picture
closed it and saved the drawing, with the trail on the layer "TRAILS Z14", as
  $PWD/$drawing
With a display, this command opens the window for you to use.
END
