#!/usr/bin/env bash
# The console whose output is lost, on a full disk or with standard output closed: exit status 2
# and one line on standard error, never a success.
#   tests/cli/output_lost_test.sh CLI
set -uo pipefail
cli=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
echo "03030202H1H101H1H" >"$log"
failed=0
expect_lost() {
    local what=$1 err status
    shift
    err=$("$@" 2>&1) && status=0 || status=$?
    if [[ $status != 2 || $err != "corvantis-cli: cannot write the output" ]]; then
        echo "$what: exit $status, standard error: $err"
        failed=1
    fi
}
for args in "state patf.txt" "replay $log" "--help"; do
    # shellcheck disable=SC2086
    expect_lost "$args to a full disk" bash -c '"$0" "$@" >/dev/full' "$cli" $args
    # shellcheck disable=SC2086
    expect_lost "$args with standard output closed" bash -c '"$0" "$@" >&-' "$cli" $args
done
exit $failed
