# Shared set-up of the end-to-end scripts: the program's path from $1, a
# tmux server of the script's own, a scratch directory $work, and helpers
# over the pane. Source it first thing; $term may name the terminal type
# for failure messages.
set -uo pipefail

gub=$(cd "$(dirname "${1:?usage: $0 <path of gub>}")" && pwd)/$(basename "$1")
[ -x "$gub" ] || { echo "not an executable: $gub" >&2; exit 1; }
export LC_ALL=C.UTF-8  # capture-pane output is UTF-8; ${#s} counts characters
unset TMUX             # our own server, also when run inside tmux
# The turn's draws are seeded from the clock: a fixed one for every program
# the script starts, so that each run evaluates the same year. A time given
# in a shell's settings (demo_turn GUB_TEST_TIME=...) takes its place.
export GUB_TEST_TIME=2026121510000000

work=$(mktemp -d)
# The server's socket lies in the scratch directory, so that it goes with it:
# tmux leaves a socket behind when its server ends.
socket="$work/tmux.sock"
cleanup() {
  tmux -S "$socket" kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

tm() { tmux -S "$socket" -f /dev/null -u "$@"; }
pane() { tm capture-pane -p -t e2e; }

fail() {
  echo "FAIL${term:+ ($term)}: $*" >&2
  echo "---- pane ----" >&2
  pane >&2
  echo "--------------" >&2
  exit 1
}

# How long wait_for and wait_text poll before they fail.
wait_seconds=${wait_seconds:-30}

# Polls until the check (a function over the pane text) succeeds, for up
# to wait_seconds; fails at once when the optional second check succeeds first.
wait_for() {
  local what=$1 check=$2 stop=${3:-} text
  local deadline=$((${EPOCHREALTIME/./} + wait_seconds * 1000000))
  while ((${EPOCHREALTIME/./} < deadline)); do
    text=$(pane)
    if "$check" "$text"; then return 0; fi
    if [ -n "$stop" ] && "$stop" "$text"; then fail "$stop while waiting for $what"; fi
    sleep 0.05
  done
  fail "timed out waiting for $what"
}

# Polls until the pane shows the text, for up to wait_seconds.
wait_text() {
  local deadline=$((${EPOCHREALTIME/./} + wait_seconds * 1000000))
  while ((${EPOCHREALTIME/./} < deadline)); do
    pane | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  fail "timed out waiting for: $1"
}

# Sends keys (tmux key names, or -l and a literal text) to the pane.
keys() { tm send-keys -t e2e "$@"; }

# The demo game's turn on a copy of demo/ in $work, as ./run.sh sets it up:
# the program and its data files in a program directory $prog of their own
# with the demo's accounts file; the program started with /N (the arguments
# are further environment settings of its shell), the year evaluated, up to
# the print step that follows it. A script that defines demo_prepare has it
# run on the copy before the program starts.
demo_turn() {
  local demo
  demo="$(dirname "${BASH_SOURCE[0]}")/../../demo"
  prog="$work/prog"
  mkdir -p "$prog"
  cp "$gub" "$(dirname "$gub")"/GUB* "$(dirname "$gub")"/QX* "$prog"/
  cp "$demo/GUBKV.LOG" "$prog/"
  cp "$demo/"* "$work/"
  rm "$work/GUBKV.LOG"
  if declare -F demo_prepare >/dev/null; then demo_prepare; fi
  tm new-session -d -s e2e -x 80 -y 25 -c "$work" \
    "env TERM=xterm-256color $* PS1='e2e\$ ' sh -i"
  tm send-keys -t e2e -l "clear; \"$prog/gub\" /N; echo EXIT=\$?"
  keys Enter
  wait_text "Spiel 1   Jahr 0"
  evaluate_turn
}

# From the main menu: the year evaluated with the generated orders, up to
# the print step that follows it.
evaluate_turn() {
  start_turn
  wait_text " *** TASTE DRÜCKEN! ***"
  keys Enter
}

# From the main menu: the year's evaluation begun with the generated
# orders, up to its phases.
start_turn() {
  keys v
  wait_text "aktualisieren? j/N"
  keys j
  wait_text "Die Verarbeitung der Befehle steht unmittelbar bevor."
  keys Enter
  keys Enter
  wait_text "Computerbefehle generiert - Weitermachen? (J/n)"
  keys j
}

# From the print menu: every tribe tagged, all reports into the one disk
# file $work/AUSGABE with the deadline 1.2.2027, back to the print menu.
print_all_to_disk() {
  wait_text "Druckmenue"
  keys Enter
  wait_text "AUSDRUCK - SPIELER MARKIEREN"
  keys '*'
  keys Enter
  wait_text "Medium (1 Bildsch., 2 Drucker, 3 Disk)"
  keys Enter
  keys 3
  keys Enter
  keys Enter
  wait_text "Ausgabedatei:"
  keys Enter
  wait_text "ZAT eingeben:"
  keys -l "1.2.2027"
  keys Enter
  wait_text "Druckmenue"
}

# From the print menu: the map browser on field $1 (Alt-I turns the
# panel's pages).
browse_field() {
  keys Escape
  wait_text "Gub-Befehlshilfe"
  keys k
  wait_text "GUB 1/1; Teamwork"
  keys Space
  wait_text "Nr. Feld"
  keys f
  wait_text "Feldnr.:"
  keys -l "$1"
  keys Enter
  wait_text " $1: "
}

# In the map browser: turns the panel's pages until one shows the extended
# regular expression $1; fails with $2 when none of five does.
panel_shows() {
  for _ in 1 2 3 4 5; do
    pane | grep -qE -- "$1" && return 0
    keys M-i
    sleep 0.2
  done
  pane | grep -qE -- "$1" || fail "$2"
}

# From the print menu or the map browser: back to the main menu, the quit
# confirmed, the program's exit code 0.
quit_from_print_menu() {
  keys Escape
  wait_text "Gub-Befehlshilfe"
  keys Escape
  wait_text "Wirklich (j/N)?"
  keys j
  wait_text "EXIT=0"
}

# The demo game copied into $work, the program started there with /N (the
# arguments are further environment settings of its shell), up to its
# main menu.
demo_start() {
  cp "$(dirname "${BASH_SOURCE[0]}")/../../demo/"* "$work/"
  tm new-session -d -s e2e -x 80 -y 25 -c "$work" "env TERM=xterm-256color $* PS1='e2e\$ ' sh -i"
  tm send-keys -t e2e -l "clear; \"$gub\" /N; echo EXIT=\$?"
  keys Enter
  wait_text "Spiel 1   Jahr 0"
}

# The demo game's map browser (demo_start, then "Karte").
demo_browser() {
  demo_start
  keys k
  wait_text "GUB 1/0; Teamwork (+); Spezialfeatures: +"
}

# From the browser's order editor: Esc back to the map, Alt-F writes the
# list to GUBBEFS (the name proposed), waiting until the file holds the
# line given.
write_gubbefs() {
  keys Escape
  back() { sed -n 14p <<<"$1" | grep -q '^ 73  74  75'; }
  wait_for "the map again" back
  keys M-f
  wait_text "Name der Datei: "
  keys Enter
  local deadline=$((${EPOCHREALTIME/./} + wait_seconds * 1000000))
  while ((${EPOCHREALTIME/./} < deadline)); do
    [ -f "$work/GUBBEFS" ] && grep -qxF -- "$1" "$work/GUBBEFS" && return 0
    sleep 0.05
  done
  fail "GUBBEFS does not hold '$1': $(cat "$work/GUBBEFS" 2>/dev/null)"
}

# From the map browser: the main menu, the program quit, its exit code 0.
quit_from_browser() {
  keys Escape
  wait_text "Spiel 1   Jahr 0"
  keys Escape
  wait_text "Wirklich (j/N)?"
  keys j
  wait_text "EXIT=0"
}

# demo_start (the arguments after the first passed on), "Zelvorns
# Sekretär" → "Sonstige Datei", and F3 loading the text file $1 that the
# script put into $work.
secretary_text() {
  local name=$1
  shift
  demo_start "$@"
  keys s
  wait_text "Editieren:"
  keys s
  wait_text "DUMMY.TXT"
  keys F3
  wait_text "Laden - Name oder Maske:"
  keys -l "$name"
  keys Enter
  loaded() { sed -n 1p <<<"$1" | grep -qE "^   Z:    1 S:  1 .* $name"; }
  wait_for "$name in the editor" loaded
}

# The editor's text rows 2..$2+1 of the pane text $1, trailing blanks cut.
text_rows() { sed -n "2,$(($2 + 1))p" <<<"$1" | sed 's/ *$//'; }

# From the editor: Esc to the shell's main menu, Quit (the save question,
# if asked, answered with $1), the game's main menu, the program quit.
quit_from_secretary() {
  keys Escape
  wait_text "Zelvorns Sekretär - V 2.13"
  keys q
  if [ -n "${1:-}" ]; then
    wait_text "Text speichern (J/n)?"
    keys "$1"
  fi
  wait_text "Spiel 1   Jahr 0"
  keys Escape
  wait_text "Wirklich (j/N)?"
  keys j
  wait_text "EXIT=0"
}

# In the editor: ^Q A replaces every $1 by $2 without questions (the
# options GN).
replace_all() {
  keys C-q a
  wait_text "Suchen nach (Einleitungszeichen #):"
  keys -l "$1"
  keys Enter
  wait_text "Ersetzen durch (Einleitungszeichen #):"
  keys -l "$2"
  keys Enter
  wait_text "Optionen:"
  keys -l "GN"
  keys Enter
}
