#!/usr/bin/env bash
# Merge printing from the command line side by side with glabels-3-batch
# (Debian package glabels: `apt-get install glabels`; without it the gLabels
# column reads "not run"; it is run under xvfb-run, package xvfb): the same distinct records, a 50 × 30 mm label
# with the name, the price and an EAN-13 of the record's code, on a roll (one
# label per page) and on A4 sheets. For each run: wall seconds, peak memory,
# PDF size and pages, and the ratio to gLabels.
#
#   bench/merge_vs_glabels.sh BUILD_DIR [COUNT ...]      (default 500 5000 50000)
#
# GLABELS_MAX (default 5000) is the largest count gLabels is run for: it needs
# minutes and gigabytes from a few thousand records on. GLABELS_TIMEOUT
# (seconds, default 900) bounds each gLabels run.
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR [COUNT ...]}
shift
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(500 5000 50000)
orlimba=$(realpath "$build/orlimba")
glabels_max=${GLABELS_MAX:-5000}
glabels_timeout=${GLABELS_TIMEOUT:-900}
have_glabels=1
command -v glabels-3-batch >/dev/null || have_glabels=0

work=$(mktemp -d "${TMPDIR:-/tmp}/merge-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
# Neither program may touch the real user's settings.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"

# The records: name, code (a valid EAN-13, all distinct), price.
make_csv() {
    python3 - "$1" "$2" <<'PY'
import sys
n, path = int(sys.argv[1]), sys.argv[2]
def ean13(i):
    body = "780%09d" % i
    s = sum(int(d) * (3 if k % 2 else 1) for k, d in enumerate(body))
    return body + str((10 - s % 10) % 10)
with open(path, "w", encoding="utf-8") as f:
    f.write("nombre,codigo,precio\n")
    for i in range(n):
        f.write("Producto número %d,%s,%.2f\n" % (i + 1, ean13(i), 100 + (i % 997) * 1.5))
PY
}

# The same label in both programs: name at the top, price under it, the
# barcode below (the designer's default label of a 50 × 30 mm stock).
ORLIMBA_DESIGN='{"items": [{"kind": "text", "x": 3.0, "y": 1.8, "w": 44.0, "h": 4.8, "rot": 0.0, "text": "{nombre}", "family": "Helvetica", "bold": true, "color": "#ff111111", "role": "name"}, {"kind": "text", "x": 3.0, "y": 7.2, "w": 30.0, "h": 3.6, "rot": 0.0, "text": "{precio}", "family": "Helvetica", "bold": false, "color": "#ff111111", "role": "text"}, {"kind": "barcode", "x": 3.75, "y": 10.8, "w": 42.5, "h": 14.4, "rot": 0.0, "code": "{codigo}", "symbology": "EAN13", "show_text": true}]}'

glabels_file() {  # $1 roll|a4, $2 csv, $3 output
    local template
    if [ "$1" = roll ]; then
        template='<Template brand="Bench" part="roll-50x30" size="Other" width="50mm" height="30mm" description="Roll">
    <Label-rectangle id="0" width="50mm" height="30mm" round="0mm" x_waste="0mm" y_waste="0mm">
      <Layout nx="1" ny="1" x0="0mm" y0="0mm" dx="50mm" dy="30mm"/>
    </Label-rectangle>
  </Template>'
    else
        # The automatic A4 grid the command line uses for this label: 3 × 8
        # labels, 8 mm margins, 2 mm gaps.
        template='<Template brand="Bench" part="a4-50x30" size="A4" description="A4 sheet">
    <Label-rectangle id="0" width="50mm" height="30mm" round="0mm" x_waste="0mm" y_waste="0mm">
      <Layout nx="3" ny="8" x0="8mm" y0="8mm" dx="52mm" dy="32mm"/>
    </Label-rectangle>
  </Template>'
    fi
    cat > "$3" <<XML
<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  $template
  <Objects id="0" rotate="False">
    <Object-text x="3mm" y="1.8mm" w="44mm" h="4.8mm" justify="Left" valign="Top" auto_shrink="True" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0">
      <Span color="0x111111ff" font_family="Sans" font_size="11" font_weight="Bold" font_italic="False" line_spacing="1"><Field name="nombre"/></Span>
    </Object-text>
    <Object-text x="3mm" y="7.2mm" w="30mm" h="3.6mm" justify="Left" valign="Top" auto_shrink="True" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0">
      <Span color="0x111111ff" font_family="Sans" font_size="9" font_weight="Regular" font_italic="False" line_spacing="1">\$ <Field name="precio"/></Span>
    </Object-text>
    <Object-barcode x="3.75mm" y="10.8mm" w="42.5mm" h="14.4mm" backend="gnu-barcode" style="EAN-13" text="True" checksum="True" color="0x000000ff" field="codigo" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"/>
  </Objects>
  <Merge type="Text/Comma/Line1Keys" src="$2"/>
  <Data/>
</Glabels-document>
XML
}

# A store holding the design and the records as products. The command line
# never creates a store, so bench_library writes a new one (with one design
# of its own beside ours).
make_store() {  # $1 data dir, $2 csv
    mkdir -p "$1"
    QT_QPA_PLATFORM=offscreen "$build/bench/bench_library" "--make-store=$1,1" 2>/dev/null
    python3 - "$1/orlimba.db" "$2" "$ORLIMBA_DESIGN" <<'PY'
import csv, sqlite3, sys, time
db = sqlite3.connect(sys.argv[1])
now = int(time.time())
db.execute("INSERT INTO designs (name, width_mm, height_mm, data, created_at, updated_at) VALUES (?, 50, 30, ?, ?, ?)",
           ("Precio", sys.argv[3], now, now))
with open(sys.argv[2], encoding="utf-8") as f:
    rows = [(r["nombre"], r["codigo"], "EAN13", float(r["precio"]), now, now) for r in csv.DictReader(f)]
db.executemany("INSERT INTO products (name, code, symbology, price, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?)", rows)
db.commit()
PY
}

# Runs a command under /usr/bin/time; prints "wall_s peak_MB status".
measure() {  # $1 timeout, then the command
    local limit=$1
    shift
    local log="$work/time.log"
    local status=0
    /usr/bin/time -f '%e %M' -o "$log" timeout "$limit" "$@" >/dev/null 2>"$work/stderr.log" || status=$?
    read -r wall kb < <(tail -n 1 "$log")
    printf '%s %.0f %s\n' "$wall" "$((kb / 1024))" "$status"
}

pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }

