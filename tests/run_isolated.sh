#!/usr/bin/env bash
# Runs one test binary with a fresh temporary HOME, XDG_CONFIG_HOME and
# XDG_DATA_HOME, removed afterwards.
set -u
tmp=$(mktemp -d "${TMPDIR:-/tmp}/orlimba-test.XXXXXX")
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/runtime"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# A first start takes the interface language from the system locale: every
# test starts from the same neutral one (Spanish), whatever the machine's.
export LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LC_NUMERIC LANGUAGE
"$@"
