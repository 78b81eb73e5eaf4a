# Shared by record.sh and check.sh: runs the console once and writes the case as it is kept,
# the command line first, then standard output, standard error and the exit status.
#   run_case CLI OUTPUT ARGS...
run_case() {
    local cli=$1 output=$2
    shift 2
    local out err status=0
    out=$(mktemp) err=$(mktemp)
    "$cli" "$@" >"$out" 2>"$err" || status=$?
    {
        echo "\$ corvantis-cli $*"
        cat "$out"
        if [[ -s $err ]]; then
            echo "--- stderr"
            cat "$err"
        fi
        echo "--- exit $status"
    } >"$output"
    rm -f "$out" "$err"
}
