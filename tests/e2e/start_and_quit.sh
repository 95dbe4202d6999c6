#!/usr/bin/env bash
# The program in a real terminal: it starts into its main menu, Esc there
# asks "Wirklich (j/N)? " in a framed window, j ends it with exit code 0, and
# the shell gets a working terminal back. Run for xterms, the Linux console,
# a VT100 and the terminal multiplexers' own types.
# Usage: start_and_quit.sh <gub or run.sh>
source "$(dirname "$0")/tmux_lib.bash"

# Column (in characters) of the first occurrence of $2 in $1; -1 if none.
column_of() {
  local prefix=${1%%"$2"*}
  if [ "$prefix" = "$1" ]; then echo -1; else echo "${#prefix}"; fi
}

# The quit question inside a double frame: a top line with ╔…═…╗, a bottom
# line with ╚…═…╝ below it at the same columns, ║ at both sides of the rows
# between, and the question on one of the frame's rows.
question_in_frame() {
  local -a lines
  mapfile -t lines <<<"$1"
  local top=-1 bottom=-1 left right y
  for ((y = 0; y < ${#lines[@]}; y++)); do
    if [ "$top" -lt 0 ] && [[ ${lines[y]} == *╔*═*╗* ]]; then
      top=$y
      left=$(column_of "${lines[y]}" ╔)
      right=$(column_of "${lines[y]}" ╗)
    elif [ "$top" -ge 0 ] && [[ ${lines[y]} == *╚*═*╝* ]]; then
      bottom=$y
      break
    fi
  done
  [ "$top" -ge 0 ] && [ "$bottom" -gt "$top" ] || return 1
  [ "$(column_of "${lines[bottom]}" ╚)" = "$left" ] || return 1
  [ "$(column_of "${lines[bottom]}" ╝)" = "$right" ] || return 1
  local titled=0
  for ((y = top; y <= bottom; y++)); do
    [[ ${lines[y]} == *"Wirklich (j/N)?"* ]] && titled=1
    if ((y > top && y < bottom)); then
      [ "${lines[y]:left:1}" = "║" ] && [ "${lines[y]:right:1}" = "║" ] || return 1
    fi
  done
  [ "$titled" = 1 ]
}

# The last non-blank line of the pane.
last_line() { sed -e 's/[[:space:]]*$//' <<<"$1" | grep -v '^$' | tail -n 1; }

ended_with_prompt() {
  grep -qx 'EXIT=0' <<<"$1" && [ "$(last_line "$1")" = 'e2e$' ]
}
program_ended() { grep -q '^EXIT=' <<<"$1"; }
main_menu() { grep -q 'Neues Spiel' <<<"$1" && grep -q 'Gub-Befehlshilfe' <<<"$1"; }
head_missing() { grep -q 'GUBKOPF nicht gefunden.' <<<"$1"; }
menu_or_head() { main_menu "$1" || head_missing "$1"; }
echo_came_back() { grep -qx 'terminal-ok' <<<"$1"; }
no_frame() { ! grep -q '[╔╚]' <<<"$1"; }

# The run command first brings the build up to date, which takes its time on
# a busy machine.
[[ $gub == *run.sh ]] && wait_seconds=300

for term in xterm-256color linux xterm vt100 screen tmux; do
  tm new-session -d -s e2e -x 80 -y 25 -c "$work" \
    "env TERM=$term LC_ALL=C.UTF-8 PS1='e2e\$ ' sh -i"
  tm send-keys -t e2e -l "clear; \"$gub\"; echo EXIT=\$?"
  tm send-keys -t e2e Enter

  wait_for "the main menu" menu_or_head program_ended
  # The page head is looked up in the current directory.
  if head_missing "$(pane)"; then tm send-keys -t e2e Escape; fi
  wait_for "the main menu" main_menu program_ended
  tm send-keys -t e2e Escape
  wait_for "the quit question" question_in_frame program_ended
  tm send-keys -t e2e j
  wait_for "the program to end" program_ended
  ended_with_prompt "$(pane)" || fail "no EXIT=0 followed by the prompt"
  # The program's screen was an alternate one (xterm) or is cleared (the
  # Linux console): the shell's is back.
  no_frame "$(pane)" || fail "the program's screen is still shown"

  # Cooked mode and echo are back: a typed command line runs.
  tm send-keys -t e2e -l "echo terminal-ok"
  tm send-keys -t e2e Enter
  wait_for "the shell to answer" echo_came_back

  tm kill-session -t e2e
  echo "ok ($term)"
done
exit 0
