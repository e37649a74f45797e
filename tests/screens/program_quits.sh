#!/usr/bin/env bash
# Starts the built program on a real X display as a new user would: the start screen must be drawn
# while it waits, the design menu opens the main window, and 「ファイル」→「終了」 must end the process
# within a second with code 0 and free the single-instance lock. Skips (77) without a display.
set -euo pipefail
program=$1 work=$2
case "${CTEST_RESOURCE_GROUP_0_DISPLAY:-}" in id:x*) d=${CTEST_RESOURCE_GROUP_0_DISPLAY#id:x}; export DISPLAY=":${d%%,*}" ;; esac
[ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null && command -v import >/dev/null || exit 77
unset QT_QPA_PLATFORM TARVO_EXIT_AFTER_START
rm -rf "$work"
mkdir -p "$work/Documents" "$work/runtime"
chmod 700 "$work/runtime"
export TARVO_DOCUMENTS_DIR=$work/Documents XDG_RUNTIME_DIR=$work/runtime
"$program" >"$work/out.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/out.log" >&2; exit 1; }
# The first visible window whose title matches, waiting up to $2 seconds.
window() {
  local ids
  ids=$(timeout "${2:-15}" xdotool search --sync --onlyvisible --name "$1") || return 1
  echo "${ids%%$'\n'*}"
}

start=$(window 'ＴＡＲＶＯ') || fail "no start screen"
sleep 1
import -window "$start" "$work/start.png"
# The start picture is a blue gradient: a window never painted stays black.
blue=$(convert "$work/start.png" -format '%[fx:mean.b]' info:)
awk -v b="$blue" 'BEGIN { exit !(b > 0.3) }' || fail "the start screen is not drawn during its wait (blue $blue)"

menu=$(window '設計メニューの選択') || fail "no design menu"
# Keys go to the window that has the keyboard, as a person's do; a window just mapped may not
# have it yet, so the key is given again until the next window appears.
main=""
for _ in $(seq 10); do
  xdotool windowactivate --sync "$menu" 2>/dev/null || true
  xdotool key Return
  main=$(window '雨水流出抑制計算及び総合評価メニュー' 1) && break
done
[ -n "$main" ] || fail "no main window"
# 「ファイル」→「終了」 by the keyboard, again if a busy machine lost the keys.
gone=""
for _ in $(seq 3); do
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  sleep 0.3
  xdotool key alt+f
  sleep 0.5
  xdotool key x
  for _ in $(seq 30); do
    xdotool search --onlyvisible --name 'TARVO1' >/dev/null 2>&1 || { gone=1; break; }
    sleep 0.1
  done
  [ -n "$gone" ] && break
done
[ -n "$gone" ] || fail "終了 did not close the main window"
# The defect left the process behind once its window had gone: time the exit from there.
for _ in $(seq 10); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
kill -0 $pid 2>/dev/null && fail "the process is still running a second after 終了 closed its window"
rc=0
wait $pid || rc=$?
[ "$rc" -eq 0 ] || fail "the program ended with $rc"
flock -n "$work/runtime/tarvo-$(id -u).lock" true || fail "the single-instance lock is still held"
echo "started, drawn and quit cleanly"
