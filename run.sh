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
  cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$here/build" --target gub -j "$(nproc)"
# The demo game is copied on first use: a turn never changes the tracked files.
work="$here/build/demo"
if [ ! -d "$work" ]; then
  cp -r "$here/demo" "$work"
  rm -f "$work/GUBKV.LOG"
fi
# The demo's accounts go to the program directory, unless it has its own.
[ -e "$here/build/bin/GUBKV.LOG" ] || cp "$here/demo/GUBKV.LOG" "$here/build/bin/GUBKV.LOG"
cd "$work"
exec "$here/build/bin/gub" /N "$@"
