#!/usr/bin/env bash
# Records what the console prints for every command on every shipped layout, on positions of
# seeded games and on moves logs made from those games. check.sh compares a build against these
# files; record again only when a change of the console's output is meant.
#   tests/cli/golden/record.sh build/test/bin/corvantis-cli
set -euo pipefail
cli=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
rm -rf cases positions logs
mkdir -p cases positions logs

layouts=(patf brandubh7 tablut9 hnefatafl13 crowded14 lategame)

source "$here/run_case.sh"
record() {
    local name=$1
    shift
    run_case "$cli" "cases/$name.txt" "$@"
}

# The first legal move of a side ('0' defenders and King, '1' attackers) in board order.
first_move() {
    local layout=$1 side=$2 line
    line=$("$cli" state "$layout")
    local cols=$((10#${line:2:2}))
    "$cli" reach "$layout" | awk -v state="$line" -v cols="$cols" -v side="$side" '
        /^\[Reach\]/ { inside = 1; next }
        /^\[/ { inside = 0 }
        inside && NF == 2 {
            r = substr($1, 1, 2) + 0; c = substr($1, 3, 2) + 0
            if (substr(state, 9 + (r - 1) * cols + (c - 1), 1) == side) {
                print $1 "-" substr($2, 1, 4); exit
            }
        }'
}

# Computer moves in turn, defenders first: D A D A ...
turns() {
    local n=$1 i steps=()
    for ((i = 0; i < n; ++i)); do
        if ((i % 2 == 0)); then steps+=(D); else steps+=(A); fi
    done
    echo "${steps[@]}"
}

record help-usage --help
record help-short -h
record help-version --version
record error-command nosuch patf.txt
record error-option --bogus patf.txt
record error-layout state no-such-layout.txt
record error-step play patf.txt q
record error-cell play patf.txt a:0000-0101
# A layout file cut short: refused, rather than loaded with its missing cells empty.
"$cli" state patf.txt | head -c 60 >positions/patf-cut.txt
record error-layout-cut state positions/patf-cut.txt

for layout in "${layouts[@]}"; do
    file=$layout.txt
    record "state-$layout" state "$file"
    record "reach-$layout" reach "$file"
    record "rank-attacker-$layout" rank-attacker "$file"
    record "rank-defender-$layout" rank-defender "$file"
    for seed in 1 2 3; do
        record "autogame-$layout-seed$seed" --seed "$seed" autogame "$file"
    done
    record "autogame-$layout-limit" --seed 4 autogame "$file" --max-plies 7

    defender=$(first_move "$file" 0)
    attacker=$(first_move "$file" 1)
    # A person's move, refused drags (onto a piece, from an attacker), the computer's answer.
    record "play-$layout-person" play "$file" "u:$defender" "u:$attacker" u:0101-0102
    record "play-$layout-reply" --seed 5 --auto-reply play "$file" "u:$defender" A D
    # The second d: starts from the cell the first one left, empty again after z: refused.
    record "play-$layout-moves" play "$file" "d:$defender" "a:$attacker" z "d:$defender"
    record "play-$layout-moves-redo" play "$file" "d:$defender" "a:$attacker" z y
    record "play-$layout-computer" --seed 6 play "$file" $(turns 8) z z h:1 h:0 h:99
    record "play-$layout-random" --seed 7 play "$file" r:0 r:1 r:1 A r:0 D z h:2
    # Steps go on after the end of the game.
    record "play-$layout-to-end" --seed 8 play "$file" $(turns 400) z D A
done

# Positions of seeded games, each ranked and played on.
for layout in patf tablut9 hnefatafl13 crowded14; do
    for seed in 1 2; do
        for plies in 10 31; do
            name=$layout-seed$seed-ply$plies
            "$cli" --seed "$seed" play "$layout.txt" $(turns "$plies") |
                awk '/^\[Layout\]/ { getline; print; exit }' >"positions/$name.txt"
            position=positions/$name.txt
            record "state-$name" state "$position"
            record "reach-$name" reach "$position"
            record "rank-attacker-$name" rank-attacker "$position"
            record "rank-defender-$name" rank-defender "$position"
            record "autogame-$name" --seed 9 autogame "$position" --max-plies 60
        done
    done
done

# The King's drag into a corner is a move like any other: in the history and the event log, so
# that one undo takes it back.
echo "07070104HEE0EEHEEEEEEEEEE1EEEEEEEEEEEEE0EEEEEEEEEEHEEEEEH" >positions/king-by-corner.txt
record play-king-into-corner play positions/king-by-corner.txt u:0104-0101
record play-king-into-corner-undone play positions/king-by-corner.txt u:0104-0101 z

# Moves logs: every position of a seeded game, oldest first, as recording writes them.
for layout in patf brandubh7 hnefatafl13; do
    played=$("$cli" --seed 3 play "$layout.txt" $(turns 40))
    size=$(awk '/^\[Layout\]/ { getline; print substr($0, 1, 4); exit }' <<<"$played")
    {
        awk '/^\[Undo\]/ { inside = 1; next } /^\[/ { inside = 0 } inside' <<<"$played" |
            tac | sed "s/^/$size/"
        awk '/^\[Layout\]/ { getline; print; exit }' <<<"$played"
    } >"logs/$layout.txt"
    record "replay-$layout" replay "logs/$layout.txt"
done
# Logs whose later lines are of another size and length: each is read with the first size, and
# the first line that is not a whole line of that size, too short or too long, is refused.
{
    head -n 3 logs/patf.txt
    head -n 2 logs/brandubh7.txt
    echo "0909"
} >logs/mixed.txt
record replay-mixed replay logs/mixed.txt
{
    head -n 2 logs/brandubh7.txt
    head -n 2 logs/patf.txt
} >logs/mixed-longer.txt
record replay-mixed-longer replay logs/mixed-longer.txt
