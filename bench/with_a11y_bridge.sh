#!/bin/sh
# Runs a command with Qt's accessibility bridge on, as it is for a user of a
# screen reader: its own Xvfb (the xcb platform; the offscreen one loads no
# bridge), a private D-Bus session bus, the AT-SPI bus and its registry, and
# QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
#   bench/with_a11y_bridge.sh [--listen | --orca] COMMAND [ARG...]
# --listen also starts bench/a11y_listener.py, which registers for every
# object event and asks each event's source for its name, as a screen reader
# does; without it the bridge has no listener and sends fewer events.
# --orca starts the Orca screen reader instead (package orca; no speech or
# braille device here, it still follows the active window and its events;
# its log goes to $A11Y_ORCA_LOG when set).
# The benchmarks report whether the bridge was really active (counter "bridge").
#   bench/with_a11y_bridge.sh build/bench/bench_library --benchmark_filter=BM_type_narrowing
# Needs xvfb, dbus-daemon (dbus-run-session), at-spi2-core and, for --listen,
# python3-dbus and python3-gi; for --orca, orca.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
listen=0
case "${1:-}" in
    --listen) listen=1; shift ;;
    --orca) listen=2; shift ;;
esac
[ "$#" -ge 1 ] || { echo "usage: $0 [--listen | --orca] COMMAND [ARG...]" >&2; exit 2; }

for need in Xvfb dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    command -v "$need" >/dev/null 2>&1 || { echo "missing: $need" >&2; exit 1; }
done

work=$(mktemp -d)
server=
trap 'kill $server 2>/dev/null || true; rm -rf "$work"' EXIT INT TERM

# Xvfb picks a free display and writes its number: no clash with other servers.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
waited=0
until [ -s "$work/display" ]; do
    sleep 0.05
    waited=$((waited + 1))
    if [ "$waited" -gt 200 ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        exit 1
    fi
done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The AT-SPI bus's socket goes here, apart from any other run's.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export A11Y_LISTEN=$listen A11Y_HERE="$here" A11Y_WORK="$work"

# Inside the private session bus: the AT-SPI bus first (the session bus
# starts at-spi-bus-launcher when its address is first asked for), then the command.
dbus-run-session -- sh -c '
    listener=
    trap "kill \$listener 2>/dev/null || true" EXIT
    waited=0
    until address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
                        org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$address" ]; do
        sleep 0.05
        waited=$((waited + 1))
        if [ "$waited" -gt 200 ]; then
            echo "the AT-SPI bus did not start" >&2
            exit 1
        fi
    done
    address=$(echo $address)
    echo "AT-SPI bus: $address" >&2
    if [ "$A11Y_LISTEN" = 1 ]; then
        /usr/bin/python3 "$A11Y_HERE/a11y_listener.py" "$address" >"$A11Y_WORK/listener.log" 2>&1 &
        listener=$!
        # Ready once it has registered its events with the registry.
        waited=0
        until grep -q "^listening" "$A11Y_WORK/listener.log"; do
            sleep 0.05
            waited=$((waited + 1))
            if [ "$waited" -gt 200 ] || ! kill -0 $listener 2>/dev/null; then
                echo "the listener did not start:" >&2
                cat "$A11Y_WORK/listener.log" >&2
                exit 1
            fi
        done
    fi
    if [ "$A11Y_LISTEN" = 2 ]; then
        # Its own settings folder; ready once it has registered for window events.
        HOME="$A11Y_WORK/orca-home" orca --replace --debug-file="${A11Y_ORCA_LOG:-$A11Y_WORK/orca.log}" \
            >"$A11Y_WORK/orca.out" 2>&1 &
        listener=$!
        waited=0
        until grep -q "registering listener for: window:activate" "${A11Y_ORCA_LOG:-$A11Y_WORK/orca.log}" 2>/dev/null; do
            sleep 0.1
            waited=$((waited + 1))
            if [ "$waited" -gt 300 ] || ! kill -0 $listener 2>/dev/null; then
                echo "Orca did not start:" >&2
                cat "$A11Y_WORK/orca.out" >&2
                exit 1
            fi
        done
        sleep 1
    fi
    status=0
    "$@" || status=$?
    if [ -n "$listener" ]; then
        kill $listener 2>/dev/null || true
        wait $listener 2>/dev/null || true
        if [ "$A11Y_LISTEN" = 1 ]; then tail -n 3 "$A11Y_WORK/listener.log" >&2; fi
    fi
    exit $status
' sh "$@"
