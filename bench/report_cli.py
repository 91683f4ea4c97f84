#!/usr/bin/python3
"""quorvane-report's speed: the wall time to report one file, against the
start-up of a bare QCoreApplication program, as medians of alternating runs;
then the time per file for a batch of 1,000 scenario files, generated here
(tables and percentages, a third of them with another group's prevalence and
a second test), in each output format. Runs without a display, in English.

Arguments: quorvane-report, the bare program, a scenario file."""
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

RUNS = int(os.environ.get("BENCH_RUNS", "21"))
BATCH = 1000
ENVIRONMENT = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE")}
ENVIRONMENT["LC_ALL"] = "C.UTF-8"


def wall_ms(command):
    started = time.monotonic()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=ENVIRONMENT, check=True)
    return (time.monotonic() - started) * 1000


def scenario(rng):
    empty = {"tp": "", "fp": "", "fn": "", "tn": ""}
    case = {"format": "quorvane-scenario", "version": 1, "program": "Quorvane 3.0",
            "title": f"Case {rng.randrange(10 ** 6)}", "note": "",
            "counts": dict(empty), "percentages": {"prevalence": "", "sensitivity": "", "falsePositiveRate": ""},
            "whatIf": "", "secondTest": {"counts": dict(empty),
                                         "percentages": {"sensitivity": "", "falsePositiveRate": ""}}}
    if rng.random() < 0.5:
        case["counts"] = {cell: str(rng.randint(1, 5000)) for cell in empty}
    else:
        case["percentages"] = {"prevalence": f"{rng.uniform(0.1, 30):.1f}", "sensitivity": str(rng.randint(50, 99)),
                               "falsePositiveRate": f"{rng.uniform(1, 20):.1f}"}
    if rng.random() < 1 / 3:
        case["whatIf"] = str(rng.randint(1, 50))
        case["secondTest"]["counts"] = {cell: str(rng.randint(1, 500)) for cell in empty}
    return case


def main():
    program, bare, one_file = sys.argv[1:4]
    single, baseline = [], []
    for _ in range(RUNS):
        single.append(wall_ms([program, one_file]))
        baseline.append(wall_ms([bare]))
    one, base = statistics.median(single), statistics.median(baseline)
    print(f"quorvane-report, medians of {RUNS} alternating runs        ms   bare QCoreApplication   ratio")
    print(f"  one file, text                              {one:8.1f}   {base:21.1f}   {one / base:5.2f}")

    rng = random.Random(20261214)
    with tempfile.TemporaryDirectory() as folder:
        files = []
        for i in range(BATCH):
            path = os.path.join(folder, f"case-{i:04}.quorvane")
            with open(path, "w", encoding="utf-8") as file:
                json.dump(scenario(rng), file)
            files.append(path)
        print(f"A batch of {BATCH} files, median of 5 runs     in all (ms)   per file (ms)")
        for output in ("text", "tsv", "json"):
            total = statistics.median(wall_ms([program, "--format", output, *files]) for _ in range(5))
            print(f"  {output:5}                                   {total:10.0f}   {total / BATCH:13.3f}")
    print(f"  load average (1 min): {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors")


main()
