#!/usr/bin/env bash
# Compares the manual page with `vexmira --help`: the same long options,
# each with the same value name, and the same sheet names. Then shows that
# the comparison fails on a page that lacks an option, has one more, or
# names a value differently; and that man renders the page without a
# warning.
#   man_page_test.sh VEXMIRA_BINARY MAN_PAGE
set -uo pipefail
binary="$1"
page="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

help=$(QT_QPA_PLATFORM=offscreen "$binary" --help 2>/dev/null) || {
  echo "FAIL: $binary --help failed"; exit 1
}

# "--name value" per option of --help's option column ("--print" alone when
# it takes no value): lines such as "  -h, --help" or "  --sheet <name>".
help_options() {
  sed -nE 's/^  (-[[:alnum:]?], )?--([a-z][a-z-]*)( <([^>]*)>)?( .*)?$/--\2 \4/p' <<<"$help" |
    sed 's/ *$//' | sort
}

# The same from the page: the tag line after each .TP under OPTIONS, e.g.
# ".BI \-\-sheet \" name\"" or ".BR \-v \", \" \-\-version".
page_options() {
  awk '
    /^\.SH / { in_options = ($2 == "OPTIONS") }
    in_options && tag { print; tag = 0; next }
    in_options && /^\.TP/ { tag = 1 }
  ' "$1" | sed -E 's/\\-/-/g' |
    sed -nE 's/^\.B[IR]? (-[[:alnum:]?] ", " )?(--[a-z][a-z-]*)( "? ?([^"]*)"?)?$/\2 \4/p' |
    sed 's/ *$//' | sort
}

help_sheets() {
  sed -n '/^Sheets:/,/^$/p' <<<"$help" | sed -nE 's/^  ([a-z][a-z-]*)  .*/\1/p' | sort
}

# The .B tag of each .TP under the page's "Sheets" subsection.
page_sheets() {
  awk '
    /^\.S[SH] / { in_sheets = ($2 == "Sheets") }
    in_sheets && tag { print; tag = 0; next }
    in_sheets && /^\.TP/ { tag = 1 }
  ' "$1" | sed -E 's/\\-/-/g' | sed -nE 's/^\.B ([a-z][a-z-]*)$/\1/p' | sort
}

# Prints what differs; status 1 when anything does.
compare() {
  local page="$1" status=0 missing extra
  for what in options sheets; do
    "help_$what" >"$work/help.$what"
    "page_$what" "$page" >"$work/page.$what"
    if [ ! -s "$work/help.$what" ]; then
      echo "no $what found in --help"; status=1
    fi
    missing=$(comm -23 "$work/help.$what" "$work/page.$what")
    extra=$(comm -13 "$work/help.$what" "$work/page.$what")
    if [ -n "$missing" ]; then echo "$what of --help not on the page as there:"; echo "$missing"; status=1; fi
    if [ -n "$extra" ]; then echo "$what on the page not in --help as there:"; echo "$extra"; status=1; fi
  done
  return $status
}

expect() {
  local name="$1" want="$2" file="$3" out status
  out=$(compare "$file" 2>&1)
  status=$?
  if [ "$status" -ne "$want" ]; then
    echo "FAIL $name: comparison status $status, expected $want"; echo "$out"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

expect "the manual page lists the options and sheets of --help" 0 "$page"
echo "     ($(wc -l <"$work/help.options") options, $(wc -l <"$work/help.sheets") sheets)"

# Doctored copies: the --rows entry dropped (its .TP, tag and text up to the
# next .TP), an option that --help does not have, a value named otherwise,
# a sheet left out.
awk '/^\.TP/ { held = $0; next }
     held != "" { if ($0 ~ /--rows/) skip = 1; else { print held; skip = 0 } held = "" }
     /^\.TP/ || /^\.S[HS]/ { skip = 0 }
     !skip' "$page" | sed 's/^\.BI \\-\\-rows.*//' >"$work/without-rows.1"
grep -q 'rows' "$work/without-rows.1" && grep -q '^\.BI \\-\\-columns' "$work/without-rows.1" ||
  { echo "FAIL: could not doctor the page"; exit 1; }
expect "a page without --rows fails" 1 "$work/without-rows.1"
sed 's/^\.BI \\-\\-count " N"$/.BI \\-\\-count " N"\n.TP\n.BI \\-\\-colour\\-depth " bits"\ninvented./' \
  "$page" >"$work/extra.1"
expect "a page with an option that --help lacks fails" 1 "$work/extra.1"
sed 's/^\.BI \\-\\-size " WxH"$/.BI \\-\\-size " size"/' "$page" >"$work/value.1"
expect "a page naming a value otherwise fails" 1 "$work/value.1"
sed '/^\.B gradation$/d' "$page" >"$work/sheet.1"
expect "a page without the gradation sheet fails" 1 "$work/sheet.1"

# man renders it without a warning from groff.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "FAIL: man warns:"; echo "$warnings"; failures=$((failures + 1))
else
  echo "ok   man renders the page without a warning"
fi

exit $((failures > 0))
