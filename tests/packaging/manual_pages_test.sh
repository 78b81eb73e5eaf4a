#!/usr/bin/env bash
# A manual page names exactly the options its program's --help names, and the console's page
# exactly its commands: a command or an option added to one and not to the other fails here.
#   manual_pages_test.sh PROGRAM PAGE [commands]
set -euo pipefail
program="$1"
page="$2"
compare_commands=${3:-}

# Every option written in a text: a word of one or two dashes and a lower-case letter, standing
# alone (so "rank-attacker" and "RRCC-RRCC" are no options).
options() {
    grep -oE '(^|[^A-Za-z0-9_-])--?[a-z][a-z0-9-]*' | sed -E 's/^[^-]*//' | sort -u
}

# The page as text a reader sees: no comments, no font changes, dashes as dashes.
page_text() {
    sed -e '/^\.\\"/d' -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' -e 's/\\(mu/x/g' "$page"
}

usage=$("$program" --help)
failed=0
differ() {
    local what=$1 from_help=$2 from_page=$3
    local only_help only_page
    only_help=$(comm -23 <(echo "$from_help") <(echo "$from_page") | paste -sd' ')
    only_page=$(comm -13 <(echo "$from_help") <(echo "$from_page") | paste -sd' ')
    if [[ -n $only_help ]]; then
        echo "$(basename "$program") --help names the $what $only_help; $(basename "$page") does not"
        failed=1
    fi
    if [[ -n $only_page ]]; then
        echo "$(basename "$page") names the $what $only_page; $(basename "$program") --help does not"
        failed=1
    fi
}

differ options "$(options <<<"$usage")" "$(page_text | options)"

if [[ $compare_commands == commands ]]; then
    # The usage's command lines: two blanks and the name, in the block after "Commands:".
    help_commands=$(sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\).*/\1/p' <<<"$usage" | sort -u)
    # The page's: the first word of each tagged paragraph under COMMANDS.
    page_commands=$(page_text | sed -n '/^\.SH COMMANDS/,/^\.SH [^C]/p' |
        awk '/^\.TP/ { tag = 1; next } tag { tag = 0; sub(/^\.B[IR]? +/, ""); gsub(/"/, ""); print $1 }' |
        sort -u)
    [[ -n $help_commands ]] || { echo "no commands found in --help"; exit 1; }
    differ commands "$help_commands" "$page_commands"
fi
exit $failed
