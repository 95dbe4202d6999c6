#!/usr/bin/env bash
# The editor's block, search and paragraph commands as a new user tries
# them, in the map browser's order editor: two lines typed and marked as a
# block (^K B, ^K K), copied below (^K C), a word replaced in the whole text
# (^Q A with the options GN), the paragraph reformatted (^B); Alt-F writes
# the list, and the file holds what the screen showed.
# Usage: editor_blocks.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

demo_browser
keys M-e
wait_text "S001Z001.BEF"

keys -l "Hund eins"
keys Enter
keys -l "Hund zwei"
keys Enter
typed() { sed -n 15p <<<"$1" | grep -qx 'Hund eins' && sed -n 16p <<<"$1" | grep -qx 'Hund zwei'; }
wait_for "the typed lines" typed

# The block from line 1, column 1 to the cursor in line 3: both lines.
keys C-q r C-k b C-x C-x C-k k
# Copied to the cursor: the two lines again below.
keys C-k c
copied() { sed -n 17p <<<"$1" | grep -qx 'Hund eins' && sed -n 18p <<<"$1" | grep -qx 'Hund zwei'; }
wait_for "the copied block" copied

# Hund becomes Katze everywhere, without questions.
replace_all Hund Katze
replaced() { [ "$(sed -n 15,18p <<<"$1" | grep -c '^Katze ')" = 4 ] && ! grep -q 'Hund' <<<"$1"; }
wait_for "the replaced words" replaced

# ^B at the text start joins the four lines into one paragraph line.
keys C-q r C-b
line='Katze eins Katze zwei Katze eins Katze zwei'
reformatted() { sed -n 15p <<<"$1" | grep -qx "$line" && ! sed -n 16p <<<"$1" | grep -q Katze; }
wait_for "the reformatted paragraph" reformatted

# Esc, Alt-F: the file holds the screen's line and no Hund.
write_gubbefs "$line"
grep -q 'Hund' "$work/GUBBEFS" && fail "GUBBEFS still holds Hund: $(cat "$work/GUBBEFS")"
[ "$(grep -c 'Katze' "$work/GUBBEFS")" = 1 ] || fail "GUBBEFS: $(cat "$work/GUBBEFS")"

quit_from_browser
echo "editor blocks: ok"
