#!/usr/bin/python3
"""The real quorvane-report, started without a display as over SSH or in CI:
the shipped examples in text, tsv and JSON with the predictive values their
sources state. report_cli_figures_e2e.py, report_cli_files_e2e.py and
report_cli_usage_e2e.py check the rest, with what report_cli_lib.py holds.

Arguments: the program, the folder of the shipped examples, the version the
program must give."""
import json

from report_cli_lib import (ALL_EXAMPLES, DATE_LINE, EXAMPLES_PPV, check, close, example, finish, number, run, section,
                            shown_figures, title_of)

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

finish()
