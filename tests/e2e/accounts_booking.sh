#!/usr/bin/env bash
# A newcomer keeps the players' accounts: with a GUBKV.LOG in the program
# directory, the main menu's "Kontenverwaltung", its "Kontoauszug zeigen"
# and "Dazu" book an amount on the account shown; after "Quit" the file
# holds the booking with today's date and the new balance.
# Usage: accounts_booking.sh <gub>
source "$(dirname "$0")/tmux_lib.bash"

main_menu() { grep -q 'Neues Spiel' <<<"$1" && grep -q 'Kontenverwaltung' <<<"$1"; }
head_missing() { grep -q 'GUBKOPF nicht gefunden.' <<<"$1"; }
menu_or_head() { main_menu "$1" || head_missing "$1"; }
manager() { grep -q 'GUB - Kontenverwaltung' <<<"$1" && grep -q 'insg.: 2' <<<"$1"; }
statement() { grep -q 'Kontoauszüge ansehen' <<<"$1" && grep -q 'Hans Meier' <<<"$1"; }
text_asked() { grep -q 'Text: ' <<<"$1"; }
amount_asked() { grep -q 'Betrag: ' <<<"$1"; }
booked() { grep -q 'Einzahlung' <<<"$1" && grep -q '+32.50' <<<"$1"; }
quit_question() { grep -q 'Wirklich (j/N)?' <<<"$1"; }
program_ended() { grep -q '^EXIT=' <<<"$1"; }

# The program directory: the program and its data files, and the accounts.
prog="$work/prog"
mkdir -p "$prog"
cp "$gub" "$(dirname "$gub")"/GUB* "$(dirname "$gub")"/QX* "$prog"/ 2>/dev/null
printf '%s\n' 'Hans Meier' '#1 Hans Meier; 12/3' '1.3.94 Einzahlung +20.00:  20.00' '*' \
  'Grete Huber' '#2 Grete Huber; 12/4' '*' >"$prog/GUBKV.LOG"

term=xterm-256color
tm new-session -d -s e2e -x 80 -y 25 -c "$work" \
  "env TERM=$term LC_ALL=C.UTF-8 GUB_TEST_TIME=2026121510000000 PS1='e2e\$ ' sh -i"
tm send-keys -t e2e -l "clear; \"$prog/gub\"; echo EXIT=\$?"
tm send-keys -t e2e Enter

wait_for "the main menu" menu_or_head program_ended
if head_missing "$(pane)"; then tm send-keys -t e2e Escape; fi
wait_for "the main menu" main_menu program_ended
tm send-keys -t e2e o
wait_for "the account manager" manager program_ended
tm send-keys -t e2e o
wait_for "the statement" statement program_ended
tm send-keys -t e2e D
wait_for "the booking text" text_asked program_ended
tm send-keys -t e2e -l "Einzahlung"
tm send-keys -t e2e Enter
wait_for "the amount" amount_asked program_ended
tm send-keys -t e2e -l "12.5"
tm send-keys -t e2e Enter
wait_for "the booking on the statement" booked program_ended
tm send-keys -t e2e Q
wait_for "the account manager" manager program_ended
tm send-keys -t e2e Q
wait_for "the main menu" main_menu program_ended
tm send-keys -t e2e Escape
wait_for "the quit question" quit_question program_ended
tm send-keys -t e2e j
wait_for "the program to end" program_ended

expected=$'Hans Meier\n#1 Hans Meier; 12/3\n1.3.94 Einzahlung +20.00:  20.00\n15.12.26 Einzahlung +12.50:  32.50\n*\nGrete Huber\n#2 Grete Huber; 12/4\n*'
[ "$(cat "$prog/GUBKV.LOG")" = "$expected" ] || fail "GUBKV.LOG holds: $(cat "$prog/GUBKV.LOG")"
[ -f "$prog/GUBKV.BAK" ] || fail "no GUBKV.BAK"
echo "ok"
exit 0
