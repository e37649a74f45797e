#!/usr/bin/env bash
# The main road of the program on a real X display, driven from outside with keys as a person
# would: start, choose TARVO1, open a project in the file dialog (the network is computed and the
# first result page is shown on the preview), save it under a new name, and 「ファイル」→「終了」
# ends the process within a second with code 0 and frees the lock. Skips (77) without a display.
set -euo pipefail
program=$1 fixture=$2 work=$3
case "${CTEST_RESOURCE_GROUP_0_DISPLAY:-}" in id:x*) d=${CTEST_RESOURCE_GROUP_0_DISPLAY#id:x}; export DISPLAY=":${d%%,*}" ;; esac
[ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null && command -v import >/dev/null || exit 77
unset QT_QPA_PLATFORM TARVO_EXIT_AFTER_START
rm -rf "$work"
mkdir -p "$work/Documents" "$work/runtime" "$work/files"
chmod 700 "$work/runtime"
cp "$fixture" "$work/files/network.trv"
export TARVO_DOCUMENTS_DIR=$work/Documents XDG_RUNTIME_DIR=$work/runtime
"$program" >"$work/out.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/out.log" >&2; exit 1; }
window() {
  local ids
  ids=$(timeout "${2:-15}" xdotool search --sync --onlyvisible --name "$1") || return 1
  echo "${ids%%$'\n'*}"
}
# Mean brightness of the middle of the preview (a white page, or the grey window without one).
preview_brightness() {
  import -window "$main" "$work/$1.png"
  convert "$work/$1.png" -crop 200x120+300+170 -format '%[fx:mean]' info:
}
# Types a path into the file dialog that has the keyboard and confirms it.
answer_dialog() {
  sleep 1.5
  xdotool key ctrl+a
  xdotool type --delay 15 "$1"
  xdotool key Return
}

window 'ＴＡＲＶＯ' >/dev/null || fail "no start screen"
menu=$(window '設計メニューの選択') || fail "no design menu"
main=""
for _ in $(seq 10); do
  xdotool windowactivate --sync "$menu" 2>/dev/null || true
  xdotool key Return
  main=$(window '雨水流出抑制計算及び総合評価メニュー' 1) && break
done
[ -n "$main" ] || fail "no main window"
xdotool windowactivate --sync "$main" 2>/dev/null || true
sleep 0.5
before=$(preview_brightness before)

xdotool key alt+f
sleep 0.3
xdotool key o
answer_dialog "$work/files/network.trv"
sleep 3
after=$(preview_brightness opened)
awk -v a="$after" -v b="$before" 'BEGIN { exit !(a > 0.99 && a > b) }' ||
  fail "no result page on the preview after opening (brightness $before -> $after)"

xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key alt+f
sleep 0.3
xdotool key a
answer_dialog "$work/files/saved.trv"
for _ in $(seq 50); do
  [ -s "$work/files/saved.trv" ] && break
  sleep 0.1
done
[ -s "$work/files/saved.trv" ] || fail "save as wrote nothing"
[ "$(head -n2 "$work/files/saved.trv")" = "$(head -n2 "$work/files/network.trv")" ] ||
  fail "the saved project does not start as the one opened"

sleep 1
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key alt+f
sleep 0.3
xdotool key x
for _ in $(seq 10); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
kill -0 $pid 2>/dev/null && fail "the process is still running a second after 終了"
rc=0
wait $pid || rc=$?
[ "$rc" -eq 0 ] || fail "the program ended with $rc"
flock -n "$work/runtime/tarvo-$(id -u).lock" true || fail "the single-instance lock is still held"
echo "opened, computed, shown, saved as and quit cleanly"
