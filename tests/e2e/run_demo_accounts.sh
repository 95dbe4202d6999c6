#!/usr/bin/env bash
# A fresh ./run.sh: on a tree without build/demo and without an accounts
# file in the program directory it copies the demo game, puts the demo's
# accounts file into the program directory and starts on the demo;
# "Kontenverwaltung" then opens on the demo's four accounts and the first
# statement shows tribe 1's balance. The tree is a scratch copy of run.sh,
# tools/ and demo/ whose build/bin holds the program and its data files; a
# cmake that does nothing stands in for the build.
# Usage: run_demo_accounts.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"
src=$(cd "$(dirname "$0")/../.." && pwd)

tree="$work/tree"
mkdir -p "$tree/tools" "$tree/build/bin" "$work/stub"
cp "$src/run.sh" "$tree/"
cp "$src/tools/ensure-packages.sh" "$tree/tools/"
cp -r "$src/demo" "$tree/demo"
cp "$gub" "$(dirname "$gub")"/GUB* "$(dirname "$gub")"/QX* "$tree/build/bin/"
rm -f "$tree/build/bin/GUBKV.LOG"
: >"$tree/build/CMakeCache.txt"
printf '#!/bin/sh\nexit 0\n' >"$work/stub/cmake"
chmod +x "$work/stub/cmake"

main_menu() { grep -q 'Spiel 1   Jahr 0' <<<"$1" && grep -q 'Kontenverwaltung' <<<"$1"; }
manager() { grep -q 'GUB - Kontenverwaltung' <<<"$1" && grep -q 'insg.: 4' <<<"$1"; }
statement() { grep -q 'Anna Berg' <<<"$1" && grep -q 'Einzahlung.*+20.00 *+15.00' <<<"$1"; }
quit_question() { grep -q 'Wirklich (j/N)?' <<<"$1"; }
program_ended() { grep -q '^EXIT=' <<<"$1"; }
no_accounts() { grep -q 'GUBKV.LOG nicht öffnen' <<<"$1"; }

tm new-session -d -s e2e -x 80 -y 25 -c "$work" \
  "env TERM=xterm-256color PATH='$work/stub:$PATH' PS1='e2e\$ ' sh -i"
keys -l "clear; '$tree/run.sh'; echo EXIT=\$?"
keys Enter
wait_for "the main menu on the demo" main_menu program_ended

cmp -s "$tree/build/bin/GUBKV.LOG" "$src/demo/GUBKV.LOG" ||
  fail "run.sh did not put the demo's accounts file into the program directory"
[ -f "$tree/build/demo/S001Z000.GUB" ] || fail "run.sh did not copy the demo game"
[ ! -e "$tree/build/demo/GUBKV.LOG" ] || fail "the accounts file was copied into the game too"

keys o
wait_for "the account manager on the demo's accounts" manager no_accounts
keys o
wait_for "tribe 1's statement with its balance" statement no_accounts
keys Q
wait_for "the account manager" manager
keys Q
wait_for "the main menu" main_menu
keys Escape
wait_for "the quit question" quit_question
keys j
wait_for "the program to end" program_ended
cmp -s "$tree/build/bin/GUBKV.LOG" "$src/demo/GUBKV.LOG" || fail "looking changed the accounts file"

# A second start keeps the accounts file of the program directory.
printf 'eigene\n' >"$tree/build/bin/GUBKV.LOG"
pane_cleared() { ! grep -q '^EXIT=' <<<"$1"; }
keys -l "clear"
keys Enter
wait_for "the cleared pane" pane_cleared
keys -l "clear; '$tree/run.sh'; echo EXIT=\$?"
keys Enter
wait_for "the main menu again" main_menu program_ended
[ "$(cat "$tree/build/bin/GUBKV.LOG")" = eigene ] || fail "run.sh replaced an accounts file"
keys Escape
wait_for "the quit question" quit_question
keys j
echo "ok"
exit 0
