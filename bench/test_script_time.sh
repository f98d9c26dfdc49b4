#!/usr/bin/env bash
# How long scripts/test.sh takes on a fresh clone, on two cores, with each phase's seconds:
# COMMIT (HEAD unless given) cloned into DIR/new and run on cores 0 and 1; with BEFORE=<commit>,
# that commit cloned into DIR/old and run at the same time on cores 2 and 3, so that both
# meet the same machine. Each output line of a run is kept in DIR/<run>.log with the seconds
# since its start before it; the summary lists the phase lines and the total.
#   bench/test_script_time.sh DIR [COMMIT]
#   BEFORE=38f48ff bench/test_script_time.sh /work/runs/t
# DIR should be short: the end-to-end tests put sockets under it, whose addresses are at most
# 108 bytes (commits before 89b8979 fail their command-line test where DIR/old is longer than
# 24 characters). The packages the script installs are the machine's: on a machine that has
# them the figure is the build and test time alone.
set -euo pipefail
dir=$(realpath -m "$1")
commit=${2:-HEAD}
source_repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
mkdir -p "$dir"

run() { # name commit cores
    local tree=$dir/$1
    rm -rf "$tree"
    git clone -q "$source_repo" "$tree"
    git -C "$tree" checkout -q "$2"
    (
        cd "$tree"
        local start=$EPOCHREALTIME status=0
        # The processor time of the script and every process it waited for, on its last line.
        taskset -c "$3" /usr/bin/time -f "== processor time: %U s user, %S s system" ./scripts/test.sh 2>&1 |
            while IFS= read -r line; do
                printf '%7.1f %s\n' "$(bc <<<"$EPOCHREALTIME - $start")" "$line"
            done >"$dir/$1.log" || status=$?
        printf '%7.1f == %s: status %s\n' "$(bc <<<"$EPOCHREALTIME - $start")" "$1" "$status" >>"$dir/$1.log"
    )
}

run new "$commit" 0,1 &
if [[ -n ${BEFORE:-} ]]; then
    run old "$BEFORE" 2,3 &
fi
wait
for log in "$dir"/new.log ${BEFORE:+"$dir"/old.log}; do
    echo "--- ${log##*/}"
    grep -E '^ *[0-9.]+ (==|Total Test time|[0-9]+% tests passed)' "$log"
done
