#!/usr/bin/python3
"""The real quorvane-report, started without a display: its usage errors,
--help and --version; German headings, decimal commas, reasons and help;
file names in any script; and --help whole in every language.

Arguments: the program, the folder of the shipped examples, the version the
program must give."""
import json
import os
import re
import shutil
import tempfile

from report_cli_lib import PROGRAM, VERSION, check, example, finish, german, run, section, table_case, title_of

work = tempfile.mkdtemp()
try:
    table, _ = table_case(work)
    missing = os.path.join(work, "missing.quorvane")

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

finish()
