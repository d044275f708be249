#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ (clang-14, ASan+UBSan) in build-fuzz and runs each for
# SECONDS (default 300), seeded from the test fixtures. Prints executions and findings per
# target; exits non-zero when any target found a crash, a leak, a hang or a runaway allocation.
#   scripts/fuzz.sh [SECONDS]
#   FUZZ_JOBS=2 scripts/fuzz.sh 600   # two targets at a time
#   FUZZ_TARGETS="museum routes" scripts/fuzz.sh
# Findings land in build-fuzz/findings/<target>/; reproduce one with
#   build-fuzz/bin/fuzz_<target> build-fuzz/findings/<target>/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_PER_TARGET=${1:-300}
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${FUZZ_JOBS:-1}
read -r -a TARGETS <<<"${FUZZ_TARGETS:-museum routes exhibits excursions assetlist xliff csv}"

# The ordinary packages, then clang and its sanitizer runtimes (libFuzzer among them).
bash scripts/setup.sh
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
for p in clang-14 libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "$p"
  fi
done

CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD_DIR" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKO_FUZZ=ON -DVELKO_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" --target "${TARGETS[@]/#/fuzz_}" -j2

# Seeds: the documents of the test project, sample answers of the service, and translation
# files as exported and as translation tools gave them back.
seeds_of() {
    local fixtures=tests/data/goldenproject/texts
    case "$1" in
    museum) echo "$fixtures/museum.json" ;;
    routes) echo "$fixtures/routes.json" ;;
    exhibits) echo "$fixtures/exhibits.json" ;;
    excursions) echo "$fixtures/excursion.json" ;;
    assetlist) echo fuzz/seeds/assetlist/* ;;
    xliff) echo fuzz/seeds/xliff/* ;;
    # The test project's exports as velko-cli writes them and as spreadsheets save them.
    csv) echo fuzz/seeds/csv/* ;;
    esac
}

dict_of() {
    case "$1" in
    xliff) echo fuzz/xliff.dict ;;
    *) echo fuzz/json.dict ;;
    esac
}

run_target() {
    local name=$1
    local corpus="$BUILD_DIR/corpus/$name" findings="$BUILD_DIR/findings/$name"
    mkdir -p "$corpus" "$findings"
    # shellcheck disable=SC2046
    cp $(seeds_of "$name") "$corpus/"
    # A hang is an input that takes 10 s; a runaway allocation one that asks for 256 MB at once
    # or grows the process past 2 GB. Inputs stay within libFuzzer's 4 KB default: the bounds on
    # size, nesting and text length are shown by tst_hostiledocuments.
    ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "$BUILD_DIR/bin/fuzz_$name" "$corpus" -max_total_time="$SECONDS_PER_TARGET" \
        -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
        -dict="$(dict_of "$name")" -artifact_prefix="$findings/" -print_final_stats=1 \
        >"$BUILD_DIR/fuzz_$name.log" 2>&1 || true
}

rm -rf "$BUILD_DIR/findings"
running=0
for name in "${TARGETS[@]}"; do
    echo "fuzzing $name for ${SECONDS_PER_TARGET}s ..."
    run_target "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$JOBS" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

status=0
printf '\n%-12s %14s %10s %9s %s\n' target executions "exec/s" findings corpus
for name in "${TARGETS[@]}"; do
    log="$BUILD_DIR/fuzz_$name.log"
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    found=$(find "$BUILD_DIR/findings/$name" -type f \
        \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
    # No final stats means the fuzzer died without writing an input: count that as a finding.
    if [ -z "$execs" ]; then
        execs=0
        found=$((found > 0 ? found : 1))
    fi
    corpus=$(find "$BUILD_DIR/corpus/$name" -type f | wc -l)
    printf '%-12s %14s %10s %9s %s\n' "$name" "$execs" "${rate:-0}" "$found" "$corpus"
    [ "$found" -eq 0 ] || status=1
done
[ "$status" -eq 0 ] || echo "findings: see $BUILD_DIR/findings/ and $BUILD_DIR/fuzz_<target>.log"
exit "$status"
