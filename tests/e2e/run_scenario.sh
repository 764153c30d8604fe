#!/usr/bin/env bash
# Runs one headless scenario in a fresh data folder.
# A script may ask for more in its comment lines:
#   # bix-args: ARGS     extra arguments for bix (for example --data-service http://127.0.0.1:1)
#   # stand-in: ARGS     a standalone bix-localservice with these arguments, used as the data service
set -u
bin="$1"; script="$2"
dir="$(mktemp -d)"
standin_pid=""
cleanup() {
    [ -n "$standin_pid" ] && kill "$standin_pid" 2>/dev/null && wait "$standin_pid" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
extra=()
if line="$(grep -m1 '^# bix-args:' "$script")"; then
    read -r -a more <<<"${line#\# bix-args:}"
    extra+=("${more[@]}")
fi
if line="$(grep -m1 '^# stand-in:' "$script")"; then
    eval "standin_args=(${line#\# stand-in:})"
    "$(dirname "$bin")/bix-localservice" --db "$dir/standin.db" --port 0 "${standin_args[@]}" >"$dir/standin.out" &
    standin_pid=$!
    url=""
    for _ in $(seq 100); do
        url="$(sed -n 's/^bix-localservice: listening on //p' "$dir/standin.out")"
        [ -n "$url" ] && break
        sleep 0.1
    done
    [ -z "$url" ] && { echo "run_scenario: the stand-in did not start" >&2; exit 1; }
    extra+=(--data-service "$url")
fi
"$bin" --headless --data-dir "$dir" --seed 1 "${extra[@]}" --script "$script"
