#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-release; BENCH_BUILD_DIR and BENCH_BUILD_TYPE
# override), runs every
# bench/bench_*.cpp program, gathers the BENCHROW lines they print, prints one Markdown table and
# writes it into docs/performance.md between the bench-table markers (the rest of the file stays).
# The benchmarks measure their own figures and anchors; this script only collects them.
#
#   scripts/bench.sh [name ...]     # e.g. scripts/bench.sh bench_startup bench_preview
#   BENCH_RUNS=3 scripts/bench.sh   # each program three times (five unless told)
#
# The benchmarks of the largest museum (22 languages, 2,000 exhibits) share one generated project:
# it is made once by the largest_museum program into "$build/largest-museum" (kept between runs,
# made again when the generator changes) and named to them by VELKO_LARGEST_MUSEUM. Some programs
# run twice, once more with the argument "largest" (see with_largest below).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BENCH_BUILD_DIR:-$root/build-release}
logs="$build/bench-logs"

if [ "${1:-}" != "--inside-keyring" ]; then
  names=("$@")
  if [ ${#names[@]} -eq 0 ]; then
    for source in bench/bench_*.cpp; do
      # bench_upload_memory is a check run by hand of the upload's peak memory, which row 5 also
      # shows: it prints no row of its own.
      [ "$(basename "$source")" = bench_upload_memory.cpp ] && continue
      names+=("$(basename "$source" .cpp)")
    done
  fi
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BENCH_BUILD_TYPE:-Release}" >/dev/null
  # Only the benchmarks and what they start (velko, the guide service, the anchors), not the tests.
  cmake --build "$build" --target "${names[@]}" largest_museum --parallel "$(nproc)"
  museum="$build/largest-museum"
  stamp=$(sha1sum bench/benchproject.cpp | cut -c1-12)
  if [ "$(cat "$museum/.made-by" 2>/dev/null)" != "$stamp" ]; then
    rm -rf "$museum"
    echo "== making the largest museum in $museum" >&2
    "$build/bin/largest_museum" "$museum" >&2
    echo "$stamp" >"$museum/.made-by"
  fi
  export VELKO_LARGEST_MUSEUM="$museum"
  # Benchmarks that open the whole window meet the keyring: a private one, as the tests use.
  exec dbus-run-session -- bash scripts/with-keyring.sh bash "$0" --inside-keyring "${names[@]}"
fi
shift
mkdir -p "$logs"
rows="$logs/rows.tsv"
: >"$rows"
failed=()
# Programs that also measure the largest museum when given "largest".
with_largest=" bench_exhibits bench_assembly "
runs=()
for name in "$@"; do
  runs+=("$name")
  case "$with_largest" in *" $name "*) runs+=("$name largest") ;; esac
done
# Every program runs BENCH_RUNS times (5 unless told), round after round so that a slow spell of
# the machine touches every row alike; each row is the run with its median figure, with the range
# over the runs (scripts/bench-median.py).
rounds=${BENCH_RUNS:-5}
for round in $(seq 1 "$rounds"); do
  : >"$logs/rows-$round.tsv"
  for run in "${runs[@]}"; do
    read -r name argument <<<"$run"
    log="$name${argument:+-$argument}"
    echo "== $run (round $round of $rounds)" >&2
    status=0
    "$build/bin/$name" ${argument:+"$argument"} 2> >(tee "$logs/$log.err" >&2) \
      | tee "$logs/$log.out" >&2 || status=$?
    grep -a '^BENCHROW	' "$logs/$log.out" | cut -f2- >>"$logs/rows-$round.tsv" || true
    if [ "$status" -ne 0 ] || ! grep -qa '^BENCHROW	' "$logs/$log.out"; then
      failed+=("$run (exit $status, round $round)")
    fi
  done
done
python3 scripts/bench-median.py $(seq -f "$logs/rows-%g.tsv" 1 "$rounds") >"$rows"

# The rows the table always shows; one no benchmark printed is marked as not measured.
expected=$'1\tOpen of 2,000 exhibits × 4 languages through the stores\n'
expected+=$'2\tSave of 2,000 exhibits: longest UI pause of ten saves\n'
expected+=$'3\tStart of velko to first painted frame; resident memory once idle\n'
expected+=$'4\tStreamed MD5 of the asset set\n'
expected+=$'5\tUpload of the asset set to velko-guide-service\n'
expected+=$'6\tValidation and FullMuseum assembly\n'
expected+=$'6b\tValidation and FullMuseum assembly of the largest museum\n'
expected+=$'7\tPreview: render request to painted frame\n'
expected+=$'8a\tExhibit list of 500 with photos: longest event-loop pause\n'
expected+=$'8b\tExhibit list of 2000: slowest search keystroke\n'
expected+=$'8c\tExhibit list of 2000 with photos: longest event-loop pause\n'
expected+=$'9a\tTranslations tab of the largest museum: to its first painted frame, later session\n'
expected+=$'9b\tTranslations tab of the largest museum: longest event-loop pause\n'
expected+=$'9c\tTranslations tab of the largest museum: slowest scroll frame\n'
expected+=$'10\tResident memory, the largest museum open in every tab\n'
expected+=$'11\tvelko-cli validate of the largest museum, whole process\n'
expected+=$'12\tTranslation export of one language of the largest museum\n'

commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
cpu=$(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//' || true)
table=$(
  echo "Measured by \`scripts/bench.sh\` ($rounds runs of every benchmark; each row the run with the median figure) on $(date -u '+%Y-%m-%d %H:%M UTC'), commit $commit, $(nproc) cores (${cpu:-unknown CPU}), $(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt") build; anchors measured in the same run."
  echo
  echo '| # | Measure | This project | Anchor | Ratio | Goal | Met |'
  echo '|---|---|---|---|---|---|---|'
  {
    cat "$rows"
    printf '%s' "$expected" | while IFS=$'\t' read -r id measure; do
      if ! cut -f1 "$rows" | grep -qx "$id"; then
        printf '%s\t%s\tnot measured in this run\t\t\t\t\n' "$id" "$measure"
      fi
    done
  } | sort -t$'\t' -k1,1V | awk -F'\t' '{ printf "| %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7 }'
  if [ ${#failed[@]} -gt 0 ]; then
    echo
    echo "Benchmarks that failed or printed no row: ${failed[*]}."
  fi
)
echo
echo "$table"

doc=docs/performance.md
begin='<!-- bench-table:begin (written by scripts/bench.sh) -->'
end='<!-- bench-table:end -->'
if [ ! -f "$doc" ]; then
  printf '# Performance\n\n%s\n%s\n' "$begin" "$end" >"$doc"
elif ! grep -qF "$begin" "$doc"; then
  printf '\n%s\n%s\n' "$begin" "$end" >>"$doc"
fi
TABLE="$table" BEGIN="$begin" END="$end" awk '
  $0 == ENVIRON["BEGIN"] { print; print ENVIRON["TABLE"]; skipping = 1; next }
  $0 == ENVIRON["END"] { skipping = 0 }
  !skipping { print }
' "$doc" >"$doc.new"
mv "$doc.new" "$doc"
echo "written to $doc" >&2
