#!/usr/bin/env bash
# Start-up figure: the console from start to its login window and exit
# (LUMARION_QUIT_AFTER_MS=1, offscreen) against a bare Qt Widgets program
# showing one dialog, run interleaved in the same folder; prints the medians
# of wall time, of CPU time (user + system: less shaken by a busy machine)
# and of peak memory (maximum resident set), and their ratios.
#
#   bench/startup.sh [build folder, default build-release] [rounds, default 21]
#
# With STARTUP_BEFORE set to another console binary (say, of the main branch's
# Release folder), that one runs in the same rounds too: a change's before
# and after, measured side by side under the same load.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$root/build-release}"
rounds="${2:-21}"
console="$build/bin/Lumarion_4WP"
bare="$build/bench/startup_yardstick"
for program in "$console" "$bare"; do
    [ -x "$program" ] || {
        echo "missing: $program; build the folder with -DLUMARION_BUILD_BENCH=ON (README, Benchmarks)" >&2
        exit 1
    }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/tmp" "$work/docs"
# Loopback only: nothing may reach for the private default addresses.
printf '[Net]\nIP=127.0.0.1\nPort=9\n' > "$work/Config.ini"
export LUMARION_APP_DIR="$work" HOME="$work/home" TMPDIR="$work/tmp" XDG_DOCUMENTS_DIR="$work/docs"
export QT_QPA_PLATFORM=offscreen LUMARION_QUIT_AFTER_MS=1

# One run: "wall-seconds kilobytes cpu-seconds". The wall time is read from
# the shell's microsecond clock around the program alone; GNU time, which
# gives the peak memory and the CPU time (in 10 ms steps), runs it once more
# on its own, so that its start does not count in the wall time.
measure() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || true
    local end=$EPOCHREALTIME
    /usr/bin/time -f '%e %M %U %S' -o "$work/time.txt" "$@" >/dev/null 2>&1 || true
    awk -v s="$start" -v e="$end" '{ printf "%.4f %s %.2f\n", e - s, $2, $3 + $4 }' "$work/time.txt"
}

before="${STARTUP_BEFORE:-}"
if [ -n "$before" ] && [ ! -x "$before" ]; then
    echo "missing: $before (STARTUP_BEFORE)" >&2
    exit 1
fi

# The first start of each fills the caches; it is not counted.
measure "$console" runas >/dev/null
measure "$bare" >/dev/null
[ -z "$before" ] || measure "$before" runas >/dev/null
: > "$work/console.txt"
: > "$work/bare.txt"
: > "$work/before.txt"
for ((i = 0; i < rounds; ++i)); do
    measure "$console" runas >> "$work/console.txt"
    measure "$bare" >> "$work/bare.txt"
    [ -z "$before" ] || measure "$before" runas >> "$work/before.txt"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
consoleTime=$(cut -d' ' -f1 "$work/console.txt" | median)
bareTime=$(cut -d' ' -f1 "$work/bare.txt" | median)
consoleCpu=$(cut -d' ' -f3 "$work/console.txt" | median)
bareCpu=$(cut -d' ' -f3 "$work/bare.txt" | median)
consoleMemory=$(cut -d' ' -f2 "$work/console.txt" | median)
bareMemory=$(cut -d' ' -f2 "$work/bare.txt" | median)
echo "rounds: $rounds (interleaved), load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "start to login window and exit: console ${consoleTime} s, bare Qt ${bareTime} s, ratio $(awk -v a="$consoleTime" -v b="$bareTime" 'BEGIN { printf "%.2f", a / b }')"
# GNU time counts CPU in 10 ms steps: a bare start below one step has no ratio.
echo "CPU time: console ${consoleCpu} s, bare Qt ${bareCpu} s, ratio $(awk -v a="$consoleCpu" -v b="$bareCpu" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "n/a (below the 10 ms step)" }')"
echo "peak memory: console $((consoleMemory / 1024)) MB, bare Qt $((bareMemory / 1024)) MB, ratio $(awk -v a="$consoleMemory" -v b="$bareMemory" 'BEGIN { printf "%.2f", a / b }')"
echo "shared objects loaded: console $(LD_TRACE_LOADED_OBJECTS=1 "$console" | wc -l), bare Qt $(LD_TRACE_LOADED_OBJECTS=1 "$bare" | wc -l)"
if [ -n "$before" ]; then
    beforeTime=$(cut -d' ' -f1 "$work/before.txt" | median)
    beforeCpu=$(cut -d' ' -f3 "$work/before.txt" | median)
    echo "before ($before): ${beforeTime} s, ratio $(awk -v a="$beforeTime" -v b="$bareTime" 'BEGIN { printf "%.2f", a / b }'); CPU time ${beforeCpu} s"
fi
