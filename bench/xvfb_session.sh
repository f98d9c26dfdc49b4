# shellcheck shell=bash
# Shared by the Linux figures' scripts, sourced first: the script runs again in a session bus
# of its own (for at most half an hour), with a scratch folder $work holding the programs'
# runtime folder, as a desktop session gives them one, and an Xvfb of 1024x768x24 on $DISPLAY;
# at exit the programs the script started, the Xvfb and the folder go.
#   source "$(dirname "$0")/xvfb_session.sh" "$0" "$@"

source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/common.sh"
own_session_bus 1800 "$@"

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
cleanup() {
    pkill -P $$ 2>/dev/null || true
    end_test # the Xvfb, background jobs and the scratch folder
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 1024 768
