#!/usr/bin/env bash
# Lists every include of src/ that crosses into another folder, lowest folder
# first, and marks with "UP" those that reach a folder above the includer's.
# Run by hand; the order is the layer table of docs/ARCHITECTURE.md.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(platform ui editor game turn/economy turn/warfare turn/fate turn/computer
        accounts viewer reports world app)
rank() {
  local i
  for i in "${!layers[@]}"; do
    [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo "?"
}
folder() {  # src/turn/economy/x.cpp -> turn/economy, src/ui/x.h -> ui
  local p=${1#src/}
  case $p in turn/*) echo "${p%/*}" ;; *) echo "${p%%/*}" ;; esac
}
up=0
while IFS=: read -r file _ line; do
  target=$(sed -n 's/^#include "\(.*\)".*/\1/p' <<<"$line")
  [ -n "$target" ] || continue
  from=$(folder "$file")
  to=$(folder "src/$target")
  [ "$from" = "$to" ] && continue
  rf=$(rank "$from"); rt=$(rank "$to")
  mark="ok"
  if [ "$rf" = "?" ] || [ "$rt" = "?" ] || [ "$rt" -gt "$rf" ]; then mark="UP"; up=$((up + 1)); fi
  printf '%s %-14s -> %-14s %s\n' "$mark" "$from" "$to" "$file: $target"
done < <(git grep -n '^#include "' -- 'src/*.cpp' 'src/*.h')
echo "$up upward include(s)"
