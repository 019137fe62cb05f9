#!/usr/bin/env bash
# Runs scripts/check-layers on small source trees: one whose includes all
# point down must pass; an upward include, an include between peers of one
# tier, and a folder without a tier must each fail, naming the file and line.
#   check_layers_test.sh CHECK_LAYERS FIXTURES_DIR
set -uo pipefail
check="$1"
fixtures="$2"
failures=0

expect() {
  local tree="$1" want_status="$2" want_text="$3"
  local out status
  out=$(bash "$check" "$fixtures/$tree/src" 2>&1)
  status=$?
  if [ "$status" -ne "$want_status" ]; then
    echo "FAIL $tree: exit status $status, expected $want_status"; echo "$out"; failures=$((failures + 1))
  elif ! grep -qF -- "$want_text" <<<"$out"; then
    echo "FAIL $tree: output lacks \"$want_text\""; echo "$out"; failures=$((failures + 1))
  else
    echo "ok   $tree"
  fi
}

expect down 0 "every include points down"
expect upward 1 "entry/gradation_drawing.cpp:2: entry/ may not include app/"
expect peer 1 "sheets/row_sheet.cpp:1: sheets/ may not include widgets/"
expect untiered 1 "extras/ has no tier"
expect untiered 1 "platform/printer.cpp:1: includes from ../, which has no tier"

exit $((failures > 0))
