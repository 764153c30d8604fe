#!/usr/bin/env bash
# Runs one headless scenario in a fresh data folder.
# A script may ask for more in its comment lines:
#   # bix-args: ARGS     extra arguments for bix (for example --data-service http://127.0.0.1:1)
#   # stand-in: ARGS     a standalone bix-localservice with these arguments, used as the data service
#   # fault-proxy: ARGS  a bix-faultproxy in front of that stand-in (for example --rule /UserData/exp=500x1)
#   # clock: WHEN        the date the game's clock starts at (epoch seconds or a UTC date such as
#                        2026-12-24T10:00:00Z); by default a fixed day outside every seasonal period,
#                        so no scenario meets the Christmas look because of the day it runs on
#   #restart             ends one run and starts the next on the same data folder (the lines before it
#                        usually end with `kill`): every run must hold all its expectations
# A script named *.fails.txt must end with failed expectations (exit 1 and the runner's summary), never
# with a crash: a sanitizer report from bix or the stand-in fails every scenario.
set -u
bin="$1"; script="$2"
dir="$(mktemp -d)"
standin_pid=""
proxy_pid=""
stop_standin() {
    [ -n "$proxy_pid" ] && kill "$proxy_pid" 2>/dev/null && wait "$proxy_pid" 2>/dev/null
    proxy_pid=""
    [ -n "$standin_pid" ] && kill "$standin_pid" 2>/dev/null && wait "$standin_pid" 2>/dev/null
    standin_pid=""
}
cleanup() {
    stop_standin
    rm -rf "$dir"
}
trap cleanup EXIT
# The address a helper prints as "NAME: listening on URL" in FILE, once it has (10 s at most).
await_url() {
    local found=""
    for _ in $(seq 100); do
        found="$(sed -n "s/^$2: listening on //p" "$1")"
        [ -n "$found" ] && break
        sleep 0.1
    done
    echo "$found"
}
# Every run starts at a fixed moment, so what a scenario sees never hangs on the day it runs on.
clock="2026-06-11T10:00:00Z"
if line="$(grep -m1 '^# clock:' "$script")"; then
    read -r clock <<<"${line#\# clock:}"
fi
if [[ "$clock" =~ ^[0-9]+$ ]]; then epoch="$clock"; else epoch="$(date -u -d "$clock" +%s 2>/dev/null)"; fi
[ -z "$epoch" ] && { echo "run_scenario: the clock line wants epoch seconds or a UTC date: $clock" >&2; exit 1; }
started="$(date +%s)"
extra=()
if line="$(grep -m1 '^# bix-args:' "$script")"; then
    read -r -a more <<<"${line#\# bix-args:}"
    extra+=("${more[@]}")
fi
if line="$(grep -m1 '^# stand-in:' "$script")"; then
    eval "standin_args=(${line#\# stand-in:})"
    "$(dirname "$bin")/bix-localservice" --db "$dir/standin.db" --port 0 --clock "$epoch" "${standin_args[@]}" \
        >"$dir/standin.out" 2>"$dir/standin.err" &
    standin_pid=$!
    url="$(await_url "$dir/standin.out" bix-localservice)"
    [ -z "$url" ] && { cat "$dir/standin.err" >&2; echo "run_scenario: the stand-in did not start" >&2; exit 1; }
    if line="$(grep -m1 '^# fault-proxy:' "$script")"; then
        eval "proxy_args=(${line#\# fault-proxy:})"
        "$(dirname "$bin")/bix-faultproxy" --upstream "$url" "${proxy_args[@]}" >"$dir/proxy.out" 2>&1 &
        proxy_pid=$!
        url="$(await_url "$dir/proxy.out" bix-faultproxy)"
        [ -z "$url" ] && { cat "$dir/proxy.out" >&2; echo "run_scenario: the fault proxy did not start" >&2; exit 1; }
    fi
    extra+=(--data-service "$url")
fi
# A quarter of the phone window: layout and taps are in UI units, and the software renderer's cost
# (most of a scenario's time) falls with the pixels. A script's own --size comes later and wins.
# One run per part between "#restart" lines, in order, all on the same data folder.
parts=()
if grep -q '^#restart' "$script"; then
    awk -v dir="$dir" 'BEGIN { n = 0; f = dir "/part0.txt" } /^#restart/ { n++; f = dir "/part" n ".txt"; next } { print > f }' "$script"
    for f in $(ls "$dir"/part*.txt | sort -V); do parts+=("$f"); done
else
    parts=("$script")
fi
code=0
: >"$dir/stderr"
for part in "${parts[@]}"; do
    # A later run starts as much later as the wall clock moved on, as a restarted app would.
    now="$(( epoch + $(date +%s) - started ))"
    "$bin" --headless --data-dir "$dir" --seed 1 --size 270x480 --clock "$now" "${extra[@]}" --script "$part" \
        2>>"$dir/stderr"
    code=$?
    [ "$code" -ne 0 ] && break
    # A part that ends in a kill exits 0 whatever its expectations said: they are read from the log.
    if grep -q '^FAILED ' "$dir/stderr"; then code=1; break; fi
done
stop_standin
cat "$dir/stderr" >&2
[ -f "$dir/standin.err" ] && cat "$dir/standin.err" >&2
if cat "$dir/stderr" "$dir/standin.err" 2>/dev/null | grep -qE 'ERROR: [A-Za-z]+Sanitizer|runtime error:'; then
    echo "run_scenario: sanitizer report (exit $code)" >&2
    exit 1
fi
case "$script" in
    *.fails.txt)
        if [ "$code" -eq 1 ] && grep -q 'expectation(s) failed' "$dir/stderr"; then exit 0; fi
        echo "run_scenario: expected failed expectations, got exit $code" >&2
        exit 1 ;;
esac
exit "$code"
