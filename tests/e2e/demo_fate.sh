#!/usr/bin/env bash
# The fate phases in the demo's turn in a real terminal: on the copy of the
# demo, tribes 1 and 2 join clan 1 and tribe 4 holds the right to a holy
# war, which it declares on tribe 2 living in field 12 (DJ 12 appended to
# its orders). The message file S001Z001.MLD then holds, as news to all,
# the envy table of the four human-led tribes, the clan table and the
# declaration; the reports of the print step carry them, each report once.
# Usage: demo_fate.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

demo_prepare() {
  local state="$work/S001Z000.GUB"
  # Spielernummer Feldnummer Clan ... of tribes 1 and 2; Djihad, the 13th
  # number of the line of tax rate and economy index, of tribe 4.
  awk '/^## Spieler [0-9]+ aus/ { sp = $3; first = 1; tax = 1 }
       first && $1 == sp && (sp == 1 || sp == 2) { $3 = 1; first = 0 }
       first && $1 == sp { first = 0 }
       tax && sp == 4 && /^20 40 / { $13 = 1; tax = 0 }
       { print }' "$state" > "$state.neu" && mv "$state.neu" "$state"
  printf 'DJ 12\n' >> "$work/S001Z001.BEF"
}

demo_turn

mld="$work/S001Z001.MLD"
wait_text "Druckmenue"
[ -f "$mld" ] || fail "no message file S001Z001.MLD"
# The files hold code page 437 bytes: grep them byte by byte.
bytes() { LC_ALL=C grep "$@"; }
news() { bytes -ac "^9999 .*$1" "$mld"; }
[ "$(news 'Gollum-Neidtabelle - Jahr 1:')" = 1 ] || fail "S001Z001.MLD lacks the envy table"
[ "$(bytes -acE '^9999 [1-4]\.: +[0-9]+ Pkt\. - ' "$mld")" = 4 ] || fail "the envy table does not list 4 tribes"
[ "$(news 'Die Clan-Gollumtabelle')" = 1 ] || fail "S001Z001.MLD lacks the clan table"
bytes -aqE '^9999 1   [0-9]+ +1   ' "$mld" || fail "the clan table lacks clan 1"
[ "$(news 'Djihad.*Heiligen Krieg gegen')" = 1 ] || fail "S001Z001.MLD lacks the declaration"
bytes -aq "^4 DJ: Ihr f.hrt ab jetzt einen Heiligen Krieg gegen" "$mld" || fail "tribe 4 is not told"

print_all_to_disk
out="$work/AUSGABE"
[ -f "$out" ] || fail "no disk file AUSGABE"
for what in 'Gollum-Neidtabelle - Jahr 1:' 'Die Clan-Gollumtabelle' 'einen Heiligen Krieg gegen'; do
  [ "$(bytes -ac -- "$what" "$out")" -ge 4 ] || fail "not every report carries: $what"
done
quit_from_print_menu
echo "ok"
exit 0
