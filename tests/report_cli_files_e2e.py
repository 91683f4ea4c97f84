#!/usr/bin/python3
"""The real quorvane-report, started without a display, on good and bad files
together, and writing into output it cannot write to: a full device, a
closed pipe, a reader that stops after one byte.

Arguments: the program, the folder of the shipped examples, the version the
program must give."""
import json
import os
import shutil
import subprocess
import tempfile

from report_cli_lib import ALL_EXAMPLES, PROGRAM, check, example, finish, run, table_case

work = tempfile.mkdtemp()
try:
    table, scenario = table_case(work)

    # --- Good and bad files together --------------------------------------

    bad_json = os.path.join(work, "bad.quorvane")
    with open(bad_json, "w") as file:
        file.write('{"format": ')
    folder = os.path.join(work, "folder.quorvane")
    os.mkdir(folder)
    missing = os.path.join(work, "missing.quorvane")
    no_result = os.path.join(work, "no result.quorvane")
    scenario.update(counts={"tp": "15", "fp": "", "fn": "", "tn": ""}, whatIf="")
    with open(no_result, "w", encoding="utf-8") as file:
        json.dump(scenario, file)
    good = [example("mammography.quorvane"), table]
    arguments = [bad_json, good[0], folder, missing, no_result, good[1]]
    expected_errors = [
        f"quorvane-report: {bad_json}: The file is not valid JSON: ",
        f"quorvane-report: {folder}: It is a folder, not a file.",
        f"quorvane-report: {missing}: There is no such file.",
        f"quorvane-report: {no_result}: Enter the 4 frequencies OR the 3 percentages.",
    ]
    reported_files = {
        "text": lambda out: [line for line in out.split("\n") if line in arguments],
        "tsv": lambda out: list(dict.fromkeys(line.split("\t")[0] for line in out.rstrip("\n").split("\n")[1:])),
        "json": lambda out: [c["file"] for c in json.loads(out)],
    }
    for output, files_in in reported_files.items():
        status, out, err = run("--format", output, *arguments)
        errors = err.rstrip("\n").split("\n")
        check(f"good and bad files, {output}: status 1", status == 1, status)
        check(f"good and bad files, {output}: one line per bad file, naming it, with the reason",
              len(errors) == len(expected_errors)
              and all(line.startswith(start) for line, start in zip(errors, expected_errors)), err)
        check(f"good and bad files, {output}: the good ones reported", files_in(out) == good, files_in(out))

    # --- Output that cannot be written ------------------------------------

    def run_into(stdout, *arguments):
        """The status and standard error of the program writing into stdout,
        with SIGPIPE as a shell leaves it (Python's subprocess restores it)."""
        environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE")}
        environment["LC_ALL"] = "C.UTF-8"
        done = subprocess.run([PROGRAM, *arguments], stdout=stdout, stderr=subprocess.PIPE, env=environment,
                              timeout=60)
        return done.returncode, done.stderr.decode("utf-8")

    full = "quorvane-report: Cannot write to standard output: No space left on device.\n"
    broken = "quorvane-report: Cannot write to standard output: Broken pipe.\n"
    for what, arguments in [("a report", [table]), ("tsv", ["--format", "tsv", table]),
                            ("json", ["--format", "json", table]), ("--help", ["--help"]),
                            ("--version", ["--version"])]:
        with open("/dev/full", "wb") as device:
            status, err = run_into(device, *arguments)
        check(f"{what} on a full device: status 1 and the reason on standard error", status == 1 and err == full,
              f"{status} {err!r}")
        reading, writing = os.pipe()
        os.close(reading)
        try:
            status, err = run_into(writing, *arguments)
        finally:
            os.close(writing)
        check(f"{what} into a closed pipe: status 1 and the reason, not killed by SIGPIPE",
              status == 1 and err == broken, f"{status} {err!r}")
    # A reader that stops after one byte of a long output, as `| head -c1`.
    long_run = [*ALL_EXAMPLES * 25]
    reader = subprocess.Popen([PROGRAM, *long_run], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              env={**os.environ, "LC_ALL": "C.UTF-8"})
    first = reader.stdout.read(1)
    reader.stdout.close()
    err = reader.stderr.read().decode("utf-8")
    status = reader.wait(timeout=60)
    check("a reader that stops after one byte: the first byte, then status 1 and the reason",
          first == ALL_EXAMPLES[0][:1].encode() and status == 1 and err == broken, f"{status} {err!r}")
finally:
    shutil.rmtree(work)

finish()
