"""The reader group of details_e2e.py: what a screen reader finds in
Details and hears when the "what if" result changes."""
import re

import pyatspi

from a11y import descendant, showing
from details_e2e_lib import (NATURAL_FREQUENCIES, PLAIN_WORDS, SLIDER, WHAT_IF_FIELD, enter_colorectal_table, fail,
                             focused, focused_name, keys, node, open_details, role_name, start, take_in_events,
                             text_of, type_text, wait_for, wait_for_text)


class Start(str):
    """The start of a sentence too long, or too much the program's own
    wording, to give whole."""


def sentence(text):
    """Whether a node's name is this sentence."""
    return lambda n: n.name.startswith(text) if isinstance(text, Start) else n.name == text


# At a prevalence of 10 %, sensitivity 15/30 and false-positive rate
# 299/9,970: 0.05 / (0.05 + 0.9 * 0.02999) = 64.9 % of positives have it.
WHAT_IF_START = Start("In a group where 10\u00a0% have the disorder, 64.9\u00a0%")
METHODS_START = Start("95\u00a0% confidence intervals by the Wilson score method")
# Sentences, each read once: (what it is, how its node is known).
SENTENCES = (("the natural frequencies", NATURAL_FREQUENCIES), ("the plain words", PLAIN_WORDS),
             ("the what-if sentence", WHAT_IF_START), ("the methods", METHODS_START))
# Headings and what each labels: (heading, role of the labelled node, its name).
HEADINGS = (("In natural frequencies", pyatspi.ROLE_LABEL, NATURAL_FREQUENCIES),
            ("In plain words", pyatspi.ROLE_LABEL, PLAIN_WORDS),
            ("Measures of the test", pyatspi.ROLE_TABLE, "Measures of the test"),
            ("In another group", pyatspi.ROLE_LABEL, WHAT_IF_START),
            ("Methods", pyatspi.ROLE_LABEL, METHODS_START))
# Nodes a screen reader must find, showing: (role, name, a part of the
# description or None). The figures, worked out from the table: sensitivity
# 15/30 = 50.0 % (Wilson 95 %: 33.2-66.8 %), specificity 9,671/9,970 = 97.0 %,
# positive predictive value 15/314 = 4.78 % (Wilson: 2.92-7.73 %), positive
# likelihood ratio 0.5 / 0.02999 = 16.7.
NODES = tuple((pyatspi.ROLE_LABEL, heading, None) for heading, _, _ in HEADINGS) + (
    (pyatspi.ROLE_LABEL, NATURAL_FREQUENCIES, None),
    (pyatspi.ROLE_LABEL, PLAIN_WORDS, None),
    (pyatspi.ROLE_TABLE, "Measures of the test", None),
    (pyatspi.ROLE_TABLE_ROW_HEADER, "Prevalence", None),
    (pyatspi.ROLE_TABLE_ROW_HEADER, "Sensitivity", None),
    (pyatspi.ROLE_TABLE_ROW_HEADER, "Specificity", None),
    (pyatspi.ROLE_TABLE_ROW_HEADER, "Positive predictive value", None),
    (pyatspi.ROLE_TABLE_ROW_HEADER, "Positive likelihood ratio", None),
    (pyatspi.ROLE_TABLE_CELL, "50.0\u00a0%", "people with the disorder who test positive"),
    (pyatspi.ROLE_TABLE_CELL, "33.2–66.8\u00a0%", "95\u00a0% confidence interval"),
    (pyatspi.ROLE_TABLE_CELL, "97.0\u00a0%", "people without the disorder who test negative"),
    (pyatspi.ROLE_TABLE_CELL, "4.78\u00a0%", "people who test positive who have the disorder"),
    (pyatspi.ROLE_TABLE_CELL, "2.92–7.73\u00a0%", "95\u00a0% confidence interval"),
    (pyatspi.ROLE_TABLE_CELL, "16.7", "times as often people with the disorder test positive as"),
    (pyatspi.ROLE_IMAGE, "Frequency tree", "all the people: 10,000"),
    (pyatspi.ROLE_IMAGE, "Icon array", "314 people who test positive"),
    (pyatspi.ROLE_IMAGE, "Predictive values across prevalence", "PPV 4.78\u00a0%"),
    (pyatspi.ROLE_IMAGE, "Fagan nomogram", "pre-test probability of 10\u00a0%"),
    (pyatspi.ROLE_TEXT, WHAT_IF_FIELD, None),
    (pyatspi.ROLE_SLIDER, SLIDER, None),
)
# Rows of the measures table as a screen reader pairs them with their
# header: (row header, value, interval).
ROWS = (("Sensitivity", "50.0\u00a0%", "33.2–66.8\u00a0%"), ("Positive predictive value", "4.78\u00a0%", "2.92–7.73\u00a0%"))
SUMMARY = "% of those who test positive have the disorder"
# Sensitivity and false-positive rate of the table, for the what-if figures.
TABLE_SENSITIVITY, TABLE_FALSE_POSITIVE_RATE = 15 / 30, 299 / 9970


