#!/usr/bin/env bash
# The program on a real Wayland compositor (weston, headless, drawn with
# pixman), at scale 1 and 2:
#   - --info reports the screen in device pixels and effective dots per
#     inch (96 and 192 dpi), with no warning that a screen is missing;
#   - the window starts through Qt's Wayland platform and is painted.
# Skipped (status 77) where weston or Qt's Wayland plug-in is not installed,
# unless VEXMIRA_REQUIRE_DESKTOP=1 says the machine must have them.
#   wayland_screen_test.sh PROGRAM
set -uo pipefail
program="$1"

missing=()
command -v weston > /dev/null || missing+=(weston)
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" > /dev/null || missing+=(qt6-wayland)
if [ "${#missing[@]}" -gt 0 ]; then
  if [ "${VEXMIRA_REQUIRE_DESKTOP:-0}" = 1 ]; then
    echo "wayland_screen_test: not installed: ${missing[*]}" >&2
    exit 1
  fi
  echo "wayland_screen_test: skipped, not installed: ${missing[*]}"
  exit 77
fi

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
weston_pid=
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2> /dev/null && wait "$weston_pid" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Starts weston on an output of WxH logical pixels at SCALE (its mode is
# W×SCALE by H×SCALE device pixels); returns once its socket accepts clients.
start_weston() {
  local width=$1 height=$2 scale=$3
  weston --backend=headless-backend.so --use-pixman --width="$width" --height="$height" \
    --scale="$scale" --socket=vexmira-test --idle-time=0 > "$work/weston-$scale.log" 2>&1 &
  weston_pid=$!
  for _ in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/vexmira-test" ] && return 0
    kill -0 "$weston_pid" 2> /dev/null || break
    sleep 0.1
  done
  echo "weston did not start:" >&2
  cat "$work/weston-$scale.log" >&2
  return 1
}

stop_weston() {
  kill "$weston_pid" 2> /dev/null
  wait "$weston_pid" 2> /dev/null
  weston_pid=
  rm -f "$XDG_RUNTIME_DIR/vexmira-test" "$XDG_RUNTIME_DIR/vexmira-test.lock"
}

# The value of KEY in the UTF-16 information file FILE.
key() { iconv -f UTF-16 -t UTF-8 "$1" | tr -d '\r' | sed -n "s/^$2=//p"; }

# logical width and height, scale, the expected dots per inch and device size
for row in "1280 800 1 96 1280 800" "1280 800 2 192 2560 1600"; do
  read -r logical_width logical_height scale dpi width height <<< "$row"
  start_weston "$logical_width" "$logical_height" "$scale" || { fail "weston at scale $scale"; continue; }
  # As a Wayland session runs it: no X display, the compositor named, the
  # platform left to Qt's choice.
  env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=vexmira-test CUPS_SERVER=/nonexistent/cups.sock \
    "$program" --info "$work/screen-$scale.inf" > "$work/out" 2> "$work/err"
  status=$?
  [ "$status" = 0 ] || fail "--info at scale $scale ended with $status: $(cat "$work/err")"
  grep -q "no screen" "$work/err" && fail "--info at scale $scale said there is no screen: $(cat "$work/err")"
  [ "$(key "$work/screen-$scale.inf" Display_Pixels)" = "$dpi" ] ||
    fail "scale $scale: Display_Pixels is '$(key "$work/screen-$scale.inf" Display_Pixels)', not $dpi"
  [ "$(key "$work/screen-$scale.inf" Display_Width)" = "$width" ] ||
    fail "scale $scale: Display_Width is '$(key "$work/screen-$scale.inf" Display_Width)', not $width"
  [ "$(key "$work/screen-$scale.inf" Display_Height)" = "$height" ] ||
    fail "scale $scale: Display_Height is '$(key "$work/screen-$scale.inf" Display_Height)', not $height"

  # The window through Qt's Wayland platform, painted once, then gone.
  env -u DISPLAY WAYLAND_DISPLAY=vexmira-test QT_QPA_PLATFORM=wayland CUPS_SERVER=/nonexistent/cups.sock \
    timeout 60 "$program" --quit-after-first-paint > "$work/out" 2> "$work/err"
  status=$?
  [ "$status" = 0 ] || fail "the window at scale $scale ended with $status: $(cat "$work/err")"
  stop_weston
done

if [ "$failures" -gt 0 ]; then
  echo "wayland_screen_test: $failures failure(s)" >&2
  exit 1
fi
echo "wayland_screen_test: --info and the window on weston at scale 1 and 2"
