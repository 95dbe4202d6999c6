#!/usr/bin/env bash
# A newcomer's first game in a real terminal: the start-up transcript, a new
# game of 12 x 10 fields whose browser frees a home, settles its tribe
# elsewhere and names it, saved; the program again with /N loads it; a turn
# on an orders file with a faulty line reports it, the corrected file runs
# through all phases, and the new state file and the message file exist.
# Usage: newcomer.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"
here=$(cd "$(dirname "$0")" && pwd)
type_field() { keys -l "$1"; keys Enter; }
start() {
  tm send-keys -t e2e -l "clear; \"$gub\" $*; echo EXIT=\$?"
  tm send-keys -t e2e Enter
}
# Row, column (from 0) and field number of the first cell of the map
# window whose three characters match the pattern.
find_cell() {
  pane | awk -v pat="$1" 'NR >= 3 && NR <= 21 && (NR - 3) % 2 == 0 {
    for (c = 0; c < 10; c++) if (substr($0, 4 * c + 1, 3) ~ pat) {
      print (NR - 3) / 2, c, num[c]; found = 1; exit
    }
  }
  { for (c = 0; c < 10; c++) { n = substr($0, 4 * c + 1, 3); gsub(/ /, "", n); num[c] = n } }
  END { exit !found }'
}
# Moves the browser's cursor to a cell of the map window.
cur_row=0 cur_col=0
go_to() {
  while ((cur_row < $1)); do keys Down; ((cur_row++)); done
  while ((cur_row > $1)); do keys Up; ((cur_row--)); done
  while ((cur_col < $2)); do keys Right; ((cur_col++)); done
  while ((cur_col > $2)); do keys Left; ((cur_col--)); done
}
quit() {
  keys Escape
  wait_text "Wirklich (j/N)?"
  keys j
  wait_text "EXIT=0"
}

tm new-session -d -s e2e -x 80 -y 25 -c "$work" "env TERM=xterm-256color PS1='e2e\$ ' sh -i"

# The start-up. The page head is looked up in the game directory, which has
# none yet: its error window holds the transcript on the screen (the window
# covers the middle of rows 11-13, the configuration's line among them).
start
wait_text "GUBKOPF nicht gefunden."
t=$(pane)
for line in "Lesen des Ex-Hochkönigstartspielers GUBHK.SPL... ERFOLGLOS." \
  "Lesen des Standardstartfeldes GUBSTD.FLD... ERFOLGLOS." \
  "Lesen des Ex-Hochkönigstartfeldes GUBHK.FLD... ERFOLGLOS." \
  "Lesen der Zauberspruchdatei GUBSPELL." \
  "Lesen der Bewegungsvons... erfolgreich" "Lesen der Zaubervons... erfolgreich" \
  "Lesen der Karawanenvons... erfolgreich" "Lesen der Exportvons... erfolgreich" \
  "Lesen der Tot-Vons... erfolgreich" "Lesen der Computerschimpfereien... erfolgreich" \
  "Lesen der Spionage-Vons... erfolgreich" "Lesen des Seitenkopfes der ersten Seite..."; do
  grep -qF -- "$line" <<<"$t" || fail "start-up transcript lacks: $line"
done
grep -q "^Lesen des Standardstartspie.*OS\.$" <<<"$t" || fail "no line of GUBSTD.SPL"
keys Escape
wait_text "Gub-Befehlshilfe"
wait_text "Kein Spiel im Speicher!"
cp "$here/../../demo/GUBKOPF" "$work/"

# A new game: game 7, 12 x 10 fields, 8 tribes of which 4 human, 2 clans.
keys n
wait_text "Festlegung des Spielformats"
for f in 7 Erstes-Spiel 12 10 8 4 2 -; do type_field "$f"; done
# The map browser opens on the new world: the cursor moves, Alt-I steps
# through the info modes of a home, "Unbewohnt" frees it, "M" settles the
# homeless tribe on a free field, "Benennen" names it, Esc leaves; "Karte"
# in the main menu shows the same world.
wait_text "GUB 7/0; Teamwork (+); Spezialfeatures: +"
keys Right
wait_text "  2: "
cur_col=1
home=$(find_cell '^[*+]H') || fail "no home in the map window"
read -r row col field <<<"$home"
go_to "$row" "$col"
wait_text " $field: Spieler "
tribe=$(pane | sed -n "2s/.* $field: Spieler \([0-9]*\).*/\1/p")
for mode in "Unterhäuptlingen." "WN: 1/20, MN: 0" "Produkte:" "BK: 1; DZ: 2"; do
  keys M-i
  wait_text "$mode"
done
keys u
wait_text " $field: unbewohnt"
free=$(find_cell '^--E') || fail "no free plain in the map window"
read -r row col field <<<"$free"
go_to "$row" "$col"
wait_text " $field: unbewohnt"
keys m
wait_text " $field: Spieler $tribe"
keys b
wait_text "Diesen Stamm"
keys i Enter
wait_text "Spielername: "
keys -l "Falken"
keys Enter
wait_text " $field: FALKEN ($tribe)"
keys Escape
wait_text "Spiel 7   Jahr 0   Format 12*10 Stämme 8"
keys k
wait_text "GUB 7/0; Teamwork (+); Spezialfeatures: +"
cur_row=0 cur_col=0
go_to "$row" "$col"
wait_text " $field: FALKEN ($tribe)"
keys Escape
wait_text "Spiel 7   Jahr 0   Format 12*10 Stämme 8"
# Saved from the disk menu (F2), under the name it proposes.
keys F2
wait_text "Dateiname ohne Ext.:"
keys Enter
wait_text "S007Z000.GUB"
keys Escape
wait_text "Gub-Befehlshilfe"
quit
[ -f "$work/S007Z000.GUB" ] || fail "no state file S007Z000.GUB"

# The orders of year 1, line 3 faulty.
printf '#BEF 7 1 1\nST 25\nXY 5\n#BEF 7 1 2\nST 30\n' >"$work/S007Z001.BEF"
start /N
wait_text "Spiel 7   Jahr 0   Format 12*10 Stämme 8"
keys v
wait_text "aktualisieren? j/N"
keys j
wait_text "Fehler: 4...in Zeile 3"
wait_text "Wollen Sie den Editor aufrufen? (J/n)"
keys n
wait_text "*** Nochmal prüfen? (J/n) ***"
printf '#BEF 7 1 1\nST 25\nVK 1 5\n#BEF 7 1 2\nST 30\n' >"$work/S007Z001.BEF"
keys j
wait_text "Die Verarbeitung der Befehle steht unmittelbar bevor."
keys Enter
keys Enter
wait_text "Computerbefehle generiert - Weitermachen? (J/n)"
keys j
wait_text " *** TASTE DRÜCKEN! ***"
t=$(pane)
for heading in "* Sieger feststellen" "* Temporärschalter zurücksetzen" \
  "* Zugnummer um Eins heraufsetzen." "* Datei wird als ./S007Z001.GUB gesichert."; do
  grep -qF -- "$heading" <<<"$t" || fail "the turn's console lacks: $heading"
done
keys Enter
# The print step follows the turn; its menu is left with Esc.
wait_text "Druckmenue"
keys Escape
wait_text "Spiel 7   Jahr 1   Format 12*10 Stämme 8"
quit
[ -f "$work/S007Z001.GUB" ] || fail "no state file S007Z001.GUB"
[ "$(head -n 1 "$work/S007Z001.MLD")" = "9997 1" ] || fail "message file S007Z001.MLD: $(head -n 1 "$work/S007Z001.MLD" 2>&1)"
echo "ok"
exit 0
