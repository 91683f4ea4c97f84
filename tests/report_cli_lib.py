"""What the checks of the real quorvane-report share: the program, the
shipped examples and the version it must give, from the arguments; checks
counted and told; the program run without a display; its German texts; the
examples and what their sources state; and a case of a table with a second
test, written to a file."""
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

PROGRAM, EXAMPLES, VERSION = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3]
HERE = os.path.dirname(os.path.abspath(__file__))
GERMAN = ElementTree.parse(os.path.join(HERE, "..", "translations", "quorvane_de.ts"))
Z95 = 1.959963984540054

failures = 0
passes = 0


def check(what, ok, detail=""):
    global failures, passes
    if ok:
        passes += 1
        print(f"ok: {what}")
    else:
        failures += 1
        print(f"FAIL: {what}" + (f"\n  {detail}" if detail else ""))


def run(*arguments, language=None, cwd=None):
    """The program's status, standard output and standard error, with no
    display and an English (or the given) desktop language."""
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE")}
    environment["LC_ALL"] = "C.UTF-8"
    if language:
        environment["LANGUAGE"] = language
    done = subprocess.run([PROGRAM, *arguments], capture_output=True, env=environment, cwd=cwd, timeout=60)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def german(context, source):
    for named in GERMAN.getroot():
        if named.findtext("name") == context:
            for message in named.iter("message"):
                if message.findtext("source") == source:
                    return message.findtext("translation")
    sys.exit(f"FAIL: no German for '{source}' in {context}")


def example(name):
    return os.path.join(EXAMPLES, name)


def title_of(path, language="en"):
    with open(path, encoding="utf-8") as file:
        return json.load(file)["title"][language]


def shown_figures(figure):
    """The keys a figure of the JSON has always had: the figures shown, as numbers, and the unit."""
    return {key: figure[key] for key in ("value", "lower", "upper", "unit")}


def number(text, point="."):
    """A tsv cell read as a number, or None."""
    try:
        return float(text.replace(point, "."))
    except ValueError:
        return None


def section(report, heading):
    """The lines of a section of a text report, up to the next empty line."""
    lines = report.split("\n")
    start = lines.index(heading) + 1
    end = lines.index("", start)
    return lines[start:end]


def close(found, exact):
    """Whether a figure of three significant figures is exact, so rounded."""
    return found is not None and abs(found - exact) <= 0.005 * abs(exact)


# Each example and the positive predictive value its source states, as the
# report's figure: colorectal 4.8 %, mammography 7.8 %, Harvard about 2 %,
# gynaecologists about 9.2 %.
EXAMPLES_PPV = [
    ("colorectal-cancer.quorvane", "4.78"),
    ("mammography.quorvane", "7.76"),
    ("harvard-medical-school.quorvane", "1.96"),
    ("gynaecologists.quorvane", "9.17"),
]
ALL_EXAMPLES = [example(name) for name, _ in EXAMPLES_PPV]
DATE_LINE = re.compile(r"^.*\d{4}.* · Quorvane " + re.escape(VERSION) + "$")


# A table of 10,000 people (the colorectal example as counts), another
# group with 10 % prevalence, and a second test from its own study.
tp, fp, fn, tn = 15, 299, 15, 9671
tp2, fp2, fn2, tn2 = 90, 50, 10, 850


def table_case(work):
    """The table's case, written to a file in work: the file and the scenario."""
    table = os.path.join(work, "table.quorvane")
    with open(example("colorectal-cancer.quorvane"), encoding="utf-8") as file:
        scenario = json.load(file)
    scenario.update(title="A table", note="", whatIf="10")
    scenario["counts"] = {"tp": str(tp), "fp": str(fp), "fn": str(fn), "tn": str(tn)}
    scenario["percentages"] = {"prevalence": "", "sensitivity": "", "falsePositiveRate": ""}
    scenario["secondTest"]["counts"] = {"tp": str(tp2), "fp": str(fp2), "fn": str(fn2), "tn": str(tn2)}
    with open(table, "w", encoding="utf-8") as file:
        json.dump(scenario, file, ensure_ascii=False)
    return table, scenario


def finish():
    print(f"{passes} passed, {failures} failed")
    sys.exit(1 if failures else 0)
