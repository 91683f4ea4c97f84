<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of a calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 · © 2026 The Quorvane developers</source>
        <extracomment>The credit line of the About box; %1 is the version, &quot;3.0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Calculate</name>
    <message>
        <source>Enter the 4 frequencies OR the 3 percentages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentages must be greater than 0 and at most 100.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChainedNomogram</name>
    <message>
        <source>Fagan nomogram of two tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for %1 there is no value</source>
        <extracomment>%1 is &quot;a positive first result&quot; and the like.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (likelihood ratio %2) gives %3</source>
        <extracomment>%1 is &quot;a positive first result&quot;, %2 a likelihood ratio, %3 a percentage.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fagan nomogram of two tests: nothing to show until there is a second test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fagan nomogram of two tests: from a pre-test probability of %1, %2; from there %3, and %4.</source>
        <extracomment>%1 is a percentage; %2, %3 and %4 say what each result gives.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a positive first result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a positive second result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a negative second result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-test, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First test&apos;s ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the first, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second test&apos;s ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After the second, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive first result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: likelihood ratio %2, giving %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not defined</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlWindow</name>
    <message>
        <source>Plimmery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disorder present, test positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disorder present, test negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disorder absent, test positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disorder absent, test negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent prevalence in population</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If person has disorder, percent with positive test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If person does not have disorder, percent with positive test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent with positive test who have the disorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent prevalence in population:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If person has disorder, percent with positive test:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information: opens the description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 The Quorvane developers · free software under the MIT licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If person does not have disorder, percent with positive test:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent with positive test and disorder:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DescriptionWindow</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description backdrop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane

People find problems like the following one surprisingly hard.

A screening test for colorectal cancer is offered to a group of men. The prevalence of colorectal cancer among them is 0.3 percent. If a man has colorectal cancer, the probability that he tests positive is 50 percent. If a man does not have colorectal cancer, the probability that he still tests positive is 3 percent. How probable is it that a man who tests positive actually has colorectal cancer?
 
When this question was put to 24 physicians in the study reported in the book cited below (2002), only 1 of them gave the correct answer: about 5 percent. This quantity is the positive predictive value, the probability of having the disease given a positive test result. For the figures above it is 4.78 percent.

If you know the population prevalence (0.3% in the example), the sensitivity (50%) and the false positive rate (3%), enter these three percentages in the fields below the table. If instead you know the frequency counts of all 4 combinations of test result and disorder, enter them into the 4 cells of the table. Then press Calculate.

Reference
Gerd Gigerenzer. Calculated Risks: How to Know When Numbers Deceive You. New York: Simon &amp; Schuster, 2002.



               **************************************
Quorvane is © 2026 The Quorvane developers. It is free software under the MIT licence: you may use, copy, change and pass it on, with or without changes, provided that the copyright notice and the licence text go with every copy.

To cite it: The Quorvane developers. Quorvane, a calculator of the positive predictive value of a test. 2026.

