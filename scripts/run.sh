#!/usr/bin/env bash
# Installs, builds and starts the program. Without a display it starts headless and ends after
# its start-up, which shows that it runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
# The precompiled headers are made in the build just before the sources that read them.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_TESTS=OFF
cmake --build build/release --target tarvo
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: starting headless; the program ends after its start-up."
  export QT_QPA_PLATFORM=offscreen
  export TARVO_EXIT_AFTER_START=${TARVO_EXIT_AFTER_START:-1}
fi
exec build/release/src/tarvo "$@"
