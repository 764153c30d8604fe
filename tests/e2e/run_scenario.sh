#!/usr/bin/env bash
# Runs one headless scenario in a fresh data folder.
set -u
bin="$1"; script="$2"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$bin" --headless --data-dir "$dir" --seed 1 --script "$script"
