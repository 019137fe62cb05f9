#!/usr/bin/env bash
# Completes vexmira command lines with the bash completion file, as bash
# does on <Tab> (COMP_WORDS, COMP_CWORD, COMP_LINE, COMP_POINT set and the
# completion function called), and checks what it offers against
# `vexmira --help`: the sheet names, every option, and each sheet's own
# options; then the fixed values, file names and printer names.
#   completion_test.sh VEXMIRA_BINARY COMPLETION_FILE
set -uo pipefail
binary="$1"
completion="$2"
bash_completion=/usr/share/bash-completion/bash_completion
[ -f "$bash_completion" ] || { echo "FAIL: $bash_completion is missing (package bash-completion)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

help=$(QT_QPA_PLATFORM=offscreen "$binary" --help 2>/dev/null) || {
  echo "FAIL: $binary --help failed"; exit 1
}
# "--name" of every option in --help's option column.
help_options=$(sed -nE 's/^  (-[[:alnum:]?], )?(--[a-z][a-z-]*).*/\2/p' <<<"$help" | sort)
# "--name sheet" of the options that --help marks "<sheet> sheet: ...".
sheet_options=$(sed -nE 's/^  (--[a-z][a-z-]*)( <[^>]*>)? +([a-z-]+) sheet: .*/\1 \3/p' <<<"$help")
sheets=$(sed -n '/^Sheets:/,/^$/p' <<<"$help" | sed -nE 's/^  ([a-z][a-z-]*)  .*/\1/p' | sort)
[ -n "$help_options" ] && [ -n "$sheet_options" ] && [ -n "$sheets" ] ||
  { echo "FAIL: could not read options, sheet options and sheets from --help"; exit 1; }

# What <Tab> offers at the end of a command line, one per line, sorted.
# The line is split into COMP_WORDS as bash splits it: at blanks, and "="
# is a word of its own (it is in COMP_WORDBREAKS); a line ending in a blank
# completes an empty word. Runs in a fresh bash with bash-completion and our
# file loaded, in $work/files, with $work/bin ahead on PATH (stand-ins for
# lpstat and lpoptions).
offers() {
  bash --norc --noprofile -c '
    source "$1" >/dev/null 2>&1
    source "$2"
    cd "$3" || exit 1
    COMP_LINE=$4
    COMP_POINT=${#COMP_LINE}
    COMP_WORDS=()
    for word in $COMP_LINE; do
      while [[ $word == *=* ]]; do
        [[ -n ${word%%=*} ]] && COMP_WORDS+=("${word%%=*}")
        COMP_WORDS+=("=")
        word=${word#*=}
      done
      [[ -n $word ]] && COMP_WORDS+=("$word")
    done
    [[ $COMP_LINE == *[\ =] ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _vexmira vexmira "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf "%s\n" "${COMPREPLY[@]}"
  ' offers "$bash_completion" "$completion" "$work/files" "$1" | sed '/^$/d' | sort
}

check() {
  local name="$1" want="$2" line="$3" got
  got=$(offers "$line")
  want=$(tr ' ' '\n' <<<"$want" | sed '/^$/d' | sort)
  if [ "$got" != "$want" ]; then
    echo "FAIL $name"
    echo "  line: \"$line\""
    diff <(echo "$want") <(echo "$got") | sed -n 's/^</  missing:/p; s/^>/  extra:  /p'
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

mkdir -p "$work/files/folder" "$work/bin"
touch "$work/files/sheet.png" "$work/files/print.PDF" "$work/files/notes.txt" \
      "$work/files/mine.dat" "$work/files/report.inf"
cat >"$work/bin/lpstat" <<'EOF'
#!/bin/sh
[ "$1" = -e ] && printf 'Office\nLab_Colour\n'
EOF
cat >"$work/bin/lpoptions" <<'EOF'
#!/bin/sh
# The default queue has A4 and Letter; queue Lab_Colour also A3.
case "$*" in
  *Lab_Colour*) echo 'PageSize/Page Size: Custom.WIDTHxHEIGHT A3 *A4 Letter' ;;
  *) echo 'PageSize/Page Size: *A4 Letter' ;;
esac
echo 'Duplex/2-Sided Printing: *None DuplexNoTumble'
EOF
chmod +x "$work/bin/lpstat" "$work/bin/lpoptions"
export PATH="$work/bin:$PATH"

common=$(comm -23 <(echo "$help_options") <(cut -d' ' -f1 <<<"$sheet_options" | sort))

check "--sheet offers the sheet names of --help" "$sheets" "vexmira --sheet "
check "--sheet= offers them too" "$sheets" "vexmira --sheet="
check "--sheet p offers print-area" "print-area" "vexmira --sheet p"
check "-- offers every long option of --help" "$help_options" "vexmira --"
check "a blank offers every option" "$help_options -h -v" "vexmira "
for sheet in $sheets; do
  own=$(awk -v s="$sheet" '$2 == s { print $1 }' <<<"$sheet_options")
  check "--sheet $sheet -- offers the common options and $sheet's own" "$common $own" \
    "vexmira --sheet $sheet --"
done
check "--sheet=web --w offers --web-mode" "--web-mode" "vexmira --export x.png --sheet=web --w"
check "--orientation" "portrait landscape" "vexmira --orientation "
check "--orientation=l" "landscape" "vexmira --orientation=l"
check "--identifiers" "on off" "vexmira --sheet colours --identifiers "
check "--printer-info" "on off" "vexmira --sheet print-area --printer-info "
check "--web-mode" "0 1 2 3 4 5 6" "vexmira --web-mode "
check "--select a offers all and the web colours with a" \
  "all aliceblue antiquewhite aqua aquamarine azure" "vexmira --sheet web --select a"
check "--select completes the name after the last comma" "red,navy,aqua red,navy,aquamarine" \
  "vexmira --sheet web --select red,navy,aq"
check "--export offers .png and .pdf files and folders" "sheet.png print.PDF folder" "vexmira --export "
check "--colors offers .dat files and folders" "mine.dat folder" "vexmira --colors "
check "--info offers every file" "sheet.png print.PDF notes.txt mine.dat report.inf folder" \
  "vexmira --info "
check "--printer offers lpstat's queues and PDF" "Office Lab_Colour PDF" "vexmira --printer "
check "--paper offers the default queue's papers" "A4 Letter" "vexmira --paper "
check "--paper offers the papers of --printer's queue" "A3 A4 Letter" \
  "vexmira --printer Lab_Colour --paper "
check "--paper offers the PDF printer's papers" \
  "A4 A3 A5 B4 B5 Letter Legal Tabloid Executive Hagaki" \
  "vexmira --printer=PDF --paper "
check "--count takes a free value" "" "vexmira --sheet gradation --count "
check "a word that is not an option gets nothing" "" "vexmira colours"

# The web colour names: the 140 the program accepts, each once.
colours=$(offers "vexmira --select " | grep -vx all)
if [ "$(sort -u <<<"$colours" | wc -l)" -ne 140 ]; then
  echo "FAIL --select offers $(sort -u <<<"$colours" | wc -l) distinct web colours, not 140"
  failures=$((failures + 1))
elif ! QT_QPA_PLATFORM=offscreen "$binary" --sheet web --select "$(paste -sd, <<<"$colours")" \
     --size 32x32 --export "$work/web.png" >/dev/null 2>&1; then
  echo "FAIL the program refuses a web colour that --select offers"; failures=$((failures + 1))
else
  echo "ok   --select offers the 140 web colours the program accepts"
fi

# The PDF printer's papers are ones the program accepts.
for paper in $(offers "vexmira --printer PDF --paper "); do
  if ! QT_QPA_PLATFORM=offscreen "$binary" --sheet print-area --printer PDF --paper "$paper" \
       --size 32x32 --export "$work/paper.png" >/dev/null 2>&1; then
    echo "FAIL the PDF printer refuses the offered paper $paper"; failures=$((failures + 1))
  fi
done

exit $((failures > 0))
