#!/usr/bin/python3
"""The balance report of one episode: every map slot played by the good and the careless
autoplayer over seeds 1..N, as parallel runs that each have a saved-data folder of their own.

A slot is played from the progress a player reaching it has: for seed S, the saved player of
the good player's campaign (`start --autoplay --until E.K`, seed S) when it stands at the map
before slot K, with the stars, customer types, product choices, purse, upgrades and house
items that campaign gave it. Each seed's campaign goes on from one slot's stop to the next.

Writes <out>/episode-<E>.md (per slot: star scores, score spread, star counts, challenge
results, failures) and <out>/episode-<E>.png (each slot's spread against its star scores,
drawn by gnuplot). Prints a line as each slot finishes.
"""

import argparse
import concurrent.futures
import functools
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

PLAYERS = ("good", "careless")
SHIFT = re.compile(r"^(\S+): score (-?\d+(?:\.\d+)?), stars (\d), customers served (\d+), lost (\d+)$", re.M)
CHALLENGE = re.compile(r"^(\S+): challenge (\S+) .*?, (won|failed|lost),", re.M)


def slot_table(program, data, episode):
    """Each slot's star scores and challenge class, read from the game's own tables."""
    code = (
        "dofile('script/Scores')\n"
        "local e = %d\n"
        "for s, stars in ipairs(storyStarScores[e]) do\n"
        "  local c = (challenges[e] or {})[s] or {}\n"
        "  print(string.format('SLOT %%d %%d %%d %%d %%s', s, stars.target or 0, stars.expert or 0,"
        " stars.mega or 0, c.class or '-'))\n"
        "end\n" % episode
    )
    args = [program]
    if data:
        args += ["--data", data]
    out = subprocess.run(args + ["script", "-e", code], capture_output=True, text=True, check=True).stdout
    slots = []
    for line in out.splitlines():
        if line.startswith("SLOT "):
            _, s, one, two, three, cls = line.split()
            slots.append({"slot": int(s), "stars": (int(one), int(two), int(three)), "challenge": cls})
    return slots


def run(program, data, seed, home, words):
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=home)
    args = [program] + (["--data", data] if data else []) + ["--strict", "--seed", str(seed)] + words
    try:
        run = subprocess.run(args, capture_output=True, text=True, env=env, timeout=1800)
        return run.returncode, run.stdout + run.stderr
    except subprocess.TimeoutExpired:
        return "timeout", ""


def last_lines(output):
    return " / ".join([l for l in output.strip().splitlines() if l.strip()][-3:]) or "no output"


def progress(program, data, episode, slots, seed, ready):
    """The good campaign of one seed, stopped at the map before each slot in turn: `ready` gets
    (slot, saved-data folder to copy) or (slot, None, why) when the campaign did not get there."""
    home = tempfile.mkdtemp(prefix="mivella-progress-")
    try:
        for n, slot in enumerate(slots):
            if n > 0 or (episode, slot) != (1, 1):
                status, output = run(program, data, seed, home, ["start", "--autoplay", "--until", "%d.%d" % (episode, slot)])
                if status != 0 or "ended: stopped before slot %d.%d\n" % (episode, slot) not in output:
                    why = "the good campaign did not reach the slot (status %s: %s)" % (status, last_lines(output))
                    for later in slots[n:]:
                        ready(later, None, why)
                    return
            snapshot = tempfile.mkdtemp(prefix="mivella-balance-")
            shutil.copytree(home, snapshot, dirs_exist_ok=True)
            ready(slot, snapshot, "")
    finally:
        shutil.rmtree(home, ignore_errors=True)


