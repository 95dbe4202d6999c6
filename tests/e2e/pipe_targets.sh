#!/usr/bin/env bash
# Pipes that nobody reads under names the program writes: each write takes
# its error path at once and the program goes on. In "Zelvorns Sekretär"
# the save of the text and ^K W into BLOCK.TXT say "Speichern gescheitert.",
# and leaving it with QX.PCK a pipe returns to the main menu; a turn whose
# message file S001Z001.MLD is a pipe is abandoned with the disk error and
# saves nothing. Usage: pipe_targets.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

printf 'Hund eins\r\nHund zwei\r\n' >"$work/BRIEF.TXT"
# The editor's own files in $work: no pick list lands in the program directory.
secretary_text BRIEF.TXT "QXU=$work"
rm "$work/BRIEF.TXT"
pipes=(BRIEF.TXT BLOCK.TXT QX.PCK S001Z001.MLD)
for name in "${pipes[@]}"; do mkfifo "$work/$name"; done

keys -l x
keys Escape
wait_text "Zelvorns Sekretär - V 2.13"
keys s
wait_text "Speichern - Name:"
keys Enter
wait_text "Speichern gescheitert."
keys Escape Escape
menu_gone() { ! grep -q 'Hauptmenue' <<<"$1"; }
wait_for "the editor again" menu_gone

keys C-k b C-x C-k k C-k w
wait_text "Schreiben in:"
keys -l BLOCK.TXT
keys Enter
wait_text "Speichern gescheitert."
keys Escape Escape
wait_text "Zelvorns Sekretär - V 2.13"
keys q
wait_text "Text speichern (J/n)?"
keys n
wait_text "Spiel 1   Jahr 0"

start_turn
wait_text "Peripheriefehler (IOResult) 5"
keys Escape
wait_text "Verarbeitung der Befehlsdatei abgebrochen."
keys Enter
wait_text "Spiel 1   Jahr 0"

for name in "${pipes[@]}"; do [ -p "$work/$name" ] || fail "$name is no longer the pipe"; done
[ -e "$work/S001Z001.GUB" ] && fail "the abandoned turn saved S001Z001.GUB"
cmp -s "$work/S001Z000.GUB" "$(dirname "$0")/../../demo/S001Z000.GUB" || fail "S001Z000.GUB changed"
keys Escape
wait_text "Wirklich (j/N)?"
keys j
wait_text "EXIT=0"
echo "pipe targets: ok"
