#!/usr/bin/python3
"""The real quorvane-report, started without a display as over SSH or in CI:
the shipped examples in text, tsv and JSON with the predictive values their
sources state; a table with a "what if" prevalence and a second test, its
JSON figures against Bayes' theorem and the Wilson interval worked out here;
good and bad files together; usage errors, --help and --version; German
headings and decimal commas; file names in any script.

Arguments: the program, the folder of the shipped examples, the version the
program must give."""
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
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

# --- Text: the report as Details' Copy gives it ---------------------------

for name, ppv in EXAMPLES_PPV:
    status, out, err = run(example(name))
    lines = out.split("\n")
    check(f"{name}: text, status 0 and nothing on standard error", status == 0 and err == "", err)
    check(f"{name}: title, date and version, case title head the report",
          lines[0] == "Details of the result" and DATE_LINE.match(lines[1]) and lines[2] == title_of(example(name)),
          "\n  ".join(lines[:3]))
    check(f"{name}: the positive predictive value is {ppv} %",
          f"Positive predictive value\t{ppv}\t\t\t%" in section(out, "Measures of the test"))
    sentence = section(out, "In natural frequencies")[0]
    check(f"{name}: natural frequencies end on {ppv} %", sentence.endswith(f": {ppv}\u00a0%."), sentence)

status, out, err = run(*ALL_EXAMPLES)
check("several files: status 0", status == 0 and err == "", err)
blocks = ("\n" + out).split("\nDetails of the result\n")
named = [block.rstrip("\n").split("\n")[-1] for block in blocks[:-1]]
check("several files: each report after a line naming its file, in order", named == ALL_EXAMPLES, named)
check("several files: an empty line between reports", out.startswith(ALL_EXAMPLES[0] + "\n")
      and all(f"\n\n{path}\nDetails of the result\n" in out for path in ALL_EXAMPLES[1:]))

# --- tsv: the measure rows of every file in one table ----------------------

status, out, err = run("--format", "tsv", *ALL_EXAMPLES)
rows = [line.split("\t") for line in out.rstrip("\n").split("\n")]
check("tsv: status 0", status == 0 and err == "", err)
check("tsv: the header names the file, then the report's columns, then the note",
      rows[0] == ["File", "Measure", "Value", "Lower", "Upper", "Unit", "Note"], rows[0])
check("tsv: eight rows per file, seven columns each", len(rows) == 1 + 8 * 4 and all(len(r) == 7 for r in rows))
check("tsv: the files in the first column, in order",
      [r[0] for r in rows[1:]] == [path for path in ALL_EXAMPLES for _ in range(8)])
for name, ppv in EXAMPLES_PPV:
    check(f"tsv: {name}'s positive predictive value {ppv} %",
          [example(name), "Positive predictive value", ppv, "", "", "%", ""] in rows)
check("tsv: likelihood ratios have no unit, proportions %",
      all(r[5] == ("" if "likelihood ratio" in r[1] else "%") for r in rows[1:]))
check("tsv: every value a number, no note where there is one",
      all(number(r[2]) is not None and r[6] == "" for r in rows[1:]), rows)

# --- JSON: numbers a program reads ----------------------------------------