def play(program, data, episode, slot, player, seed, snapshot, why):
    result = {"slot": slot, "player": player, "seed": seed}
    if snapshot is None:
        result.update(status="no progress", failure=why)
        return result
    home = tempfile.mkdtemp(prefix="mivella-balance-")
    try:
        shutil.copytree(snapshot, home, dirs_exist_ok=True)
        status, output = run(program, data, seed, home, ["play", "--slot", "%d.%d" % (episode, slot), "--autoplay", player])
    finally:
        shutil.rmtree(home, ignore_errors=True)
    shift = SHIFT.findall(output)
    result["status"] = status
    if shift:
        level, score, stars, served, lost = shift[-1]
        result.update(level=level, score=float(score), stars=int(stars), served=int(served), lost=int(lost))
    challenge = CHALLENGE.findall(output)
    if challenge:
        result["challenge"] = challenge[-1][2]
    if status != 0 or not shift:
        result["failure"] = "status %s: %s" % (status, last_lines(output))
    return result


def spread(values):
    if not values:
        return "–"
    return "%g / %g / %g" % (min(values), statistics.median_low(values), max(values))


def stars_text(runs):
    counts = [0, 0, 0, 0]
    for r in runs:
        if "stars" in r:
            counts[r["stars"]] += 1
    return " ".join("%d★ %d" % (i, counts[i]) for i in range(4) if counts[i]) or "–"


