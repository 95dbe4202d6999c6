#!/usr/bin/env bash
# Builds the program and starts it on the demo game.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/ensure-packages.sh"
if [ ! -x "$here/build/bin/gub" ]; then
  echo "Das Programm wird gebaut; beim ersten Mal dauert das einige Minuten ..." >&2
fi
# A build tree that exists keeps its own settings (its build type among them).
if [ ! -f "$here/build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$here/build" --target gub -j "$(nproc)"
# The demo game is copied on first use: a turn never changes the tracked files.
work="$here/build/demo"
[ -d "$work" ] || cp -r "$here/demo" "$work"
cd "$work"
exec "$here/build/bin/gub" /N "$@"
