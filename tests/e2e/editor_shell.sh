#!/usr/bin/env bash
# The editor shell as a new user meets it: a turn on the demo's orders file
# with a faulty line 18; "Wollen Sie den Editor aufrufen?" j opens the
# editor with that line on text row 12 (screen row 13, below the status
# line); the line corrected, F2 saves it (the old file kept as .BAK), Quit
# leaves, the retest passes and the turn runs. Then "Zelvorns Sekretär",
# "Sonstige Datei", F3 loads a note, a change typed, F2 saves it;
# "Betriebssystem" and back with "exit". Last
# the account viewer's "Edit": the accounts file at the account shown, a
# line added and saved, the statement shown again.
# Usage: editor_shell.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

prog="$work/prog"
mkdir -p "$prog"
cp "$gub" "$(dirname "$gub")"/GUB* "$(dirname "$gub")"/QX* "$prog"/
cp "$(dirname "$0")/../../demo/"* "$work/"
mv "$work/GUBKV.LOG" "$prog/"
konten=$(wc -l <"$prog/GUBKV.LOG")
sed -i '18s/.*/XY 7/' "$work/S001Z001.BEF"
printf 'erste Zeile\n' >"$work/NOTIZ.TXT"

tm new-session -d -s e2e -x 80 -y 25 -c "$work" "env TERM=xterm-256color PS1='e2e\$ ' sh -i"
tm send-keys -t e2e -l "clear; \"$prog/gub\" /N; echo EXIT=\$?"
keys Enter
wait_text "Spiel 1   Jahr 0"
keys v
wait_text "aktualisieren? j/N"
keys j
wait_text "Fehler: 4...in Zeile 18"
wait_text "Wollen Sie den Editor aufrufen? (J/n)"
keys j
at_line() {
  sed -n 13p <<<"$1" | grep -qx 'XY 7' &&
    sed -n 1p <<<"$1" | grep -qE '^   Z:   18 S:  1 .*S001Z001\.BEF'
}
wait_for "the faulty line on text row 12" at_line

# ^Y takes the faulty line away, the right order is typed in its place.
keys C-y
keys -l "KL 50"
keys Enter
corrected() { sed -n 13p <<<"$1" | grep -qx 'KL 50'; }
wait_for "the corrected line" corrected
keys F2
saved() {
  grep -qx $'KL 50\r' "$work/S001Z001.BEF" && ! grep -q 'XY 7' "$work/S001Z001.BEF" &&
    sed -n 1p <<<"$1" | grep -qE '^   Z:   19 S:  1   Einf Autotab Ausr RA   Flt'
}
wait_for "the saved orders file" saved
grep -q 'XY 7' "$work/S001Z001.BAK" || fail "no backup S001Z001.BAK with the old line"
keys Escape
wait_text "Zelvorns Sekretär - V 2.13"
keys q
wait_text "*** Nochmal prüfen? (J/n) ***"
keys j
wait_text "Die Verarbeitung der Befehle steht unmittelbar bevor."
keys Enter
keys Enter
wait_text "Computerbefehle generiert - Weitermachen? (J/n)"
keys j
wait_text " *** TASTE DRÜCKEN! ***"
keys Enter
wait_text "Druckmenue"
keys Escape
wait_text "Spiel 1   Jahr 1"

# "Zelvorns Sekretär", "Sonstige Datei": the editor on the pick list's
# first text; F3 loads the note, a change is typed and saved with F2.
keys s
wait_text "Editieren:"
keys s
wait_text "S001Z001.BEF"
keys F3
wait_text "Laden - Name oder Maske:"
keys -l "NOTIZ.TXT"
keys Enter
loaded() { sed -n 1p <<<"$1" | grep -q 'NOTIZ\.TXT' && sed -n 2p <<<"$1" | grep -qx 'erste Zeile'; }
wait_for "the note" loaded
keys -l "Neu: "
keys F2
note_saved() { grep -q '^Neu: erste Zeile' "$work/NOTIZ.TXT"; }
wait_for "the saved note" note_saved
keys Escape
wait_text "Zelvorns Sekretär - V 2.13"
# "Betriebssystem": the shell's terminal says how to come back; "exit"
# brings the menu again.
keys b
wait_text "│Rückkehr zum Programm mit EXIT│"
keys -l "exit"
keys Enter
wait_text "Zelvorns Sekretär - V 2.13"
keys q
wait_text "Spiel 1   Jahr 1"

# The account viewer's "Edit" on tribe 1's statement.
keys o
wait_text "GUB - Kontenverwaltung"
keys o
wait_text "Anna Berg"
keys E
# The cursor on the end of Anna Berg's account, line 8 (too near the top
# for row 12); Enter puts an empty line before it.
in_accounts() {
  sed -n 1p <<<"$1" | grep -qE '^   Z:    8 S:  1 .*GUBKV\.LOG' &&
    sed -n 8p <<<"$1" | grep -q '^3.12.26 Einzahlung' && sed -n 9p <<<"$1" | grep -qx '\*'
}
wait_for "the accounts file in the editor at the account shown" in_accounts
keys Enter
keys F2
accounts_saved() {
  [ "$(wc -l <"$prog/GUBKV.LOG")" -eq $((konten + 1)) ] && [ "$(sed -n 8p "$prog/GUBKV.LOG")" = $'\r' ]
}
wait_for "the saved accounts file" accounts_saved
keys Escape
wait_text "Zelvorns Sekretär - V 2.13"
keys q
wait_text "Anna Berg"
keys Q
wait_text "GUB - Kontenverwaltung"
keys Q
wait_text "Spiel 1   Jahr 1"
keys Escape
wait_text "Wirklich (j/N)?"
keys j
wait_text "EXIT=0"
[ -f "$work/QX.PCK" ] && [ "$(stat -c %s "$work/QX.PCK")" = 9904 ] || fail "no pick file of 9904 bytes"
echo "editor shell: ok"
