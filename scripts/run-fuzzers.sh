#!/bin/bash
# Runs the libFuzzer targets of a fuzz build for a bounded time each and sums up what they did.
#
#   scripts/run-fuzzers.sh [-t seconds] [-p parallel] [-b build dir] [target ...]
#
# Targets are named as in fuzz/ (base_format) or as built (fuzz_base_format); none means all.
# Each target starts from its seeds in fuzz/<name>_corpus (left untouched) and grows its own corpus
# in <build>/fuzz-runs/<name>/corpus, kept between runs; its log, and any input that broke it, go
# beside (found/ is emptied at each run). The summary gives per target the seconds run, the inputs run, the coverage counters the
# program has and those reached, and the inputs that broke it. Exit status 1 when any target broke.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=120
parallel=2
build=build/fuzz
while getopts "t:p:b:" opt; do
    case $opt in
    t) seconds=$OPTARG ;;
    p) parallel=$OPTARG ;;
    b) build=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))

if [ $# -eq 0 ]; then
    for f in fuzz/*.cpp; do
        f=${f#fuzz/}
        set -- "$@" "${f%.cpp}"
    done
fi
targets=()
for t in "$@"; do
    t=${t#fuzz_}
    if [ ! -x "$build/fuzz/fuzz_$t" ]; then
        echo "no fuzz program $build/fuzz/fuzz_$t (make fuzz builds them)" >&2
        exit 2
    fi
    targets+=("$t")
done

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

run_one() {
    local t=$1 out="$build/fuzz-runs/$1"
    rm -rf "$out/found"
    mkdir -p "$out/corpus" "$out/found"
    local seeds=()
    [ -d "fuzz/${t}_corpus" ] && seeds=("fuzz/${t}_corpus")
    local start=$SECONDS
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
        -artifact_prefix="$out/found/" "$out/corpus" "${seeds[@]}" >"$out/log" 2>&1 || true
    echo $((SECONDS - start)) >"$out/seconds"
}

running=0
for t in "${targets[@]}"; do
    run_one "$t" &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then
        wait -n || true
        running=$((running - 1))
    fi
done
wait

broke=0
printf '%-22s %8s %10s %9s %9s  %s\n' target seconds inputs counters reached found
for t in "${targets[@]}"; do
    out="$build/fuzz-runs/$t"
    counters=$(sed -n 's/.*(\([0-9]*\) inline 8-bit counters).*/\1/p' "$out/log" | head -1)
    reached=$(grep -o 'cov: [0-9]*' "$out/log" | tail -1 | grep -o '[0-9]*' || true)
    inputs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$out/log" | grep -o '[0-9]*$' || true)
    # A slow unit is only reported (a loaded machine makes them too); it is kept for a look.
    found=$(find "$out/found" -type f ! -name 'slow-unit-*' -printf '%f ')
    slow=$(find "$out/found" -type f -name 'slow-unit-*' -printf '%f ')
    if [ -n "$found" ] || grep -q 'ERROR: libFuzzer\|SUMMARY: .*Sanitizer' "$out/log"; then
        broke=1
        [ -n "$found" ] || found="(see $out/log)"
    else
        found=nothing
    fi
    [ -z "$slow" ] || found="$found (slow: $slow)"
    printf '%-22s %8s %10s %9s %9s  %s\n' "$t" "$(cat "$out/seconds")" "${inputs:-?}" "${counters:-?}" \
        "${reached:-?}" "$found"
done
exit $broke