status, out, err = run("--format", "json", *ALL_EXAMPLES)
check("json: status 0", status == 0 and err == "", err)
cases = json.loads(out)
check("json: one object per file, in order", [c["file"] for c in cases] == ALL_EXAMPLES)
for case, (name, ppv) in zip(cases, EXAMPLES_PPV):
    measures = case["measures"]
    check(f"json: {name}: title, method, no other group, no second test",
          case["title"] == title_of(example(name)) and case["method"] == "percentages"
          and case["whatIf"] is None and case["secondTest"] is None, case)
    check(f"json: {name}: the positive predictive value is {ppv} %, without interval",
          shown_figures(measures["positivePredictiveValue"])
          == {"value": float(ppv), "lower": None, "upper": None, "unit": "%"}, measures["positivePredictiveValue"])
    exact = measures["positivePredictiveValue"]["exact"]
    check(f"json: {name}: beside it the exact value, which rounds to it, and the figure as shown",
          close(float(ppv), exact["value"]) and exact["value"] != float(ppv)
          and measures["positivePredictiveValue"]["shown"] == {"value": ppv, "lower": None, "upper": None}
          and measures["positivePredictiveValue"]["why"] is None, measures["positivePredictiveValue"])
    check(f"json: {name}: eight measures, no accuracy for percentages",
          sorted(measures) == sorted(["prevalence", "sensitivity", "specificity", "falsePositiveRate",
                                      "positivePredictiveValue", "negativePredictiveValue",
                                      "positiveLikelihoodRatio", "negativeLikelihoodRatio"]))
    check(f"json: {name}: likelihood ratios have no unit",
          measures["positiveLikelihoodRatio"]["unit"] == "" and measures["sensitivity"]["unit"] == "%")
check("json: the Harvard test's negative likelihood ratio is 0",
      cases[2]["measures"]["negativeLikelihoodRatio"]["value"] == 0)

