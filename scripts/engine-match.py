#!/usr/bin/env python3
"""Plays one game between two `corvantis-cli engine` processes through OpenTafl's engine protocol.

This script is the host: it starts an engine for each side, gives both the rules, asks the side to
move for its move with the clock, tells it the position after it and tells the other side the move,
and ends both with finish and goodbye. The console itself is the referee (`record` checks every
move and names the result), and `export` writes the game record at the end.

    scripts/engine-match.py [--cli build/release/bin/corvantis-cli] [--rules copenhagen]
                            [--layout hnefatafl11.txt] [--level good] [--seconds 60]
                            [--max-plies 300] [--output game.otg]
"""

import argparse
import os
import select
import subprocess
import sys
import time

# No engine answer may take longer than this beyond its clock: past it the engine has hung.
GRACE_SECONDS = 30


class Engine:
    def __init__(self, command, name):
        self.name = name
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        bufsize=0)
        self.buffer = b""

    def send(self, line):
        print(f"{self.name} <- {line}", file=sys.stderr)
        self.process.stdin.write((line + "\n").encode("ascii"))
        self.process.stdin.flush()

    def next_line(self, timeout):
        """The engine's next line other than a status line; fails when none comes in time."""
        deadline = time.monotonic() + timeout
        while True:
            while b"\n" in self.buffer:
                raw, self.buffer = self.buffer.split(b"\n", 1)
                line = raw.decode("ascii", "replace")
                if line.startswith("status "):
                    continue
                print(f"{self.name} -> {line}", file=sys.stderr)
                return line
            left = deadline - time.monotonic()
            if left <= 0:
                raise SystemExit(f"{self.name}: no answer in {timeout:.0f} s")
            ready, _, _ = select.select([self.process.stdout], [], [], left)
            if ready:
                chunk = os.read(self.process.stdout.fileno(), 4096)
                if not chunk:
                    raise SystemExit(f"{self.name}: the engine ended its output")
                self.buffer += chunk

    def close(self):
        try:
            self.send("goodbye")
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise SystemExit(f"{self.name}: did not end after goodbye")


def console(cli, app_path, rules, *args):
    command = [cli, "--app-path", app_path, "--rules", rules, *args]
    done = subprocess.run(command, capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise SystemExit(f"{' '.join(command[5:])}: {done.stderr.strip()}")
    return done.stdout


def sections(text):
    found, name = {}, None
    for line in text.splitlines():
        if line.startswith("[") and line.endswith("]"):
            name = line[1:-1]
            found[name] = []
        elif name:
            found[name].append(line)
    return found


def position_record(layout):
    """A layout line (rows, columns, the King's cell, a letter a cell) as a position record."""
    rows, cols = int(layout[0:2]), int(layout[2:4])
    king = (int(layout[4:6]), int(layout[6:8]))
    cells = layout[8:]
    ranks = []
    for row in range(rows, 0, -1):  # the first rank is the bottom row
        text, empty = "", 0
        for col in range(1, cols + 1):
            cell = cells[(row - 1) * cols + (col - 1)]
            piece = "K" if (row, col) == king else {"1": "t", "0": "T"}.get(cell)
            if piece is None:
                empty += 1
                continue
            text += (str(empty) if empty else "") + piece
            empty = 0
        ranks.append(text + (str(empty) if empty else ""))
    return "/" + "/".join(ranks) + "/"


def cell_move(move, rows):
    """"d11-d9" (or with captures and marks) as the console's "0104-0304"."""
    spaces = move.split("x")[0].rstrip("+-")
    if spaces[:1].isupper():  # the King's letter
        spaces = spaces[1:]
    start, end = spaces.split("-")

    def cell(space):
        col = ord(space[0]) - ord("a") + 1
        row = rows + 1 - int(space[1:])
        return f"{row:02d}{col:02d}"

    return cell(start) + "-" + cell(end)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default="build/release/bin/corvantis-cli")
    parser.add_argument("--app-path", default="data")
    parser.add_argument("--rules", default="copenhagen")
    parser.add_argument("--layout", default="hnefatafl11.txt")
    parser.add_argument("--level", default="good")
    parser.add_argument("--seconds", type=int, default=60, help="each side's clock")
    parser.add_argument("--max-plies", type=int, default=300)
    parser.add_argument("--output", default="engine-match.otg")
    options = parser.parse_args()

    cli, app = options.cli, options.app_path
    # The rules record and the start, as the console writes them.
    empty = console(cli, app, options.rules, "export", options.layout)
    rules = next(line for line in empty.splitlines() if line.startswith("[rules:"))[7:-1]
    start = sections(console(cli, app, options.rules, "record", options.layout))
    layout = start["Layout"][0]
    rows = int(layout[0:2])
    side = start["ToMove"][0]

    command = [cli, "--app-path", app, "--level", options.level, "engine"]
    engines = {"attackers": Engine(command, "attackers"), "defenders": Engine(command, "defenders")}
    clock = {"attackers": options.seconds * 1000, "defenders": options.seconds * 1000}
    for name, engine in engines.items():
        if engine.next_line(GRACE_SECONDS) != "hello":
            raise SystemExit(f"{name}: no hello")
        engine.send("rules " + rules)
        engine.send("side " + name)

    moves, texts, last = [], [], None
    result = "none"
    while result == "none" and len(moves) < options.max_plies:
        engine = engines[side]
        if last:
            engine.send(f"opponent-move {last} {position_record(layout)}")
        engine.send("play " + side)
        engine.send(f"clock {clock['attackers']} {clock['defenders']} 0 0 0")
        began = time.monotonic()
        answer = engine.next_line(clock[side] / 1000 + GRACE_SECONDS)
        clock[side] = max(0, clock[side] - int((time.monotonic() - began) * 1000))
        if not answer.startswith("move "):
            raise SystemExit(f"{side}: {answer}")
        last = answer[5:]
        moves.append(cell_move(last, rows))
        texts.append(last)
        played = sections(console(cli, app, options.rules, "record", options.layout, *moves))
        layout = played["Layout"][0]
        result = played["Result"][0]
        engine.send("move " + position_record(layout))
        side = played["ToMove"][0]

    code = {"attackers": 2, "defenders": 3, "draw": 1}.get(result.split(":")[0], 0)
    for engine in engines.values():
        engine.send(f"finish {code}")
    for engine in engines.values():
        engine.close()

    tags = ["--tag", f"attackers:Corvantis {options.level} (engine)",
            "--tag", f"defenders:Corvantis {options.level} (engine)",
            "--tag", "event:corvantis-cli engine against itself"]
    if result == "none":
        tags += ["--tag", "result:0",
                 "--tag", f"termination:Stopped at {options.max_plies} plies"]
    record = console(cli, app, options.rules, "export", options.layout, *tags, *moves)
    with open(options.output, "w", encoding="ascii") as out:
        out.write(record)
    # The record read back is the game played.
    back = sections(subprocess.run([cli, "--app-path", app, "import", options.output],
                                   capture_output=True, text=True, check=True, timeout=60).stdout)
    if back["Layout"] != [layout] or len(back["Moves"]) != len(moves):
        raise SystemExit(f"{options.output} does not read back as the game played")
    print(f"{len(moves)} plies, {result}; the record is in {options.output}")


if __name__ == "__main__":
    main()
