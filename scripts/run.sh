#!/usr/bin/env bash
# Installs, builds and starts the program. Without a display it starts headless and ends after
# its start-up, which shows that it runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
. scripts/build_env.sh
release_build --target tarvo
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: starting headless; the program ends after its start-up."
  export QT_QPA_PLATFORM=offscreen
  export TARVO_EXIT_AFTER_START=${TARVO_EXIT_AFTER_START:-1}
fi
exec build/release/src/tarvo "$@"
