#!/bin/sh
# Times the real program from its start to the library on screen under Xvfb,
# over a store of N designs written by bench_library's real document writer.
#   bench/start_to_library.sh BUILD_DIR N [RUNS]
# Each round starts the program twice: "cold" with an empty thumbnail cache,
# then "warm" with the cache the cold start left on disk. Per start it prints,
# in milliseconds from the launch:
#   painted     the library's list first painted (the window is on screen)
#   thumbnails  every thumbnail on screen drawn (cold) or read from disk (warm)
# then the median of each over the rounds. The times come from the program's
# ORLIMBA_TRACE_START lines; after each start the script checks with
# xwininfo that the library window is mapped and viewable.
# Needs Xvfb (xvfb) and xwininfo (x11-utils).
set -eu
build=$1
designs=$2
runs=${3:-3}

work=$(mktemp -d)
server=
program=
trap 'kill $program $server 2>/dev/null || true; rm -rf "$work"' EXIT INT TERM
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Orlimba" "$work/data"
printf '{"data_dir": "%s", "language": "es"}\n' "$work/data" >"$XDG_CONFIG_HOME/Orlimba/config.json"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_library" "--make-store=$work/data,$designs" 2>/dev/null
echo "store: $(du -k "$work/data/orlimba.db" | cut -f1) kB, $designs designs"

display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
export DISPLAY=$display QT_QPA_PLATFORM=xcb ORLIMBA_TRACE_START=1
until xwininfo -root >/dev/null 2>&1; do sleep 0.05; done

title='Orlimba — Mis etiquetas'
trace="$work/trace"

# One start: prints "PAINTED THUMBNAILS" in milliseconds from the launch.
start_once() {
    : >"$trace"
    start=$(($(date +%s%N) / 1000000))
    "$build/orlimba" >/dev/null 2>"$trace" &
    program=$!
    waited=0
    # Polling only reads the file: the times are the program's own.
    until grep -q '^orlimba-trace library-thumbnails ' "$trace"; do
        sleep 0.05
        waited=$((waited + 1))
        if [ "$waited" -gt 600 ]; then
            echo "no thumbnails after 30 s:" >&2
            cat "$trace" >&2
            exit 1
        fi
    done
    if ! xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; then
        echo "the library window is not viewable" >&2
        exit 1
    fi
    kill "$program"
    wait "$program" 2>/dev/null || true
    program=
    painted=$(sed -n 's/^orlimba-trace library-painted //p' "$trace")
    thumbnails=$(sed -n 's/^orlimba-trace library-thumbnails //p' "$trace")
    echo "$((painted - start)) $((thumbnails - start))"
}

median() {
    printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'
}

cold_painted=
cold_thumbs=
warm_painted=
warm_thumbs=
i=1
while [ "$i" -le "$runs" ]; do
    rm -rf "$XDG_CACHE_HOME"
    set -- $(start_once)
    echo "round $i cold: painted $1 ms, thumbnails $2 ms"
    cold_painted="$cold_painted $1"
    cold_thumbs="$cold_thumbs $2"
    set -- $(start_once)
    echo "round $i warm: painted $1 ms, thumbnails $2 ms"
    warm_painted="$warm_painted $1"
    warm_thumbs="$warm_thumbs $2"
    i=$((i + 1))
done
echo "median cold: painted $(median $cold_painted) ms, thumbnails $(median $cold_thumbs) ms"
echo "median warm: painted $(median $warm_painted) ms, thumbnails $(median $warm_thumbs) ms"