printf '%-6s %-6s | %-28s | %-28s | %s\n' records layout "orlimba: s / MB / KB per label" \
    "gLabels: s / MB / KB per label" "ratio s, MB"
for n in "${counts[@]}"; do
    csv="$work/records-$n.csv"
    make_csv "$n" "$csv"
    data="$work/data-$n"
    make_store "$data" "$csv"
    for layout in roll a4; do
        stock=()
        [ "$layout" = a4 ] && stock=(--stock A4)
        out="$work/orlimba-$n-$layout.pdf"
        read -r o_wall o_mb o_status < <(measure 600 "$orlimba" print Precio --products all "${stock[@]}" \
            --pdf "$out" --data-dir "$data")
        labels=$n
        o_kb=$(python3 -c "import os; print('%.2f' % (os.path.getsize('$out') / 1024 / $labels))" 2>/dev/null || echo -)
        o_pages=$(pages "$out")
        g_text="not run"
        ratio="-"
        if [ "$have_glabels" = 1 ] && [ "$n" -le "$glabels_max" ]; then
            glabels_file "$layout" "$csv" "$work/label-$layout.glabels"
            gout="$work/glabels-$n-$layout.pdf"
            read -r g_wall g_mb g_status < <(measure "$glabels_timeout" xvfb-run -a glabels-3-batch \
                -i "$csv" -o "$gout" "$work/label-$layout.glabels")
            if [ "$g_status" = 0 ] && [ -f "$gout" ]; then
                g_kb=$(python3 -c "import os; print('%.2f' % (os.path.getsize('$gout') / 1024 / $labels))")
                g_text="$g_wall / $g_mb / $g_kb ($(pages "$gout") p.)"
                ratio=$(python3 -c "print('%.1f×, %.1f×' % ($g_wall / max($o_wall, 0.01), $g_mb / max($o_mb, 1)))")
            else
                g_text="failed or timed out (status $g_status, ${g_wall}s)"
            fi
            rm -f "$gout"
        fi
        printf '%-6s %-6s | %-28s | %-28s | %s\n' "$n" "$layout" \
            "$o_wall / $o_mb / $o_kb ($o_pages p., st $o_status)" "$g_text" "$ratio"
        rm -f "$out"
    done
    rm -rf "$data"
done
