#!/usr/bin/env bash
# Builds the program and starts it on the demo game.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/ensure-packages.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target gub -j "$(nproc)" >/dev/null
# The demo game is copied on first use: a turn never changes the tracked files.
work="$here/build/demo"
[ -d "$work" ] || cp -r "$here/demo" "$work"
cd "$work"
exec "$here/build/bin/gub" /N "$@"