def check_nodes(details):
    for role, name, description in NODES:
        found = descendant(details, lambda n, r=role, t=name: n.getRole() == r and n.name == t)
        if found is None:
            fail(f"no {role_name(role)} named '{name}' in Details")
        if not showing(found):
            fail(f"the {role_name(role)} '{name}' is not showing")
        if description is not None and description not in found.description:
            fail(f"the {role_name(role)} '{name}' is described as '{found.description}', not with '{description}'")
    print(f"ok: {len(NODES)} nodes are there and showing, with the right names and descriptions")

    table = node(details, "Measures of the test", pyatspi.ROLE_TABLE).queryTable()
    headers = {table.getRowHeader(row).name: row for row in range(table.nRows) if table.getRowHeader(row)}
    for header, value, interval in ROWS:
        if header not in headers:
            fail(f"no row headed '{header}' in the measures table (headers: {sorted(headers)})")
        read = tuple(table.getAccessibleAt(headers[header], column).name for column in (0, 1))
        if read != (value, interval):
            fail(f"the row '{header}' reads {read}, not {(value, interval)}")
    print(f"ok: the measures table pairs {len(ROWS)} rows' values and intervals with their headers")


def check_sentences_read_once(details):
    everything = pyatspi.findAllDescendants(details, lambda n: True)
    for what, text in SENTENCES:
        named = [n for n in everything if sentence(text)(n)]
        if len(named) != 1:
            fail(f"{len(named)} nodes are named with {what} ('{text[:40]}...'): a screen reader reads it "
                 f"{len(named)} times")
        whole = named[0].name
        described = [n.name or n.getRoleName() for n in everything if whole in n.description]
        if described:
            fail(f"{what} is also the description of {described}: a screen reader reads it twice")
    print(f"ok: each of the {len(SENTENCES)} sentences is the name of one node and of no description")


def check_headings(details):
    for heading, role, labelled in HEADINGS:
        label = node(details, heading, pyatspi.ROLE_LABEL)
        targets = [relation.getTarget(i) for relation in label.getRelationSet()
                   if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR
                   for i in range(relation.getNTargets())]
        if not any(t.getRole() == role and sentence(labelled)(t) for t in targets):
            fail(f"the heading '{heading}' labels {[t.name[:40] for t in targets]}, not the {role_name(role)} "
                 f"'{labelled[:40]}'")
    print(f"ok: each of the {len(HEADINGS)} headings is the label of what follows it")


def check_charts(details):
    images = pyatspi.findAllDescendants(details, lambda n: n.getRole() == pyatspi.ROLE_IMAGE)
    if len(images) < 4:
        fail(f"Details has {len(images)} images, not the 4 charts")
    for image in images:
        if not image.description.strip() or image.description == image.name:
            fail(f"the image '{image.name}' has no description but '{image.description}'")
    print(f"ok: each of the {len(images)} charts has a description")