def report(episode, slots, results, seeds, wall, jobs, path):
    lines = [
        "# Balance report, episode %d" % episode,
        "",
        "%d seeds per player and slot; %d runs in %.0f s of wall time on %d parallel processes (%d cores)."
        % (seeds, len(results), wall, jobs, os.cpu_count()),
        "Scores are minimum / median / maximum over the seeds; star counts are runs per star count.",
        "Each slot is played from the progress of the good player's campaign of the same seed, saved at the map "
        "before that slot (`start --autoplay --until %d.K`): the stars it gave the earlier slots, and the customer "
        "types, product choices, purse, upgrades and house items that come with them." % episode,
        "",
        "| slot | level | challenge | star scores | good: score | good: stars | good: lost (max) "
        "| careless: score | careless: stars | challenge won (good / careless) | failures |",
        "|---|---|---|---|---|---|---|---|---|---|---|",
    ]
    failures = []
    for s in slots:
        runs = {p: [r for r in results if r["slot"] == s["slot"] and r["player"] == p] for p in PLAYERS}
        level = next((r["level"] for p in PLAYERS for r in runs[p] if "level" in r), "–")
        one, two, three = s["stars"]
        stars = "%d / %d / %d" % (one, two, three) if two else "%d" % one
        won = " / ".join(
            "%d of %d" % (sum(1 for r in runs[p] if r.get("challenge") == "won"),
                          sum(1 for r in runs[p] if "challenge" in r))
            if any("challenge" in r for r in runs[p]) else "–"
            for p in PLAYERS
        )
        failed = [r for p in PLAYERS for r in runs[p] if "failure" in r]
        failures += failed
        lost = [r["lost"] for r in runs["good"] if "lost" in r]
        lines.append(
            "| %d.%d | %s | %s | %s | %s | %s | %s | %s | %s | %s | %d |"
            % (episode, s["slot"], level, s["challenge"], stars,
               spread([r["score"] for r in runs["good"] if "score" in r]), stars_text(runs["good"]),
               max(lost) if lost else "–",
               spread([r["score"] for r in runs["careless"] if "score" in r]), stars_text(runs["careless"]),
               won, len(failed))
        )
    if failures:
        lines += ["", "## Failures", ""]
        for r in failures:
            lines.append("- slot %d.%d, %s, seed %d: %s" % (episode, r["slot"], r["player"], r["seed"], r["failure"]))
    lines += ["", "The plot `episode-%d.png` beside this file draws the same spreads against the star scores." % episode]
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def plot(episode, slots, results, out):
    data = os.path.join(out, "episode-%d.dat" % episode)
    with open(data, "w") as f:
        f.write("# slot good(min median max) careless(min median max) star1 star2 star3\n")
        for s in slots:
            row = [s["slot"]]
            for p in PLAYERS:
                v = [r["score"] for r in results if r["slot"] == s["slot"] and r["player"] == p and "score" in r]
                row += [min(v), statistics.median_low(v), max(v)] if v else ["NaN"] * 3
            one, two, three = s["stars"]
            row += [one, two or "NaN", three or "NaN"]
            f.write(" ".join(str(x) for x in row) + "\n")
    script = """
set terminal pngcairo size 1400,700
set output '%(png)s'
set title 'Episode %(e)d: score spread per slot (min, median, max over seeds) against the star scores'
set xlabel 'map slot'
set ylabel 'score'
set xrange [0.3:%(last)d.7]
set xtics 1
set key outside right top
set grid ytics
plot '%(dat)s' using ($1-0.15):3:2:4 with yerrorbars lw 2 lc rgb '#1f77b4' title 'good player', \\
     '' using ($1+0.15):6:5:7 with yerrorbars lw 2 lc rgb '#d62728' title 'careless player', \\
     '' using 1:8 with points pt 9 ps 1.6 lc rgb '#2ca02c' title 'one star', \\
     '' using 1:9 with points pt 7 ps 1.4 lc rgb '#ff7f0e' title 'two stars', \\
     '' using 1:10 with points pt 5 ps 1.4 lc rgb '#9467bd' title 'three stars'
""" % {"png": os.path.join(out, "episode-%d.png" % episode), "e": episode, "dat": data, "last": max(s["slot"] for s in slots)}
    subprocess.run(["gnuplot"], input=script, text=True, check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--program", default="build/mivella")
    ap.add_argument("--data", default="")
    ap.add_argument("--episode", type=int, default=1)
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--slots", default="", help="only these slots, e.g. 3,5,7")
    ap.add_argument("--out", default="build/balance")
    a = ap.parse_args()

    slots = slot_table(a.program, a.data, a.episode)
    if a.slots:
        wanted = {int(x) for x in a.slots.split(",")}
        slots = [s for s in slots if s["slot"] in wanted]
    os.makedirs(a.out, exist_ok=True)
    left = {s["slot"]: 2 * a.seeds for s in slots}
    results = []
    futures = []
    lock = threading.Lock()
    start = time.time()
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:

        def ready(seed, slot, snapshot, why):
            def both():
                try:
                    return [play(a.program, a.data, a.episode, slot, p, seed, snapshot, why) for p in PLAYERS]
                finally:
                    if snapshot:
                        shutil.rmtree(snapshot, ignore_errors=True)
            with lock:
                futures.append(pool.submit(both))

        chains = [pool.submit(progress, a.program, a.data, a.episode, [s["slot"] for s in slots], seed, functools.partial(ready, seed))
                  for seed in range(1, a.seeds + 1)]
        for c in chains:
            c.result()
        with lock:
            plays = list(futures)
        for f in concurrent.futures.as_completed(plays):
            for r in f.result():
                results.append(r)
                left[r["slot"]] -= 1
                if left[r["slot"]] == 0:
                    mine = [x for x in results if x["slot"] == r["slot"]]
                    good = [x["score"] for x in mine if x["player"] == "good" and "score" in x]
                    bad = [x["score"] for x in mine if x["player"] == "careless" and "score" in x]
                    print("slot %d.%d done (%d of %d, %.0f s): good %s, careless %s, %d failed"
                          % (a.episode, r["slot"], sum(1 for v in left.values() if v == 0), len(slots),
                             time.time() - start, spread(good), spread(bad), sum(1 for x in mine if "failure" in x)),
                          flush=True)
    wall = time.time() - start
    md = os.path.join(a.out, "episode-%d.md" % a.episode)
    report(a.episode, slots, results, a.seeds, wall, a.jobs, md)
    plot(a.episode, slots, results, a.out)
    print("wrote %s and episode-%d.png (%.0f s)" % (md, a.episode, wall))
    return 1 if any("failure" in r for r in results) else 0


if __name__ == "__main__":
    sys.exit(main())
