#!/bin/sh
# Times the real program from its start to the library window on screen (mapped
# and viewable under Xvfb), over a store of N designs written by bench_library.
#   bench/start_to_library.sh BUILD_DIR N [RUNS]
# Prints one line per run in milliseconds, then the median. Thumbnails go to a
# fresh cache folder: the first run draws them, later runs find them on disk.
set -eu
build=$1
designs=$2
runs=${3:-5}

work=$(mktemp -d)
server=
trap 'kill $server 2>/dev/null || true; rm -rf "$work"' EXIT INT TERM
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Orlimba" "$work/data"
printf '{"data_dir": "%s", "language": "es"}\n' "$work/data" >"$XDG_CONFIG_HOME/Orlimba/config.json"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_library" "--make-store=$work/data,$designs" 2>/dev/null

display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
export DISPLAY=$display QT_QPA_PLATFORM=xcb
until xwininfo -root >/dev/null 2>&1; do sleep 0.05; done

title='Orlimba — Mis etiquetas'
times=""
i=0
while [ "$i" -lt "$runs" ]; do
    start=$(date +%s%N)
    "$build/orlimba" >/dev/null 2>&1 &
    program=$!
    until xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; do :; done
    end=$(date +%s%N)
    kill "$program"
    wait "$program" 2>/dev/null || true
    ms=$(((end - start) / 1000000))
    echo "run $((i + 1)): $ms ms"
    times="$times $ms"
    i=$((i + 1))
done
echo "median: $(printf '%s\n' $times | sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}') ms"
