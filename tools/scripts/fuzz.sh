#!/usr/bin/env bash
# Runs the fuzz targets of build-fuzz/, each over its corpus and then on new inputs for SECONDS.
#
#   fuzz.sh SECONDS [NAME...]   all targets, or those named (table, version-list, ...)
#
# JOBS=N runs that many targets at once, and FORKS=N gives each that many processes (1 and 1), each of which
# starts again after a crash; FORKS=0 runs each in one process, which is quicker but stops at the first.
# MOST=N stops a target after that many inputs, if it gets there in time. BUILD is the build folder
# (build-fuzz); RUNS is where each target keeps what it found, its log and the inputs that broke it
# (BUILD/fuzz-runs). Prints "NAME: RUNS runs, CRASHES crashes" for each target, and fails if any crashed,
# leaked, took over TIMEOUT seconds on one input (10) or grew past RSS_MB megabytes (2048).
set -euo pipefail
cd "$(dirname "$0")/../.."
(($#)) || { sed -n '2,10s/^# \?//p' "$0" && exit 2; }
export SECONDS_EACH=$1 && shift
export BUILD=${BUILD:-build-fuzz} FORKS=${FORKS:-1} TIMEOUT=${TIMEOUT:-10} RSS_MB=${RSS_MB:-2048}
export RUNS=${RUNS:-$BUILD/fuzz-runs}
# The targets write their scratch files there, and memory is much quicker than a disk that syncs.
SCRATCH=${TMPDIR:-/tmp} && [[ -d /dev/shm && -w /dev/shm ]] && SCRATCH=/dev/shm
export SCRATCH

# run NAME: fuzzes one target and prints its line. Fails if it broke.
run() {
    local name=$1 kept=$RUNS/$1
    mkdir -p "$kept/corpus" "$kept/broke"
    local options=() && [[ -f fuzz/$name.dict ]] && options=("-dict=fuzz/$name.dict")
    [[ -z ${MOST:-} ]] || options+=("-runs=$MOST")
    ((FORKS == 0)) || options+=("-fork=$FORKS" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
    # A process that breaks, or that the fuzzer stops, leaves the folder of its launch behind, so each target
    # gets a folder of its own, removed when it ends.
    local scratch && scratch=$(mktemp -d "$SCRATCH/fivelane-fuzz-$name.XXXXXX")
    trap "rm -rf ${scratch@Q}" EXIT
    local status=0
    TMPDIR=$scratch "$BUILD/fuzz-$name" -max_total_time="$SECONDS_EACH" -timeout="$TIMEOUT" -rss_limit_mb="$RSS_MB" \
        "${options[@]}" -artifact_prefix="$kept/broke/" "$kept/corpus" "fuzz/corpus/$name" >"$kept.log" 2>&1 ||
        status=$?
    # Forked, the last line of figures counts what broke; in one process, a failed run is one break.
    local last runs found=0
    last=$(grep -E '^#[0-9]+:?[[:space:]]' "$kept.log" | tail -1)
    runs=$(sed -E 's/^#([0-9]+).*/\1/' <<<"$last")
    if ((FORKS > 0)); then
        local broke ooms timeouts crashes
        broke=$(sed -nE 's|.*oom/timeout/crash: ([0-9]+)/([0-9]+)/([0-9]+).*|\1 \2 \3|p' <<<"$last")
        read -r ooms timeouts crashes <<<"${broke:-0 0 0}"
        found=$((ooms + timeouts + crashes))
    fi
    # A target that never got going, as when its first input breaks it, has broken too.
    ((FORKS > 0 || status == 0)) && [[ -n $last ]] || found=$((found + 1))
    echo "$name: ${runs:-0} runs, $found crashes"
    ((found == 0)) || { echo "  $name: see $kept.log and $kept/broke/" && return 1; }
}
export -f run

names=("$@")
((${#names[@]})) || for target in fuzz/*.cpp; do names+=("$(basename "$target" .cpp)"); done
printf '%s\n' "${names[@]}" | xargs -P "${JOBS:-1}" -I{} bash -c 'run {}'
