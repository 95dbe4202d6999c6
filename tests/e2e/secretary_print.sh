#!/usr/bin/env bash
# The editor shell's printing as a new user tries it: "Zelvorns Sekretär",
# "Sonstige Datei", F3 loads a letter, ^O D puts the fixed clock's date at
# its end; in the shell's main menu "Drucken": the medium switched to the
# disk, a header of two lines with the page number on every page set in
# the print options, the print started into the proposed file. The file
# holds the header and the text with the date as the screen showed it.
# Usage: secretary_print.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

printf 'Liebe Anna,\r\n\r\nbis bald.' >"$work/BRIEF.TXT"
secretary_text BRIEF.TXT GUB_TEST_TIME=1994050509070000

keys C-q c
keys -l " Am "
keys C-o d
shown=$'Liebe Anna,\n\nbis bald. Am 5. 5. 1994'
dated() { [ "$(text_rows "$1" 3)" = "$shown" ]; }
wait_for "the date at the letter's end" dated

keys Escape
wait_text "Zelvorns Sekretär - V 2.13"
keys d
wait_text "- Kopfzeile nicht auf erster Seite; Fußzeile nicht auf letzter Seite."
# "Ausgabemedium": from the printer to the disk.
keys a Enter
wait_text "Ausgabemedium                Diskette"

# The print options: header length 2, its text, on the first page too.
keys o Enter
wait_text "Kopfzeilenstatus                      Nicht 1. Seite"
keys k Enter
keys -l "2"
keys Enter
wait_text "Kopflänge                             2"
keys n Enter
keys -l "Brief @S"
keys Enter
wait_text "Kopfzeilentext                        Brief @S"
keys t Enter
wait_text "Kopfzeilenstatus                      Auch 1. Seite"
keys Escape
wait_text "- Seitenlänge: 66; davon Kopf: 2; Fuß: 0 => netto: 64"
wait_text "- Kopfzeile auf erster Seite; Fußzeile nicht auf letzter Seite."

# "Starten Druck" into the proposed file.
keys s Enter
wait_text "Name der Druckdatei:"
wait_text "DRUCKPRT.TXT"
keys Enter
vorschub="$(printf '%.0s*' {1..22}) SEITENVORSCHUB $(printf '%.0s*' {1..22})"
printed() {
  cmp -s "$work/DRUCKPRT.TXT" \
    <(printf 'Brief 1\r\n\r\nLiebe Anna,\r\n\r\nbis bald. Am 5. 5. 1994\r\n%s\r\n' "$vorschub")
}
wait_for "the printed letter" printed
[ "$(tr -d '\r' <"$work/DRUCKPRT.TXT" | sed -n 3,5p)" = "$shown" ] ||
  fail "DRUCKPRT.TXT does not hold the screen's text"

keys Escape
wait_text "Zelvorns Sekretär - V 2.13"
# Back in the editor, the letter unchanged by the printing; then left
# without saving.
keys Escape
wait_for "the letter again" dated
quit_from_secretary n
echo "secretary print: ok"
