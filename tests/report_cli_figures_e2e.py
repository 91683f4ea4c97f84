#!/usr/bin/python3
"""The real quorvane-report, started without a display, on a table with a
"what if" prevalence and a second test: its JSON figures against Bayes'
theorem and the Wilson interval worked out here and against the text's;
and on everything a file holds: a second test, values that are not
defined, and levels only against R's figures.

Arguments: the program, the folder of the shipped examples, the version the
program must give."""
import json
import math
import os
import re
import shutil
import tempfile

from report_cli_lib import (Z95, check, close, finish, fn, fn2, fp, fp2, german, number, run, section, shown_figures,
                            table_case, tn, tn2, tp, tp2)

work = tempfile.mkdtemp()
try:
    table, scenario = table_case(work)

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

    # Two tests given to the same people, and nothing else: the Compare Two
    # Tests window's report with the names, its figures in tsv and JSON.
    paired = {"testA": "FIT", "testB": "gFOBT",
              "withDisorder": {"bothPositive": "40", "onlyA": "15", "onlyB": "5", "bothNegative": "10"},
              "withoutDisorder": {"bothPositive": "8", "onlyA": "4", "onlyB": "12", "bothNegative": "176"}}
    comparison_only = saved("two tests", version=5, counts={"tp": "", "fp": "", "fn": "", "tn": ""},
                            percentages={"prevalence": "", "sensitivity": "", "falsePositiveRate": ""},
                            comparison=paired)
    status, text, err = run(comparison_only)
    lines = text.replace("\u00a0", " ").split("\n")
    check("a comparison only, text: reported with the window's title and its sentence with the names",
          status == 0 and err == "" and lines[0] == "Compare Two Tests" and lines[2] == "two tests"
          and "gFOBT finds 14 fewer of every 100 people with the disorder than FIT (95 % interval 2 to 26 fewer; "
              "McNemar exact p = 0.041)." in lines, text)
    status, out, err = run("--format", "tsv", comparison_only)
    rows = tsv_rows(out)
    check("a comparison only, tsv: the difference in sensitivity and McNemar's exact p",
          status == 0 and rows.get("Comparison: Sensitivity: gFOBT − FIT", [])[2:6] == ["-14.3", "-26.4", "-2.2", "%"]
          and rows.get("Comparison: Sensitivity: McNemar exact p", [])[2] == "0.0414", out)
    status, out, err = run("--format", "json", comparison_only)
    compared = json.loads(out)[0]["comparison"]
    difference = compared["sensitivity"]["difference"]
    check("a comparison only, json: the names, B − A exact and shown",
          status == 0 and (compared["testA"], compared["testB"]) == ("FIT", "gFOBT")
          and close(difference["exact"]["value"], 100 * (45 / 70 - 55 / 70))
          and difference["shown"] == {"value": "-14.3", "lower": "-26.4", "upper": "-2.2"}, compared)
finally:
    shutil.rmtree(work)

finish()
