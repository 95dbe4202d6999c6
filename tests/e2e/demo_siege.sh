#!/usr/bin/env bash
# A subjugation in the demo's turn in a real terminal: on the copy tribe 4
# holds castles on the plains 56 and 44 beside tribe 1's home castle 57,
# with 400 and 100 soldiers (only an army in a castle marches out); its
# orders send the army of 56 to besiege 57 and the army of 44 to support
# it there. The message file holds the support, the
# siege's battle and the new vassal, and the battle report to every
# report; the map browser's panel shows tribe 1 under tribe 4.
# Usage: demo_siege.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

demo_prepare() {
  # a field's record: its name, then terrain, home tribe and controller,
  # the horde, the castle's class, and soldiers, defenders, class and points
  awk 'match($0, /^## \+\+\+ Feld (56|44) \+\+\+$/) { f = $4; n = NR }
       f && NR == n + 2 { $3 = 4 }
       f && NR == n + 4 { $1 = 1 }
       f && NR == n + 5 { $1 = (f == 56 ? 400 : 100); f = 0 }
       { print }' "$work/S001Z000.GUB" >"$work/S001Z000.new" &&
    mv "$work/S001Z000.new" "$work/S001Z000.GUB" || fail "could not prepare the state"
  printf 'HB 56 0 0 3 57\r\nHB 44 0 0 0 56 57\r\n' >>"$work/S001Z001.BEF"
}

demo_turn

wait_text "Druckmenue"
mld="$work/S001Z001.MLD"
[ -f "$mld" ] || fail "no message file S001Z001.MLD"
text=$(iconv -f CP437 -t UTF-8 "$mld")
has() { grep -qE -- "$1" <<<"$text" || fail "$2"; }
line() { grep -nE -- "$1" <<<"$text" | head -n 1 | cut -d: -f1; }
has $'^4 \x1cFTEuer Heer aus <56>\x1cft:$' "no march of the besieging army"
has '^4 Euer Heer aus <44> unterstützt das Heer aus <56> in <57>\.$' "the support was not accepted"
schlacht=$'^4 \x1cFT\x1cUNSchlacht\x1cun mit Eurem Heer aus <56> um die Stammesburg in <57>:\x1cft$'
has "$schlacht" "no battle for tribe 1's home castle"
has $'^1 \x1cFT\x1cUNSchlacht\x1cun gegen das Heer aus <56> um Eure Stammesburg:\x1cft$' "tribe 1 did not hear of the siege"
has '^4 Ihr gewinnt den Kampf um die Burg\.$' "tribe 4 did not win the siege"
has '^1 Ihr verliert den Kampf um Eure Burg\.$' "tribe 1 did not lose the siege"
has '^1 Ihr werdet Unterhäuptling von .+\.$' "tribe 1 did not become a vassal"
has $'^4 \x1cFT.+\x1cft wird Euer Unterhäuptling\\.$' "tribe 4 did not hear of its vassal"
# the battle report to every report: the heading and the siege's row
has $'^9999 \x1cFT- Belagerungen\x1cft: $' "no battle report of the sieges"
has $'^9999 │.*\x1cFT 57\x1cft <57> +│\x1cFT 56\x1cft <56> +[│║]' "the siege of 57 from 56 is not in the battle report"
[ "$(line "$schlacht")" -lt "$(line '^9999 .FT- Belagerungen')" ] || fail "the battle report comes before the siege"

# The map browser on tribe 1's home 57: its tribe block names the overlord.
browse_field 57
panel_shows ' unter .* \(4\)\.' "the panel does not show tribe 1 under tribe 4"
quit_from_print_menu
echo "ok"
exit 0