work = tempfile.mkdtemp()
try:
    # A table of 10,000 people (the colorectal example as counts), another
    # group with 10 % prevalence, and a second test from its own study.
    tp, fp, fn, tn = 15, 299, 15, 9671
    tp2, fp2, fn2, tn2 = 90, 50, 10, 850
    table = os.path.join(work, "table.quorvane")
    with open(example("colorectal-cancer.quorvane"), encoding="utf-8") as file:
        scenario = json.load(file)
    scenario.update(title="A table", note="", whatIf="10")
    scenario["counts"] = {"tp": str(tp), "fp": str(fp), "fn": str(fn), "tn": str(tn)}
    scenario["percentages"] = {"prevalence": "", "sensitivity": "", "falsePositiveRate": ""}
    scenario["secondTest"]["counts"] = {"tp": str(tp2), "fp": str(fp2), "fn": str(fn2), "tn": str(tn2)}
    with open(table, "w", encoding="utf-8") as file:
        json.dump(scenario, file, ensure_ascii=False)

    status, out, err = run("--format", "json", table)
    check("json of a table: status 0", status == 0 and err == "", err)
    case = json.loads(out)[0]
    measures = case["measures"]
    check("json of a table: method counts, with accuracy", case["method"] == "counts" and "accuracy" in measures)
    sensitivity = tp / (tp + fn)
    centre = (sensitivity + Z95 ** 2 / (2 * 30)) / (1 + Z95 ** 2 / 30)
    half = Z95 / (1 + Z95 ** 2 / 30) * math.sqrt(sensitivity * (1 - sensitivity) / 30 + Z95 ** 2 / (4 * 30 ** 2))
    found = measures["sensitivity"]
    check("json of a table: the sensitivity's Wilson interval as worked out here", found["value"] == 50
          and close(found["lower"], 100 * (centre - half)) and close(found["upper"], 100 * (centre + half)), found)
    status, text, _ = run(table)
    for row in section(text, "Measures of the test")[1:]:
        name, value, lower, upper, unit = row.split("\t")
        key = {"Prevalence": "prevalence", "Sensitivity": "sensitivity", "Specificity": "specificity",
               "False-positive rate": "falsePositiveRate", "Positive predictive value": "positivePredictiveValue",
               "Negative predictive value": "negativePredictiveValue", "Accuracy": "accuracy",
               "Positive likelihood ratio": "positiveLikelihoodRatio",
               "Negative likelihood ratio": "negativeLikelihoodRatio"}[name]
        check(f"json of a table: {key} has the text report's figures {value} ({lower}, {upper})",
              shown_figures(measures[key])
              == {"value": float(value), "lower": float(lower), "upper": float(upper), "unit": unit}
              and measures[key]["shown"] == {"value": value, "lower": lower, "upper": upper}
              and all(close(float(measures[key]["shown"][k]), measures[key]["exact"][k]) for k in ("value", "lower",
                                                                                              "upper")),
              measures[key])

    specificity = tn / (fp + tn)
    odds = 0.1 / 0.9
    ppv_at_10 = odds * sensitivity / (odds * sensitivity + (1 - specificity))
    what_if = case["whatIf"]
    check("json of a table: the other group's prevalence and predictive value by Bayes' theorem",
          what_if["prevalence"] == 10 and close(what_if["positivePredictiveValue"]["value"], 100 * ppv_at_10)
          and what_if["positivePredictiveValue"]["lower"] < what_if["positivePredictiveValue"]["value"]
          < what_if["positivePredictiveValue"]["upper"], what_if)
    sentence = section(text, "In another group")[0]
    told = re.search(r"([\d.]+)\u00a0% \(95\u00a0% logit interval ([\d.]+)–([\d.]+)\u00a0%\) "
                     r"of those who test positive", sentence)
    ppv = what_if["positivePredictiveValue"]
    check("json of a table: the other group's figures are those of the text's sentence",
          told and [float(n) for n in told.groups()] == [ppv["value"], ppv["lower"], ppv["upper"]], sentence)
    both = odds * (sensitivity / (1 - specificity)) * ((tp2 / (tp2 + fn2)) / (fp2 / (fp2 + tn2)))
    second = case["secondTest"]
    check("json of a table: both tests positive in the chosen group, tests independent",
          second["method"] == "counts" and second["prevalence"] == 10
          and close(second["bothPositive"]["value"], 100 * both / (1 + both))
          and second["bothPositive"]["lower"] < second["bothPositive"]["value"] < second["bothPositive"]["upper"],
          second)
    check("json of a table: the rules' sensitivities",
          close(second["bothPositiveRule"]["sensitivity"], 100 * sensitivity * 0.9)
          and close(second["eitherPositiveRule"]["sensitivity"], 100 * (1 - (1 - sensitivity) * 0.1)), second)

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

    # --- Usage ------------------------------------------------------------

    for what, arguments, message in [
        ("no file", [], "quorvane-report: Name at least one scenario file.\n"),
        ("an unknown format", ["--format", "xml", table],
         "quorvane-report: Unknown format “xml”: choose text, tsv or json.\n"),
        ("an unknown option", ["--colour", table], "quorvane-report: Unknown option 'colour'.\n"),
    ]:
        status, out, err = run(*arguments)
        check(f"usage error, {what}: status 2, the reason on standard error, nothing reported",
              status == 2 and out == "" and err == message, f"{status} {out!r} {err!r}")
    status, out, err = run("--help")
    check("--help: usage, description and every option, status 0",
          status == 0 and out.startswith("Usage: quorvane-report [options] FILE…\n") and PROGRAM not in out
          and "Writes the Details report of each scenario file" in out
          and re.search(r"^  --format <format> +Output format: text", out, re.M) and "  -v, --version" in out, out)
    status, out, err = run("--version")
    check(f"--version: quorvane-report {VERSION}", status == 0 and out == f"quorvane-report {VERSION}\n", out)

    # --- German -----------------------------------------------------------

    mammography = example("mammography.quorvane")
    status, out, err = run(mammography, language="de")
    lines = out.split("\n")
    ppv_row = f"{german('Wording', 'Positive predictive value')}\t7,76\t\t\t%"
    check("German: headings, title and decimal commas",
          status == 0 and lines[0] == german("Report", "Details of the result")
          and lines[2] == title_of(mammography, "de")
          and ppv_row in section(out, german("Wording", "Measures of the test")), out)
    status, out, err = run("--format", "tsv", mammography, language="de")
    header = out.split("\n")[0].split("\t")
    columns = [german("Report", word) for word in ("Measure", "Value", "Lower", "Upper", "Unit")]
    check("German tsv: the file column, the report's columns and the note in German",
          header == [german("Output", "File")] + columns + [german("Output", "Note")]
          and f"{mammography}\t{ppv_row}\t\n" in out, header)
    status, out, err = run("--format", "json", mammography, language="de")
    case = json.loads(out)[0]
    check("German json: numbers with a point, title in German",
          case["measures"]["positivePredictiveValue"]["value"] == 7.76 and case["title"] == title_of(mammography, "de"))
    status, out, err = run(missing, language="de")
    check("German: the reason for a bad file in German",
          status == 1 and err == f"quorvane-report: {missing}: {german('FileError', 'There is no such file.')}\n", err)
    status, out, err = run("--help", language="de")
    check("German --help: the description in German",
          german("ReportCommand", "Writes the Details report of each scenario file: as text, as a table of the "
                 "measures or as JSON.") in out, out)

    # --- File names in any script -----------------------------------------

    name = "Øst — 東京 — Ελλάδα.quorvane"
    shutil.copy(mammography, os.path.join(work, name))
    status, text, err = run(name, "missing — 東京.quorvane", cwd=work)
    _, tsv, _ = run("--format", "tsv", name, cwd=work)
    _, out, _ = run("--format", "json", name, cwd=work)
    check("a name in any script: text, tsv and json name the file as given",
          status == 1 and text.split("\n")[0] == name and tsv.split("\n")[1].startswith(name + "\t")
          and json.loads(out)[0]["file"] == name, text[:80])
    check("a name in any script: named on standard error",
          err == "quorvane-report: missing — 東京.quorvane: There is no such file.\n", err)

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

    # --- Everything a file holds ------------------------------------------

    def saved(name, **members):
        """A scenario file of the table's case with members replaced."""
        made = dict(scenario, title=name, whatIf="", **members)
        path = os.path.join(work, name + ".quorvane")
        with open(path, "w", encoding="utf-8") as file:
            json.dump(made, file, ensure_ascii=False)
        return path

    def tsv_rows(out):
        return {r[1]: r for r in (line.split("\t") for line in out.rstrip("\n").split("\n")[1:])}

    # A second test: the text has Details' section, tsv and JSON its figures,
    # which agree with the text's sentence and with Bayes' theorem.
    table_counts = {"tp": str(tp), "fp": str(fp), "fn": str(fn), "tn": str(tn)}
    second_counts = {"tp": str(tp2), "fp": str(fp2), "fn": str(fn2), "tn": str(tn2)}
    second_file = saved("second", counts=table_counts, secondTest={
        "counts": second_counts, "percentages": {"sensitivity": "", "falsePositiveRate": ""}})
    status, text, err = run(second_file)
    check("a second test, text: Details' section with the rules", status == 0 and err == ""
          and section(text, "Second test")[-2].startswith("Positive when either test is\t"), text)
    status, out, err = run("--format", "tsv", second_file)
    rows = tsv_rows(out)
    both_row = rows.get("Second test: Probability of the disorder after two positive results")
    prevalence = (tp + fn) / (tp + fp + fn + tn)
    odds = (prevalence / (1 - prevalence) * (sensitivity / (1 - specificity))
            * ((tp2 / (tp2 + fn2)) / (fp2 / (fp2 + tn2))))
    check("a second test, tsv: after two positive results in the study's group, by Bayes' theorem",
          status == 0 and both_row is not None and close(number(both_row[2]), 100 * odds / (1 + odds))
          and number(both_row[3]) < number(both_row[2]) < number(both_row[4]) and both_row[5] == "%", both_row)
    told = re.search(r"positive on the second, ([\d.]+)\u00a0% \(95\u00a0% logit interval ([\d.]+)–([\d.]+)",
                     " ".join(section(text, "Second test")))
    check("a second test, tsv: the figures of the text's sentence",
          told is not None and list(told.groups()) == both_row[2:5], (told and told.groups(), both_row))
    check("a second test, tsv: the group, the other result and both rules",
          rows["Second test: Prevalence"][2] == "0.300"
          and number(rows["Second test: Probability of the disorder after a positive, then a negative result"][2])
          and close(number(rows["Second test: Positive only when both tests are: Sensitivity"][2]),
                    100 * sensitivity * tp2 / (tp2 + fn2)), out)
    status, out, err = run("--format", "json", second_file)
    second = json.loads(out)[0]["secondTest"]
    check("a second test, json: the figures of the tsv, and exact ones",
          [str(second["bothPositive"]["shown"][k]) for k in ("value", "lower", "upper")] == both_row[2:5]
          and close(second["bothPositive"]["value"], second["bothPositive"]["exact"]["value"])
          and second["bothPositiveRule"]["exact"]["sensitivity"] == 100 * sensitivity * tp2 / (tp2 + fn2), second)

    # Values that are not defined: empty in tsv with the reason beside them;
    # null in JSON, with the same reason.
    undefined = saved("undefined", counts={"tp": "", "fp": "", "fn": "", "tn": ""},
                      percentages={"prevalence": "10", "sensitivity": "100", "falsePositiveRate": "100"})
    status, out, err = run("--format", "tsv", undefined)
    rows = tsv_rows(out)
    check("not defined, tsv: the negative predictive value and likelihood ratio empty, the reason in the note",
          status == 0 and rows["Negative predictive value"][2:5] == ["", "", ""]
          and rows["Negative predictive value"][6] == "Nobody tests negative."
          and rows["Negative likelihood ratio"][2] == ""
          and rows["Negative likelihood ratio"][6].startswith("Nobody without the disorder tests negative"), out)
    status, out, err = run("--format", "json", undefined)
    npv = json.loads(out)[0]["measures"]["negativePredictiveValue"]
    check("not defined, json: null everywhere and the reason",
          npv["value"] is None and npv["exact"]["value"] is None and npv["shown"]["value"] is None
          and npv["why"] == "Nobody tests negative.", npv)
    status, text, err = run(undefined)
    check("not defined, text: as Details' Copy gives it", status == 0
          and "Negative predictive value\tnot defined\t\t\t%" in section(text, "Measures of the test"), text)

    # Results at several levels only: the figures R gives (pROC, epiR; the
    # same cases as the levels' own tests), each level's ratio, every
    # cut-off and the area under the curve.
    level_counts = [("ferritin < 15", 12, 0), ("15–34", 20, 6), ("", 8, 30), ("≥ 100", 5, 44)]
    levels_only = saved("levels", version=2, counts={"tp": "", "fp": "", "fn": "", "tn": ""},
                        percentages={"prevalence": "", "sensitivity": "", "falsePositiveRate": ""},
                        secondTest={"counts": {"tp": "", "fp": "", "fn": "", "tn": ""},
                                    "percentages": {"sensitivity": "", "falsePositiveRate": ""}},
                        levels=[{"label": label, "withDisorder": str(a), "withoutDisorder": str(b)}
                                for label, a, b in level_counts])
    status, out, err = run("--format", "tsv", levels_only)
    rows = tsv_rows(out)
    second_cut = "“15–34” or more suggestive counted as positive: "
    expected = {
        "Likelihood ratio of “ferritin < 15”": ["44.2", "2.68", "730", ""],
        "Likelihood ratio of “15–34”": ["5.93", "2.57", "13.7", ""],
        "Likelihood ratio of “Level 3”": ["0.474", "0.238", "0.944", ""],
        "Likelihood ratio of “≥ 100”": ["0.202", "0.0864", "0.473", ""],
        second_cut + "Sensitivity": ["71.1", "56.6", "82.3", "%"],
        second_cut + "Specificity": ["92.5", "84.6", "96.5", "%"],
        second_cut + "Positive likelihood ratio": ["9.48", "4.30", "20.9", ""],
        second_cut + "Negative likelihood ratio": ["0.312", "0.197", "0.496", ""],
        second_cut + "Youden’s J": ["0.636", "", "", ""],
        "“Level 3” or more suggestive counted as positive: Negative likelihood ratio":
            ["0.202", "0.0864", "0.473", ""],
        "“ferritin < 15” or more suggestive counted as positive: Specificity": ["100", "95.4", "100", "%"],
        "Area under the ROC curve": ["0.856", "0.784", "0.928", ""],
    }
    check("levels only, tsv: status 0 and every level's and cut-off's row",
          status == 0 and err == "" and len(rows) == 4 + 3 * 5 + 1, f"{status} {err!r} {list(rows)}")
    for name, figures in expected.items():
        check(f"levels only, tsv: {name} as R gives it", rows.get(name, [None] * 6)[2:6] == figures, rows.get(name))
    check("levels only, tsv: the corrected level and the infinite ratio say so in the note",
          rows["Likelihood ratio of “ferritin < 15”"][6].startswith("A count of this level is 0: 0.5 was added")
          and rows["Likelihood ratio of “15–34”"][6] == ""
          and rows["“ferritin < 15” or more suggestive counted as positive: Positive likelihood ratio"][2:7]
          == ["", "", "", "", "Infinite: nobody without the disorder tests positive at this cut-off."], rows)
    status, out, err = run("--format", "json", levels_only)
    case = json.loads(out)[0]
    levels = case["levels"]
    check("levels only, json: no measures, no method, the levels with their labels",
          status == 0 and case["measures"] is None and case["method"] is None
          and [level["label"] for level in levels["levels"]] == ["ferritin < 15", "15–34", "Level 3", "≥ 100"]
          and [level["corrected"] for level in levels["levels"]] == [True, False, False, False], case)
    first = levels["levels"][0]
    check("levels only, json: a level's counts, shares and ratio, shown and exact",
          (first["withDisorder"], first["withoutDisorder"]) == (12, 0)
          and close(first["shareWithDisorder"]["exact"]["value"], 100 * 12 / 45)
          and shown_figures(first["likelihoodRatio"]) == {"value": 44.2, "lower": 2.68, "upper": 730, "unit": ""}
          and close(44.2, first["likelihoodRatio"]["exact"]["value"]), first)
    cut = levels["cutOffs"][1]
    check("levels only, json: a cut-off's table and figures, the exact ones rounding to those shown",
          [cut[k] for k in ("label", "tp", "fp", "fn", "tn")] == ["15–34", 32, 6, 13, 74]
          and cut["sensitivity"]["exact"]["value"] == 100 * 32 / 45
          and cut["youden"]["shown"]["value"] == "0.636" and close(0.636, cut["youden"]["exact"]["value"])
          and all(close(cut[k]["value"], cut[k]["exact"]["value"])
                  for k in ("specificity", "positiveLikelihoodRatio", "negativeLikelihoodRatio")), cut)
    infinite = levels["cutOffs"][0]["positiveLikelihoodRatio"]
    check("levels only, json: an infinite ratio is null with the reason",
          infinite["value"] is None and infinite["exact"]["value"] is None
          and infinite["why"].startswith("Infinite: nobody without"), infinite)
    check("levels only, json: the area under the curve and DeLong's interval",
          shown_figures(levels["areaUnderCurve"]) == {"value": 0.856, "lower": 0.784, "upper": 0.928, "unit": ""},
          levels["areaUnderCurve"])
    status, text, err = run(levels_only)
    check("levels only, text: reported with its title, not refused", status == 0 and err == ""
          and text.split("\n")[0] == "Results at Several Levels" and text.split("\n")[2] == "levels", text)
    status, out, err = run("--format", "tsv", levels_only, language="de")
    check("levels only, German tsv: decimal commas, German names",
          "\t44,2\t2,68\t730\t\t" in out and german("Output", "Area under the ROC curve") in out, out)

    # --- --help whole in every language ------------------------------------

    _, english_help, _ = run("--help")
    english_lines = {re.split(r"\s{2,}", line.strip())[-1] for line in english_help.split("\n") if line.strip()}
    for language in ("de", "fr", "es"):
        status, out, err = run("--help", language=language)
        left = [line for line in english_lines if line in out and not line.startswith("-")]
        check(f"--help in {language}: no line left in English, the usage line names quorvane-report",
              status == 0 and not left and re.match(r"^\S+ ?: quorvane-report \[", out) and PROGRAM not in out,
              f"{left}\n{out}")
finally:
    shutil.rmtree(work)

print(f"{passes} passed, {failures} failed")
sys.exit(1 if failures else 0)
