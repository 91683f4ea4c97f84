<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ComparisonReport</name>
    <message numerus="yes">
        <source>Read %Ln people, one row each; the first row was taken as a header.</source>
        <extracomment>%n people were read, one row each.</extracomment>
        <translation>
            <numerusform>Read %Ln person, one row each; the first row was taken as a header.</numerusform>
            <numerusform>Read %Ln people, one row each; the first row was taken as a header.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %Ln people, one row each.</source>
        <translation>
            <numerusform>Read %Ln person, one row each.</numerusform>
            <numerusform>Read %Ln people, one row each.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %Ln people, one row each, with results in levels: the areas under their ROC curves are below.</source>
        <translation>
            <numerusform>Read %Ln person, one row each, with results in levels: the areas under their ROC curves are below.</numerusform>
            <numerusform>Read %Ln people, one row each, with results in levels: the areas under their ROC curves are below.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IconArray</name>
    <message numerus="yes">
        <source>The %1 people who test positive, as 100 icons</source>
        <translation>
            <numerusform>The %1 person who tests positive, as 100 icons</numerusform>
            <numerusform>The %1 people who test positive, as 100 icons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n have the disorder</source>
        <translation>
            <numerusform>%n has the disorder</numerusform>
            <numerusform>%n have the disorder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n do not</source>
        <translation>
            <numerusform>%n does not</numerusform>
            <numerusform>%n do not</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LevelsWindow</name>
    <message numerus="yes">
        <source>The pasted rows replaced %n row(s) that had been filled in.</source>
        <translation>
            <numerusform>The pasted rows replaced %n row that had been filled in.</numerusform>
            <numerusform>The pasted rows replaced %n rows that had been filled in.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out, with nobody counted: rows %1.</source>
        <extracomment>%1 lists row numbers: &quot;3, 5&quot;; %n is how many there are.</extracomment>
        <translation>
            <numerusform>Left out, with nobody counted: row %1.</numerusform>
            <numerusform>Left out, with nobody counted: rows %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PracticeWording</name>
    <message numerus="yes">
        <source>Solved: of the %1 people who test positive, %2 have the disorder, %3.</source>
        <extracomment>%1 people test positive, %2 of them have the disorder (it chooses the plural form), %3 is &quot;7.8 %&quot;.</extracomment>
        <translation>
            <numerusform>Solved: of the %1 people who test positive, %2 has the disorder, %3.</numerusform>
            <numerusform>Solved: of the %1 people who test positive, %2 have the disorder, %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people who test negative, %2 do not have the disorder, %3.</source>
        <extracomment>%1 people test negative, %2 of them do not have the disorder (it chooses the plural form), %3 is &quot;99.8 %&quot;.</extracomment>
        <translation>
            <numerusform>Solved: of the %1 people who test negative, %2 does not have the disorder, %3.</numerusform>
            <numerusform>Solved: of the %1 people who test negative, %2 do not have the disorder, %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) done, %1 of them right at the first try, in %2.</source>
        <extracomment>%n problems done (it chooses the plural form), %1 of them right at the first try, %2 a time, &quot;3 min 5 s&quot;.</extracomment>
        <translation>
            <numerusform>%n problem done, %1 of them right at the first try, in %2.</numerusform>
            <numerusform>%n problems done, %1 of them right at the first try, in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set finished: %1 of %n problem(s) right at the first try, in %2. Press Next Problem for another set.</source>
        <extracomment>At the end of a set of %n problems (it chooses the plural form): %1 right at the first try, %2 a time.</extracomment>
        <translation>
            <numerusform>Set finished: %1 of %n problem right at the first try, in %2. Press Next Problem for another set.</numerusform>
            <numerusform>Set finished: %1 of %n problems right at the first try, in %2. Press Next Problem for another set.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people who test positive twice, %2 have the disorder, %3.</source>
        <extracomment>%1 people test positive twice, %2 of them have the disorder (it chooses the plural form), %3 is &quot;59.3 %&quot;.</extracomment>
        <translation>
            <numerusform>Solved: of the %1 people who test positive twice, %2 has the disorder, %3.</numerusform>
            <numerusform>Solved: of the %1 people who test positive twice, %2 have the disorder, %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people whose result is “%4”, %2 have the disorder, %3.</source>
        <extracomment>%1 people have the result %4 (&quot;unclear&quot;), %2 of them have the disorder (it chooses the plural form), %3 is &quot;5.8 %&quot;.</extracomment>
        <translation>
            <numerusform>Solved: of the %1 people whose result is “%4”, %2 has the disorder, %3.</numerusform>
            <numerusform>Solved: of the %1 people whose result is “%4”, %2 have the disorder, %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrevalenceText</name>
    <message numerus="yes">
        <source>A sample of %1 people from the group has %2 with the disorder: %3 (Wilson 95&#xa0;% interval %4).</source>
        <extracomment>%1 is the people of the sample (the plural form follows it), %2 those of them with the disorder, %3 their share, &quot;6.00 %&quot;, %4 its interval, &quot;3.47–10.2 %&quot;.</extracomment>
        <translation>
            <numerusform>A sample of %1 person from the group has %2 with the disorder: %3 (Wilson 95&#xa0;% interval %4).</numerusform>
            <numerusform>A sample of %1 people from the group has %2 with the disorder: %3 (Wilson 95&#xa0;% interval %4).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message numerus="yes">
        <source>%1 people</source>
        <translation>
            <numerusform>%1 person</numerusform>
            <numerusform>%1 people</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive have the disorder.</source>
        <translation>
            <numerusform>About %1 in %2 people who test positive has the disorder.</numerusform>
            <numerusform>About %1 in %2 people who test positive have the disorder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test negative have it all the same.</source>
        <translation>
            <numerusform>About %1 in %2 people who test negative has it all the same.</numerusform>
            <numerusform>About %1 in %2 people who test negative have it all the same.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive on both tests have the disorder.</source>
        <translation>
            <numerusform>About %1 in %2 people who test positive on both tests has the disorder.</numerusform>
            <numerusform>About %1 in %2 people who test positive on both tests have the disorder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive, then negative, have the disorder.</source>
        <translation>
            <numerusform>About %1 in %2 people who test positive, then negative, has the disorder.</numerusform>
            <numerusform>About %1 in %2 people who test positive, then negative, have the disorder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %2 have the disorder, and %3 of them test positive.</source>
        <extracomment>%1 is &quot;10,000 people&quot;, %2 the number with the disorder, %3 the number of them who test positive, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Of %1, %2 have the disorder, and %3 of them tests positive.</numerusform>
            <numerusform>Of %1, %2 have the disorder, and %3 of them test positive.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 also test positive.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them who test positive, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Of the %1 people without the disorder, %2 also tests positive.</numerusform>
            <numerusform>Of the %1 people without the disorder, %2 also test positive.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So of the %1 people who test positive, %2 have the disorder: %3.</source>
        <extracomment>%1 is the number who test positive, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage, &quot;4.78 %&quot;.</extracomment>
        <translation>
            <numerusform>So of the %1 people who test positive, %2 has the disorder: %3.</numerusform>
            <numerusform>So of the %1 people who test positive, %2 have the disorder: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people who test positive (thick orange boxes), %2 have the disorder: %3.</source>
        <extracomment>Under the frequency tree; %1 is the number who test positive, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage.</extracomment>
        <translation>
            <numerusform>Of the %1 people who test positive (thick orange boxes), %2 has the disorder: %3.</numerusform>
            <numerusform>Of the %1 people who test positive (thick orange boxes), %2 have the disorder: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people positive on both tests (thick orange boxes), %2 have the disorder: %3.</source>
        <extracomment>Under the frequency tree of two tests; %1 is the number positive on both tests, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage.</extracomment>
        <translation>
            <numerusform>Of the %1 people positive on both tests (thick orange boxes), %2 has the disorder: %3.</numerusform>
            <numerusform>Of the %1 people positive on both tests (thick orange boxes), %2 have the disorder: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %2 have the disorder, and %3 of them test positive on the first test and %4 on both.</source>
        <extracomment>%1 is &quot;100,000 people&quot;, %2 the number with the disorder, %3 the number of them positive on the first test, which chooses the plural form, %4 the number positive on both.</extracomment>
        <translation>
            <numerusform>Of %1, %2 have the disorder, and %3 of them tests positive on the first test and %4 on both.</numerusform>
            <numerusform>Of %1, %2 have the disorder, and %3 of them test positive on the first test and %4 on both.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 test positive on the first test and %3 on both.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them positive on the first test, which chooses the plural form, %3 the number positive on both.</extracomment>
        <translation>
            <numerusform>Of the %1 people without the disorder, %2 tests positive on the first test and %3 on both.</numerusform>
            <numerusform>Of the %1 people without the disorder, %2 test positive on the first test and %3 on both.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>So of the %1 people with two positive results, %2 have the disorder: %3.</source>
        <extracomment>%1 is the number with two positive results, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage, &quot;47.4 %&quot;.</extracomment>
        <translation>
            <numerusform>So of the %1 people with two positive results, %2 has the disorder: %3.</numerusform>
            <numerusform>So of the %1 people with two positive results, %2 have the disorder: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 test positive.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them who test positive, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Of the %1 people without the disorder, %2 tests positive.</numerusform>
            <numerusform>Of the %1 people without the disorder, %2 test positive.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %2 have the disorder, and %3 of them test positive on the first test but none on both.</source>
        <extracomment>%1 is &quot;100,000 people&quot;, %2 the number with the disorder, %3 the number of them positive on the first test, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Of %1, %2 have the disorder, and %3 of them tests positive on the first test but none on both.</numerusform>
            <numerusform>Of %1, %2 have the disorder, and %3 of them test positive on the first test but none on both.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 test positive on the first test but none on both.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them positive on the first test, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Of the %1 people without the disorder, %2 tests positive on the first test but none on both.</numerusform>
            <numerusform>Of the %1 people without the disorder, %2 test positive on the first test but none on both.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a group whose sample of %1 people has %2 with the disorder</source>
        <extracomment>Follows &quot;In&quot; in the second test&apos;s sentence; %1 is the people of a sample (the plural form follows it), %2 those of them with the disorder.</extracomment>
        <translation>
            <numerusform>a group whose sample of %1 person has %2 with the disorder</numerusform>
            <numerusform>a group whose sample of %1 people has %2 with the disorder</numerusform>
        </translation>
    </message>
</context>
</TS>
