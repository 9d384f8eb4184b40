#!/usr/bin/env bash
# The long forms of the tests that try to break the game; ./check runs their short forms. Build first.
#
#   break-it.sh monkey [FIRST LAST]   2,000 actions on each seed (1 to 20) and both platforms
#   break-it.sh kills                 100 kills, ten to a data folder
#   break-it.sh damage                100 starts on a damaged data folder, the other hard starts, and a
#                                     store damaged at each of its bytes in turn
#   break-it.sh memory                50 songs in one launch at 540 x 960, every tenth frame drawn
#   break-it.sh fuzz [SECONDS]        every fuzz target for an hour, or SECONDS, five at a time
#
# BUILD=build-sanitize runs them under AddressSanitizer and UndefinedBehaviorSanitizer, BUILD=build-thread
# under ThreadSanitizer; JOBS=N runs that many at once. Each trial's output is kept in $BUILD/break-it/, and so
# are the saves and the log of a monkey that broke something.
set -euo pipefail
cd "$(dirname "$0")/../.."
export BUILD=${BUILD:-build}
mkdir -p "$BUILD/break-it"

# trial NAME TESTS [VARIABLE=VALUE...]
# A game that the trial kills cannot fail it by its exit, so a sanitizer's report anywhere in the output does.
trial() {
    local kept=$BUILD/break-it/$1
    rm -rf "$kept"
    if env FIVELANE_DATA="$kept" "${@:3}" "$BUILD/test-app" --gtest_filter="$2" >"$kept.txt" 2>&1 &&
        ! grep -qE 'WARNING: ThreadSanitizer|ERROR: [A-Za-z]+Sanitizer|runtime error:' "$kept.txt"; then
        rm -rf "$kept" && echo "$1: passed"
    else
        echo "$1: FAILED, see $kept.txt" && return 1
    fi
}
export -f trial

trials=()
case ${1:-} in
    fuzz)
        # The fuzz targets have their own build; a target that breaks keeps the inputs that broke it.
        cmake --preset fuzz --log-level=WARNING && cmake --build --preset fuzz
        exec env BUILD=build-fuzz JOBS="${JOBS:-5}" RUNS=build-fuzz/break-it tools/scripts/fuzz.sh "${2:-3600}" ;;
    monkey)
        for seed in $(seq "${2:-1}" "${3:-20}"); do
            monkey="Monkey.GetsAbout* FIVELANE_SEED=$seed FIVELANE_ACTIONS=2000"
            trials+=("monkey-$seed-android $monkey" "monkey-$seed-ios $monkey FIVELANE_IOS=1")
        done ;;
    kills) for seed in {1..10}; do trials+=("kills-$seed Kill.* FIVELANE_SEED=$seed FIVELANE_KILLS=10"); done ;;
    damage)
        for seed in {1..4}; do trials+=("damage-$seed HardStart.* FIVELANE_SEED=$seed FIVELANE_DAMAGES=25"); done
        trials+=("damage-bytes StoreDamage.*:StoreFaults.* FIVELANE_BYTE_STEP=1") ;;
    memory) trials=("memory LongSession.* FIVELANE_RUNS=50 FIVELANE_SONGS=50 FIVELANE_DRAW_EVERY=10 FIVELANE_MOST_MB=200") ;;
    *) sed -n '2,12s/^# \?//p' "$0" && exit 2 ;;
esac
printf '%s\n' "${trials[@]}" | xargs -L 1 -P "${JOBS:-$(nproc)}" bash -c 'trial "$@"' trial
