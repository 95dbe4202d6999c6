#!/usr/bin/env bash
# The editor shell's block, search and paragraph commands as a new user
# tries them: "Zelvorns Sekretär", "Sonstige Datei", F3 loads a letter; its
# first paragraph marked (^K B, ^K K) and copied to the end (^K C), a word
# replaced in the whole text (^Q A with the options GN), the first paragraph
# reformatted (^B); F2 saves, and the file holds what the screen showed.
# Usage: secretary_blocks.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

printf 'Hund eins\r\nHund zwei\r\n\r\nEnde' >"$work/BRIEF.TXT"
secretary_text BRIEF.TXT

# The block from line 1, column 1 to line 3, column 1: both lines; copied
# to a new line after "Ende".
keys C-k b C-x C-x C-k k
keys C-q c Enter C-k c
copied() { [ "$(text_rows "$1" 7)" = $'Hund eins\nHund zwei\n\nEnde\nHund eins\nHund zwei' ]; }
wait_for "the copied block" copied

# Hund becomes Katze everywhere, without questions.
replace_all Hund Katze
replaced() { [ "$(grep -c '^Katze ' <<<"$1")" = 4 ] && ! grep -q 'Hund' <<<"$1"; }
wait_for "the replaced words" replaced

# ^B at the text start joins the first paragraph into one line.
keys C-q r C-b
shown=$'Katze eins Katze zwei\n\nEnde\nKatze eins\nKatze zwei'
reformatted() { [ "$(text_rows "$1" 7)" = "$shown" ]; }
wait_for "the reformatted paragraph" reformatted

# F2: CR LF between the lines, none after the last (the empty one).
keys F2
saved() { cmp -s "$work/BRIEF.TXT" <(printf 'Katze eins Katze zwei\r\n\r\nEnde\r\nKatze eins\r\nKatze zwei\r\n'); }
wait_for "the saved letter" saved
[ "$(tr -d '\r' <"$work/BRIEF.TXT")" = "$shown" ] || fail "BRIEF.TXT is not the screen's text"
cmp -s "$work/BRIEF.BAK" <(printf 'Hund eins\r\nHund zwei\r\n\r\nEnde') || fail "no backup BRIEF.BAK of the old letter"

quit_from_secretary
echo "secretary blocks: ok"
