#!/usr/bin/env bash
# Builds the Debian package build/package/tarvo_<version>_<arch>.deb from the Release build and
# checks it (scripts/check_package.sh). Install it with `apt install ./build/package/tarvo_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
. scripts/build_env.sh
release_build -j "${TARVO_JOBS:-$(nproc)}"
rm -rf build/package
(cd build/release && cpack -G DEB -B "$PWD/../package")
debs=(build/package/tarvo_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "$0: expected one package, found: ${debs[*]}" >&2; exit 1; }
bash scripts/check_package.sh "${debs[0]}"
