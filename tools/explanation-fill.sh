#!/usr/bin/env bash
# Breaks the lines of every topic of an explanation file anew (by default
# data/GUBEXPL.PHR, rewritten in place). A report prints each line on its own,
# so each must fit the print width of the shipped margins (60) with room for
# what its placeholders put in: "&1".."&9" as 12 characters, "&" with any
# other character as 5, a brace "{a|b|c}" at its longest alternative. A topic
# keeps the fewest lines it can have, and of those breaks the one whose lines
# are the most even (least sum of squared room left on each line), with three
# words or more on its last line wherever that fits. A word is a run of
# characters without blanks; a brace and its blanks stay in one word. The
# head of the file, the keyword lines, the words and the CR LF line ends stay.
# Usage: tools/explanation-fill.sh [file [width]], or the build target
# explanation_fill for data/GUBEXPL.PHR.
set -euo pipefail
file=${1:-"$(dirname "$0")/../data/GUBEXPL.PHR"}
width=${2:-60}
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
LC_ALL=C awk -v width="$width" '
function fail(msg) { printf "%s:%d: %s\n", FILENAME, FNR, msg > "/dev/stderr"; failed = 1; exit 1 }

# The room of text without braces.
function plain(t,   r, i, n) {
  r = 0; n = length(t)
  for (i = 1; i <= n; i++) {
    if (substr(t, i, 1) == "&" && i < n) { r += substr(t, i + 1, 1) ~ /[1-9]/ ? 12 : 5; i++ }
    else r++
  }
  return r
}

# The room of a line, each brace at its longest alternative.
function room(s,   r, open, end, inner, k, alts, best, w) {
  r = 0
  while ((open = index(s, "{")) > 0 && (end = index(substr(s, open + 1), "}")) > 0) {
    r += plain(substr(s, 1, open - 1))
    inner = substr(s, open + 1, end - 1)
    best = 0
    k = split(inner, alts, "|")
    for (; k > 0; k--) if ((w = plain(alts[k])) > best) best = w
    r += best
    s = substr(s, open + end + 1)
  }
  return r + plain(s)
}

# Splits a topic line into words (into word[count + 1..]); a brace keeps its blanks.
function addwords(line,   i, c, depth, w) {
  depth = 0; w = ""
  for (i = 1; i <= length(line); i++) {
    c = substr(line, i, 1)
    if (c == "{") depth++
    else if (c == "}") depth--
    if (c == " " && depth == 0) { if (w != "") word[++count] = w; w = "" }
    else w = w c
  }
  if (depth != 0) fail("a brace is not closed on its line")
  if (w != "") word[++count] = w
}

# Writes the words of the topic gathered so far in its new lines.
function flush(   i, j, m, s, w, lines, start, from, last, best, cost, c, out) {
  if (count == 0) return
  # fit[i, j]: the room left when words i..j make one line (only for those that fit).
  for (i = 1; i <= count; i++) {
    s = word[i]
    for (j = i; j <= count; j++) {
      if (j > i) s = s " " word[j]
      if ((w = room(s)) > width) break
      fit[i, j] = width - w
    }
    if (j == i) fail("a word does not fit on a line: " word[i])
  }
  # The fewest lines (the greedy count).
  lines = 0
  for (i = 1; i <= count; i = j + 1) { for (j = i; (i, j + 1) in fit; j++); lines++ }
  # cost[j, m]: the least sum of squares for words 1..j in m lines; start: where line m begins.
  split("", cost); split("", start)
  cost[0, 0] = 0
  for (m = 1; m <= lines; m++)
    for (j = m; j <= count; j++)
      for (i = j; i >= 1 && (i, j) in fit; i--)
        if ((i - 1, m - 1) in cost) {
          c = cost[i - 1, m - 1] + fit[i, j] * fit[i, j]
          if (!((j, m) in cost) || c < cost[j, m]) { cost[j, m] = c; start[j, m] = i }
        }
  # The last line: three words or more where a break allows it.
  last = 0
  if (lines > 1)
    for (i = count - 2; i >= 1 && (i, count) in fit; i--)
      if ((i - 1, lines - 1) in cost) {
        c = cost[i - 1, lines - 1] + fit[i, count] * fit[i, count]
        if (last == 0 || c < best) { best = c; last = i }
      }
  if (last == 0) last = start[count, lines]
  j = count
  for (m = lines; m >= 1; m--) {
    i = m == lines ? last : start[j, m]
    s = word[i]
    for (w = i + 1; w <= j; w++) s = s " " word[w]
    out[m] = s
    j = i - 1
  }
  for (m = 1; m <= lines; m++) printf "%s\r\n", out[m]
  split("", fit); count = 0
}

{ sub(/\r$/, "") }
/^@/ { flush(); print $0 "\r"; topic = 1; next }
!topic { print $0 "\r"; next }
$0 == "" { fail("an empty line in a topic") }
{ addwords($0) }
END { if (!failed) flush() }
' "$file" >"$tmp"
cat "$tmp" >"$file"
