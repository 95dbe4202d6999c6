#!/usr/bin/env bash
# The terminal's edges, for an xterm and for the Linux console (which has no
# alternate screen): a terminal smaller than 80 x 25 at the start, or of a
# type without a description or without cursor addressing, gets one line on
# stderr and exit code 1; shrunk while the program runs it shows what fits,
# grown again it is redrawn whole; after the end nothing of the program
# stays on the shell's screen. Usage: terminal_edges.sh <gub>
source "$(dirname "$0")/tmux_lib.bash"
here=$(cd "$(dirname "$0")" && pwd)
cp "$here/../../demo/GUBKOPF" "$work/"

start() {
  tm new-session -d -s e2e -x "$1" -y "$2" -c "$work" \
    "env TERM=$term LC_ALL=C.UTF-8 PS1='e2e\$ ' sh -i"
  tm send-keys -t e2e -l "clear; \"$gub\"; echo EXIT=\$?"
  tm send-keys -t e2e Enter
}

program_ended() { grep -q '^EXIT=' <<<"$1"; }
main_menu() { grep -q 'Neues Spiel' <<<"$1" && grep -q 'NMR-String' <<<"$1"; }
# The main menu cut to 60 x 20: its rows up to 20 (the item row "Zelvorns
# Sekretär" is row 20), not rows 21 and 22 ("Karte", "Quit").
cut_menu() {
  grep -q 'Zelvorns Sekretär' <<<"$1" && ! grep -q 'Quit' <<<"$1" &&
    [ "$(wc -l <<<"$1")" -le 20 ]
}
question() { grep -q 'Wirklich (j/N)?' <<<"$1"; }
# Nothing of the program's screen: no menu item, no logo, no frame.
nothing_left() { ! grep -q 'Neues Spiel\|Kein Spiel\|PC-GUB\|[▒╔╚]' <<<"$1"; }
refused() {
  grep -qx 'gub: Das Terminal hat 70 x 20 Zeichen; nötig sind mindestens 80 x 25.' <<<"$1" &&
    grep -qx 'EXIT=1' <<<"$1"
}

for term in xterm-256color linux; do
  start 70 20
  wait_for "the program to end" program_ended
  refused "$(pane)" || fail "no one-line refusal with exit code 1"
  nothing_left "$(pane)" || fail "the program drew on a small terminal"
  tm kill-session -t e2e

  start 80 25
  wait_for "the main menu" main_menu program_ended
  tm resize-window -t e2e -x 60 -y 20
  wait_for "the menu cut to the smaller terminal" cut_menu program_ended
  tm resize-window -t e2e -x 80 -y 25
  wait_for "the whole menu again" main_menu program_ended
  tm send-keys -t e2e Escape
  wait_for "the quit question" question program_ended
  tm send-keys -t e2e j
  wait_for "the program to end" program_ended
  grep -qx 'EXIT=0' <<<"$(pane)" || fail "no EXIT=0"
  nothing_left "$(pane)" || fail "the program's screen stays after its end"
  tm kill-session -t e2e
  echo "ok ($term)"
done

# A terminal type without a description, and one that cannot place the
# cursor: one line, exit code 1, nothing drawn.
for term in no-such-terminal dumb; do
  start 80 25
  wait_for "the program to end" program_ended
  grep -qx 'gub: Dieser Terminaltyp ist nicht verwendbar.' <<<"$(pane)" &&
    grep -qx 'EXIT=1' <<<"$(pane)" ||
    fail "no one-line refusal of the terminal type with exit code 1"
  nothing_left "$(pane)" || fail "the program drew on a terminal of type $term"
  tm kill-session -t e2e
  echo "ok ($term)"
done
exit 0