This program comes with no warranty of any kind. It must be used with professional care and judgement, by users who have the necessary qualifications and who bear full responsibility for every decision based on its results. The authors accept no liability for any damages arising from miscalculation or misuse.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DetailsWindow</name>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the four counts or the three percentages in the calculator and press Calculate: the details of the result appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details of the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevalence in another &amp;group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevalence in another group, percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevalence in another group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a positive result, a second test: enter the four counts of its own study, or its sensitivity and false-positive rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disorder present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disorder absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second test, disorder present, test positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second test, disorder absent, test positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second test, disorder present, test negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second test, disorder absent, test negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or its &amp;sensitivity, %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second test, sensitivity, percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and its &amp;false-positive rate, %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second test, false-positive rate, percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % confidence interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: no sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentages come without a sample size, so there is no confidence interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a measure to read its definition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a measure&apos;s name, %2 its definition or why it has no value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane could not save “%1”.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaganNomogram</name>
    <message>
        <source>Fagan nomogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for %1 the likelihood ratio is not defined, so no line is drawn</source>
        <extracomment>%1 is &quot;a positive result&quot; or &quot;a negative result&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 says that no line is drawn, %2 why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for %1 (likelihood ratio %2) there is no post-test probability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, likelihood ratio %2, gives %3</source>
        <extracomment>%1 is &quot;a positive result&quot;, %2 a likelihood ratio, %3 a percentage.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, off the scales, so no line is drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fagan nomogram: nothing to show until there is a result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fagan nomogram: from a pre-test probability of %1, %2; %3.</source>
        <extracomment>%1 is a percentage; %2 and %3 say what a positive and a negative result give.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a positive result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a negative result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-test, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Likelihood ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-test, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: likelihood ratio not defined</source>
        <extracomment>%1 is &quot;Positive result&quot; or &quot;Negative result&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: likelihood ratio %2, post-test %3</source>
        <extracomment>%1 is &quot;Positive result&quot;, %2 a likelihood ratio, %3 a percentage.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: likelihood ratio %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, no line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FigureText</name>
    <message>
        <source>%1 %</source>
        <extracomment>A percentage: the number, then the per cent sign as your language writes it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A range of two numbers, as in &quot;2.91–7.73&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrequencyTree</name>
    <message>
        <source>Frequency tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No disorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody tests positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Of the %1 (thick orange boxes), %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency tree. At the top, all the people: %1. Below them, with the disorder: %2, and without it: %3. With the disorder, test positive: %4, test negative: %5. Without it, test positive: %6, test negative: %7. %8</source>
        <extracomment>The boxes of the tree, top to bottom, left to right; %1 to %7 are numbers of people, %8 the sentence under the tree.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody tests positive on both tests.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Of the %1 positive on both tests (thick orange boxes), %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency tree of two tests. At the top, all the people: %1. Below them, with the disorder: %2, and without it: %3. With the disorder, first test positive: %4, negative: %5; of those positive, second test positive: %6, negative: %7. Without the disorder, first test positive: %8, negative: %9; of those positive, second test positive: %10, negative: %11. %12</source>
        <extracomment>The boxes of the tree of two tests; %1 to %11 are numbers of people, %12 the sentence under the tree.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency tree: nothing to show until there is a result.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IconArray</name>
    <message>
        <source>Icon array</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The %1 people who test positive, as 100 icons</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n have the disorder</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n do not</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Each icon is 1 % of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A share below 1 % is shown as one icon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The positive predictive value is %1.</source>
        <extracomment>%1 is a percentage, &quot;4.78 %&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon array: nothing to show until there is a result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon array: nobody tests positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon array. %1: round figures for those with the disorder, squares for those without it. %2, %3. %4</source>
        <extracomment>%1 is &quot;The 314 people who test positive, as 100 icons&quot;, %2 &quot;5 have the disorder&quot;, %3 &quot;95 do not&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrevalenceCurves</name>
    <message>
        <source>%1 (95 % interval %2)</source>
        <extracomment>%1 is a percentage, %2 its interval.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predictive values across prevalence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predictive values across prevalence: nothing to show until there is a result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The positive predictive value (PPV, solid line) and the negative predictive value (NPV, dashed line) across prevalence from 0.1 % to 99.9 %, with shaded 95 % confidence bands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The positive predictive value (PPV, solid line) and the negative predictive value (NPV, dashed line) across prevalence from 0.1 % to 99.9 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This test&apos;s group: prevalence %1, PPV %2, NPV %3.</source>
        <extracomment>%1, %2 and %3 are percentages, or &quot;not defined&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What if the prevalence were %1: PPV %2, NPV %3.</source>
        <extracomment>%1 is the prevalence, &quot;10 %&quot;; %2 and %3 percentages with their intervals, or &quot;not defined&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevalence, % (log scale)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per cent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this test&apos;s group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what if: %1</source>
        <extracomment>A marker on the curves: %1 is the prevalence, &quot;10 %&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPV %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NPV %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PPV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NPV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % confidence bands</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Disorder present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disorder absent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details of the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 · %3 %4</source>
        <extracomment>%1 is the date, %2 the time, %3 the program&apos;s name and %4 its version: &quot;14 December 2026, 10:30 · Quorvane 3.0&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevalence in another group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is &quot;Prevalence in another group&quot;, %2 a percentage.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In natural frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In plain words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measures of the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In another group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prevalence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specificity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False-positive rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive predictive value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative predictive value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive likelihood ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negative likelihood ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share of people who have the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share of people with the disorder who test positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share of people without the disorder who test negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share of people without the disorder who test positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share of people who test positive who have the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share of people who test negative who do not have the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many times more often people with the disorder test positive than people without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many times more often people with the disorder test negative than people without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share of people whose test result is right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody tests negative.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody without the disorder tests negative: the specificity is 0 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too large to write as a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 people</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of them test positive</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 also test positive</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Of %1, %2, and %3.</source>
        <extracomment>%1 is &quot;10,000 people&quot;, %2 &quot;30 have the disorder&quot;, %3 &quot;15 of them test positive&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Of the %1 without the disorder, %2.</source>
        <extracomment>%1 is &quot;9,970 people&quot;, %2 &quot;299 also test positive&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So of the %1, %2: %3.</source>
        <extracomment>%1 is &quot;314 people who test positive&quot;, %2 &quot;15 have the disorder&quot;, %3 &quot;4.78 %&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 people who test positive</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 have the disorder</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test positive has the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the people who test positive have the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About 1 in %1 people who test positive has the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test positive has the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test positive have the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test positive have the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive have the disorder.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test negative has the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the people who test negative have it all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About 1 in %1 people who test negative has it all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test negative has it all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test negative have it all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test negative have it all the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test negative have it all the same.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test positive on both tests has the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the people who test positive on both tests have the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About 1 in %1 people who test positive on both tests has the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test positive on both tests has the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test positive on both tests have the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test positive on both tests have the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive on both tests have the disorder.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test positive, then negative, has the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the people who test positive, then negative, have the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About 1 in %1 people who test positive, then negative, has the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test positive, then negative, has the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test positive, then negative, have the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test positive, then negative, have the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive, then negative, have the disorder.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a prevalence above 0 % and below 100 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (95 % logit interval %2)</source>
        <extracomment>%1 is a percentage, %2 its interval: &quot;7.10 % (95 % logit interval 5.91–8.58)&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a group where %1 have the disorder, %2 of those who test positive have it, and %3 of those who test negative do not.</source>
        <extracomment>%1 is the prevalence, &quot;3 %&quot;; %2 and %3 percentages, perhaps with intervals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a group where %1 have the disorder, %2 of those who test positive have it; the negative predictive value is not defined.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These intervals take the group&apos;s prevalence as known; the table&apos;s intervals do not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no intervals: percentages come without a sample size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of those who test positive have the disorder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of those who test positive have the disorder, %2 of those who test negative do not.</source>
        <extracomment>%1 and %2 are percentages.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a group where %1 have the disorder, of the people who test positive on the first test and positive on the second, %2 have the disorder; of those who test positive, then negative, %3 have it.</source>
        <extracomment>%1 is the prevalence, &quot;0.3 %&quot;; %2 and %3 are percentages, perhaps with their intervals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of them test positive on the first test and %2 on both</source>
        <extracomment>%1 people test positive on the first test, %2 on both.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 test positive on the first test and %2 on both</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>So of the %1 with two positive results, %2: %3.</source>
        <extracomment>%1 is &quot;285 people&quot;, %2 &quot;135 have the disorder&quot;, %3 &quot;47.4 %&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These figures assume that the two tests err independently of each other, in people with the disorder and in people without it. Tests that look at the same thing, such as two imaging tests, tend to err together, and then the second result adds less than these figures say.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the second test&apos;s four counts, or its sensitivity and false-positive rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentages must be greater than 0 and at most 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive only when both tests are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Positive when either test is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A second test is combined with the first by adding the logarithms of their likelihood ratios to the logarithm of the prior odds, with the sum of their variances (two independent studies); this assumes that the tests err independently of each other (conditional independence; Vacek, Biometrics 1985;41:959-968).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95 % confidence intervals by the Wilson score method for the proportions (Newcombe, Statistics in Medicine 1998;17:857-872), by the log method for the likelihood ratios (Simel, Samsa &amp; Matchar, Journal of Clinical Epidemiology 1991;44:763-770), and by the standard logit method for the predictive values at another prevalence, which takes that prevalence as known (Mercaldo, Lau &amp; Zhou, Statistics in Medicine 2007;26:2170-2183). Values are percentages, except the likelihood ratios.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bayes&apos; theorem, told in natural frequencies for a population of %1 people. Percentages come without a sample size, so there are no confidence intervals. Values are percentages, except the likelihood ratios.</source>
        <extracomment>%1 is the number of people the natural frequencies are told for, &quot;1,000&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
