#!/usr/bin/env bash
# scripts/install-deps.sh on machines of every kind, with apt-get, sudo, id and dpkg-query
# played by stand-ins that write down how they were called.
#   install_deps_test.sh SOURCE_DIR
set -euo pipefail
script="$1/scripts/install-deps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One machine: USER_ID as the user, INSTALLED the packages it has (or "all"), HAS_SUDO yes/no.
machine() {
    local bin="$work/bin"
    rm -rf "$bin" "$work/calls"
    mkdir -p "$bin"
    touch "$work/calls"
    for tool in grep env; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
    printf '#!%s\necho %s\n' "$BASH" "$1" >"$bin/id"
    printf '#!%s\n[[ "%s" == all || " %s " == *" ${@: -1} "* ]] && echo "install ok installed"\n' \
        "$BASH" "$2" "$2" >"$bin/dpkg-query"
    printf '#!%s\necho "apt-get $*" >>"%s"\n' "$BASH" "$work/calls" >"$bin/apt-get"
    if [[ $3 == yes ]]; then
        printf '#!%s\necho "sudo $1" >>"%s"\n"$@"\n' "$BASH" "$work/calls" >"$bin/sudo"
    fi
    chmod +x "$bin"/*
}

fail() {
    echo "$1: $2"
    exit 1
}

# name | user id | installed | sudo | stage | exit status | what apt-get and sudo were asked
cases=(
    "root installs what is missing|0|cmake|no|game|0|apt-get update -qq;apt-get install -y -qq --no-install-recommends build-essential ninja-build qt6-base-dev qt6-image-formats-plugins libgl1-mesa-dev fonts-liberation fonts-dejavu-core"
    "a user installs through sudo|1000|none|yes|fuzz|0|sudo env;apt-get update -qq;sudo env;apt-get install -y -qq --no-install-recommends build-essential cmake ninja-build clang-14 libclang-rt-14-dev"
    "a user without sudo is told what to install|1000|none|no|soak|1|"
    "nothing is missing|1000|all|no|test|0|"
    "an unknown stage|0|none|no|everything|2|"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name user installed sudo stage status calls <<<"$entry"
    machine "$user" "$installed" "$sudo"
    set +e
    PATH="$work/bin" "$BASH" "$script" "$stage" >"$work/out" 2>"$work/err"
    got=$?
    set -e
    [[ $got -eq $status ]] || fail "$name" "exit status $got, expected $status"
    [[ "$(paste -sd';' "$work/calls")" == "$calls" ]] || fail "$name" "asked: $(cat "$work/calls")"
done

# Without root or sudo: one line that names every missing package, and no apt-get run.
machine 1000 none no
PATH="$work/bin" "$BASH" "$script" test 2>"$work/err" && fail "no sudo" "exit status 0"
[[ $(wc -l <"$work/err") -eq 1 ]] || fail "no sudo" "said: $(cat "$work/err")"
for package in file fonts-dejavu-core fonts-liberation xvfb googletest; do
    grep -qw -- "$package" "$work/err" || fail "no sudo" "does not name $package: $(cat "$work/err")"
done
echo "install-deps.sh installs the missing packages or says which to install"
