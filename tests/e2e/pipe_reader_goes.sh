#!/usr/bin/env bash
# A pipe whose reader goes while the program writes to it: in "Zelvorns
# Sekretär" a text of 5,000 lines, marked whole and written with ^K W into
# TEIL.TXT, a pipe whose reader takes 10 bytes and closes it. The write
# fails with the critical-error window; passed over with F, the editor
# holds the whole text and the program ends normally.
# Usage: pipe_reader_goes.sh <path of gub>
source "$(dirname "$0")/tmux_lib.bash"

for i in $(seq 1 5000); do
  printf 'Zeile %04d des langen Briefes an den Hund\r\n' "$i"
done >"$work/LANG.TXT"
secretary_text LANG.TXT "QXU=$work"
mkfifo "$work/TEIL.TXT"
head -c 10 "$work/TEIL.TXT" >"$work/GELESEN" &
reader=$!

keys C-q r C-k b C-q c C-k k C-k w
wait_text "Schreiben in:"
keys -l TEIL.TXT
keys Enter
wait_text "KRITISCHER HARDWAREFEHLER"
wait_text "Schreibfehler (z.B. Drucker nicht eingeschaltet)"
wait "$reader"
[ "$(wc -c <"$work/GELESEN")" -eq 10 ] || fail "the reader did not take its 10 bytes"
keys f
whole_text() {
  ! grep -q "KRITISCHER HARDWAREFEHLER" <<<"$1" &&
    sed -n 1p <<<"$1" | grep -qE "^   Z: 5001 S:  1 .* LANG.TXT" &&
    grep -q "^Zeile 5000 des langen Briefes an den Hund" <<<"$1"
}
wait_for "the editor with the whole text" whole_text
keys C-q r
first_line() { sed -n 2p <<<"$1" | grep -q "^Zeile 0001 des langen Briefes an den Hund"; }
wait_for "the text's first line" first_line
[ -p "$work/TEIL.TXT" ] || fail "TEIL.TXT is no longer the pipe"
quit_from_secretary
cmp -s "$work/LANG.TXT" <(for i in $(seq 1 5000); do
  printf 'Zeile %04d des langen Briefes an den Hund\r\n' "$i"
done) || fail "LANG.TXT changed"
echo "pipe reader goes: ok"