def what_if_summary_is_right(summary, field):
    """Whether the summary's share of positives with the disorder is the one
    the table gives at the prevalence in the field (shown to 0.1)."""
    said = re.match(r"([0-9.]+)\u00a0" + SUMMARY, summary)
    prevalence = float(text_of(field)) / 100
    positives = prevalence * TABLE_SENSITIVITY + (1 - prevalence) * TABLE_FALSE_POSITIVE_RATE
    expected = 100 * prevalence * TABLE_SENSITIVITY / positives
    return said is not None and abs(float(said.group(1)) - expected) <= 0.051


def check_slider(details, changes):
    slider = node(details, SLIDER, pyatspi.ROLE_SLIDER)
    value = slider.queryValue()
    if abs(value.currentValue - 10) > 0.05 or abs(value.minimumValue - 0.1) > 1e-6 or \
            abs(value.maximumValue - 99.9) > 1e-6:
        fail(f"the slider's value is {value.currentValue} in [{value.minimumValue}, {value.maximumValue}], "
             f"not 10 in [0.1, 99.9] (per cent)")
    print("ok: the slider's value is the what-if prevalence, 10, in [0.1, 99.9] per cent")

    slider.queryComponent().grabFocus()
    wait_for("the focus on the slider", lambda: focused(slider), 5, lambda: focused_name(details))
    take_in_events()
    changes.clear()
    keys("Prior")
    wait_for("the slider's value to go up after Page Up", lambda: value.currentValue > 10.05, 5,
             lambda: value.currentValue)
    field = node(details, WHAT_IF_FIELD, pyatspi.ROLE_TEXT)

    def told():
        take_in_events()
        return next((text for source, text in changes if source == SLIDER and what_if_summary_is_right(text, field)),
                    None)

    summary = wait_for("an accessible-description change of the slider, with the new what-if figures", told, 5,
                       lambda: f"changes seen: {changes}, the field holds '{text_of(field)}'")
    print(f"ok: Page Up on the slider takes it to {value.currentValue:.3g} % and its description change says "
          f"'{summary}'")


def check_sample(details):
    """A prevalence typed as a sample's people: the sentence that says so,
    with intervals carrying its uncertainty, is read once. The colorectal
    table at 30 of 10,000 gives 2.90-7.77 % (R: the logit variance of the
    table plus 1/30 + 1/9970)."""
    field = node(details, WHAT_IF_FIELD, pyatspi.ROLE_TEXT)
    field.queryComponent().grabFocus()
    wait_for("the focus on the what-if field", lambda: focused(field), 5, lambda: focused_name(details))
    keys("End")
    for _ in text_of(field):
        keys("BackSpace")
    type_text("30 of 10000")
    wait_for_text(field, "30 of 10000", "typed")
    start_of = Start("A sample of 10,000 people from the group has 30 with the disorder: 0.300\u00a0% (Wilson")
    said = wait_for("the sample's sentence", lambda: descendant(details, sentence(start_of)), 5)
    if "(95\u00a0% logit interval 2.90–7.77\u00a0%)" not in said.name:
        fail(f"the sample's sentence reads '{said.name}'")
    named = pyatspi.findAllDescendants(details, sentence(start_of))
    if len(named) != 1:
        fail(f"{len(named)} nodes are named with the sample's sentence")
    print(f"ok: a sample typed as '30 of 10000' is read as '{said.name[:120]}...'")


def reader():
    """What a screen reader finds in Details after the colorectal table: the
    nodes and their descriptions, each sentence read once, the headings
    labelling their sentences, the charts described, the slider's value in
    per cent and its description change (which Orca speaks) on Page Up."""
    changes = []

    def on_change(event):
        text = event.any_data if isinstance(event.any_data, str) else event.source.description
        changes.append((event.source.name, text))

    # Registered early: the program learns of listeners over the bus.
    pyatspi.Registry.registerEventListener(on_change, "object:property-change:accessible-description")
    _, calculator, pixels = start()
    enter_colorectal_table(calculator, pixels)
    _, details = open_details()
    wait_for("the natural frequencies sentence", lambda: descendant(details, sentence(NATURAL_FREQUENCIES)), 5)
    check_nodes(details)
    check_sentences_read_once(details)
    check_headings(details)
    check_charts(details)
    check_slider(details, changes)
    check_sample(details)
