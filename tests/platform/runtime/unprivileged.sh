#!/bin/sh
# Runs a test program as an unprivileged user: root writes into read-only folders, so the
# permission tests skip under root. Not root already: runs it as is.
set -eu
if [ "$(id -u)" -ne 0 ]; then exec "$@"; fi
user=tarvo-test
id -u "$user" >/dev/null 2>&1 || user=nobody
scratch=$(mktemp -d)
chown "$user" "$scratch"
trap 'rm -rf "$scratch"' EXIT
setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups \
  env TMPDIR="$scratch" HOME="$scratch" "$@" && rc=0 || rc=$?
exit $rc
