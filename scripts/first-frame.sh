#!/usr/bin/env bash
# Starts velko and waits until it has painted its first frame (App loaded and drawn), then ends
# it; prints the time taken. Exit 1, with the program's output, when no frame comes within
# 60 s or the program ends first.
#   scripts/first-frame.sh [path/to/velko]     (QT_QPA_PLATFORM=offscreen needs no display)
set -uo pipefail
program=${1:-velko}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$(date +%s%N)
VELKO_BENCH_FIRST_FRAME=1 "$program" >"$log" 2>&1 &
pid=$!
seen=0
for _ in $(seq 600); do
  if grep -q '^first-frame$' "$log"; then seen=1; break; fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
elapsed=$((($(date +%s%N) - start) / 1000000))
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
grep -v '^first-frame$' "$log"
if [ "$seen" = 1 ]; then
  echo "first frame after $elapsed ms"
  exit 0
fi
echo "velko painted no frame" >&2
exit 1
