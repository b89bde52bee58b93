#!/usr/bin/env python3
"""Measures the game's balance: lets playtest's automatic player play the main road for three seeds, prints how each
did against the targets in docs/balance.md, and draws the curves. The exit code is 1 if a target was missed."""

import argparse
import re
import subprocess
import sys
from collections import Counter, namedtuple
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from statistics import mean

ROOT = Path(__file__).resolve().parent.parent
LAST_STAGE = 270
DEADLINES = {30: 2, 100: 14, 270: 90}  # stage: day
MOST_TRIES = 10
FIRST_TRY_STAGES = 5
IDLE_LIMIT = 20
WORLD_MARGIN = 50

Battle = namedtuple("Battle", "day place number won wall level front seconds damage")
LINE = re.compile(r"day +(\d+) +([A-Za-z]+)(\d*) +(won|lost) +wall +(\d+) % +level +(\d+) +front +(\d+) % +(\d+) s +damage (\d+)")


def play(seed, command, log):
    with log.open("w") as out:
        subprocess.run([ROOT / "build/playtest", "--seed", str(seed), "-"], input=f"lobby\n{command}\n", stdout=out, text=True)
    return [Battle(int(day), place, int(number or 0), result == "won", *map(int, rest))
            for day, place, number, result, *rest in LINE.findall(log.read_text())]


def road(battles):
    return [battle for battle in battles if battle.place == "Stage"]


def wins(battles):
    return [battle for battle in road(battles) if battle.won]


def world_delays(battles):
    """For each world stage that was tried, how many stages after its level it fell."""
    delays, stages_won = {}, 0
    for battle in battles:
        stages_won += battle.place == "Stage" and battle.won
        if battle.place == "World":
            delays[battle.number] = stages_won - battle.level if battle.won else float("inf")
    return delays


def judge(battles, idle_battles):
    """Rows of a title, a figure, and whether it meets its target."""
    day_of = {battle.number: battle.day for battle in wins(battles)}
    tries = Counter(battle.number for battle in road(battles))
    early_defeats = sum(tries[stage] - 1 for stage in range(1, FIRST_TRY_STAGES + 1))
    delays = world_delays(battles)
    latest = max(delays.values(), default=float("inf"))
    stopped_at = len(wins(idle_battles)) + 1
    return [
        (f"defeats in the first {FIRST_TRY_STAGES} stages (none)", early_defeats, early_defeats == 0),
        *((f"day on which stage {stage} is won (by {day})", day_of.get(stage), day_of.get(stage, day + 1) <= day)
          for stage, day in DEADLINES.items()),
        (f"most tries at one stage ({MOST_TRIES})", max(tries.values()), max(tries.values()) <= MOST_TRIES),
        (f"stage that stops a player without upgrades (before {IDLE_LIMIT})", stopped_at, stopped_at < IDLE_LIMIT),
        (f"most stages after its level that a world stage falls ({WORLD_MARGIN})", latest, latest <= WORLD_MARGIN),
        ("world stages tried", len(delays), True),
        ("stages that took more than one try", sum(count > 1 for count in tries.values()), True),
        ("battles in all", len(battles), True),
        ("hours of battle at single speed", round(sum(battle.seconds for battle in battles) / 3600), True),
    ]


def by_chapter(battles, value):
    chapters = {}
    for battle in battles:
        chapters.setdefault(battle.level // 10, []).append(battle)
    return [(10 * chapter + 5, value(members)) for chapter, members in chapters.items()]


CHARTS = [
    ("Day on which the stage is won", lambda run: [(win.number, win.day) for win in wins(run)]),
    ("Defeats in each ten stages", lambda run: by_chapter(road(run), lambda some: sum(not b.won for b in some))),
    ("How far the enemy gets in won battles, % of the field",
     lambda run: by_chapter(wins(run), lambda some: mean(b.front for b in some))),
    ("The archers' damage a second, in thousands", lambda run: [(win.number, win.damage / 1000) for win in wins(run)]),
]
COLOURS = ["#2a6fb0", "#d9772b", "#3d9970"]
WIDTH, HEIGHT, MARGIN = 380, 190, 50


def draw_chart(title, curves):
    highest = max(y for curve in curves for _, y in curve)
    step = next(step for step in (1, 2, 5, 10, 20, 50, 100, 200, 500) if highest <= 5 * step)
    top = step * (int(highest // step) + 1)
    x_of, y_of = lambda x: round(WIDTH * x / LAST_STAGE), lambda y: round(HEIGHT * (1 - y / top))
    yield f'<text y="-12" font-weight="bold">{title}</text>'
    for y in range(0, top + 1, step):
        yield f'<path d="M0 {y_of(y)}H{WIDTH}" stroke="#ddd"/><text x="-6" y="{y_of(y) + 4}" text-anchor="end">{y}</text>'
    for stage in range(30, LAST_STAGE + 1, 30):
        yield f'<text x="{x_of(stage)}" y="{HEIGHT + 16}" text-anchor="middle">{stage}</text>'
    for curve, colour in zip(curves, COLOURS):
        points = " ".join(f"{x_of(x)},{y_of(y)}" for x, y in curve)
        yield f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.5"/>'


def draw(runs, seeds):
    cell_width, cell_height = WIDTH + 1.5 * MARGIN, HEIGHT + 1.5 * MARGIN
    yield (f'<svg xmlns="http://www.w3.org/2000/svg" width="{2 * cell_width}" height="{2 * cell_height + 24}" '
           'font-family="sans-serif" font-size="12" fill="#333"><rect width="100%" height="100%" fill="#fff"/>')
    for index, (title, curve_of) in enumerate(CHARTS):
        yield f'<g transform="translate({MARGIN + index % 2 * cell_width} {40 + index // 2 * cell_height})">'
        yield from draw_chart(title, [curve_of(run) for run in runs])
        yield "</g>"
    legend = ", ".join(f'<tspan fill="{colour}">seed {seed}</tspan>' for seed, colour in zip(seeds, COLOURS))
    yield f'<text x="{MARGIN}" y="{2 * cell_height + 12}">By stage of the main road, for {legend}</text></svg>'


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--seeds", type=int, nargs=len(COLOURS), default=[1, 2, 3])
    parser.add_argument("--logs", type=Path, default=ROOT / "build/balance", help="gets a line for every battle")
    parser.add_argument("--picture", type=Path, default=ROOT / "docs/balance.svg")
    options = parser.parse_args()
    options.logs.mkdir(parents=True, exist_ok=True)

    def play_all(name, command):
        with ThreadPoolExecutor(len(options.seeds)) as pool:
            return list(pool.map(lambda seed: play(seed, command, options.logs / f"{name}-{seed}.log"), options.seeds))

    idle_runs = play_all("without-upgrades", f"autoplay-without-upgrades {IDLE_LIMIT}")
    runs = play_all("sensible", f"autoplay {LAST_STAGE}")
    options.picture.write_text("\n".join(draw(runs, options.seeds)) + "\n")

    verdicts = [judge(run, idle) for run, idle in zip(runs, idle_runs)]
    print("| (target) |", " | ".join(f"seed {seed}" for seed in options.seeds), "|\n|---" + "|---" * len(runs) + "|")
    for row in zip(*verdicts):
        print(f"| {row[0][0]} |", " | ".join(f"{figure}{'' if met else ' (missed)'}" for _, figure, met in row), "|")
    return not all(met for verdict in verdicts for _, _, met in verdict)


if __name__ == "__main__":
    sys.exit(main())
