#!/usr/bin/env bash
# Runs a command on private X servers (Xvfb with the openbox window manager), so that screens are
# mapped, exposed, framed and focused as on a desktop. -displayfd picks free display numbers, so
# several runs can go on at once; the servers end with the command.
#
#   with_display.sh [-n COUNT] command [args...]
#
# DISPLAY names the first server. With COUNT servers, TARVO_DISPLAY_SPEC names a CTest resource file
# that hands each test a display of its own ("display" resources), so that windows of tests running
# side by side do not take the keyboard from each other.
set -euo pipefail
count=1
if [ "${1:-}" = "-n" ]; then count=$2; shift 2; fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [-n COUNT] command [args...]" >&2
  exit 2
fi
for p in Xvfb openbox xprop; do
  command -v "$p" >/dev/null || { echo "$0: $p is missing (bash scripts/setup.sh)" >&2; exit 2; }
done
dir=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-x.XXXXXX")
pids=()
stop() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 130' INT TERM

displays=()
for i in $(seq "$count"); do
  exec {fd}>"$dir/display$i"
  Xvfb -displayfd "$fd" -screen 0 1600x1200x24 -nolisten tcp -noreset >"$dir/xvfb$i.log" 2>&1 &
  pids+=($!)
  exec {fd}>&-
  # Waits on the server's own word; the limit only ends a hang, however busy the machine.
  limit=$((SECONDS + 600))
  while [ "$SECONDS" -lt "$limit" ]; do
    grep -q '^[0-9]' "$dir/display$i" 2>/dev/null && break
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.05
  done
  n=$(head -n1 "$dir/display$i" 2>/dev/null || true)
  [ -n "$n" ] || { echo "$0: Xvfb did not start" >&2; cat "$dir/xvfb$i.log" >&2; exit 1; }
  displays+=("$n")
  DISPLAY=":$n" openbox --sm-disable >"$dir/openbox$i.log" 2>&1 &
  pids+=($!)
done
for n in "${displays[@]}"; do
  limit=$((SECONDS + 600))
  until DISPLAY=":$n" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ "$SECONDS" -lt "$limit" ] || { echo "$0: openbox did not start on :$n" >&2; cat "$dir"/openbox*.log >&2; exit 1; }
    sleep 0.05
  done
done
{
  printf '{"version": {"major": 1, "minor": 0}, "local": [{"display": ['
  sep=""
  for n in "${displays[@]}"; do printf '%s{"id": "x%s", "slots": 1}' "$sep" "$n"; sep=", "; done
  printf ']}]}\n'
} >"$dir/resources.json"
export DISPLAY=":${displays[0]}" TARVO_DISPLAY_SPEC="$dir/resources.json" QT_QPA_PLATFORM=xcb
"$@"
