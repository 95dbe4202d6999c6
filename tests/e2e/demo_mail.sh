#!/usr/bin/env bash
# A newcomer's mail run on the demo game in a real terminal: after the
# demo's turn the print menu's "Druckumfang" takes preset 2, "Parameter" ->
# "Druckformat" prints all tribes, and "Drucken" with every tribe tagged
# writes mail output: a report file for each of the 8 tribes, opening with
# the page head and its own title lines, packed with zip, and a mail job
# for each tribe of the dispatch list SEND0001. With the demo's accounts
# file the reports of the human-led tribes 1 to 4 open with their address
# and hold their account statement. The menu comes back on a cleared
# screen. Leaving the menu with no stray switches shows nothing more.
# Usage: demo_mail.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"
command -v zip >/dev/null || { echo "skipped: no zip"; exit 0; }

demo_turn GUB_TEST_TIME=2026121510000000

# Sections: preset 2.
wait_text "Datensatz wurde bereits verarbeitet."
keys u
wait_text "Druckumfang bestimmen:"
keys 2
wait_text "I Aus Aller Welt: ja"
grep -qF "E Stammesverzeichnis: nein" <<<"$(pane)" || fail "preset 2 left the tribe directory on"
keys Escape

# Parameters: all tribes printed.
wait_text "Druckmenue"
keys p
wait_text "Druckstämme: exist. Echtsp."
keys Enter
wait_text "Alle Stämme drucken"
keys +
keys C-j
wait_text "Druckstämme: alle"
keys Escape

# The run: every tribe tagged, mail files on disk.
wait_text "Druckmenue"
keys Enter
wait_text "AUSDRUCK - SPIELER MARKIEREN"
keys '*'
keys Enter
wait_text "Medium (1 Bildsch., 2 Drucker, 3 Disk)"
keys +
keys Enter
keys 3
keys Enter
keys Enter
# Until the menu is back: the deadline once, no missing-accounts window.
deadline=$((${EPOCHREALTIME/./} + 60000000))
while ((${EPOCHREALTIME/./} < deadline)); do
  t=$(pane)
  if grep -qF "Druckmenue" <<<"$t"; then break; fi
  grep -qF "GUBKV.LOG nicht öffnen." <<<"$t" && fail "the demo's accounts file was not read"
  if grep -qF "ZAT eingeben:" <<<"$t"; then
    keys -l "1.2.2027"
    keys Enter
    sleep 0.2
  fi
  sleep 0.05
done
wait_text "Druckmenue"
# The menu on a cleared screen: nothing of the run's console lines beside it.
pane | grep -qF "G001S008" && fail "the print menu is drawn over the run's output"

for sp in 1 2 3 4 5 6 7 8; do
  f="$work/G001S00$sp.Z01"
  [ -f "$f" ] || fail "no report file $f"
  head -n 3 "$f" | cmp -s - <(grep -av '^##' "$work/GUBKOPF") ||
    fail "G001S00$sp.Z01 does not open with the page head: $(head -n 3 "$f")"
  if ((sp <= 4)); then
    # The address of the account: its lines after the first (the name a
    # search is matched against) and before the account's header line.
    sed -n 4,6p "$f" | cmp -s - <(LC_ALL=C awk -v key="; 1/$sp\$" '/^#/ { if ($0 ~ key) { print block; exit } block = ""; next }
        /^\*$/ { block = ""; n = 0; next } n++ > 0 { block = block (block == "" ? "" : "\n") $0 }' "$prog/GUBKV.LOG") ||
      fail "G001S00$sp.Z01 does not go on with its address: $(sed -n 4,6p "$f")"
    grep -aq '^Spiel: 1 (Demo-Partie); Jahr: 1$' "$f" || fail "G001S00$sp.Z01 lacks the title"
    LC_ALL=C grep -aq 'Startgeb.*Demo-Partie  *-5\.00  *-5\.00' "$f" || fail "G001S00$sp.Z01 lacks its statement"
  else
    sed -n 4p "$f" | grep -aq '^Spiel: 1 (Demo-Partie); Jahr: 1$' ||
      fail "G001S00$sp.Z01: line 4 is not the title: $(sed -n 4p "$f")"
  fi
  grep -aq "^Spielernr.: $sp - ZAT: " "$f" || fail "G001S00$sp.Z01 lacks its own number line"
  if ((sp == 1)); then
    grep -aq 'Einzahlung  *+20\.00  *+15\.00' "$f" || fail "G001S001.Z01 lacks the balance of 15.00"
  fi
  if ((sp <= 4)); then
    grep -aqx "Spiel 1; Zug bzw. Jahr 2; Stamm bzw. Spieler $sp" "$f" ||
      fail "G001S00$sp.Z01 lacks the next orders sheet's line"
  else
    grep -aqx "Kein weiterer Befehlsbogen erforderlich..." "$f" ||
      fail "G001S00$sp.Z01 of a computer-led tribe asks for orders"
  fi
  z=$(ls "$work" | grep -ix "G001S00$sp.zip")
  [ -n "$z" ] || fail "no zip archive for tribe $sp"
  listing=$(unzip -l "$work/$z" 2>&1)
  grep -qF "G001S00$sp.Z01" <<<"$listing" || fail "$z does not hold the report file: $listing"
  job="$work/G001S00$sp.MSG"
  if ((sp <= 4)); then
    [ -f "$job" ] || fail "no mail job $job"
    grep -qx "Empfaenger: stamm$sp@demo.example" "$job" || fail "$job: $(cat "$job")"
    grep -qx "Betreff:    G001S00$sp.ZIP" "$job" || fail "$job: $(cat "$job")"
    grep -qx "Datei:      .*/$z" "$job" || fail "$job: $(cat "$job")"
    grep -qx "Server:     MAIL.DEMO.EXAMPLE" "$job" || fail "$job: $(cat "$job")"
  else
    [ ! -e "$job" ] || fail "a mail job for tribe $sp, which has no address"
  fi
done

# Leaving: nothing to correct, straight back to the main menu.
keys Escape
wait_text "Gub-Befehlshilfe"
pane | grep -qF "Bestimmen Sie, was gedruckt werden soll:" && fail "the check asked about print switches"
pane | grep -qF "Der Datensatz enthält" && fail "the check asked about death marks"
pane | grep -qF "sichern?" && fail "the check on leaving asked to save"
keys Escape
wait_text "Wirklich (j/N)?"
keys j
wait_text "EXIT=0"
echo "ok"
exit 0
