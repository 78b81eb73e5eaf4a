#!/usr/bin/env python3
"""Tunes the evaluation's weights (engine/search/weights.h) by matches, with SPSA.

Each step moves every tuned weight up or down at random by its step size, plays seeded game
pairs between the weights moved up and the weights moved down (corvantis_tune_games: each pair
opens alike, each side of it played by both), one game pair per process on the cores given, and
moves the weights towards the winning side in proportion to its margin. Every step is reported;
at the end the weights found play the starting weights, and the lines to put in weights.h are
printed.

  tools/tune_weights.py --games-bin build/bench/bin/corvantis_tune_games --cores 0-5 \\
      --steps 40 --pairs 12 [--layouts patf.txt,copenhagen:patf.txt,hnefatafl13.txt] \\
      [--level Good] [--seed 1] [--validate-pairs 24] [--log tune.log]
"""

import argparse
import concurrent.futures
import random
import subprocess
import sys

# The weights tuned, each with its smallest value and its step size.
TUNED = {
    "regionCell": (0, 1),
    "enclosed": (0, 80),
    "farGuardShare": (0, 10),
    "lineBlock": (0, 8),
    "kingPressure": (0, 2),
    "kingDistance": (0, 3),
    "allSealed": (0, 100),
    "freeAttackerShortage": (0, 50),
    "cornerGuard.3": (0, 60),
    "defenderMobility": (0, 1),
}


def cores_of(text):
    cores = []
    for part in text.split(","):
        if "-" in part:
            low, high = part.split("-")
            cores.extend(range(int(low), int(high) + 1))
        else:
            cores.append(int(part))
    return cores


def weights_text(weights):
    return ",".join(f"{name}={value}" for name, value in sorted(weights.items()))


def start_weights(games_bin):
    out = subprocess.run([games_bin, "--weights"], check=True, capture_output=True, text=True)
    every = dict(line.split("=") for line in out.stdout.split())
    return {name: int(every[name]) for name in TUNED}


class Player:
    """Runs game pairs, one a process, each pinned to one of the cores."""

    def __init__(self, args):
        self.args = args
        self.cores = cores_of(args.cores)
        self.pool = concurrent.futures.ThreadPoolExecutor(max_workers=len(self.cores))
        self.free = list(self.cores)

    def pair(self, layout, seed, trial, base):
        core = self.free.pop()
        try:
            rules = []
            if ":" in layout:
                name, layout = layout.split(":", 1)
                rules = ["--rules", name]
            command = ["taskset", "-c", str(core), self.args.games_bin, layout, *rules,
                       "--level", self.args.level, "--pairs", "1", "--seed", str(seed),
                       "--max-plies", str(self.args.max_plies), "--opening", "2",
                       "--trial", weights_text(trial), "--base", weights_text(base)]
            out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
            return float(out.split("points ")[1].split()[0])
        finally:
            self.free.append(core)

    def points(self, trial, base, pairs, seed):
        """The trial's points over `pairs` pairs (2 points a pair), the layouts in turn."""
        layouts = self.args.layouts.split(",")
        jobs = [self.pool.submit(self.pair, layouts[n % len(layouts)], seed + n, trial, base)
                for n in range(pairs)]
        return sum(job.result() for job in jobs)


def bounded(weights):
    return {name: max(TUNED[name][0], int(round(value))) for name, value in weights.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--games-bin", required=True)
    parser.add_argument("--cores", default="0")
    parser.add_argument("--steps", type=int, default=20)
    parser.add_argument("--pairs", type=int, default=12)
    parser.add_argument("--layouts", default="patf.txt,copenhagen:patf.txt,hnefatafl13.txt")
    parser.add_argument("--level", default="Good")
    parser.add_argument("--max-plies", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--learning-rate", type=float, default=1.0)
    parser.add_argument("--validate-pairs", type=int, default=0)
    parser.add_argument("--log", default="")
    args = parser.parse_args()

    log = open(args.log, "a") if args.log else None

    def report(text):
        print(text, flush=True)
        if log:
            log.write(text + "\n")
            log.flush()

    player = Player(args)
    rng = random.Random(args.seed)
    start = start_weights(args.games_bin)
    theta = {name: float(value) for name, value in start.items()}
    report(f"start {weights_text(start)}")
    for step in range(1, args.steps + 1):
        # The step sizes shrink slowly, as SPSA's do (c_k = c / k^0.101).
        shrink = step ** -0.101
        delta = {name: rng.choice((-1, 1)) for name in TUNED}
        plus = bounded({n: theta[n] + TUNED[n][1] * shrink * delta[n] for n in TUNED})
        minus = bounded({n: theta[n] - TUNED[n][1] * shrink * delta[n] for n in TUNED})
        seed = args.seed * 100000 + step * 1000
        points = player.points(plus, minus, args.pairs, seed)
        games = 2 * args.pairs
        # From -1 (the lower weights won every game) to 1 (the higher ones did).
        margin = (2 * points - games) / games
        rate = args.learning_rate * (step + 5) ** -0.602 * 5 ** 0.602
        for name in TUNED:
            theta[name] += rate * margin * TUNED[name][1] * delta[name]
        report(f"step {step} plus {points:g} of {games} margin {margin:+.3f} "
               f"now {weights_text(bounded(theta))}")
    found = bounded(theta)
    report(f"found {weights_text(found)}")
    if args.validate_pairs > 0:
        points = player.points(found, start, args.validate_pairs, args.seed * 100000 + 99000)
        games = 2 * args.validate_pairs
        report(f"validate found against start: {points:g} of {games} "
               f"({100 * points / games:.1f} %)")
    report("weights.h: " + ", ".join(f"{name} = {value}" for name, value in found.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
