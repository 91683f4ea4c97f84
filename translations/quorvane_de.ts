<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quorvane</source>
        <translation>Über Quorvane</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Picture of a calculator</source>
        <translation>Bild eines Taschenrechners</translation>
    </message>
    <message>
        <source>Version %1 · © 2026 The Quorvane developers</source>
        <extracomment>The credit line of the About box; %1 is the version, &quot;3.0&quot;.</extracomment>
        <translation>Version %1 · © 2026 die Quorvane-Entwickler</translation>
    </message>
</context>
<context>
    <name>Calculate</name>
    <message>
        <source>Enter the 4 frequencies OR the 3 percentages.</source>
        <translation>Geben Sie die 4 Häufigkeiten ODER die 3 Prozentwerte ein.</translation>
    </message>
    <message>
        <source>Percentages must be greater than 0 and at most 100.</source>
        <translation>Prozentwerte müssen größer als 0 und höchstens 100 sein.</translation>
    </message>
</context>
<context>
    <name>CaseFigures</name>
    <message>
        <source>Infinite: nobody without the disorder tests positive at this cut-off.</source>
        <translation>Unendlich: Bei diesem Trennwert ist niemand ohne die Erkrankung testpositiv.</translation>
    </message>
    <message>
        <source>Infinite: nobody without the disorder tests negative at this cut-off.</source>
        <translation>Unendlich: Bei diesem Trennwert ist niemand ohne die Erkrankung testnegativ.</translation>
    </message>
    <message>
        <source>A count of this level is 0: 0.5 was added to both of its counts for the ratio and its interval.</source>
        <translation>Eine Häufigkeit dieser Stufe ist 0: Für den Quotienten und sein Intervall wurde zu ihren beiden Häufigkeiten 0,5 addiert.</translation>
    </message>
</context>
<context>
    <name>CaseReading</name>
    <message>
        <source>Neither its results at several levels nor its 2x2 table or percentages give figures.</source>
        <translation>Weder die Ergebnisse mit mehreren Stufen noch die Vierfeldertafel oder die Prozentwerte ergeben Kennwerte.</translation>
    </message>
</context>
<context>
    <name>ChainedNomogram</name>
    <message>
        <source>Fagan nomogram of two tests</source>
        <translation>Fagan-Nomogramm zweier Tests</translation>
    </message>
    <message>
        <source>for %1 there is no value</source>
        <extracomment>%1 is &quot;a positive first result&quot; and the like.</extracomment>
        <translation>für %1 gibt es keinen Wert</translation>
    </message>
    <message>
        <source>%1 (likelihood ratio %2) gives %3</source>
        <extracomment>%1 is &quot;a positive first result&quot;, %2 a likelihood ratio, %3 a percentage.</extracomment>
        <translation>%1 (Likelihood-Quotient %2) ergibt %3</translation>
    </message>
    <message>
        <source>Fagan nomogram of two tests: nothing to show until there is a second test.</source>
        <translation>Fagan-Nomogramm zweier Tests: Solange es keinen zweiten Test gibt, ist nichts darzustellen.</translation>
    </message>
    <message>
        <source>Fagan nomogram of two tests: from a pre-test probability of %1, %2; from there %3, and %4.</source>
        <extracomment>%1 is a percentage; %2, %3 and %4 say what each result gives.</extracomment>
        <translation>Fagan-Nomogramm zweier Tests: Die Vortestwahrscheinlichkeit beträgt %1; %2; von dort aus gilt: %3, und %4.</translation>
    </message>
    <message>
        <source>a positive first result</source>
        <translation>ein positives erstes Ergebnis</translation>
    </message>
    <message>
        <source>a positive second result</source>
        <translation>ein positives zweites Ergebnis</translation>
    </message>
    <message>
        <source>a negative second result</source>
        <translation>ein negatives zweites Ergebnis</translation>
    </message>
    <message>
        <source>Pre-test, %</source>
        <translation>Vortest, %</translation>
    </message>
    <message>
        <source>First test&apos;s ratio</source>
        <translation>LQ Test 1</translation>
    </message>
    <message>
        <source>After the first, %</source>
        <translation>Nach Test 1, %</translation>
    </message>
    <message>
        <source>Second test&apos;s ratio</source>
        <translation>LQ Test 2</translation>
    </message>
    <message>
        <source>After the second, %</source>
        <translation>Nach Test 2, %</translation>
    </message>
    <message>
        <source>Positive first result</source>
        <translation>Erstes Ergebnis positiv</translation>
    </message>
    <message>
        <source>Then positive</source>
        <translation>Dann positiv</translation>
    </message>
    <message>
        <source>Then negative</source>
        <translation>Dann negativ</translation>
    </message>
    <message>
        <source>%1: likelihood ratio %2, giving %3</source>
        <translation>%1: Likelihood-Quotient %2, ergibt %3</translation>
    </message>
    <message>
        <source>%1: not defined</source>
        <translation>%1: nicht definiert</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Two Tests</source>
        <translation>Zwei Tests vergleichen</translation>
    </message>
    <message>
        <source>Compare two tests</source>
        <translation>Zwei Tests vergleichen</translation>
    </message>
    <message>
        <source>Name of test &amp;A:</source>
        <translation>Name von Test &amp;A:</translation>
    </message>
    <message>
        <source>Name of test &amp;B:</source>
        <translation>&amp;Name von Test B:</translation>
    </message>
    <message>
        <source>The &amp;paired table</source>
        <translation>Die &amp;gepaarte Tabelle</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Mit der Erkrankung</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Ohne die Erkrankung</translation>
    </message>
    <message>
        <source>&amp;Send Test B to Details’ Second Test</source>
        <translation>Test B als zweiten Test an Details &amp;senden</translation>
    </message>
    <message>
        <source>Export Compare Two Tests</source>
        <translation>Vergleich zweier Tests exportieren</translation>
    </message>
    <message>
        <source>Quorvane comparison</source>
        <translation>Quorvane-Vergleich</translation>
    </message>
    <message>
        <source>How many people had each pair of results, among those with the disorder and among those without it. Ctrl+V pastes eight counts copied from a spreadsheet (with the disorder, then without it), or one row per person: the disorder (yes or no), the result of test A, the result of test B.</source>
        <translation>Wie viele Personen jedes Paar von Ergebnissen hatten, unter denen mit der Erkrankung und unter denen ohne sie. Strg+V fügt acht aus einer Tabellenkalkulation kopierte Anzahlen ein (zuerst mit der Erkrankung, dann ohne sie) oder eine Zeile je Person: die Erkrankung (ja oder nein), das Ergebnis von Test A, das Ergebnis von Test B.</translation>
    </message>
    <message>
        <source>&amp;Higher levels are the more suggestive of the disorder</source>
        <translation>&amp;Höhere Stufen sprechen stärker für die Erkrankung</translation>
    </message>
    <message>
        <source>Test A positive from le&amp;vel:</source>
        <translation>Test A positiv ab St&amp;ufe:</translation>
    </message>
    <message>
        <source>Test B positive from leve&amp;l:</source>
        <translation>Test B p&amp;ositiv ab Stufe:</translation>
    </message>
    <message>
        <source>Send the &amp;Cut-Offs to the Paired Table</source>
        <translation>S&amp;chwellen in die gepaarte Tabelle übernehmen</translation>
    </message>
</context>
<context>
    <name>ComparisonReport</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a value, %2 its 95 % interval.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>no test: the two tests agree on everybody</source>
        <translation>kein Test: Die beiden Tests stimmen bei allen überein</translation>
    </message>
    <message>
        <source>too few discordant pairs (fewer than %1)</source>
        <translation>zu wenige diskordante Paare (weniger als %1)</translation>
    </message>
    <message>
        <source>not defined: a test gives nobody this result</source>
        <translation>nicht definiert: Ein Test gibt dieses Ergebnis bei niemandem</translation>
    </message>
    <message>
        <source>no test: the predictive values cannot vary</source>
        <translation>kein Test: Die Vorhersagewerte können nicht variieren</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of two numbers that may be negative, as in &quot;−26.4 to −2.2&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Compare Two Tests</source>
        <translation>Zwei Tests vergleichen</translation>
    </message>
    <message>
        <source>Test B</source>
        <translation>Test B</translation>
    </message>
    <message>
        <source>Test A</source>
        <translation>Test A</translation>
    </message>
    <message>
        <source>“%1” holds something that is not a count.</source>
        <translation>„%1“ enthält etwas, das keine Anzahl ist.</translation>
    </message>
    <message>
        <source>“%1” holds a count above %2.</source>
        <translation>„%1“ enthält eine Anzahl über %2.</translation>
    </message>
    <message>
        <source>Nobody with the disorder is counted yet: the comparison needs people with it and without it.</source>
        <translation>Noch ist niemand mit der Erkrankung gezählt: Der Vergleich erfordert Personen mit und Personen ohne die Erkrankung.</translation>
    </message>
    <message>
        <source>Nobody without the disorder is counted yet: the comparison needs people with it and without it.</source>
        <translation>Noch ist niemand ohne die Erkrankung gezählt: Der Vergleich erfordert Personen mit und Personen ohne die Erkrankung.</translation>
    </message>
    <message>
        <source>With the disorder: %1</source>
        <extracomment>%1 names the results of both tests: &quot;Test A positive, Test B negative&quot;.</extracomment>
        <translation>Mit der Erkrankung: %1</translation>
    </message>
    <message>
        <source>Without the disorder: %1</source>
        <translation>Ohne die Erkrankung: %1</translation>
    </message>
    <message>
        <source>%1 positive</source>
        <extracomment>%1 is a test&apos;s name.</extracomment>
        <translation>%1 positiv</translation>
    </message>
    <message>
        <source>%1 negative</source>
        <translation>%1 negativ</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two tests&apos; results: &quot;Test A positive, Test B negative&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Each test alone</source>
        <translation>Jeder Test für sich</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Kennwert</translation>
    </message>
    <message>
        <source>%1 has a cell of its own table with nobody in it: as in the calculator, its own figures need at least 1 person in each cell.</source>
        <translation>%1 hat in seiner eigenen Tabelle ein Feld ohne Personen: Wie im Rechner erfordern seine eigenen Zahlen mindestens 1 Person in jedem Feld.</translation>
    </message>
    <message>
        <source>%1 − %2</source>
        <extracomment>The difference of two tests&apos; figures: &quot;Test B − Test A&quot;.
----------
The difference of two tests&apos; figures: &quot;Test A − Test B&quot;.</extracomment>
        <translation>%1 − %2</translation>
    </message>
    <message>
        <source>McNemar exact p</source>
        <translation>McNemar, exaktes p</translation>
    </message>
    <message>
        <source>McNemar χ²</source>
        <translation>McNemar-χ²</translation>
    </message>
    <message>
        <source>McNemar χ² with continuity correction</source>
        <translation>McNemar-χ² mit Stetigkeitskorrektur</translation>
    </message>
    <message>
        <source>%1 (p)</source>
        <extracomment>A statistic and its p-value in brackets: &quot;McNemar χ² (p)&quot;.</extracomment>
        <translation>%1 (p)</translation>
    </message>
    <message>
        <source>Discordant pairs: right by %1 only, by %2 only</source>
        <translation>Diskordante Paare: nur von %1 richtig, nur von %2 richtig</translation>
    </message>
    <message>
        <source>Sensitivity and specificity compared</source>
        <translation>Sensitivität und Spezifität im Vergleich</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% interval)</source>
        <translation>%1 (95‑%‑KI)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>The ratio of two tests&apos; figures: &quot;Test A / Test B&quot;.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Predictive values compared</source>
        <translation>Vorhersagewerte im Vergleich</translation>
    </message>
    <message>
        <source>Both tests together</source>
        <translation>Beide Tests zusammen</translation>
    </message>
    <message>
        <source>Positive when both tests are</source>
        <translation>Positiv, wenn beide Tests es sind</translation>
    </message>
    <message>
        <source>Positive when either test is</source>
        <translation>Positiv, wenn einer der Tests es ist</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Observed and as independence predicts</source>
        <translation>Beobachtet und wie Unabhängigkeit es vorhersagt</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Beobachtet</translation>
    </message>
    <message>
        <source>If independent</source>
        <translation>Bei Unabhängigkeit</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Methoden</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Mit der Erkrankung</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Ohne die Erkrankung</translation>
    </message>
    <message>
        <source>The paired table</source>
        <translation>Die gepaarte Tabelle</translation>
    </message>
    <message>
        <source>%1 to %2 fewer</source>
        <extracomment>Of every 100 people: %1 and %2 are numbers of people, the smaller first.</extracomment>
        <translation>%1 bis %2 weniger</translation>
    </message>
    <message>
        <source>%1 to %2 more</source>
        <translation>%1 bis %2 mehr</translation>
    </message>
    <message>
        <source>%1 fewer to %2 more</source>
        <translation>%1 weniger bis %2 mehr</translation>
    </message>
    <message>
        <source>%1 and %2 agree on every person with the disorder: there is no difference in sensitivity to test.</source>
        <translation>%1 und %2 stimmen bei jeder Person mit der Erkrankung überein: Es gibt keinen Unterschied in der Sensitivität, der zu testen wäre.</translation>
    </message>
    <message>
        <source>%1 and %2 agree on every person without the disorder: there is no difference in specificity to test.</source>
        <translation>%1 und %2 stimmen bei jeder Person ohne die Erkrankung überein: Es gibt keinen Unterschied in der Spezifität, der zu testen wäre.</translation>
    </message>
    <message>
        <source>95&#xa0;% interval %1; McNemar exact %2</source>
        <extracomment>%1 is a range of people of every 100 (&quot;2 to 26 fewer&quot;), %2 a p-value (&quot;p = 0.041&quot;).</extracomment>
        <translation>95‑%‑Intervall %1; McNemar exakt %2</translation>
    </message>
    <message>
        <source>%1 finds as many of the people with the disorder as %2 (%3).</source>
        <translation>%1 erkennt ebenso viele der Personen mit der Erkrankung wie %2 (%3).</translation>
    </message>
    <message>
        <source>%1 finds %2 fewer of every 100 people with the disorder than %3 (%4).</source>
        <translation>%1 erkennt von je 100 Personen mit der Erkrankung %2 weniger als %3 (%4).</translation>
    </message>
    <message>
        <source>%1 finds %2 more of every 100 people with the disorder than %3 (%4).</source>
        <translation>%1 erkennt von je 100 Personen mit der Erkrankung %2 mehr als %3 (%4).</translation>
    </message>
    <message>
        <source>%1 raises as many false alarms among the people without the disorder as %2 (%3).</source>
        <translation>%1 löst bei den Personen ohne die Erkrankung ebenso viele Fehlalarme aus wie %2 (%3).</translation>
    </message>
    <message>
        <source>%1 raises a false alarm in %2 fewer of every 100 people without the disorder than %3 (%4).</source>
        <translation>%1 löst bei %2 weniger von je 100 Personen ohne die Erkrankung einen Fehlalarm aus als %3 (%4).</translation>
    </message>
    <message>
        <source>%1 raises a false alarm in %2 more of every 100 people without the disorder than %3 (%4).</source>
        <translation>%1 löst bei %2 mehr von je 100 Personen ohne die Erkrankung einen Fehlalarm aus als %3 (%4).</translation>
    </message>
    <message>
        <source>One of the tests gives nobody a positive result: the positive predictive values cannot be compared.</source>
        <translation>Einer der Tests gibt niemandem ein positives Ergebnis: Die positiven Vorhersagewerte lassen sich nicht vergleichen.</translation>
    </message>
    <message>
        <source>One of the tests gives nobody a negative result: the negative predictive values cannot be compared.</source>
        <translation>Einer der Tests gibt niemandem ein negatives Ergebnis: Die negativen Vorhersagewerte lassen sich nicht vergleichen.</translation>
    </message>
    <message>
        <source>Of the people who test positive with %1, %2 have the disorder; of those who test positive with %3, %4.</source>
        <translation>Von den Personen, die mit %1 positiv getestet werden, haben %2 die Erkrankung; von denen, die mit %3 positiv getestet werden, %4.</translation>
    </message>
    <message>
        <source>Of the people who test negative with %1, %2 are without the disorder; of those who test negative with %3, %4.</source>
        <translation>Von den Personen, die mit %1 negativ getestet werden, sind %2 ohne die Erkrankung; von denen, die mit %3 negativ getestet werden, %4.</translation>
    </message>
    <message>
        <source>The positive predictive value of %1 is %2 times that of %3</source>
        <translation>Der positive Vorhersagewert von %1 ist das %2-Fache dessen von %3</translation>
    </message>
    <message>
        <source>The negative predictive value of %1 is %2 times that of %3</source>
        <translation>Der negative Vorhersagewert von %1 ist das %2-Fache dessen von %3</translation>
    </message>
    <message>
        <source>(no test: the predictive values cannot vary).</source>
        <translation>(kein Test: Die Vorhersagewerte können nicht variieren).</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% interval %2; %3).</source>
        <extracomment>%1 is the ratio&apos;s sentence, %2 its 95 % interval, %3 a p-value (&quot;p = 0.012&quot;).</extracomment>
        <translation>%1 (95‑%‑Intervall %2; %3).</translation>
    </message>
    <message>
        <source>Details’ second test assumes that the two tests err independently, among the people with the disorder and among those without it. Here, of the %1 people with the disorder, %2 test positive with both; independence predicts %3. Of the %4 without it, %5 test positive with both; independence predicts %6.</source>
        <translation>Der zweite Test in Details setzt voraus, dass die beiden Tests unabhängig voneinander Fehler machen, bei den Personen mit der Erkrankung ebenso wie bei denen ohne sie. Hier sind von den %1 Personen mit der Erkrankung %2 in beiden Tests positiv; Unabhängigkeit sagt %3 vorher. Von den %4 ohne sie sind %5 in beiden Tests positiv; Unabhängigkeit sagt %6 vorher.</translation>
    </message>
    <message>
        <source>%1 is now Details’ second test, with its own counts from these people: of those with the disorder, %2 test positive and %3 negative; of those without it, %4 test positive and %5 negative. Details combines it with the calculator’s test as if the two erred independently.</source>
        <translation>%1 ist jetzt der zweite Test in Details, mit seinen eigenen Anzahlen aus diesen Personen: Von denen mit der Erkrankung sind %2 positiv und %3 negativ; von denen ohne sie %4 positiv und %5 negativ. Details kombiniert ihn mit dem Test des Rechners so, als machten beide unabhängig voneinander Fehler.</translation>
    </message>
    <message>
        <source>Each test alone as in Details: Wilson score intervals for proportions, log-method intervals for likelihood ratios. Differences in sensitivity and specificity: Wald intervals for paired proportions; McNemar’s test on the discordant pairs, exact (binomial, two-sided, at most 1) and as χ² with and without continuity correction, the χ² only with at least %1 discordant pairs. Relative predictive values: intervals and test on the log scale by the delta method (Moskowitz &amp; Pepe, Clin Trials 2006;3:272–279). A p-value is the probability of a difference at least this large if the two tests were equally good in such people; it is not the probability that they are.</source>
        <translation>Jeder Test für sich wie in Details: Wilson-Score-Intervalle für Anteile, Intervalle nach der Log-Methode für Likelihood-Quotienten. Unterschiede in Sensitivität und Spezifität: Wald-Intervalle für gepaarte Anteile; McNemar-Test der diskordanten Paare, exakt (binomial, zweiseitig, höchstens 1) und als χ² mit und ohne Stetigkeitskorrektur, das χ² nur bei mindestens %1 diskordanten Paaren. Relative Vorhersagewerte: Intervalle und Test auf der logarithmischen Skala nach der Delta-Methode (Moskowitz &amp; Pepe, Clin Trials 2006;3:272–279). Ein p-Wert ist die Wahrscheinlichkeit eines mindestens so großen Unterschieds, falls die beiden Tests bei solchen Personen gleich gut wären; er ist nicht die Wahrscheinlichkeit, dass sie es sind.</translation>
    </message>
    <message>
        <source>not defined: a predictive value of 0&#xa0;%</source>
        <translation>nicht definiert: ein Vorhersagewert von 0&#xa0;%</translation>
    </message>
    <message>
        <source>With a predictive value of 0&#xa0;%, no ratio can be given.</source>
        <translation>Bei einem Vorhersagewert von 0&#xa0;% lässt sich kein Verhältnis angeben.</translation>
    </message>
    <message numerus="yes">
        <source>Read %Ln people, one row each; the first row was taken as a header.</source>
        <extracomment>%n people were read, one row each.</extracomment>
        <translation>
            <numerusform>%Ln Person eingelesen, eine Zeile je Person; die erste Zeile wurde als Kopfzeile genommen.</numerusform>
            <numerusform>%Ln Personen eingelesen, eine Zeile je Person; die erste Zeile wurde als Kopfzeile genommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %Ln people, one row each.</source>
        <translation>
            <numerusform>%Ln Person eingelesen, eine Zeile je Person.</numerusform>
            <numerusform>%Ln Personen eingelesen, eine Zeile je Person.</numerusform>
        </translation>
    </message>
    <message>
        <source>The pasted text holds no row of a person: the disorder (yes or no), then the results of test A and of test B.</source>
        <translation>Der eingefügte Text enthält keine Zeile einer Person: die Erkrankung (ja oder nein), dann die Ergebnisse von Test A und von Test B.</translation>
    </message>
    <message>
        <source>Row %1 has fewer than three cells: the disorder, then the results of test A and of test B.</source>
        <translation>Zeile %1 hat weniger als drei Zellen: die Erkrankung, dann die Ergebnisse von Test A und von Test B.</translation>
    </message>
    <message>
        <source>Row %1: “%2” is not yes or no for the disorder.</source>
        <translation>Zeile %1: „%2“ ist weder ja noch nein für die Erkrankung.</translation>
    </message>
    <message>
        <source>Row %1: “%2” is not a result of %3: positive or negative, or a number for a level.</source>
        <extracomment>%3 is test A&apos;s or test B&apos;s name.</extracomment>
        <translation>Zeile %1: „%2“ ist kein Ergebnis von %3: positiv oder negativ oder eine Zahl für eine Stufe.</translation>
    </message>
    <message>
        <source>Row %1 mixes kinds of results: every result must be positive or negative, or every one a level.</source>
        <translation>Zeile %1 mischt Arten von Ergebnissen: Jedes Ergebnis muss positiv oder negativ sein, oder jedes eine Stufe.</translation>
    </message>
    <message>
        <source>More than %1 rows: too many to read.</source>
        <translation>Mehr als %1 Zeilen: zu viele zum Einlesen.</translation>
    </message>
    <message>
        <source>Results in levels</source>
        <translation>Ergebnisse in Stufen</translation>
    </message>
    <message>
        <source>Area under the ROC curve</source>
        <translation>Fläche unter der ROC-Kurve</translation>
    </message>
    <message>
        <source>Paired DeLong test: z (p)</source>
        <translation>Gepaarter DeLong-Test: z (p)</translation>
    </message>
    <message numerus="yes">
        <source>Read %Ln people, one row each, with results in levels: the areas under their ROC curves are below.</source>
        <translation>
            <numerusform>%Ln Person eingelesen, eine Zeile je Person, mit Ergebnissen in Stufen: Die Flächen unter ihren ROC-Kurven stehen unten.</numerusform>
            <numerusform>%Ln Personen eingelesen, eine Zeile je Person, mit Ergebnissen in Stufen: Die Flächen unter ihren ROC-Kurven stehen unten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The areas under the ROC curves need at least two people with the disorder and two without it.</source>
        <translation>Die Flächen unter den ROC-Kurven erfordern mindestens zwei Personen mit der Erkrankung und zwei ohne sie.</translation>
    </message>
    <message>
        <source>Area under the ROC curve of %1: %2 (95&#xa0;% interval %3); of %4: %5 (95&#xa0;% interval %6). The area is the probability that a person with the disorder has a result more suggestive of it than a person without it, ties counted half.</source>
        <extracomment>%1 and %4 are the tests&apos; names, %2 and %5 their areas, %3 and %6 the areas&apos; intervals.</extracomment>
        <translation>Fläche unter der ROC-Kurve von %1: %2 (95‑%‑Intervall %3); von %4: %5 (95‑%‑Intervall %6). Die Fläche ist die Wahrscheinlichkeit, dass eine Person mit der Erkrankung ein stärker für sie sprechendes Ergebnis hat als eine Person ohne sie, Gleichstände zur Hälfte gezählt.</translation>
    </message>
    <message>
        <source>The difference %1 − %2 is %3 (95&#xa0;% interval %4; paired DeLong test z&#xa0;=&#xa0;%5, %6).</source>
        <extracomment>%1 − %2 names the difference, %3 is it, %4 its interval, %5 DeLong&apos;s z, %6 a p-value (&quot;p = 0.48&quot;).</extracomment>
        <translation>Die Differenz %1 − %2 beträgt %3 (95‑%‑Intervall %4; gepaarter DeLong-Test z&#xa0;=&#xa0;%5, %6).</translation>
    </message>
    <message>
        <source>The two tests rank everybody alike: their areas cannot differ.</source>
        <translation>Die beiden Tests ordnen alle gleich: Ihre Flächen können sich nicht unterscheiden.</translation>
    </message>
    <message>
        <source>Areas: Mann–Whitney, ties counted half, with DeLong’s intervals and the paired DeLong test (DeLong, DeLong &amp; Clarke-Pearson, Biometrics 1988;44:837–845).</source>
        <translation>Flächen: Mann-Whitney, Gleichstände zur Hälfte gezählt, mit DeLong-Intervallen und dem gepaarten DeLong-Test (DeLong, DeLong &amp; Clarke-Pearson, Biometrics 1988;44:837–845).</translation>
    </message>
    <message>
        <source>Kosinski’s score test χ²</source>
        <translation>Score-Test-χ² nach Kosinski</translation>
    </message>
    <message>
        <source>Kosinski’s weighted generalized score test cannot be computed: its estimated variance is 0.</source>
        <translation>Der gewichtete verallgemeinerte Score-Test nach Kosinski lässt sich nicht berechnen: Seine geschätzte Varianz ist 0.</translation>
    </message>
    <message>
        <source>Kosinski’s weighted generalized score test of equal positive predictive values gives χ²&#xa0;=&#xa0;%1 (%2).</source>
        <extracomment>%1 is a chi-square (&quot;6.95&quot;), %2 a p-value (&quot;p = 0.0084&quot;).</extracomment>
        <translation>Der gewichtete verallgemeinerte Score-Test nach Kosinski auf gleiche positive Vorhersagewerte ergibt χ²&#xa0;=&#xa0;%1 (%2).</translation>
    </message>
    <message>
        <source>Kosinski’s weighted generalized score test of equal negative predictive values gives χ²&#xa0;=&#xa0;%1 (%2).</source>
        <translation>Der gewichtete verallgemeinerte Score-Test nach Kosinski auf gleiche negative Vorhersagewerte ergibt χ²&#xa0;=&#xa0;%1 (%2).</translation>
    </message>
    <message>
        <source>Equal predictive values: Kosinski’s weighted generalized score test, a χ² with 1 degree of freedom (Kosinski, Stat Med 2013;32:964–977).</source>
        <translation>Gleiche Vorhersagewerte: gewichteter verallgemeinerter Score-Test nach Kosinski, ein χ² mit 1 Freiheitsgrad (Kosinski, Stat Med 2013;32:964–977).</translation>
    </message>
    <message>
        <source>The results are words, not numbered levels: their order is needed to read them as levels.</source>
        <translation>Die Ergebnisse sind Wörter, keine nummerierten Stufen: Um sie als Stufen zu lesen, wird ihre Reihenfolge benötigt.</translation>
    </message>
</context>
<context>
    <name>ControlWindow</name>
    <message>
        <source>Plimmery</source>
        <translation>Plimmery</translation>
    </message>
    <message>
        <source>Disorder present, test positive</source>
        <translation>Erkrankung vorhanden, Test positiv</translation>
    </message>
    <message>
        <source>Disorder present, test negative</source>
        <translation>Erkrankung vorhanden, Test negativ</translation>
    </message>
    <message>
        <source>Disorder absent, test positive</source>
        <translation>Erkrankung nicht vorhanden, Test positiv</translation>
    </message>
    <message>
        <source>Disorder absent, test negative</source>
        <translation>Erkrankung nicht vorhanden, Test negativ</translation>
    </message>
    <message>
        <source>Percent prevalence in population</source>
        <translation>Prävalenz in der Bevölkerung in Prozent</translation>
    </message>
    <message>
        <source>If person has disorder, percent with positive test</source>
        <translation>Bei Personen mit der Erkrankung: Prozent mit positivem Test</translation>
    </message>
    <message>
        <source>If person does not have disorder, percent with positive test</source>
        <translation>Bei Personen ohne die Erkrankung: Prozent mit positivem Test</translation>
    </message>
    <message>
        <source>Percent with positive test who have the disorder</source>
        <translation>Prozent der Personen mit positivem Test, die die Erkrankung haben</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Percent prevalence in population:</source>
        <translation>Prävalenz in der Bevölkerung in Prozent:</translation>
    </message>
    <message>
        <source>If person has disorder, percent with positive test:</source>
        <translation>Prozent mit positivem Test bei Erkrankung:</translation>
    </message>
    <message>
        <source>Information: opens the description</source>
        <translation>Information: öffnet die Beschreibung</translation>
    </message>
    <message>
        <source>© 2026 The Quorvane developers · free software under the MIT licence</source>
        <translation>© 2026 die Quorvane-Entwickler · freie Software unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>If person does not have disorder, percent with positive test:</source>
        <translation>Prozent mit positivem Test ohne Erkrankung:</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Disorder</source>
        <translation>Erkrankt</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Percent with positive test and disorder:</source>
        <translation>Prozent mit Erkrankung bei positivem Test:</translation>
    </message>
</context>
<context>
    <name>CountCell</name>
    <message>
        <source>This cell holds “%1”, which is not one count.</source>
        <extracomment>%1 is what a count cell holds, its lines joined by &quot; / &quot;.</extracomment>
        <translation>Diese Zelle enthält „%1“; das ist keine einzelne Häufigkeit.</translation>
    </message>
</context>
<context>
    <name>DescriptionWindow</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Description backdrop</source>
        <translation>Hintergrund der Beschreibung</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Beschreibungstext</translation>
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
        <translation>Quorvane

Aufgaben wie die folgende fallen vielen Menschen überraschend schwer.

Einer Gruppe von Männern wird ein Screeningtest auf Darmkrebs angeboten. Die Prävalenz von Darmkrebs beträgt in dieser Gruppe 0,3 Prozent. Hat ein Mann Darmkrebs, so beträgt die Wahrscheinlichkeit, dass sein Test positiv ausfällt, 50 Prozent. Hat ein Mann keinen Darmkrebs, so beträgt die Wahrscheinlichkeit, dass sein Test trotzdem positiv ausfällt, 3 Prozent. Wie wahrscheinlich ist es, dass ein Mann mit positivem Test tatsächlich Darmkrebs hat?
 
Als diese Frage in der Studie, über die das unten zitierte Buch (2002) berichtet, 24 Ärztinnen und Ärzten gestellt wurde, gab nur 1 von ihnen die richtige Antwort: etwa 5 Prozent. Diese Größe ist der positive Vorhersagewert, also die Wahrscheinlichkeit, bei einem positiven Testergebnis die Erkrankung zu haben. Für die obigen Zahlen beträgt er 4,78 Prozent.

Wenn Sie die Prävalenz in der Bevölkerung (0,3&#xa0;% im Beispiel), die Sensitivität (50&#xa0;%) und die Falsch-positiv-Rate (3&#xa0;%) kennen, geben Sie diese drei Prozentwerte in die Felder unter der Tabelle ein. Wenn Sie stattdessen die Häufigkeiten aller 4 Kombinationen von Testergebnis und Erkrankung kennen, geben Sie diese in die 4 Zellen der Tabelle ein. Klicken Sie dann auf „Berechnen“.

Literatur
Gerd Gigerenzer. Calculated Risks: How to Know When Numbers Deceive You. New York: Simon &amp; Schuster, 2002.



               **************************************
Quorvane, © 2026 die Quorvane-Entwickler, ist freie Software unter der MIT-Lizenz: Sie dürfen es verwenden, kopieren, verändern und weitergeben, mit oder ohne Änderungen, sofern jeder Kopie der Urheberrechtshinweis und der Lizenztext beiliegen.

Zitierweise: Die Quorvane-Entwickler. Quorvane, ein Rechner für den positiven Vorhersagewert eines Tests. 2026.

Dieses Programm wird ohne jegliche Gewährleistung bereitgestellt. Es muss mit fachlicher Sorgfalt und Urteilsvermögen verwendet werden, und zwar von Anwenderinnen und Anwendern, die über die erforderlichen Qualifikationen verfügen und die volle Verantwortung für jede Entscheidung tragen, die auf seinen Ergebnissen beruht. Die Autorinnen und Autoren übernehmen keinerlei Haftung für Schäden, die aus Fehlberechnungen oder missbräuchlicher Verwendung entstehen.</translation>
    </message>
</context>
<context>
    <name>DetailsWindow</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Enter the four counts or the three percentages in the calculator and press Calculate: the details of the result appear here.</source>
        <translation>Geben Sie im Rechner die vier Häufigkeiten oder die drei Prozentwerte ein und klicken Sie auf „Berechnen“: Hier erscheinen dann die Details des Ergebnisses.</translation>
    </message>
    <message>
        <source>Details of the result</source>
        <translation>Details des Ergebnisses</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>95&#xa0;% interval</source>
        <translation>95‑%‑Intervall</translation>
    </message>
    <message>
        <source>Prevalence in another &amp;group:</source>
        <translation>Prävalenz in einer anderen &amp;Gruppe:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Prevalence in another group</source>
        <translation>Prävalenz in einer anderen Gruppe</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence interval</source>
        <translation>95‑%‑Konfidenzintervall</translation>
    </message>
    <message>
        <source>none: no sample</source>
        <translation>keines: keine Stichprobe</translation>
    </message>
    <message>
        <source>Percentages come without a sample size, so there is no confidence interval.</source>
        <translation>Prozentwerte enthalten keine Stichprobengröße, daher gibt es kein Konfidenzintervall.</translation>
    </message>
    <message>
        <source>Select a measure to read its definition.</source>
        <translation>Wählen Sie einen Kennwert aus, um seine Definition zu lesen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a measure&apos;s name, %2 its definition or why it has no value.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Export Details</source>
        <translation>Details exportieren</translation>
    </message>
    <message>
        <source>Quorvane details</source>
        <translation>Quorvane-Details</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Title of the case</source>
        <translation>Titel des Falls</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>&amp;Notiz:</translation>
    </message>
    <message>
        <source>Note on the case, such as its source</source>
        <translation>Notiz zum Fall, etwa seine Quelle</translation>
    </message>
    <message>
        <source>Details — %1[*]</source>
        <translation>Details — %1[*]</translation>
    </message>
    <message>
        <source>Prevalence in another group, percent or people of a sample</source>
        <translation>Prävalenz in einer anderen Gruppe, Prozent oder Personen einer Stichprobe</translation>
    </message>
    <message>
        <source>In per cent, or as people of a sample: “12 of 200”.</source>
        <translation>In Prozent oder als Personen einer Stichprobe: „12 von 200“.</translation>
    </message>
</context>
<context>
    <name>FaganNomogram</name>
    <message>
        <source>Fagan nomogram</source>
        <translation>Fagan-Nomogramm</translation>
    </message>
    <message>
        <source>for %1 the likelihood ratio is not defined, so no line is drawn</source>
        <extracomment>%1 is &quot;a positive result&quot; or &quot;a negative result&quot;.</extracomment>
        <translation>für %1 ist der Likelihood-Quotient nicht definiert, daher wird keine Linie gezeichnet</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 says that no line is drawn, %2 why.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>for %1 (likelihood ratio %2) there is no post-test probability</source>
        <translation>für %1 (Likelihood-Quotient %2) gibt es keine Nachtestwahrscheinlichkeit</translation>
    </message>
    <message>
        <source>%1, likelihood ratio %2, gives %3</source>
        <extracomment>%1 is &quot;a positive result&quot;, %2 a likelihood ratio, %3 a percentage.</extracomment>
        <translation>%1, Likelihood-Quotient %2, ergibt %3</translation>
    </message>
    <message>
        <source>, off the scales, so no line is drawn</source>
        <translation>, außerhalb der Skalen, daher wird keine Linie gezeichnet</translation>
    </message>
    <message>
        <source>Fagan nomogram: nothing to show until there is a result.</source>
        <translation>Fagan-Nomogramm: Solange kein Ergebnis vorliegt, ist nichts darzustellen.</translation>
    </message>
    <message>
        <source>Fagan nomogram: from a pre-test probability of %1, %2; %3.</source>
        <extracomment>%1 is a percentage; %2 and %3 say what a positive and a negative result give.</extracomment>
        <translation>Fagan-Nomogramm: Die Vortestwahrscheinlichkeit beträgt %1; %2; %3.</translation>
    </message>
    <message>
        <source>a positive result</source>
        <translation>ein positives Ergebnis</translation>
    </message>
    <message>
        <source>a negative result</source>
        <translation>ein negatives Ergebnis</translation>
    </message>
    <message>
        <source>Pre-test, %</source>
        <translation>Vortest, %</translation>
    </message>
    <message>
        <source>Likelihood ratio</source>
        <translation>Likelihood-Quotient</translation>
    </message>
    <message>
        <source>Post-test, %</source>
        <translation>Nachtest, %</translation>
    </message>
    <message>
        <source>Positive result</source>
        <translation>Positives Ergebnis</translation>
    </message>
    <message>
        <source>Negative result</source>
        <translation>Negatives Ergebnis</translation>
    </message>
    <message>
        <source>%1: likelihood ratio not defined</source>
        <extracomment>%1 is &quot;Positive result&quot; or &quot;Negative result&quot;.</extracomment>
        <translation>%1: Likelihood-Quotient nicht definiert</translation>
    </message>
    <message>
        <source>%1: likelihood ratio %2, post-test %3</source>
        <extracomment>%1 is &quot;Positive result&quot;, %2 a likelihood ratio, %3 a percentage.</extracomment>
        <translation>%1: Likelihood-Quotient %2, Nachtest %3</translation>
    </message>
    <message>
        <source>%1: likelihood ratio %2</source>
        <translation>%1: Likelihood-Quotient %2</translation>
    </message>
    <message>
        <source>, no line</source>
        <translation>, keine Linie</translation>
    </message>
</context>
<context>
    <name>FigureText</name>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A percentage: the number, then the per cent sign as your language writes it.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <extracomment>A range of two numbers, as in &quot;2.91–7.73&quot;.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A number in scientific notation: %1 is &quot;1.41&quot;, %2 a power of ten, &quot;10⁻⁹&quot;.</extracomment>
        <translation>%1 × %2</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>You are not allowed to read it.</source>
        <translation>Sie haben keine Berechtigung, sie zu lesen.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>The file’s name is too long.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <source>The system could not read the file.</source>
        <translation>Das System konnte die Datei nicht lesen.</translation>
    </message>
    <message>
        <source>The system could not read the file (error %1).</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Das System konnte die Datei nicht lesen (Fehler %1).</translation>
    </message>
    <message>
        <source>You are not allowed to write there.</source>
        <translation>Sie haben keine Berechtigung, dort zu schreiben.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Ein Ordner trägt diesen Namen.</translation>
    </message>
    <message>
        <source>The system refused to write the file.</source>
        <translation>Das System hat das Schreiben der Datei verweigert.</translation>
    </message>
    <message>
        <source>The system refused to write the file (error %1).</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Das System hat das Schreiben der Datei verweigert (Fehler %1).</translation>
    </message>
</context>
<context>
    <name>FrequencyTree</name>
    <message>
        <source>Frequency tree</source>
        <translation>Häufigkeitsbaum</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Disorder</source>
        <translation>Erkrankung</translation>
    </message>
    <message>
        <source>No disorder</source>
        <translation>Keine Erkrankung</translation>
    </message>
    <message>
        <source>Test positive</source>
        <translation>Test positiv</translation>
    </message>
    <message>
        <source>Test negative</source>
        <translation>Test negativ</translation>
    </message>
    <message>
        <source>Frequency tree. At the top, all the people: %1. Below them, with the disorder: %2, and without it: %3. With the disorder, test positive: %4, test negative: %5. Without it, test positive: %6, test negative: %7. %8</source>
        <extracomment>The boxes of the tree, top to bottom, left to right; %1 to %7 are numbers of people, %8 the sentence under the tree.</extracomment>
        <translation>Häufigkeitsbaum. Oben alle Personen: %1. Darunter mit der Erkrankung: %2, und ohne sie: %3. Mit der Erkrankung, Test positiv: %4, Test negativ: %5. Ohne die Erkrankung, Test positiv: %6, Test negativ: %7. %8</translation>
    </message>
    <message>
        <source>First positive</source>
        <translation>Zuerst positiv</translation>
    </message>
    <message>
        <source>First negative</source>
        <translation>Zuerst negativ</translation>
    </message>
    <message>
        <source>Then positive</source>
        <translation>Dann positiv</translation>
    </message>
    <message>
        <source>Then negative</source>
        <translation>Dann negativ</translation>
    </message>
    <message>
        <source>Frequency tree of two tests. At the top, all the people: %1. Below them, with the disorder: %2, and without it: %3. With the disorder, first test positive: %4, negative: %5; of those positive, second test positive: %6, negative: %7. Without the disorder, first test positive: %8, negative: %9; of those positive, second test positive: %10, negative: %11. %12</source>
        <extracomment>The boxes of the tree of two tests; %1 to %11 are numbers of people, %12 the sentence under the tree.</extracomment>
        <translation>Häufigkeitsbaum zweier Tests. Oben alle Personen: %1. Darunter mit der Erkrankung: %2, und ohne sie: %3. Mit der Erkrankung, erster Test positiv: %4, negativ: %5; von den Positiven zweiter Test positiv: %6, negativ: %7. Ohne die Erkrankung, erster Test positiv: %8, negativ: %9; von den Positiven zweiter Test positiv: %10, negativ: %11. %12</translation>
    </message>
    <message>
        <source>Frequency tree: nothing to show until there is a result.</source>
        <translation>Häufigkeitsbaum: Solange kein Ergebnis vorliegt, ist nichts darzustellen.</translation>
    </message>
</context>
<context>
    <name>IconArray</name>
    <message>
        <source>Icon array</source>
        <translation>Symbolraster</translation>
    </message>
    <message numerus="yes">
        <source>The %1 people who test positive, as 100 icons</source>
        <translation>
            <numerusform>Die %1 Person mit positivem Test, als 100 Symbole</numerusform>
            <numerusform>Die %1 Personen mit positivem Test, als 100 Symbole</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n have the disorder</source>
        <translation>
            <numerusform>%n hat die Erkrankung</numerusform>
            <numerusform>%n haben die Erkrankung</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n do not</source>
        <translation>
            <numerusform>%n hat sie nicht</numerusform>
            <numerusform>%n haben sie nicht</numerusform>
        </translation>
    </message>
    <message>
        <source>Each icon is 1&#xa0;% of them.</source>
        <translation>Jedes Symbol steht für 1&#xa0;% von ihnen.</translation>
    </message>
    <message>
        <source>A share below 1&#xa0;% is shown as one icon.</source>
        <translation>Ein Anteil unter 1&#xa0;% wird als ein Symbol dargestellt.</translation>
    </message>
    <message>
        <source>The positive predictive value is %1.</source>
        <extracomment>%1 is a percentage, &quot;4.78 %&quot;.</extracomment>
        <translation>Der positive Vorhersagewert beträgt %1.</translation>
    </message>
    <message>
        <source>Icon array: nothing to show until there is a result.</source>
        <translation>Symbolraster: Solange kein Ergebnis vorliegt, ist nichts darzustellen.</translation>
    </message>
    <message>
        <source>Icon array: nobody tests positive.</source>
        <translation>Symbolraster: Niemand ist testpositiv.</translation>
    </message>
    <message>
        <source>Icon array. %1: round figures for those with the disorder, squares for those without it. %2, %3. %4</source>
        <extracomment>%1 is &quot;The 314 people who test positive, as 100 icons&quot;, %2 &quot;5 have the disorder&quot;, %3 &quot;95 do not&quot;.</extracomment>
        <translation>Symbolraster. %1: runde Figuren für Personen mit der Erkrankung, Quadrate für Personen ohne sie. %2, %3. %4</translation>
    </message>
    <message>
        <source>The one person who tests positive, as 100 icons</source>
        <translation>Die eine Person mit positivem Test, als 100 Symbole</translation>
    </message>
</context>
<context>
    <name>LevelOrderDialog</name>
    <message>
        <source>Order of the Levels</source>
        <translation>Reihenfolge der Stufen</translation>
    </message>
    <message>
        <source>The results are words. Put them in the order of their levels, the lowest first: they are then read as levels 1, 2, 3 and so on.</source>
        <translation>Die Ergebnisse sind Wörter. Bringen Sie sie in die Reihenfolge ihrer Stufen, die niedrigste zuerst: Sie werden dann als Stufen 1, 2, 3 und so weiter gelesen.</translation>
    </message>
    <message>
        <source>Levels, the lowest first</source>
        <translation>Stufen, die niedrigste zuerst</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
</context>
<context>
    <name>LevelsReport</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a value, %2 its 95 % interval.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>Results at Several Levels</source>
        <translation>Ergebnisse mit mehreren Stufen</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Of those with the disorder</source>
        <translation>Von allen mit der Erkrankung</translation>
    </message>
    <message>
        <source>Of all the people with the disorder, the share who had this result.</source>
        <translation>Der Anteil derer, die dieses Ergebnis hatten, an allen Personen mit der Erkrankung.</translation>
    </message>
    <message>
        <source>Of those without the disorder</source>
        <translation>Von allen ohne die Erkrankung</translation>
    </message>
    <message>
        <source>Of all the people without the disorder, the share who had this result.</source>
        <translation>Der Anteil derer, die dieses Ergebnis hatten, an allen Personen ohne die Erkrankung.</translation>
    </message>
    <message>
        <source>Likelihood ratio (95&#xa0;% interval)</source>
        <translation>Likelihood-Quotient (95‑%‑Intervall)</translation>
    </message>
    <message>
        <source>Probability after this result</source>
        <translation>Wahrscheinlichkeit nach diesem Ergebnis</translation>
    </message>
    <message>
        <source>Sensitivity (95&#xa0;% interval)</source>
        <translation>Sensitivität (95‑%‑Intervall)</translation>
    </message>
    <message>
        <source>Specificity (95&#xa0;% interval)</source>
        <translation>Spezifität (95‑%‑Intervall)</translation>
    </message>
    <message>
        <source>LR+</source>
        <translation>LQ+</translation>
    </message>
    <message>
        <source>LR−</source>
        <translation>LQ−</translation>
    </message>
    <message>
        <source>Youden’s J</source>
        <translation>Youden-Index J</translation>
    </message>
    <message>
        <source>A count of this level is 0: 0.5 was added to both of its counts for the ratio and its interval.</source>
        <translation>Eine Häufigkeit dieser Stufe ist 0: Für den Quotienten und sein Intervall wurde zu ihren beiden Häufigkeiten 0,5 addiert.</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence interval, log method</source>
        <translation>95‑%‑Konfidenzintervall, Log-Methode</translation>
    </message>
    <message>
        <source>%1 of the %2 people with the disorder had this result.</source>
        <extracomment>%1 and %2 are counts of people.</extracomment>
        <translation>Mit diesem Ergebnis: %1 der %2 Personen mit der Erkrankung.</translation>
    </message>
    <message>
        <source>%1 of the %2 people without the disorder had this result.</source>
        <extracomment>%1 and %2 are counts of people.</extracomment>
        <translation>Mit diesem Ergebnis: %1 der %2 Personen ohne die Erkrankung.</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence interval, Wilson</source>
        <translation>95‑%‑Konfidenzintervall, Wilson</translation>
    </message>
    <message>
        <source>%1 or more suggestive</source>
        <extracomment>A cut-off: a level&apos;s label, and every level above it counts as positive.</extracomment>
        <translation>%1 oder auffälliger</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a level&apos;s label, %2 the sentence about it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>† A level so marked has a count of 0: 0.5 was added to both of its counts for the ratio and its interval.</source>
        <translation>† Eine so markierte Stufe hat eine Häufigkeit von 0: Für den Quotienten und sein Intervall wurde zu ihren beiden Häufigkeiten 0,5 addiert.</translation>
    </message>
    <message>
        <source>Youden’s J is highest, %1, with “%2” or more suggestive counted as positive.</source>
        <extracomment>%1 is Youden&apos;s J, %2 a level&apos;s label.</extracomment>
        <translation>Der Youden-Index J ist mit %1 am höchsten, wenn „%2“ oder auffälliger als positiv gewertet wird.</translation>
    </message>
    <message>
        <source>With “%1” or more suggestive counted as positive, the calculator’s table is: true positives %2, false positives %3, false negatives %4, true negatives %5.</source>
        <extracomment>%1 is a level&apos;s label; %2 to %5 are counts of people.</extracomment>
        <translation>Wird „%1“ oder auffälliger als positiv gewertet, lautet die Tabelle des Rechners: richtig positiv %2, falsch positiv %3, falsch negativ %4, richtig negativ %5.</translation>
    </message>
    <message>
        <source>The calculator needs at least 1 in every cell, so this cut-off cannot go to it.</source>
        <translation>Der Rechner braucht in jeder Zelle mindestens 1, daher lässt sich dieser Trennwert nicht an ihn senden.</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% interval %2)</source>
        <extracomment>%1 is the area under the ROC curve, %2 its interval: &quot;0.898 (95 % interval 0.857–0.940)&quot;.</extracomment>
        <translation>%1 (95‑%‑Intervall %2)</translation>
    </message>
    <message>
        <source>Area under the curve: %1, by the Mann–Whitney statistic with ties counted half; its interval by DeLong’s method. An area of 0.5 is that of a test no better than chance, 1 that of a perfect test.</source>
        <extracomment>%1 is the area with its interval.</extracomment>
        <translation>Fläche unter der Kurve: %1, nach der Mann-Whitney-Statistik, Bindungen zur Hälfte gezählt; das Intervall nach der Methode von DeLong. Eine Fläche von 0,5 entspricht einem Test, der nicht besser ist als der Zufall, eine Fläche von 1 einem perfekten Test.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Likelihood ratio</source>
        <translation>Likelihood-Quotient</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Mit der Erkrankung</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Ohne die Erkrankung</translation>
    </message>
    <message>
        <source>Area under the curve</source>
        <translation>Fläche unter der Kurve</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Each level</source>
        <translation>Je Stufe</translation>
    </message>
    <message>
        <source>Each cut-off</source>
        <translation>Je Trennwert</translation>
    </message>
    <message>
        <source>ROC curve</source>
        <translation>ROC-Kurve</translation>
    </message>
    <message>
        <source>A result of this level multiplies the odds of the disorder by %1: in this study’s group, its probability goes from %2 to %3.</source>
        <extracomment>%1 is a likelihood ratio, %2 and %3 percentages.</extracomment>
        <translation>Ein Ergebnis dieser Stufe multipliziert die Odds der Erkrankung mit %1: in dieser Studiengruppe geht ihre Wahrscheinlichkeit von %2 auf %3.</translation>
    </message>
    <message>
        <source>A result of this level multiplies the odds of the disorder by %1: in a group where %2 have it, its probability goes from %2 to %3.</source>
        <extracomment>%1 is a likelihood ratio, %2 and %3 percentages.</extracomment>
        <translation>Ein Ergebnis dieser Stufe multipliziert die Odds der Erkrankung mit %1: in einer Gruppe, in der %2 die Erkrankung haben, geht ihre Wahrscheinlichkeit von %2 auf %3.</translation>
    </message>
    <message>
        <source>A result of this level divides the odds of the disorder by %1 (likelihood ratio %2): in this study’s group, its probability goes from %3 to %4.</source>
        <extracomment>%1 is 1 divided by the likelihood ratio %2 (below 1); %3 and %4 are percentages.</extracomment>
        <translation>Ein Ergebnis dieser Stufe teilt die Odds der Erkrankung durch %1 (Likelihood-Quotient %2): in dieser Studiengruppe geht ihre Wahrscheinlichkeit von %3 auf %4.</translation>
    </message>
    <message>
        <source>A result of this level divides the odds of the disorder by %1 (likelihood ratio %2): in a group where %3 have it, its probability goes from %3 to %4.</source>
        <extracomment>%1 is 1 divided by the likelihood ratio %2 (below 1); %3 and %4 are percentages.</extracomment>
        <translation>Ein Ergebnis dieser Stufe teilt die Odds der Erkrankung durch %1 (Likelihood-Quotient %2): in einer Gruppe, in der %3 die Erkrankung haben, geht ihre Wahrscheinlichkeit von %3 auf %4.</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% logit interval %2)</source>
        <extracomment>%1 is a percentage, %2 its interval: &quot;7.10 % (95 % logit interval 5.91–8.58 %)&quot;.</extracomment>
        <translation>%1 (95‑%‑Logit-Intervall %2)</translation>
    </message>
    <message>
        <source>The probabilities after a result are given at this study’s prevalence.</source>
        <translation>Die Wahrscheinlichkeiten nach einem Ergebnis gelten für die Prävalenz dieser Studie.</translation>
    </message>
</context>
<context>
    <name>LevelsWindow</name>
    <message>
        <source>Results at Several Levels</source>
        <translation>Ergebnisse mit mehreren Stufen</translation>
    </message>
    <message>
        <source>Results at several levels</source>
        <translation>Ergebnisse mit mehreren Stufen</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Stufen</translation>
    </message>
    <message>
        <source>One row for each level of the result, from the one most suggestive of the disorder to the least: a label, and how many people of the study with and without the disorder had that result. Paste rows from a spreadsheet with Ctrl+V.</source>
        <translation>Eine Zeile je Stufe des Ergebnisses, von der Stufe, die am stärksten für die Erkrankung spricht, bis zu der, die am wenigsten für sie spricht: eine Bezeichnung und wie viele Personen der Studie mit und ohne die Erkrankung dieses Ergebnis hatten. Zeilen aus einer Tabellenkalkulation fügen Sie mit Strg+V ein.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Mit der Erkrankung</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Ohne die Erkrankung</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>Stufe &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Level</source>
        <translation>Stufe &amp;entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Prevalence for the probabilities after a result, %:</source>
        <translation>&amp;Prävalenz für die Wahrscheinlichkeiten nach einem Ergebnis, %:</translation>
    </message>
    <message>
        <source>this study’s</source>
        <translation>wie in der Studie</translation>
    </message>
    <message>
        <source>Each level</source>
        <translation>Je Stufe</translation>
    </message>
    <message>
        <source>Each cut-off</source>
        <translation>Je Trennwert</translation>
    </message>
    <message>
        <source>Send to the &amp;Calculator</source>
        <translation>An den &amp;Rechner senden</translation>
    </message>
    <message>
        <source>ROC curve</source>
        <translation>ROC-Kurve</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>The pasted rows would make more than %1 levels.</source>
        <translation>Mit den eingefügten Zeilen wären es mehr als %1 Stufen.</translation>
    </message>
    <message>
        <source>Row %1 holds something that is not a count.</source>
        <translation>Zeile %1 enthält etwas, das keine Häufigkeit ist.</translation>
    </message>
    <message>
        <source>Row %1 holds a count above %2.</source>
        <translation>Zeile %1 enthält eine Häufigkeit über %2.</translation>
    </message>
    <message>
        <source>Type the counts of at least %1 levels.</source>
        <translation>Geben Sie die Häufigkeiten von mindestens %1 Stufen ein.</translation>
    </message>
    <message>
        <source>At most %1 levels can be worked out.</source>
        <translation>Es lassen sich höchstens %1 Stufen berechnen.</translation>
    </message>
    <message>
        <source>Nobody with the disorder is counted yet: the figures need people with it and without it.</source>
        <translation>Noch ist niemand mit der Erkrankung gezählt: Die Berechnung erfordert Personen mit und Personen ohne die Erkrankung.</translation>
    </message>
    <message>
        <source>Nobody without the disorder is counted yet: the figures need people with it and without it.</source>
        <translation>Noch ist niemand ohne die Erkrankung gezählt: Die Berechnung erfordert Personen mit und Personen ohne die Erkrankung.</translation>
    </message>
    <message>
        <source>Export Results at Several Levels</source>
        <translation>Ergebnisse mit mehreren Stufen exportieren</translation>
    </message>
    <message>
        <source>Quorvane levels</source>
        <translation>Quorvane-Stufen</translation>
    </message>
    <message>
        <source>“%1” is not a count.</source>
        <extracomment>Says why a pasted line is not a level; %1 is a cell of it.</extracomment>
        <translation>„%1“ ist keine Häufigkeit.</translation>
    </message>
    <message>
        <source>“%1” has a thousands separator; a count is written in digits alone.</source>
        <extracomment>Says why a pasted line is not a level; %1 is a cell of it, such as &quot;1,234&quot;.</extracomment>
        <translation>„%1“ enthält ein Tausendertrennzeichen; eine Häufigkeit wird nur mit Ziffern geschrieben.</translation>
    </message>
    <message>
        <source>“%1” has a decimal comma, and a count is a whole number.</source>
        <extracomment>Says why a pasted line is not a level; %1 is a cell of it, such as &quot;2,5&quot;.</extracomment>
        <translation>„%1“ enthält ein Dezimalkomma, eine Häufigkeit ist aber eine ganze Zahl.</translation>
    </message>
    <message>
        <source>“%1” has a decimal point, and a count is a whole number.</source>
        <extracomment>Says why a pasted line is not a level; %1 is a cell of it, such as &quot;2.5&quot;.</extracomment>
        <translation>„%1“ enthält einen Dezimalpunkt, eine Häufigkeit ist aber eine ganze Zahl.</translation>
    </message>
    <message>
        <source>each line needs a label, then the count with the disorder and the count without it.</source>
        <translation>Jede Zeile braucht eine Bezeichnung, dann die Häufigkeit mit der Erkrankung und die Häufigkeit ohne sie.</translation>
    </message>
    <message>
        <source>Line %1 of the pasted text, “%2”, is not a level: %3</source>
        <extracomment>%1 is a line&apos;s number in the pasted text, %2 the line, %3 what is wrong in it.</extracomment>
        <translation>Zeile %1 des eingefügten Textes, „%2“, ist keine Stufe: %3</translation>
    </message>
    <message>
        <source>The pasted text holds no level: each line needs a label, then the count with the disorder and the count without it.</source>
        <translation>Der eingefügte Text enthält keine Stufe: Jede Zeile braucht eine Bezeichnung, dann die Häufigkeit mit der Erkrankung und die Häufigkeit ohne sie.</translation>
    </message>
    <message numerus="yes">
        <source>The pasted rows replaced %n row(s) that had been filled in.</source>
        <translation>
            <numerusform>Die eingefügten Zeilen haben %n bereits ausgefüllte Zeile ersetzt.</numerusform>
            <numerusform>Die eingefügten Zeilen haben %n bereits ausgefüllte Zeilen ersetzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out, with nobody counted: rows %1.</source>
        <extracomment>%1 lists row numbers: &quot;3, 5&quot;; %n is how many there are.</extracomment>
        <translation>
            <numerusform>Ausgelassen, weil niemand gezählt wurde: Zeile %1.</numerusform>
            <numerusform>Ausgelassen, weil niemand gezählt wurde: Zeilen %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Über Quorvane</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Beispiele</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Results at Several Levels</source>
        <translation>Ergebnisse mit mehreren Stufen</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Compare Two Tests</source>
        <translation>Zwei Tests vergleichen</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>File</source>
        <extracomment>The heading of the column that names each row&apos;s scenario file.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A name made of a part of the report and a figure&apos;s name: &quot;Second test: Sensitivity&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Probability of the disorder after two positive results</source>
        <translation>Wahrscheinlichkeit der Erkrankung nach zwei positiven Ergebnissen</translation>
    </message>
    <message>
        <source>Probability of the disorder after a positive, then a negative result</source>
        <translation>Wahrscheinlichkeit der Erkrankung nach einem positiven und dann einem negativen Ergebnis</translation>
    </message>
    <message>
        <source>Likelihood ratio of “%1”</source>
        <extracomment>%1 is a level&apos;s label.</extracomment>
        <translation>Likelihood-Quotient von „%1“</translation>
    </message>
    <message>
        <source>“%1” or more suggestive counted as positive</source>
        <extracomment>A cut-off: %1 is a level&apos;s label, and every level above it counts as positive.</extracomment>
        <translation>„%1“ oder auffälliger als positiv gewertet</translation>
    </message>
    <message>
        <source>Youden’s J</source>
        <translation>Youden-Index J</translation>
    </message>
    <message>
        <source>Area under the ROC curve</source>
        <translation>Fläche unter der ROC-Kurve</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The heading of the last column: why a row has no value, or how it was worked out.</extracomment>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Comparison</source>
        <extracomment>Names a row of the comparison of two tests given to the same people: &quot;Comparison: Sensitivity: Test B − Test A&quot;.</extracomment>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>People in the sample</source>
        <translation>Personen in der Stichprobe</translation>
    </message>
    <message>
        <source>Of them with the disorder</source>
        <translation>Davon mit der Erkrankung</translation>
    </message>
    <message>
        <source>Prevalence of the sample, Wilson interval</source>
        <translation>Prävalenz der Stichprobe, Wilson-Intervall</translation>
    </message>
    <message>
        <source>Positive predictive value, Bayesian interval (Jeffreys)</source>
        <translation>Positiver Vorhersagewert, bayessches Intervall (Jeffreys)</translation>
    </message>
    <message>
        <source>Negative predictive value, Bayesian interval (Jeffreys)</source>
        <translation>Negativer Vorhersagewert, bayessches Intervall (Jeffreys)</translation>
    </message>
</context>
<context>
    <name>PagesOutput</name>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Quorvane could not save “%1”.
%2</source>
        <translation>Quorvane konnte „%1“ nicht speichern.
%2</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>You are not allowed to write in the folder “%1”.</source>
        <translation>Sie dürfen im Ordner „%1“ nicht schreiben.</translation>
    </message>
    <message>
        <source>You are not allowed to replace “%1”.</source>
        <translation>Sie dürfen „%1“ nicht ersetzen.</translation>
    </message>
</context>
<context>
    <name>PairedRocCurve</name>
    <message>
        <source>ROC curves of both tests</source>
        <translation>ROC-Kurven beider Tests</translation>
    </message>
    <message>
        <source>ROC curves: nothing to show until the rows give both tests&apos; levels for people with and without the disorder.</source>
        <translation>ROC-Kurven: Solange die Zeilen nicht die Stufen beider Tests für Personen mit und ohne die Erkrankung angeben, ist nichts darzustellen.</translation>
    </message>
    <message>
        <source>The ROC curves of both tests: sensitivity against the false-positive rate (1 − specificity) for each cut-off, from (0, 0) to (1, 1), with the chance diagonal.</source>
        <translation>Die ROC-Kurven beider Tests: Sensitivität gegen Falsch-positiv-Rate (1 − Spezifität) für jeden Trennwert, von (0, 0) bis (1, 1), mit der Zufallsdiagonalen.</translation>
    </message>
    <message>
        <source>%1: area under the curve %2, a solid line with round points.</source>
        <translation>%1: Fläche unter der Kurve %2, eine durchgezogene Linie mit runden Punkten.</translation>
    </message>
    <message>
        <source>%1: area under the curve %2, a dashed line with square points.</source>
        <translation>%1: Fläche unter der Kurve %2, eine gestrichelte Linie mit quadratischen Punkten.</translation>
    </message>
    <message>
        <source>Positive from level %1 on: sensitivity %2, false-positive rate %3.</source>
        <extracomment>One point of a test&apos;s curve: %1 a level, %2 the sensitivity, %3 the false-positive rate.</extracomment>
        <translation>Positiv ab Stufe %1: Sensitivität %2, Falsch-positiv-Rate %3.</translation>
    </message>
    <message>
        <source>%1: area %2</source>
        <extracomment>In the legend: %1 a test&apos;s name, %2 its area under the curve, &quot;Test A: area 0.794&quot;.</extracomment>
        <translation>%1: Fläche %2</translation>
    </message>
    <message>
        <source>The thin diagonal: chance, an area of 0.5</source>
        <translation>Die dünne Diagonale: Zufall, eine Fläche von 0,5</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <source>Reset Progress</source>
        <translation>Fortschritt zurücksetzen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a box of the tree, %2 what was found: &quot;With the disorder: Right.&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Predict, Then See</source>
        <translation>Erst schätzen, dann sehen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Fewer</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>About the Same</source>
        <translation>Etwa gleich</translation>
    </message>
    <message>
        <source>Your guess, in per cent</source>
        <translation>Ihre Schätzung in Prozent</translation>
    </message>
    <message>
        <source>Check My Prediction</source>
        <translation>Schätzung prüfen</translation>
    </message>
    <message>
        <source>Prevalence</source>
        <translation>Prävalenz</translation>
    </message>
    <message>
        <source>Hand Out This Set</source>
        <translation>Diese Serie austeilen</translation>
    </message>
    <message>
        <source>Reset the progress?</source>
        <translation>Den Fortschritt zurücksetzen?</translation>
    </message>
    <message>
        <source>The problems done, those right at the first try and the time are forgotten, and a new set begins.</source>
        <translation>Die Zahl der gelösten und der beim ersten Versuch richtigen Aufgaben sowie die Zeit werden gelöscht, und eine neue Serie beginnt.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>PracticeWording</name>
    <message>
        <source>In a screening programme, %1 of the people have a disorder. If a person has it, the test is positive with probability %2; if not, with probability %3.</source>
        <extracomment>%1 is the prevalence, %2 the sensitivity, %3 the false-positive rate: &quot;1 %&quot;.</extracomment>
        <translation>In einem Screening-Programm haben %1 der Personen eine bestimmte Erkrankung. Hat eine Person die Erkrankung, ist der Test mit einer Wahrscheinlichkeit von %2 positiv; hat sie sie nicht, mit einer Wahrscheinlichkeit von %3.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 people have a disorder. Of these %2, %3 test positive. Of the %4 without the disorder, %5 also test positive.</source>
        <extracomment>%1 people in all, %2 with the disorder, %3 of them positive, %4 without, %5 of them positive.</extracomment>
        <translation>In einem Screening-Programm haben %2 von %1 Personen eine Erkrankung. Von diesen %2 sind %3 testpositiv. Von den %4 ohne die Erkrankung sind ebenfalls %5 testpositiv.</translation>
    </message>
    <message>
        <source>A person tests positive. What is the probability that they have the disorder?</source>
        <translation>Eine Person ist testpositiv. Wie wahrscheinlich ist es, dass sie die Erkrankung hat?</translation>
    </message>
    <message>
        <source>A person tests negative. What is the probability that they do not have the disorder?</source>
        <translation>Eine Person ist testnegativ. Wie wahrscheinlich ist es, dass sie die Erkrankung nicht hat?</translation>
    </message>
    <message>
        <source>In a screening programme, %1 of the women have breast cancer. If a woman has it, the mammogram is positive with probability %2; if not, with probability %3.</source>
        <extracomment>%1 is the prevalence, %2 the sensitivity, %3 the false-positive rate: &quot;1 %&quot;.</extracomment>
        <translation>In einem Screening-Programm haben %1 der Frauen Brustkrebs. Hat eine Frau Brustkrebs, ist die Mammographie mit einer Wahrscheinlichkeit von %2 positiv; hat sie keinen, mit einer Wahrscheinlichkeit von %3.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 women have breast cancer. Of these %2, %3 have a positive mammogram. Of the %4 without breast cancer, %5 also have a positive mammogram.</source>
        <extracomment>%1 women in all, %2 with breast cancer, %3 of them positive, %4 without, %5 of them positive.</extracomment>
        <translation>In einem Screening-Programm haben %2 von %1 Frauen Brustkrebs. Von diesen %2 haben %3 eine positive Mammographie. Von den %4 ohne Brustkrebs haben ebenfalls %5 eine positive Mammographie.</translation>
    </message>
    <message>
        <source>A woman’s mammogram is positive. What is the probability that she has breast cancer?</source>
        <translation>Die Mammographie einer Frau ist positiv. Wie wahrscheinlich ist es, dass sie Brustkrebs hat?</translation>
    </message>
    <message>
        <source>A woman’s mammogram is negative. What is the probability that she does not have breast cancer?</source>
        <translation>Die Mammographie einer Frau ist negativ. Wie wahrscheinlich ist es, dass sie keinen Brustkrebs hat?</translation>
    </message>
    <message>
        <source>In a screening programme, %1 of the people have colorectal cancer. If a person has it, the haemoccult test is positive with probability %2; if not, with probability %3.</source>
        <extracomment>%1 is the prevalence, %2 the sensitivity, %3 the false-positive rate: &quot;1 %&quot;.</extracomment>
        <translation>In einem Screening-Programm haben %1 der Personen Darmkrebs. Hat eine Person Darmkrebs, ist der Hämoccult-Test mit einer Wahrscheinlichkeit von %2 positiv; hat sie keinen, mit einer Wahrscheinlichkeit von %3.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 people have colorectal cancer. Of these %2, %3 have a positive haemoccult test. Of the %4 without colorectal cancer, %5 also have a positive haemoccult test.</source>
        <extracomment>%1 people in all, %2 with colorectal cancer, %3 of them positive, %4 without, %5 of them positive.</extracomment>
        <translation>In einem Screening-Programm haben %2 von %1 Personen Darmkrebs. Von diesen %2 haben %3 einen positiven Hämoccult-Test. Von den %4 ohne Darmkrebs haben ebenfalls %5 einen positiven Hämoccult-Test.</translation>
    </message>
    <message>
        <source>A person’s haemoccult test is positive. What is the probability that they have colorectal cancer?</source>
        <translation>Der Hämoccult-Test einer Person ist positiv. Wie wahrscheinlich ist es, dass sie Darmkrebs hat?</translation>
    </message>
    <message>
        <source>A person’s haemoccult test is negative. What is the probability that they do not have colorectal cancer?</source>
        <translation>Der Hämoccult-Test einer Person ist negativ. Wie wahrscheinlich ist es, dass sie keinen Darmkrebs hat?</translation>
    </message>
    <message>
        <source>Fill in the tree for %1, box by box, then the answer. Tab moves to the next box, and each box is checked as you leave it.</source>
        <extracomment>%1 is &quot;1,000 people&quot;.</extracomment>
        <translation>Füllen Sie den Baum für %1 Feld für Feld aus, dann die Antwort. Die Tabulatortaste führt zum nächsten Feld, und jedes Feld wird geprüft, wenn Sie es verlassen.</translation>
    </message>
    <message>
        <source>The figures are those of %1.</source>
        <extracomment>%1 is a published study: authors, journal, year.</extracomment>
        <translation>Die Zahlen stammen aus %1.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Mit der Erkrankung</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Ohne die Erkrankung</translation>
    </message>
    <message>
        <source>With the disorder, testing positive</source>
        <translation>Mit der Erkrankung, testpositiv</translation>
    </message>
    <message>
        <source>With the disorder, testing negative</source>
        <translation>Mit der Erkrankung, testnegativ</translation>
    </message>
    <message>
        <source>Without the disorder, testing positive</source>
        <translation>Ohne die Erkrankung, testpositiv</translation>
    </message>
    <message>
        <source>Without the disorder, testing negative</source>
        <translation>Ohne die Erkrankung, testnegativ</translation>
    </message>
    <message>
        <source>Have the disorder</source>
        <translation>Haben die Erkrankung</translation>
    </message>
    <message>
        <source>Do not have the disorder</source>
        <translation>Haben die Erkrankung nicht</translation>
    </message>
    <message>
        <source>All who test positive</source>
        <translation>Alle Testpositiven</translation>
    </message>
    <message>
        <source>All who test negative</source>
        <translation>Alle Testnegativen</translation>
    </message>
    <message>
        <source>As a percentage</source>
        <translation>In Prozent</translation>
    </message>
    <message>
        <source>Of those who test positive, how many have the disorder?</source>
        <translation>Wie viele der Testpositiven haben die Erkrankung?</translation>
    </message>
    <message>
        <source>Of those who test negative, how many do not have the disorder?</source>
        <translation>Wie viele der Testnegativen haben die Erkrankung nicht?</translation>
    </message>
    <message>
        <source>The number of people the tree is drawn for, as the sentence above the tree names it.</source>
        <translation>Die Zahl der Personen, für die der Baum gezeichnet wird; der Satz über dem Baum nennt sie.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 people have the disorder.</source>
        <translation>Die Aufgabe gibt an, wie viele der %1 Personen die Erkrankung haben.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 people: those who have the disorder.</source>
        <extracomment>%1 is the prevalence, &quot;1 %&quot;.</extracomment>
        <translation>Nehmen Sie %1 der %2 Personen: diejenigen, die die Erkrankung haben.</translation>
    </message>
    <message>
        <source>Everyone else: the %1 people less those with the disorder.</source>
        <translation>Alle Übrigen: die %1 Personen abzüglich derer mit der Erkrankung.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 with the disorder test positive.</source>
        <translation>Die Aufgabe gibt an, wie viele der %1 mit der Erkrankung testpositiv sind.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 with the disorder: those of them who test positive.</source>
        <extracomment>%1 is the sensitivity, &quot;80 %&quot;.</extracomment>
        <translation>Nehmen Sie %1 der %2 mit der Erkrankung: diejenigen von ihnen, die testpositiv sind.</translation>
    </message>
    <message>
        <source>The %1 with the disorder less those of them who test positive.</source>
        <translation>Die %1 mit der Erkrankung abzüglich derer von ihnen, die testpositiv sind.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 without the disorder test positive.</source>
        <translation>Die Aufgabe gibt an, wie viele der %1 ohne die Erkrankung testpositiv sind.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 without the disorder: those of them who test positive all the same.</source>
        <extracomment>%1 is the false-positive rate, &quot;9.6 %&quot;.</extracomment>
        <translation>Nehmen Sie %1 der %2 ohne die Erkrankung: diejenigen von ihnen, die trotzdem testpositiv sind.</translation>
    </message>
    <message>
        <source>The %1 without the disorder less those of them who test positive.</source>
        <translation>Die %1 ohne die Erkrankung abzüglich derer von ihnen, die testpositiv sind.</translation>
    </message>
    <message>
        <source>Those who test positive and have the disorder: one box of the tree holds them.</source>
        <translation>Die Testpositiven mit der Erkrankung: Ein Feld des Baums enthält sie.</translation>
    </message>
    <message>
        <source>Those who test negative and do not have the disorder: one box of the tree holds them.</source>
        <translation>Die Testnegativen ohne die Erkrankung: Ein Feld des Baums enthält sie.</translation>
    </message>
    <message>
        <source>Everyone who tests positive: those with the disorder and those without it together.</source>
        <translation>Alle Testpositiven: die mit und die ohne die Erkrankung zusammen.</translation>
    </message>
    <message>
        <source>Everyone who tests negative: those with the disorder and those without it together.</source>
        <translation>Alle Testnegativen: die mit und die ohne die Erkrankung zusammen.</translation>
    </message>
    <message>
        <source>Divide %1 by %2 and multiply by 100.</source>
        <extracomment>%1 and %2 are the two counts of the answer, &quot;8&quot; and &quot;103&quot;.</extracomment>
        <translation>Teilen Sie %1 durch %2 und multiplizieren Sie mit 100.</translation>
    </message>
    <message>
        <source>%1 of %2 is %2 × %3 ÷ 100 = %4.</source>
        <extracomment>%1 is a percentage, &quot;1 %&quot;; %2 the count it is taken of; %3 the percentage&apos;s number, &quot;1&quot;; %4 the result.</extracomment>
        <translation>%1 von %2 sind %2 × %3 ÷ 100 = %4.</translation>
    </message>
    <message>
        <source>%1 − %2 = %3.</source>
        <translation>%1 − %2 = %3.</translation>
    </message>
    <message>
        <source>The tree is drawn for %1.</source>
        <translation>Der Baum wird für %1 gezeichnet.</translation>
    </message>
    <message>
        <source>It is the box of those with the disorder who test positive: %1.</source>
        <translation>Es ist das Feld der Testpositiven mit der Erkrankung: %1.</translation>
    </message>
    <message>
        <source>It is the box of those without the disorder who test negative: %1.</source>
        <translation>Es ist das Feld der Testnegativen ohne die Erkrankung: %1.</translation>
    </message>
    <message>
        <source>%1 with the disorder + %2 without = %3 who test positive.</source>
        <translation>%1 mit der Erkrankung + %2 ohne = %3 Testpositive.</translation>
    </message>
    <message>
        <source>%1 without the disorder + %2 with it = %3 who test negative.</source>
        <translation>%1 ohne die Erkrankung + %2 mit = %3 Testnegative.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 × 100 = %3.</source>
        <translation>%1 ÷ %2 × 100 = %3.</translation>
    </message>
    <message>
        <source>Type a percentage from 0 to 100, such as 4.8.</source>
        <translation>Geben Sie einen Prozentwert von 0 bis 100 ein, etwa 4,8.</translation>
    </message>
    <message>
        <source>Type a whole number of people, such as 1,000.</source>
        <translation>Geben Sie eine ganze Zahl von Personen ein, etwa 1.000.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people who test positive, %2 have the disorder, %3.</source>
        <extracomment>%1 people test positive, %2 of them have the disorder (it chooses the plural form), %3 is &quot;7.8 %&quot;.</extracomment>
        <translation>
            <numerusform>Gelöst: Von den %1 Testpositiven hat %2 die Erkrankung, also %3.</numerusform>
            <numerusform>Gelöst: Von den %1 Testpositiven haben %2 die Erkrankung, also %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people who test negative, %2 do not have the disorder, %3.</source>
        <extracomment>%1 people test negative, %2 of them do not have the disorder (it chooses the plural form), %3 is &quot;99.8 %&quot;.</extracomment>
        <translation>
            <numerusform>Gelöst: Von den %1 Testnegativen hat %2 die Erkrankung nicht, also %3.</numerusform>
            <numerusform>Gelöst: Von den %1 Testnegativen haben %2 die Erkrankung nicht, also %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Problem %1 of %2</source>
        <translation>Aufgabe %1 von %2</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>Minutes and seconds.</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) done, %1 of them right at the first try, in %2.</source>
        <extracomment>%n problems done (it chooses the plural form), %1 of them right at the first try, %2 a time, &quot;3 min 5 s&quot;.</extracomment>
        <translation>
            <numerusform>%n Aufgabe gelöst, davon %1 beim ersten Versuch richtig, in %2.</numerusform>
            <numerusform>%n Aufgaben gelöst, davon %1 beim ersten Versuch richtig, in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set finished: %1 of %n problem(s) right at the first try, in %2. Press Next Problem for another set.</source>
        <extracomment>At the end of a set of %n problems (it chooses the plural form): %1 right at the first try, %2 a time.</extracomment>
        <translation>
            <numerusform>Serie beendet: %1 von %n Aufgabe beim ersten Versuch richtig, in %2. Mit „Nächste Aufgabe“ beginnt eine neue Serie.</numerusform>
            <numerusform>Serie beendet: %1 von %n Aufgaben beim ersten Versuch richtig, in %2. Mit „Nächste Aufgabe“ beginnt eine neue Serie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Now think of a group where %1 have the disorder instead of %2, tested with the same test. Of those who test positive there, will more or fewer than %3 have the disorder, and about how many per cent? Say what you expect before you see it.</source>
        <extracomment>%1 and %2 are prevalences, &quot;10 %&quot; and &quot;1 %&quot;; %3 the answer worked out, &quot;7.8 %&quot;.</extracomment>
        <translation>Denken Sie nun an eine Gruppe, in der %1 statt %2 die Erkrankung haben, getestet mit demselben Test. Haben dort von den Testpositiven mehr oder weniger als %3 die Erkrankung, und etwa wie viel Prozent? Sagen Sie, was Sie erwarten, bevor Sie es sehen.</translation>
    </message>
    <message>
        <source>In a group where %1 have the disorder, %2 of those who test positive have it, against %3 where %4 have it.</source>
        <extracomment>%1 is the other group&apos;s prevalence, %2 the share there, %3 the problem&apos;s share, %4 its prevalence.</extracomment>
        <translation>In einer Gruppe, in der %1 die Erkrankung haben, haben %2 der Personen mit positivem Test die Erkrankung, gegenüber %3 dort, wo %4 sie haben.</translation>
    </message>
    <message>
        <source>More, as you said.</source>
        <translation>Mehr, wie Sie vorhergesagt haben.</translation>
    </message>
    <message>
        <source>More, not as you said: where more people have the disorder, a larger share of the positive results are theirs.</source>
        <translation>Mehr, anders als Sie vorhergesagt haben: Wo mehr Personen die Erkrankung haben, stammt ein größerer Teil der positiven Ergebnisse von ihnen.</translation>
    </message>
    <message>
        <source>Fewer, as you said.</source>
        <translation>Weniger, wie Sie vorhergesagt haben.</translation>
    </message>
    <message>
        <source>Fewer, not as you said: where fewer people have the disorder, a smaller share of the positive results are theirs.</source>
        <translation>Weniger, anders als Sie vorhergesagt haben: Wo weniger Personen die Erkrankung haben, stammt ein kleinerer Teil der positiven Ergebnisse von ihnen.</translation>
    </message>
    <message>
        <source>Your guess of %1 was close.</source>
        <translation>Ihre Schätzung von %1 lag nahe am Ergebnis.</translation>
    </message>
    <message>
        <source>Your guess of %1 was some way off.</source>
        <translation>Ihre Schätzung von %1 lag ein gutes Stück daneben.</translation>
    </message>
    <message>
        <source>Choose More, Fewer or About the Same first.</source>
        <translation>Wählen Sie zuerst „Mehr“, „Weniger“ oder „Etwa gleich“.</translation>
    </message>
    <message>
        <source>At a prevalence of %1, %2 of those who test positive have the disorder.</source>
        <extracomment>%1 is a prevalence, &quot;10 %&quot;; %2 the share, &quot;48.1 %&quot;.</extracomment>
        <translation>Bei einer Prävalenz von %1 haben %2 der Personen mit positivem Test die Erkrankung.</translation>
    </message>
    <message>
        <source>This set is now part of the case: save it with File &gt; Save As and hand the file out. Whoever opens it with File &gt; Open works through these problems.</source>
        <translation>Diese Serie gehört jetzt zum Fall: Speichern Sie ihn mit Datei &gt; Speichern unter und teilen Sie die Datei aus. Wer sie mit Datei &gt; Öffnen lädt, bearbeitet diese Aufgaben.</translation>
    </message>
    <message>
        <source>These problems come from the file that was opened, in the order it gives them.</source>
        <translation>Diese Aufgaben stammen aus der geöffneten Datei, in ihrer Reihenfolge.</translation>
    </message>
    <message>
        <source>Now those who tested positive take a second test with the same sensitivity and false-positive rate, whose result, in people with the disorder and in those without, is independent of the first. Of those who test positive twice, will more or fewer than %1 have the disorder, and about how many per cent? Say what you expect before you see it.</source>
        <extracomment>%1 is the answer worked out, &quot;7.8 %&quot;.</extracomment>
        <translation>Nun machen die Testpositiven einen zweiten Test mit derselben Sensitivität und Falsch-positiv-Rate, dessen Ergebnis bei Personen mit und ohne Erkrankung unabhängig vom ersten ist. Haben von denen, die zweimal testpositiv sind, mehr oder weniger als %1 die Erkrankung, und etwa wie viel Prozent? Sagen Sie, was Sie erwarten, bevor Sie es sehen.</translation>
    </message>
    <message>
        <source>Of those who test positive twice, %1 have the disorder, against %2 after one positive result, if the two results are independent of each other in people with the disorder and in those without.</source>
        <extracomment>%1 is the share after two positive results, %2 after one.</extracomment>
        <translation>Von den Personen, die zweimal testpositiv sind, haben %1 die Erkrankung, gegenüber %2 nach einem positiven Ergebnis, sofern die beiden Ergebnisse bei Personen mit und bei Personen ohne die Erkrankung unabhängig voneinander sind.</translation>
    </message>
    <message>
        <source>More, not as you said: a second positive result is more evidence of the disorder, as the first was.</source>
        <translation>Mehr, anders als Sie vorhergesagt haben: Ein zweites positives Ergebnis spricht, wie das erste, noch einmal für die Erkrankung.</translation>
    </message>
    <message>
        <source>Fewer, not as you said.</source>
        <translation>Weniger, anders als Sie vorhergesagt haben.</translation>
    </message>
    <message>
        <source>In a screening programme, %1 of the people have a disorder. If a person has it, the first test is positive with probability %2; if not, with probability %3. Everyone who tests positive takes a second test, which, whatever the first showed, is positive with probability %4 for a person with the disorder and %5 for one without.</source>
        <translation>In einem Screening-Programm haben %1 der Personen eine Erkrankung. Hat eine Person sie, ist der erste Test mit der Wahrscheinlichkeit %2 positiv; wenn nicht, mit der Wahrscheinlichkeit %3. Alle Testpositiven machen einen zweiten Test, der, was auch immer der erste zeigte, bei einer Person mit der Erkrankung mit der Wahrscheinlichkeit %4 positiv ist und bei einer ohne sie mit der Wahrscheinlichkeit %5.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 people have a disorder. Of these %2, %3 test positive on a first test. Of the %4 without the disorder, %5 also test positive. Everyone who tests positive takes a second test, independent of the first in people with the disorder and in those without. Of the %3 with the disorder who tested positive the first time, %6 test positive again; of the %5 without it, %7.</source>
        <extracomment>%1 people in all, %2 with the disorder, %3 of them positive, %4 without, %5 of them positive; %6 of the %3 positive again, %7 of the %5.</extracomment>
        <translation>In einem Screening-Programm haben %2 von %1 Personen eine Erkrankung. Von diesen %2 sind %3 in einem ersten Test testpositiv. Von den %4 ohne die Erkrankung sind ebenfalls %5 testpositiv. Alle Testpositiven machen einen zweiten Test, der bei Personen mit und ohne die Erkrankung vom ersten unabhängig ist. Von den %3 mit der Erkrankung, die beim ersten Mal testpositiv waren, sind %6 erneut testpositiv; von den %5 ohne sie %7.</translation>
    </message>
    <message>
        <source>A person tests positive on both. What is the probability that they have the disorder?</source>
        <translation>Eine Person ist in beiden Tests testpositiv. Wie wahrscheinlich ist es, dass sie die Erkrankung hat?</translation>
    </message>
    <message>
        <source>With the disorder, positive on the second test too</source>
        <translation>Mit der Erkrankung, auch im zweiten Test positiv</translation>
    </message>
    <message>
        <source>Without the disorder, positive on the second test too</source>
        <translation>Ohne die Erkrankung, auch im zweiten Test positiv</translation>
    </message>
    <message>
        <source>All who test positive twice</source>
        <translation>Alle zweimal Testpositiven</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 with the disorder who tested positive the first time test positive again.</source>
        <translation>Die Aufgabe nennt, wie viele der %1 mit der Erkrankung, die beim ersten Mal testpositiv waren, erneut testpositiv sind.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 with the disorder who tested positive the first time.</source>
        <extracomment>%1 is the second test&apos;s sensitivity, &quot;80 %&quot;.</extracomment>
        <translation>Nehmen Sie %1 der %2 mit der Erkrankung, die beim ersten Mal testpositiv waren.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 without the disorder who tested positive the first time test positive again.</source>
        <translation>Die Aufgabe nennt, wie viele der %1 ohne die Erkrankung, die beim ersten Mal testpositiv waren, erneut testpositiv sind.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 without the disorder who tested positive the first time.</source>
        <extracomment>%1 is the second test&apos;s false-positive rate, &quot;5 %&quot;.</extracomment>
        <translation>Nehmen Sie %1 der %2 ohne die Erkrankung, die beim ersten Mal testpositiv waren.</translation>
    </message>
    <message>
        <source>Those who test positive twice and have the disorder: one box of the tree holds them.</source>
        <translation>Die zweimal Testpositiven mit der Erkrankung: Ein Feld des Baums enthält sie.</translation>
    </message>
    <message>
        <source>Everyone who tests positive twice: those with the disorder and those without it together.</source>
        <translation>Alle zweimal Testpositiven: die mit und die ohne die Erkrankung zusammen.</translation>
    </message>
    <message>
        <source>It is the box of those with the disorder who test positive twice: %1.</source>
        <translation>Es ist das Feld der zweimal Testpositiven mit der Erkrankung: %1.</translation>
    </message>
    <message>
        <source>%1 with the disorder + %2 without = %3 who test positive twice.</source>
        <translation>%1 mit der Erkrankung + %2 ohne = %3 zweimal Testpositive.</translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people who test positive twice, %2 have the disorder, %3.</source>
        <extracomment>%1 people test positive twice, %2 of them have the disorder (it chooses the plural form), %3 is &quot;59.3 %&quot;.</extracomment>
        <translation>
            <numerusform>Gelöst: Von den %1 zweimal Testpositiven hat %2 die Erkrankung, %3.</numerusform>
            <numerusform>Gelöst: Von den %1 zweimal Testpositiven haben %2 die Erkrankung, %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of those who test positive on both tests, how many have the disorder?</source>
        <translation>Wie viele der in beiden Tests Testpositiven haben die Erkrankung?</translation>
    </message>
    <message>
        <source>clearly positive</source>
        <translation>eindeutig positiv</translation>
    </message>
    <message>
        <source>unclear</source>
        <translation>unklar</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negativ</translation>
    </message>
    <message>
        <source>The test gives one of three results: %1, %2 or %3.</source>
        <extracomment>%1, %2 and %3 are the results, from the most positive: &quot;clearly positive&quot;, &quot;unclear&quot;, &quot;negative&quot;.</extracomment>
        <translation>Der Test hat eines von drei Ergebnissen: %1, %2 oder %3.</translation>
    </message>
    <message>
        <source>In a screening programme, %1 of the people have a disorder. %5 If a person has the disorder, the result is “%2” with probability %3; if not, with probability %4.</source>
        <translation>In einem Screening-Programm haben %1 der Personen eine bestimmte Erkrankung. %5 Hat eine Person die Erkrankung, ist das Ergebnis mit einer Wahrscheinlichkeit von %3 „%2“; hat sie sie nicht, mit einer Wahrscheinlichkeit von %4.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 people have a disorder. %7 Of these %2, %3 get the result “%6”. Of the %4 without the disorder, %5 get that result too.</source>
        <extracomment>%1 people in all, %2 with the disorder, %3 of them with the result %6 (&quot;unclear&quot;), %4 without, %5 of them with that result; %7 is the sentence naming the three results.</extracomment>
        <translation>In einem Screening-Programm haben %2 von %1 Personen eine Erkrankung. %7 Von diesen %2 erhalten %3 das Ergebnis „%6“. Von den %4 ohne die Erkrankung erhalten ebenfalls %5 dieses Ergebnis.</translation>
    </message>
    <message>
        <source>A person’s result is “%1”. What is the probability that they have the disorder?</source>
        <extracomment>%1 is a result, &quot;unclear&quot;.</extracomment>
        <translation>Das Ergebnis einer Person ist „%1“. Wie wahrscheinlich ist es, dass sie die Erkrankung hat?</translation>
    </message>
    <message>
        <source>With the disorder, with this result</source>
        <translation>Mit der Erkrankung, mit diesem Ergebnis</translation>
    </message>
    <message>
        <source>With the disorder, with another result</source>
        <translation>Mit der Erkrankung, mit einem anderen Ergebnis</translation>
    </message>
    <message>
        <source>Without the disorder, with this result</source>
        <translation>Ohne die Erkrankung, mit diesem Ergebnis</translation>
    </message>
    <message>
        <source>Without the disorder, with another result</source>
        <translation>Ohne die Erkrankung, mit einem anderen Ergebnis</translation>
    </message>
    <message>
        <source>All with this result</source>
        <translation>Alle mit diesem Ergebnis</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 with the disorder have this result.</source>
        <translation>Die Aufgabe gibt an, wie viele der %1 mit der Erkrankung dieses Ergebnis haben.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 with the disorder: those of them with this result.</source>
        <extracomment>%1 is the result&apos;s share of those with the disorder, &quot;30 %&quot;.</extracomment>
        <translation>Nehmen Sie %1 der %2 mit der Erkrankung: diejenigen von ihnen, die dieses Ergebnis haben.</translation>
    </message>
    <message>
        <source>The %1 with the disorder less those of them with this result.</source>
        <translation>Die %1 mit der Erkrankung abzüglich derer von ihnen, die dieses Ergebnis haben.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 without the disorder have this result.</source>
        <translation>Die Aufgabe gibt an, wie viele der %1 ohne die Erkrankung dieses Ergebnis haben.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 without the disorder: those of them with this result.</source>
        <extracomment>%1 is the result&apos;s share of those without the disorder, &quot;10 %&quot;.</extracomment>
        <translation>Nehmen Sie %1 der %2 ohne die Erkrankung: diejenigen von ihnen, die dieses Ergebnis haben.</translation>
    </message>
    <message>
        <source>The %1 without the disorder less those of them with this result.</source>
        <translation>Die %1 ohne die Erkrankung abzüglich derer von ihnen, die dieses Ergebnis haben.</translation>
    </message>
    <message>
        <source>Those with this result who have the disorder: one box of the tree holds them.</source>
        <translation>Die Personen mit diesem Ergebnis und der Erkrankung: Ein Feld des Baums enthält sie.</translation>
    </message>
    <message>
        <source>Everyone with this result: those with the disorder and those without it together.</source>
        <translation>Alle mit diesem Ergebnis: die mit und die ohne die Erkrankung zusammen.</translation>
    </message>
    <message>
        <source>It is the box of those with the disorder who have this result: %1.</source>
        <translation>Es ist das Feld derer mit der Erkrankung, die dieses Ergebnis haben: %1.</translation>
    </message>
    <message>
        <source>%1 with the disorder + %2 without = %3 with this result.</source>
        <translation>%1 mit der Erkrankung + %2 ohne = %3 mit diesem Ergebnis.</translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people whose result is “%4”, %2 have the disorder, %3.</source>
        <extracomment>%1 people have the result %4 (&quot;unclear&quot;), %2 of them have the disorder (it chooses the plural form), %3 is &quot;5.8 %&quot;.</extracomment>
        <translation>
            <numerusform>Gelöst: Von den %1 Personen mit dem Ergebnis „%4“ hat %2 die Erkrankung, also %3.</numerusform>
            <numerusform>Gelöst: Von den %1 Personen mit dem Ergebnis „%4“ haben %2 die Erkrankung, also %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of those whose result is “%1”, how many have the disorder?</source>
        <extracomment>%1 is a result, &quot;unclear&quot;.</extracomment>
        <translation>Wie viele derer mit dem Ergebnis „%1“ haben die Erkrankung?</translation>
    </message>
</context>
<context>
    <name>PrevalenceCurves</name>
    <message>
        <source>%1 (95&#xa0;% interval %2)</source>
        <extracomment>%1 is a percentage, %2 its interval.</extracomment>
        <translation>%1 (95‑%‑Intervall %2)</translation>
    </message>
    <message>
        <source>Predictive values across prevalence</source>
        <translation>Vorhersagewerte in Abhängigkeit von der Prävalenz</translation>
    </message>
    <message>
        <source>Predictive values across prevalence: nothing to show until there is a result.</source>
        <translation>Vorhersagewerte in Abhängigkeit von der Prävalenz: Solange kein Ergebnis vorliegt, ist nichts darzustellen.</translation>
    </message>
    <message>
        <source>The positive predictive value (PPV, solid line) and the negative predictive value (NPV, dashed line) across prevalence from 0.1&#xa0;% to 99.9&#xa0;%, with shaded 95&#xa0;% confidence bands.</source>
        <translation>Der positive Vorhersagewert (PPW, durchgezogene Linie) und der negative Vorhersagewert (NPW, gestrichelte Linie) für Prävalenzen von 0,1&#xa0;% bis 99,9&#xa0;%, mit schattierten 95‑%‑Konfidenzbändern.</translation>
    </message>
    <message>
        <source>The positive predictive value (PPV, solid line) and the negative predictive value (NPV, dashed line) across prevalence from 0.1&#xa0;% to 99.9&#xa0;%.</source>
        <translation>Der positive Vorhersagewert (PPW, durchgezogene Linie) und der negative Vorhersagewert (NPW, gestrichelte Linie) für Prävalenzen von 0,1&#xa0;% bis 99,9&#xa0;%.</translation>
    </message>
    <message>
        <source>This test&apos;s group: prevalence %1, PPV %2, NPV %3.</source>
        <extracomment>%1, %2 and %3 are percentages, or &quot;not defined&quot;.</extracomment>
        <translation>Studiengruppe: Prävalenz %1, PPW %2, NPW %3.</translation>
    </message>
    <message>
        <source>What if the prevalence were %1: PPV %2, NPV %3.</source>
        <extracomment>%1 is the prevalence, &quot;10 %&quot;; %2 and %3 percentages with their intervals, or &quot;not defined&quot;.</extracomment>
        <translation>In einer anderen Gruppe mit der Prävalenz %1: PPW %2, NPW %3.</translation>
    </message>
    <message>
        <source>Prevalence, % (log scale)</source>
        <translation>Prävalenz, % (logarithmische Skala)</translation>
    </message>
    <message>
        <source>Per cent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>this test&apos;s group</source>
        <translation>Studiengruppe</translation>
    </message>
    <message>
        <source>what if: %1</source>
        <extracomment>A marker on the curves: %1 is the prevalence, &quot;10 %&quot;.</extracomment>
        <translation>andere Gruppe: %1</translation>
    </message>
    <message>
        <source>PPV %1</source>
        <translation>PPW %1</translation>
    </message>
    <message>
        <source>NPV %1</source>
        <translation>NPW %1</translation>
    </message>
    <message>
        <source>PPV</source>
        <translation>PPW</translation>
    </message>
    <message>
        <source>NPV</source>
        <translation>NPW</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence bands</source>
        <translation>95‑%‑Konfidenzbänder</translation>
    </message>
    <message>
        <source>That prevalence comes from a sample: its Wilson 95&#xa0;% interval, %1, is shaded on the prevalence axis.</source>
        <extracomment>%1 is a range of percentages, &quot;3.47–10.2 %&quot;.</extracomment>
        <translation>Diese Prävalenz stammt aus einer Stichprobe: Ihr 95‑%‑Wilson-Intervall, %1, ist auf der Prävalenzachse schattiert.</translation>
    </message>
    <message>
        <source>what if: %1 (%2)</source>
        <extracomment>A marker on the curves: %1 is the prevalence of a sample, &quot;2.00 %&quot;, %2 its interval, shaded on the axis, &quot;1.02–3.90 %&quot;.</extracomment>
        <translation>andere Gruppe: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrevalenceText</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A prevalence typed as people of a sample: &quot;12 of 200&quot;. The word (or a slash) between two whole numbers is what the field reads back.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Give the people of a sample as two whole numbers, such as “12 of 200”.</source>
        <translation>Geben Sie die Personen einer Stichprobe als zwei ganze Zahlen an, etwa „12 von 200“.</translation>
    </message>
    <message>
        <source>A sample of 0 people tells nothing about the prevalence.</source>
        <translation>Eine Stichprobe von 0 Personen sagt nichts über die Prävalenz.</translation>
    </message>
    <message>
        <source>%1 of %2 cannot be: a sample cannot have more people with the disorder than it has people.</source>
        <extracomment>%1 and %2 are whole numbers of people, &quot;5 of 3&quot;.</extracomment>
        <translation>%1 von %2 ist nicht möglich: Eine Stichprobe kann nicht mehr Personen mit der Erkrankung haben, als sie Personen hat.</translation>
    </message>
    <message>
        <source>A sample can have at most 10^15 people.</source>
        <translation>Eine Stichprobe kann höchstens 10^15 Personen haben.</translation>
    </message>
    <message numerus="yes">
        <source>A sample of %1 people from the group has %2 with the disorder: %3 (Wilson 95&#xa0;% interval %4).</source>
        <extracomment>%1 is the people of the sample (the plural form follows it), %2 those of them with the disorder, %3 their share, &quot;6.00 %&quot;, %4 its interval, &quot;3.47–10.2 %&quot;.</extracomment>
        <translation>
            <numerusform>Eine Stichprobe von %1 Person aus der Gruppe hat %2 mit der Erkrankung: %3 (95‑%‑Wilson-Intervall %4).</numerusform>
            <numerusform>Eine Stichprobe von %1 Personen aus der Gruppe hat %2 mit der Erkrankung: %3 (95‑%‑Wilson-Intervall %4).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody in the sample has the disorder, so the logit of the group’s prevalence is infinite and there are no logit intervals.</source>
        <translation>Niemand in der Stichprobe hat die Erkrankung; daher ist der Logit der Prävalenz der Gruppe unendlich, und es gibt keine Logit-Intervalle.</translation>
    </message>
    <message>
        <source>Everybody in the sample has the disorder, so the logit of the group’s prevalence is infinite and there are no logit intervals.</source>
        <translation>Alle in der Stichprobe haben die Erkrankung; daher ist der Logit der Prävalenz der Gruppe unendlich, und es gibt keine Logit-Intervalle.</translation>
    </message>
    <message>
        <source>The interval only: the estimate is the predictive value’s, above.</source>
        <translation>Nur das Intervall: Der Schätzwert ist der des Vorhersagewerts darüber.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Disorder present</source>
        <translation>Erkrankung vorhanden</translation>
    </message>
    <message>
        <source>Disorder absent</source>
        <translation>Erkrankung nicht vorhanden</translation>
    </message>
    <message>
        <source>Test positive</source>
        <translation>Test positiv</translation>
    </message>
    <message>
        <source>Test negative</source>
        <translation>Test negativ</translation>
    </message>
    <message>
        <source>Details of the result</source>
        <translation>Details des Ergebnisses</translation>
    </message>
    <message>
        <source>%1, %2 · %3 %4</source>
        <extracomment>%1 is the date, %2 the time, %3 the program&apos;s name and %4 its version: &quot;14 December 2026, 10:30 · Quorvane 3.0&quot;.</extracomment>
        <translation>%1, %2 · %3 %4</translation>
    </message>
    <message>
        <source>Prevalence in another group</source>
        <translation>Prävalenz in einer anderen Gruppe</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Kennwert</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Untergrenze</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Obergrenze</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is &quot;Prevalence in another group&quot;, %2 a percentage (or a count of people).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>95&#xa0;% interval</source>
        <translation>95‑%‑Intervall</translation>
    </message>
    <message>
        <source>People in the other group’s sample</source>
        <translation>Personen in der Stichprobe der anderen Gruppe</translation>
    </message>
    <message>
        <source>Of them with the disorder</source>
        <translation>Davon mit der Erkrankung</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Writes the Details report of each scenario file: as text, as a table of the measures or as JSON.</source>
        <translation>Schreibt zu jeder Szenariodatei den Bericht des Fensters „Details“: als Text, als Tabelle der Kennwerte oder als JSON.</translation>
    </message>
    <message>
        <source>Output format: text (the whole report, the default), tsv (the measures, tab-separated) or json.</source>
        <extracomment>text, tsv and json are what the person types: keep them as they are.</extracomment>
        <translation>Ausgabeformat: text (der ganze Bericht, die Voreinstellung), tsv (die Kennwerte, durch Tabulatoren getrennt) oder json.</translation>
    </message>
    <message>
        <source>format</source>
        <extracomment>The placeholder of the option&apos;s value in --help: &quot;--format &lt;format&gt;&quot;.</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The placeholder of a file&apos;s name in --help, in capitals as command-line help writes it.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A scenario file (.quorvane).</source>
        <translation>Eine Szenariodatei (.quorvane).</translation>
    </message>
    <message>
        <source>FILE…</source>
        <extracomment>The files in the usage line of --help: &quot;Usage: quorvane-report [options] FILE…&quot;.</extracomment>
        <translation>DATEI…</translation>
    </message>
    <message>
        <source>Unknown format “%1”: choose text, tsv or json.</source>
        <extracomment>%1 is what the person typed; text, tsv and json are what they can type: keep them as they are.</extracomment>
        <translation>Unbekanntes Format „%1“: Wählen Sie text, tsv oder json.</translation>
    </message>
    <message>
        <source>Name at least one scenario file.</source>
        <translation>Geben Sie mindestens eine Szenariodatei an.</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, a sentence: &quot;No space left on device.&quot;</extracomment>
        <translation>Die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe an.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version.</source>
        <translation>Zeigt die Version des Programms an.</translation>
    </message>
</context>
<context>
    <name>ReportPages</name>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>At the foot of each printed page: %1 is the page&apos;s number, %2 the number of pages.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>RocCurve</name>
    <message>
        <source>ROC curve</source>
        <translation>ROC-Kurve</translation>
    </message>
    <message>
        <source>ROC curve: nothing to show until the levels have counts.</source>
        <translation>ROC-Kurve: Solange die Stufen keine Häufigkeiten haben, ist nichts darzustellen.</translation>
    </message>
    <message>
        <source>The ROC curve: sensitivity against the false-positive rate (1 − specificity) for each cut-off, from the most suggestive level alone to all levels but the last, with the chance diagonal. Area under the curve: %1.</source>
        <extracomment>%1 is the area under the curve with its interval.</extracomment>
        <translation>Die ROC-Kurve: Sensitivität gegen Falsch-positiv-Rate (1 − Spezifität) für jeden Trennwert, von der auffälligsten Stufe allein bis zu allen Stufen außer der letzten, mit der Zufallsdiagonalen. Fläche unter der Kurve: %1.</translation>
    </message>
    <message>
        <source>Positive from “%1” on: sensitivity %2, false-positive rate %3.</source>
        <extracomment>One point of the curve: %1 a level&apos;s label, %2 the sensitivity, %3 the false-positive rate.</extracomment>
        <translation>Positiv ab „%1“: Sensitivität %2, Falsch-positiv-Rate %3.</translation>
    </message>
    <message>
        <source>The chosen cut-off is “%1”.</source>
        <translation>Der gewählte Trennwert ist „%1“.</translation>
    </message>
    <message>
        <source>False-positive rate (1 − specificity), %</source>
        <translation>Falsch-positiv-Rate (1 − Spezifität), %</translation>
    </message>
    <message>
        <source>Sensitivity, %</source>
        <translation>Sensitivität, %</translation>
    </message>
    <message>
        <source>Area under the curve</source>
        <translation>Fläche unter der Kurve</translation>
    </message>
    <message>
        <source>Dashed: chance, an area of 0.5</source>
        <translation>Gestrichelt: Zufall, eine Fläche von 0,5</translation>
    </message>
</context>
<context>
    <name>Scenario</name>
    <message>
        <source>The file is larger than 1 MiB, too large for a scenario.</source>
        <translation>Die Datei ist größer als 1 MiB und damit zu groß für ein Szenario.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The file holds binary data, not text.</source>
        <translation>Die Datei enthält Binärdaten, keinen Text.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Die Datei ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at line %2, column %3.</source>
        <extracomment>%1 is the JSON parser&apos;s own reason, such as &quot;unterminated object&quot;.</extracomment>
        <translation>Die Datei ist kein gültiges JSON: %1 in Zeile %2, Spalte %3.</translation>
    </message>
    <message>
        <source>The file is not a Quorvane scenario: it holds no JSON object.</source>
        <translation>Die Datei ist kein Quorvane-Szenario: Sie enthält kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The file is not a Quorvane scenario: it has no “format” member.</source>
        <translation>Die Datei ist kein Quorvane-Szenario: Ihr fehlt das Element „format“.</translation>
    </message>
    <message>
        <source>The file is not a Quorvane scenario: its “format” is not “quorvane-scenario”.</source>
        <translation>Die Datei ist kein Quorvane-Szenario: Ihr „format“ ist nicht „quorvane-scenario“.</translation>
    </message>
    <message>
        <source>The file has no “version” member.</source>
        <translation>Der Datei fehlt das Element „version“.</translation>
    </message>
    <message>
        <source>The file’s “version” is not a whole number of 1 or more.</source>
        <translation>Die „version“ der Datei ist keine ganze Zahl ab 1.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of Quorvane, in scenario format %1, which this version cannot read.</source>
        <extracomment>%1 is the file&apos;s format version, a whole number.</extracomment>
        <translation>Die Datei wurde von einer neueren Quorvane-Version im Szenarioformat %1 geschrieben, das diese Version nicht lesen kann.</translation>
    </message>
    <message>
        <source>The member “%1” is not a text.</source>
        <translation>Das Element „%1“ ist kein Text.</translation>
    </message>
    <message>
        <source>The file has a member “%1” that Quorvane does not know.</source>
        <extracomment>%1 is a member&apos;s name as the file has it, such as &quot;percentages.prevalance&quot;.</extracomment>
        <translation>Die Datei enthält das Element „%1“, das Quorvane nicht kennt.</translation>
    </message>
    <message>
        <source>The member “%1” is not an object.</source>
        <translation>Das Element „%1“ ist kein Objekt.</translation>
    </message>
    <message>
        <source>The member “%1” is neither a text nor an object of texts by language.</source>
        <translation>Das Element „%1“ ist weder ein Text noch ein Objekt mit Texten je Sprache.</translation>
    </message>
    <message>
        <source>The member “%1” is neither a text nor a number.</source>
        <translation>Das Element „%1“ ist weder ein Text noch eine Zahl.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is more than 10^15.</source>
        <extracomment>%1 is the member&apos;s name, %2 its count.</extracomment>
        <translation>Das Element „%1“ ist „%2“ und damit größer als 10^15.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a whole number greater than 0.</source>
        <translation>Das Element „%1“ ist „%2“; das ist keine ganze Zahl größer als 0.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a whole number of 0 or more.</source>
        <translation>Das Element „%1“ ist „%2“; das ist keine ganze Zahl ab 0.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a percentage greater than 0 and at most 100.</source>
        <translation>Das Element „%1“ ist „%2“; das ist kein Prozentwert über 0 und höchstens 100.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a percentage from 0 to 100.</source>
        <translation>Das Element „%1“ ist „%2“; das ist kein Prozentwert von 0 bis 100.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a percentage greater than 0 and less than 100.</source>
        <translation>Das Element „%1“ ist „%2“; das ist kein Prozentwert über 0 und unter 100.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The member “%1” is not an array.</source>
        <translation>Das Element „%1“ ist kein Array.</translation>
    </message>
    <message>
        <source>The member “%1” has %2 rows, more than the %3 Quorvane takes.</source>
        <extracomment>%1 is the member&apos;s name, %2 how many rows it has, %3 the most there may be.</extracomment>
        <translation>Das Element „%1“ hat %2 Zeilen, mehr als die %3, die Quorvane annimmt.</translation>
    </message>
    <message>
        <source>The member “%1” is longer than %2 characters.</source>
        <extracomment>%1 is the member&apos;s name, %2 the most characters it may have.</extracomment>
        <translation>Das Element „%1“ ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is more than 10^12.</source>
        <extracomment>%1 is the member&apos;s name, %2 its count.</extracomment>
        <translation>Das Element „%1“ ist „%2“ und damit größer als 10^12.</translation>
    </message>
    <message>
        <source>The member “%1” has %2 problems, more than the %3 Quorvane takes.</source>
        <extracomment>%1 is the member&apos;s name, %2 how many problems it has, %3 the most there may be.</extracomment>
        <translation>Das Element „%1“ hat %2 Aufgaben, mehr als die %3, die Quorvane annimmt.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not one of %3.</source>
        <extracomment>%1 is the member&apos;s name, %2 its text, %3 the texts it may have, &quot;“positive”, “negative”&quot;.</extracomment>
        <translation>Das Element „%1“ ist „%2“; das ist keiner der Werte %3.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a percentage from 0 to 100 with at most one decimal.</source>
        <extracomment>%1 is the member&apos;s name, %2 its text.</extracomment>
        <translation>Das Element „%1“ ist „%2“; das ist kein Prozentwert von 0 bis 100 mit höchstens einer Nachkommastelle.</translation>
    </message>
    <message>
        <source>The problem “%1” names the example “%2” but gives other figures.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the example&apos;s name.</extracomment>
        <translation>Die Aufgabe „%1“ nennt das Beispiel „%2“, gibt aber andere Zahlen an.</translation>
    </message>
    <message>
        <source>The problem “%1” gives no tree of 1,000, 10,000 or 100,000 people in whole numbers.</source>
        <extracomment>%1 is the problem&apos;s member name.</extracomment>
        <translation>Die Aufgabe „%1“ ergibt keinen Baum von 1.000, 10.000 oder 100.000 Personen in ganzen Zahlen.</translation>
    </message>
    <message>
        <source>The problem “%1” has nobody its question is about.</source>
        <extracomment>%1 is the problem&apos;s member name.</extracomment>
        <translation>Die Aufgabe „%1“ enthält niemanden, nach dem ihre Frage fragt.</translation>
    </message>
    <message>
        <source>The problem “%1” names the example “%2”, which has one test, but asks for two.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the example&apos;s name.</extracomment>
        <translation>Die Aufgabe „%1“ nennt das Beispiel „%2“, das einen Test hat, verlangt aber zwei.</translation>
    </message>
    <message>
        <source>The problem “%1” gives a second test’s figures without “%2”: 2.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the member &quot;tests&quot;.</extracomment>
        <translation>Die Aufgabe „%1“ gibt die Zahlen eines zweiten Tests an, aber nicht „%2“: 2.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is neither a percentage greater than 0 and less than 100 nor a sample’s people, such as “12/200”.</source>
        <extracomment>%1 is the member&apos;s name, %2 its text.</extracomment>
        <translation>Das Element „%1“ ist „%2“, also weder ein Prozentwert über 0 und unter 100 noch die Personen einer Stichprobe wie „12/200“.</translation>
    </message>
    <message>
        <source>The problem “%1” gives “%2” with members that belong to another kind of problem.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the member &quot;level&quot;.</extracomment>
        <translation>Die Aufgabe „%1“ gibt „%2“ zusammen mit Angaben an, die zu einer anderen Art von Aufgabe gehören.</translation>
    </message>
    <message>
        <source>The problem “%1” gives a result’s shares without “%2”.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the member &quot;level&quot;.</extracomment>
        <translation>Die Aufgabe „%1“ gibt die Anteile eines Ergebnisses an, aber nicht „%2“.</translation>
    </message>
</context>
<context>
    <name>ScenarioDocument</name>
    <message>
        <source>Quorvane scenarios (*.quorvane)</source>
        <translation>Quorvane-Szenarien (*.quorvane)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>Szenario öffnen</translation>
    </message>
    <message>
        <source>Quorvane could not open “%1”.</source>
        <translation>Quorvane konnte „%1“ nicht öffnen.</translation>
    </message>
    <message>
        <source>Save Scenario As</source>
        <translation>Szenario speichern unter</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Liste leeren</translation>
    </message>
    <message>
        <source>Quorvane could not save “%1”.</source>
        <translation>Quorvane konnte „%1“ nicht speichern.</translation>
    </message>
    <message>
        <source>Do you want to save the changes to “%1”?</source>
        <translation>Möchten Sie die Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
<context>
    <name>SecondTestSection</name>
    <message>
        <source>After a positive result, a second test: enter the four counts of its own study, or its sensitivity and false-positive rate.</source>
        <translation>Nach einem positiven Ergebnis ein zweiter Test: Geben Sie die vier Häufigkeiten aus seiner eigenen Studie ein oder seine Sensitivität und Falsch-positiv-Rate.</translation>
    </message>
    <message>
        <source>Disorder present</source>
        <translation>Erkrankung vorhanden</translation>
    </message>
    <message>
        <source>Disorder absent</source>
        <translation>Erkrankung nicht vorhanden</translation>
    </message>
    <message>
        <source>Test positive</source>
        <translation>Test positiv</translation>
    </message>
    <message>
        <source>Second test, disorder present, test positive</source>
        <translation>Zweiter Test, Erkrankung vorhanden, Test positiv</translation>
    </message>
    <message>
        <source>Second test, disorder absent, test positive</source>
        <translation>Zweiter Test, Erkrankung nicht vorhanden, Test positiv</translation>
    </message>
    <message>
        <source>Test negative</source>
        <translation>Test negativ</translation>
    </message>
    <message>
        <source>Second test, disorder present, test negative</source>
        <translation>Zweiter Test, Erkrankung vorhanden, Test negativ</translation>
    </message>
    <message>
        <source>Second test, disorder absent, test negative</source>
        <translation>Zweiter Test, Erkrankung nicht vorhanden, Test negativ</translation>
    </message>
    <message>
        <source>Or its &amp;sensitivity,&#xa0;%:</source>
        <translation>Oder seine &amp;Sensitivität,&#xa0;%:</translation>
    </message>
    <message>
        <source>Second test, sensitivity, percent</source>
        <translation>Zweiter Test, Sensitivität, Prozent</translation>
    </message>
    <message>
        <source>Second test, false-positive rate, percent</source>
        <translation>Zweiter Test, Falsch-positiv-Rate, Prozent</translation>
    </message>
    <message>
        <source>and its false-positive &amp;rate,&#xa0;%:</source>
        <translation>und seine Falsch-positiv-&amp;Rate,&#xa0;%:</translation>
    </message>
    <message>
        <source>&amp;Clear the second test</source>
        <translation>Zweiten Test &amp;leeren</translation>
    </message>
    <message>
        <source>Rules for two tests</source>
        <translation>Regeln für zwei Tests</translation>
    </message>
    <message>
        <source>Frequency tree of two tests</source>
        <translation>Häufigkeitsbaum zweier Tests</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quorvane: there is no display to open the windows on (DISPLAY or WAYLAND_DISPLAY is not set, or cannot be reached).</source>
        <translation>quorvane: Es gibt keinen Bildschirm, auf dem die Fenster geöffnet werden können (DISPLAY oder WAYLAND_DISPLAY ist nicht gesetzt oder nicht erreichbar).</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Inputs</source>
        <translation>Eingaben</translation>
    </message>
    <message>
        <source>In natural frequencies</source>
        <translation>In natürlichen Häufigkeiten</translation>
    </message>
    <message>
        <source>In plain words</source>
        <translation>In einfachen Worten</translation>
    </message>
    <message>
        <source>Measures of the test</source>
        <translation>Kennwerte des Tests</translation>
    </message>
    <message>
        <source>In another group</source>
        <translation>In einer anderen Gruppe</translation>
    </message>
    <message>
        <source>Second test</source>
        <translation>Zweiter Test</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Methoden</translation>
    </message>
    <message>
        <source>Prevalence</source>
        <translation>Prävalenz</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivität</translation>
    </message>
    <message>
        <source>Specificity</source>
        <translation>Spezifität</translation>
    </message>
    <message>
        <source>False-positive rate</source>
        <translation>Falsch-positiv-Rate</translation>
    </message>
    <message>
        <source>Positive predictive value</source>
        <translation>Positiver Vorhersagewert</translation>
    </message>
    <message>
        <source>Negative predictive value</source>
        <translation>Negativer Vorhersagewert</translation>
    </message>
    <message>
        <source>Positive likelihood ratio</source>
        <translation>Positiver Likelihood-Quotient</translation>
    </message>
    <message>
        <source>Negative likelihood ratio</source>
        <translation>Negativer Likelihood-Quotient</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Treffsicherheit</translation>
    </message>
    <message>
        <source>The share of people who have the disorder.</source>
        <translation>Der Anteil der Personen, die die Erkrankung haben.</translation>
    </message>
    <message>
        <source>The share of people with the disorder who test positive.</source>
        <translation>Der Anteil der Personen mit der Erkrankung, die testpositiv sind.</translation>
    </message>
    <message>
        <source>The share of people without the disorder who test negative.</source>
        <translation>Der Anteil der Personen ohne die Erkrankung, die testnegativ sind.</translation>
    </message>
    <message>
        <source>The share of people without the disorder who test positive.</source>
        <translation>Der Anteil der Personen ohne die Erkrankung, die testpositiv sind.</translation>
    </message>
    <message>
        <source>The share of people who test positive who have the disorder.</source>
        <translation>Der Anteil der Personen mit positivem Test, die die Erkrankung haben.</translation>
    </message>
    <message>
        <source>The share of people who test negative who do not have the disorder.</source>
        <translation>Der Anteil der Personen mit negativem Test, die die Erkrankung nicht haben.</translation>
    </message>
    <message>
        <source>The share of people whose test result is right.</source>
        <translation>Der Anteil der Personen, deren Testergebnis zutrifft.</translation>
    </message>
    <message>
        <source>Nobody tests negative.</source>
        <translation>Niemand ist testnegativ.</translation>
    </message>
    <message>
        <source>Nobody without the disorder tests negative: the specificity is 0&#xa0;%.</source>
        <translation>Niemand ohne die Erkrankung ist testnegativ: Die Spezifität beträgt 0&#xa0;%.</translation>
    </message>
    <message>
        <source>Too large to write as a number.</source>
        <translation>Zu groß, um als Zahl angegeben zu werden.</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>nicht definiert</translation>
    </message>
    <message numerus="yes">
        <source>%1 people</source>
        <translation>
            <numerusform>%1 Person</numerusform>
            <numerusform>%1 Personen</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test positive has the disorder.</source>
        <translation>Keine der Personen mit positivem Test hat die Erkrankung.</translation>
    </message>
    <message>
        <source>All the people who test positive have the disorder.</source>
        <translation>Alle Personen mit positivem Test haben die Erkrankung.</translation>
    </message>
    <message>
        <source>About 1 in %1 people who test positive has the disorder.</source>
        <translation>Etwa 1 von %1 Personen mit positivem Test hat die Erkrankung.</translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test positive has the disorder.</source>
        <translation>Weniger als 1 von %1 Personen mit positivem Test hat die Erkrankung.</translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test positive have the disorder.</source>
        <translation>Bis auf etwa 1 von %1 Personen mit positivem Test haben alle die Erkrankung.</translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test positive have the disorder.</source>
        <translation>Bis auf weniger als 1 von %1 Personen mit positivem Test haben alle die Erkrankung.</translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive have the disorder.</source>
        <translation>
            <numerusform>Etwa %1 von %2 Personen mit positivem Test hat die Erkrankung.</numerusform>
            <numerusform>Etwa %1 von %2 Personen mit positivem Test haben die Erkrankung.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test negative has the disorder.</source>
        <translation>Keine der Personen mit negativem Test hat die Erkrankung.</translation>
    </message>
    <message>
        <source>All the people who test negative have it all the same.</source>
        <translation>Alle Personen mit negativem Test haben trotzdem die Erkrankung.</translation>
    </message>
    <message>
        <source>About 1 in %1 people who test negative has it all the same.</source>
        <translation>Etwa 1 von %1 Personen mit negativem Test hat trotzdem die Erkrankung.</translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test negative has it all the same.</source>
        <translation>Weniger als 1 von %1 Personen mit negativem Test hat trotzdem die Erkrankung.</translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test negative have it all the same.</source>
        <translation>Bis auf etwa 1 von %1 Personen mit negativem Test haben alle trotzdem die Erkrankung.</translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test negative have it all the same.</source>
        <translation>Bis auf weniger als 1 von %1 Personen mit negativem Test haben alle trotzdem die Erkrankung.</translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test negative have it all the same.</source>
        <translation>
            <numerusform>Etwa %1 von %2 Personen mit negativem Test hat trotzdem die Erkrankung.</numerusform>
            <numerusform>Etwa %1 von %2 Personen mit negativem Test haben trotzdem die Erkrankung.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test positive on both tests has the disorder.</source>
        <translation>Keine der Personen mit positivem Ergebnis in beiden Tests hat die Erkrankung.</translation>
    </message>
    <message>
        <source>All the people who test positive on both tests have the disorder.</source>
        <translation>Alle Personen mit positivem Ergebnis in beiden Tests haben die Erkrankung.</translation>
    </message>
    <message>
        <source>About 1 in %1 people who test positive on both tests has the disorder.</source>
        <translation>Etwa 1 von %1 Personen mit positivem Ergebnis in beiden Tests hat die Erkrankung.</translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test positive on both tests has the disorder.</source>
        <translation>Weniger als 1 von %1 Personen mit positivem Ergebnis in beiden Tests hat die Erkrankung.</translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test positive on both tests have the disorder.</source>
        <translation>Bis auf etwa 1 von %1 Personen mit positivem Ergebnis in beiden Tests haben alle die Erkrankung.</translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test positive on both tests have the disorder.</source>
        <translation>Bis auf weniger als 1 von %1 Personen mit positivem Ergebnis in beiden Tests haben alle die Erkrankung.</translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive on both tests have the disorder.</source>
        <translation>
            <numerusform>Etwa %1 von %2 Personen mit positivem Ergebnis in beiden Tests hat die Erkrankung.</numerusform>
            <numerusform>Etwa %1 von %2 Personen mit positivem Ergebnis in beiden Tests haben die Erkrankung.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test positive, then negative, has the disorder.</source>
        <translation>Keine der Personen mit zuerst positivem, dann negativem Test hat die Erkrankung.</translation>
    </message>
    <message>
        <source>All the people who test positive, then negative, have the disorder.</source>
        <translation>Alle Personen mit zuerst positivem, dann negativem Test haben die Erkrankung.</translation>
    </message>
    <message>
        <source>About 1 in %1 people who test positive, then negative, has the disorder.</source>
        <translation>Etwa 1 von %1 Personen mit zuerst positivem, dann negativem Test hat die Erkrankung.</translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test positive, then negative, has the disorder.</source>
        <translation>Weniger als 1 von %1 Personen mit zuerst positivem, dann negativem Test hat die Erkrankung.</translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test positive, then negative, have the disorder.</source>
        <translation>Bis auf etwa 1 von %1 Personen mit zuerst positivem, dann negativem Test haben alle die Erkrankung.</translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test positive, then negative, have the disorder.</source>
        <translation>Bis auf weniger als 1 von %1 Personen mit zuerst positivem, dann negativem Test haben alle die Erkrankung.</translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive, then negative, have the disorder.</source>
        <translation>
            <numerusform>Etwa %1 von %2 Personen mit zuerst positivem, dann negativem Test hat die Erkrankung.</numerusform>
            <numerusform>Etwa %1 von %2 Personen mit zuerst positivem, dann negativem Test haben die Erkrankung.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a prevalence above 0&#xa0;% and below 100&#xa0;%.</source>
        <translation>Wählen Sie eine Prävalenz über 0&#xa0;% und unter 100&#xa0;%.</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% logit interval %2)</source>
        <extracomment>%1 is a percentage, %2 its interval: &quot;7.10 % (95 % logit interval 5.91–8.58 %)&quot;.</extracomment>
        <translation>%1 (95‑%‑Logit-Intervall %2)</translation>
    </message>
    <message>
        <source>In a group where %1 have the disorder, %2 of those who test positive have it, and %3 of those who test negative do not.</source>
        <extracomment>%1 is the prevalence, &quot;3 %&quot;; %2 and %3 percentages, perhaps with intervals.</extracomment>
        <translation>In einer Gruppe, in der %1 die Erkrankung haben, haben %2 der Personen mit positivem Test die Erkrankung, und %3 der Personen mit negativem Test haben sie nicht.</translation>
    </message>
    <message>
        <source>In a group where %1 have the disorder, %2 of those who test positive have it; the negative predictive value is not defined.</source>
        <translation>In einer Gruppe, in der %1 die Erkrankung haben, haben %2 der Personen mit positivem Test die Erkrankung; der negative Vorhersagewert ist nicht definiert.</translation>
    </message>
    <message>
        <source>These intervals take the group&apos;s prevalence as known; the table&apos;s intervals do not.</source>
        <translation>Diese Intervalle behandeln die Prävalenz der Gruppe als bekannt; die Intervalle der Tabelle tun das nicht.</translation>
    </message>
    <message>
        <source>There are no intervals: percentages come without a sample size.</source>
        <translation>Es gibt keine Intervalle: Prozentwerte enthalten keine Stichprobengröße.</translation>
    </message>
    <message>
        <source>%1 of those who test positive have the disorder.</source>
        <translation>%1 der Personen mit positivem Test haben die Erkrankung.</translation>
    </message>
    <message>
        <source>%1 of those who test positive have the disorder, %2 of those who test negative do not.</source>
        <extracomment>%1 and %2 are percentages.</extracomment>
        <translation>%1 der Personen mit positivem Test haben die Erkrankung, %2 der Personen mit negativem Test haben sie nicht.</translation>
    </message>
    <message>
        <source>These figures assume that the two tests err independently of each other, in people with the disorder and in people without it. Tests that look at the same thing, such as two imaging tests, tend to err together, and then the second result adds less than these figures say.</source>
        <translation>Diese Zahlen setzen voraus, dass die beiden Tests unabhängig voneinander Fehler machen, bei Personen mit der Erkrankung ebenso wie bei Personen ohne sie. Tests, die dasselbe untersuchen, etwa zwei bildgebende Verfahren, machen oft gemeinsam Fehler, und dann trägt das zweite Ergebnis weniger bei, als diese Zahlen angeben.</translation>
    </message>
    <message>
        <source>Enter the second test&apos;s four counts, or its sensitivity and false-positive rate.</source>
        <translation>Geben Sie die vier Häufigkeiten des zweiten Tests ein oder seine Sensitivität und Falsch-positiv-Rate.</translation>
    </message>
    <message>
        <source>Positive only when both tests are</source>
        <translation>Positiv nur, wenn beide Tests positiv sind</translation>
    </message>
    <message>
        <source>Positive when either test is</source>
        <translation>Positiv, wenn mindestens ein Test positiv ist</translation>
    </message>
    <message>
        <source>A second test is combined with the first by adding the logarithms of their likelihood ratios to the logarithm of the prior odds, with the sum of their variances (two independent studies); this assumes that the tests err independently of each other (conditional independence; Vacek, Biometrics 1985;41:959–968).</source>
        <translation>Ein zweiter Test wird mit dem ersten kombiniert, indem die Logarithmen ihrer Likelihood-Quotienten zum Logarithmus der Vortest-Odds addiert werden, mit der Summe ihrer Varianzen (zwei unabhängige Studien); dies setzt voraus, dass die Tests unabhängig voneinander Fehler machen (bedingte Unabhängigkeit; Vacek, Biometrics 1985;41:959–968).</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence intervals by the Wilson score method for the proportions (Newcombe, Statistics in Medicine 1998;17:857–872), by the log method for the likelihood ratios (Simel, Samsa &amp; Matchar, Journal of Clinical Epidemiology 1991;44:763–770), and by the standard logit method for the predictive values at another prevalence, which takes that prevalence as known (Mercaldo, Lau &amp; Zhou, Statistics in Medicine 2007;26:2170–2183). Values are percentages, except the likelihood ratios.</source>
        <translation>95‑%‑Konfidenzintervalle nach der Wilson-Score-Methode für die Anteile (Newcombe, Statistics in Medicine 1998;17:857–872), nach der Log-Methode für die Likelihood-Quotienten (Simel, Samsa &amp; Matchar, Journal of Clinical Epidemiology 1991;44:763–770) und nach der Standard-Logit-Methode für die Vorhersagewerte bei einer anderen Prävalenz, wobei diese Prävalenz als bekannt angenommen wird (Mercaldo, Lau &amp; Zhou, Statistics in Medicine 2007;26:2170–2183). Die Werte sind Prozentwerte, außer bei den Likelihood-Quotienten.</translation>
    </message>
    <message>
        <source>Bayes&apos; theorem, told in natural frequencies for a population of %1 people. Percentages come without a sample size, so there are no confidence intervals. Values are percentages, except the likelihood ratios.</source>
        <extracomment>%1 is the number of people the natural frequencies are told for, &quot;1,000&quot;.</extracomment>
        <translation>Satz von Bayes, dargestellt in natürlichen Häufigkeiten für eine Population von %1 Personen. Prozentwerte enthalten keine Stichprobengröße, daher gibt es keine Konfidenzintervalle. Die Werte sind Prozentwerte, außer bei den Likelihood-Quotienten.</translation>
    </message>
    <message>
        <source>this study&apos;s group, where %1 have the disorder</source>
        <extracomment>Follows &quot;In&quot; in the second test&apos;s sentence; %1 is a percentage, &quot;0.300 %&quot;.</extracomment>
        <translation>dieser Studiengruppe, in der %1 die Erkrankung haben</translation>
    </message>
    <message>
        <source>the group entered in the calculator, where %1 have the disorder</source>
        <extracomment>Follows &quot;In&quot; in the second test&apos;s sentence; %1 is a percentage, &quot;0.3 %&quot;.</extracomment>
        <translation>der im Rechner eingegebenen Gruppe, in der %1 die Erkrankung haben</translation>
    </message>
    <message>
        <source>a group where %1 have the disorder</source>
        <extracomment>Follows &quot;In&quot; in the second test&apos;s sentence; %1 is a percentage, &quot;10 %&quot;.</extracomment>
        <translation>einer Gruppe, in der %1 die Erkrankung haben</translation>
    </message>
    <message>
        <source>No probability can be given after two positive results: a false-positive rate of 0&#xa0;% makes the second test&apos;s positive likelihood ratio infinite, a certainty that no study can show.</source>
        <translation>Nach zwei positiven Ergebnissen lässt sich keine Wahrscheinlichkeit angeben: Eine Falsch-positiv-Rate von 0&#xa0;% macht den positiven Likelihood-Quotienten des zweiten Tests unendlich – eine Gewissheit, die keine Studie belegen kann.</translation>
    </message>
    <message>
        <source>No probability can be given after a positive, then a negative result: a false-positive rate of 100&#xa0;% makes the second test&apos;s negative likelihood ratio infinite, a certainty that no study can show.</source>
        <translation>Nach einem positiven und dann einem negativen Ergebnis lässt sich keine Wahrscheinlichkeit angeben: Eine Falsch-positiv-Rate von 100&#xa0;% macht den negativen Likelihood-Quotienten des zweiten Tests unendlich – eine Gewissheit, die keine Studie belegen kann.</translation>
    </message>
    <message>
        <source>No probability can be given after two positive results: a sensitivity of 0&#xa0;% makes the second test&apos;s positive likelihood ratio 0, a certainty that no study can show.</source>
        <translation>Nach zwei positiven Ergebnissen lässt sich keine Wahrscheinlichkeit angeben: Eine Sensitivität von 0&#xa0;% macht den positiven Likelihood-Quotienten des zweiten Tests zu 0 – eine Gewissheit, die keine Studie belegen kann.</translation>
    </message>
    <message>
        <source>No probability can be given after a positive, then a negative result: a sensitivity of 100&#xa0;% makes the second test&apos;s negative likelihood ratio 0, a certainty that no study can show.</source>
        <translation>Nach einem positiven und dann einem negativen Ergebnis lässt sich keine Wahrscheinlichkeit angeben: Eine Sensitivität von 100&#xa0;% macht den negativen Likelihood-Quotienten des zweiten Tests zu 0 – eine Gewissheit, die keine Studie belegen kann.</translation>
    </message>
    <message>
        <source>No probability can be given after two positive results: with a sensitivity and a false-positive rate of 0&#xa0;%, the second test&apos;s positive likelihood ratio is not defined.</source>
        <translation>Nach zwei positiven Ergebnissen lässt sich keine Wahrscheinlichkeit angeben: Bei einer Sensitivität und einer Falsch-positiv-Rate von 0&#xa0;% ist der positive Likelihood-Quotient des zweiten Tests nicht definiert.</translation>
    </message>
    <message>
        <source>No probability can be given after a positive, then a negative result: with a sensitivity and a false-positive rate of 100&#xa0;%, the second test&apos;s negative likelihood ratio is not defined.</source>
        <translation>Nach einem positiven und dann einem negativen Ergebnis lässt sich keine Wahrscheinlichkeit angeben: Bei einer Sensitivität und einer Falsch-positiv-Rate von 100&#xa0;% ist der negative Likelihood-Quotient des zweiten Tests nicht definiert.</translation>
    </message>
    <message>
        <source>Enter the counts of the second test&apos;s study instead: with them, a count of 0 is allowed for.</source>
        <translation>Geben Sie stattdessen die Häufigkeiten der Studie des zweiten Tests ein: Mit ihnen wird auch eine Häufigkeit von 0 berücksichtigt.</translation>
    </message>
    <message>
        <source>In %1, of the people who test positive on the first test and positive on the second, %2 have the disorder; of those who test positive, then negative, %3 have it.</source>
        <extracomment>%1 is a group, &quot;this study&apos;s group, where 0.300 % have the disorder&quot;; %2 and %3 are percentages, perhaps with their intervals.</extracomment>
        <translation>In %1, gilt: Von den Personen, die im ersten und im zweiten Test positiv sind, haben %2 die Erkrankung; von denen, die zuerst positiv und dann negativ sind, haben %3 die Erkrankung.</translation>
    </message>
    <message>
        <source>In %1, of the people who test positive on the first test and positive on the second, %2 have the disorder.</source>
        <extracomment>%1 is a group, &quot;a group where 10 % have the disorder&quot;; %2 a percentage, perhaps with its interval.</extracomment>
        <translation>In %1, gilt: Von den Personen, die im ersten und im zweiten Test positiv sind, haben %2 die Erkrankung.</translation>
    </message>
    <message>
        <source>In %1, of the people who test positive on the first test, then negative on the second, %2 have the disorder.</source>
        <extracomment>%1 is a group, &quot;a group where 10 % have the disorder&quot;; %2 a percentage, perhaps with its interval.</extracomment>
        <translation>In %1, gilt: Von den Personen, die im ersten Test positiv und im zweiten negativ sind, haben %2 die Erkrankung.</translation>
    </message>
    <message>
        <source>One of the second test&apos;s counts is 0, so 0.5 was added to each of its four counts (the Haldane–Anscombe correction) to keep its likelihood ratios finite.</source>
        <translation>Eine der Häufigkeiten des zweiten Tests ist 0; deshalb wurde zu jeder seiner vier Häufigkeiten 0,5 addiert (Haldane-Anscombe-Korrektur), damit seine Likelihood-Quotienten endlich bleiben.</translation>
    </message>
    <message>
        <source>The second test&apos;s percentages must be between 0 and 100.</source>
        <translation>Die Prozentwerte des zweiten Tests müssen zwischen 0 und 100 liegen.</translation>
    </message>
    <message>
        <source>The second test&apos;s counts need people with the disorder and people without it.</source>
        <translation>Die Häufigkeiten des zweiten Tests müssen Personen mit und Personen ohne die Erkrankung umfassen.</translation>
    </message>
    <message>
        <source>As one of the second test&apos;s counts is 0, 0.5 is added to each of its four counts before its likelihood ratios, their intervals and its rates are computed (the Haldane–Anscombe correction; Haldane, Annals of Human Genetics 1956;20:309–311).</source>
        <translation>Da eine der Häufigkeiten des zweiten Tests 0 ist, wird zu jeder seiner vier Häufigkeiten 0,5 addiert, bevor seine Likelihood-Quotienten, deren Intervalle und seine Raten berechnet werden (Haldane-Anscombe-Korrektur; Haldane, Annals of Human Genetics 1956;20:309–311).</translation>
    </message>
    <message>
        <source>Of %1, nobody has the disorder.</source>
        <extracomment>%1 is &quot;10,000 people&quot;.</extracomment>
        <translation>Von %1 hat niemand die Erkrankung.</translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests positive.</source>
        <extracomment>%1 is &quot;10,000 people&quot;.</extracomment>
        <translation>Von %1 hat eine die Erkrankung und ist testpositiv.</translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests negative.</source>
        <translation>Von %1 hat eine die Erkrankung und ist testnegativ.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %2 have the disorder, and %3 of them test positive.</source>
        <extracomment>%1 is &quot;10,000 people&quot;, %2 the number with the disorder, %3 the number of them who test positive, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Von %1 haben %2 die Erkrankung, und %3 von ihnen ist testpositiv.</numerusform>
            <numerusform>Von %1 haben %2 die Erkrankung, und %3 von ihnen sind testpositiv.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody is without the disorder.</source>
        <translation>Niemand ist ohne die Erkrankung.</translation>
    </message>
    <message>
        <source>The one person without the disorder also tests positive.</source>
        <translation>Die eine Person ohne die Erkrankung ist ebenfalls testpositiv.</translation>
    </message>
    <message>
        <source>The one person without the disorder tests negative.</source>
        <translation>Die eine Person ohne die Erkrankung ist testnegativ.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 also test positive.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them who test positive, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Von den %1 Personen ohne die Erkrankung ist %2 ebenfalls testpositiv.</numerusform>
            <numerusform>Von den %1 Personen ohne die Erkrankung sind %2 ebenfalls testpositiv.</numerusform>
        </translation>
    </message>
    <message>
        <source>So nobody tests positive.</source>
        <translation>Somit ist niemand testpositiv.</translation>
    </message>
    <message>
        <source>So the one person who tests positive has the disorder: %1.</source>
        <extracomment>%1 is a percentage, &quot;100 %&quot;.</extracomment>
        <translation>Die eine Person mit positivem Test hat also die Erkrankung: %1.</translation>
    </message>
    <message>
        <source>So the one person who tests positive does not have the disorder: %1.</source>
        <translation>Die eine Person mit positivem Test hat also die Erkrankung nicht: %1.</translation>
    </message>
    <message numerus="yes">
        <source>So of the %1 people who test positive, %2 have the disorder: %3.</source>
        <extracomment>%1 is the number who test positive, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage, &quot;4.78 %&quot;.</extracomment>
        <translation>
            <numerusform>Von den %1 Personen mit positivem Test hat %2 die Erkrankung, das sind also %3.</numerusform>
            <numerusform>Von den %1 Personen mit positivem Test haben %2 die Erkrankung, das sind also %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody tests positive.</source>
        <translation>Niemand ist testpositiv.</translation>
    </message>
    <message>
        <source>The one person who tests positive (thick orange box) has the disorder: %1.</source>
        <extracomment>Under the frequency tree; %1 is a percentage.</extracomment>
        <translation>Die eine Person mit positivem Test (dick orange umrandet) hat die Erkrankung: %1.</translation>
    </message>
    <message>
        <source>The one person who tests positive (thick orange box) does not have the disorder: %1.</source>
        <translation>Die eine Person mit positivem Test (dick orange umrandet) hat die Erkrankung nicht: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people who test positive (thick orange boxes), %2 have the disorder: %3.</source>
        <extracomment>Under the frequency tree; %1 is the number who test positive, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage.</extracomment>
        <translation>
            <numerusform>Von den %1 Personen mit positivem Test (dick orange umrandet) hat %2 die Erkrankung: %3.</numerusform>
            <numerusform>Von den %1 Personen mit positivem Test (dick orange umrandet) haben %2 die Erkrankung: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody tests positive on both tests.</source>
        <translation>Niemand ist in beiden Tests positiv.</translation>
    </message>
    <message>
        <source>The one person positive on both tests (thick orange box) has the disorder: %1.</source>
        <extracomment>Under the frequency tree of two tests; %1 is a percentage.</extracomment>
        <translation>Die eine Person mit positivem Ergebnis in beiden Tests (dick orange umrandet) hat die Erkrankung: %1.</translation>
    </message>
    <message>
        <source>The one person positive on both tests (thick orange box) does not have the disorder: %1.</source>
        <translation>Die eine Person mit positivem Ergebnis in beiden Tests (dick orange umrandet) hat die Erkrankung nicht: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people positive on both tests (thick orange boxes), %2 have the disorder: %3.</source>
        <extracomment>Under the frequency tree of two tests; %1 is the number positive on both tests, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage.</extracomment>
        <translation>
            <numerusform>Von den %1 Personen mit positivem Ergebnis in beiden Tests (dick orange umrandet) hat %2 die Erkrankung: %3.</numerusform>
            <numerusform>Von den %1 Personen mit positivem Ergebnis in beiden Tests (dick orange umrandet) haben %2 die Erkrankung: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests positive on both tests.</source>
        <extracomment>%1 is &quot;10,000 people&quot;.</extracomment>
        <translation>Von %1 hat eine die Erkrankung und ist in beiden Tests positiv.</translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests positive on the first test, then negative on the second.</source>
        <translation>Von %1 hat eine die Erkrankung und ist im ersten Test positiv, im zweiten negativ.</translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests negative on the first test.</source>
        <translation>Von %1 hat eine die Erkrankung und ist im ersten Test negativ.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %2 have the disorder, and %3 of them test positive on the first test and %4 on both.</source>
        <extracomment>%1 is &quot;100,000 people&quot;, %2 the number with the disorder, %3 the number of them positive on the first test, which chooses the plural form, %4 the number positive on both.</extracomment>
        <translation>
            <numerusform>Von %1 haben %2 die Erkrankung; von ihnen ist %3 im ersten Test positiv und %4 in beiden Tests.</numerusform>
            <numerusform>Von %1 haben %2 die Erkrankung; von ihnen sind %3 im ersten Test positiv und %4 in beiden Tests.</numerusform>
        </translation>
    </message>
    <message>
        <source>The one person without the disorder tests positive on both tests.</source>
        <translation>Die eine Person ohne die Erkrankung ist in beiden Tests positiv.</translation>
    </message>
    <message>
        <source>The one person without the disorder tests positive on the first test, then negative on the second.</source>
        <translation>Die eine Person ohne die Erkrankung ist im ersten Test positiv, im zweiten negativ.</translation>
    </message>
    <message>
        <source>The one person without the disorder tests negative on the first test.</source>
        <translation>Die eine Person ohne die Erkrankung ist im ersten Test negativ.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 test positive on the first test and %3 on both.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them positive on the first test, which chooses the plural form, %3 the number positive on both.</extracomment>
        <translation>
            <numerusform>Von den %1 Personen ohne die Erkrankung ist %2 im ersten Test positiv und %3 in beiden Tests.</numerusform>
            <numerusform>Von den %1 Personen ohne die Erkrankung sind %2 im ersten Test positiv und %3 in beiden Tests.</numerusform>
        </translation>
    </message>
    <message>
        <source>So nobody has two positive results.</source>
        <translation>Somit hat niemand zwei positive Ergebnisse.</translation>
    </message>
    <message>
        <source>So the one person with two positive results has the disorder: %1.</source>
        <extracomment>%1 is a percentage.</extracomment>
        <translation>Die eine Person mit zwei positiven Ergebnissen hat also die Erkrankung: %1.</translation>
    </message>
    <message>
        <source>So the one person with two positive results does not have the disorder: %1.</source>
        <translation>Die eine Person mit zwei positiven Ergebnissen hat also die Erkrankung nicht: %1.</translation>
    </message>
    <message numerus="yes">
        <source>So of the %1 people with two positive results, %2 have the disorder: %3.</source>
        <extracomment>%1 is the number with two positive results, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage, &quot;47.4 %&quot;.</extracomment>
        <translation>
            <numerusform>Von den %1 Personen mit zwei positiven Ergebnissen hat %2 die Erkrankung, das sind also %3.</numerusform>
            <numerusform>Von den %1 Personen mit zwei positiven Ergebnissen haben %2 die Erkrankung, das sind also %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of %1, %2 have the disorder, and none of them tests positive.</source>
        <extracomment>%1 is &quot;10,000 people&quot;, %2 the number with the disorder.</extracomment>
        <translation>Von %1 haben %2 die Erkrankung, und keine von ihnen ist testpositiv.</translation>
    </message>
    <message>
        <source>The one person without the disorder tests positive.</source>
        <translation>Die eine Person ohne die Erkrankung ist testpositiv.</translation>
    </message>
    <message>
        <source>Of the %1 people without the disorder, none tests positive.</source>
        <extracomment>%1 is the number without the disorder.</extracomment>
        <translation>Von den %1 Personen ohne die Erkrankung ist keine testpositiv.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 test positive.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them who test positive, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Von den %1 Personen ohne die Erkrankung ist %2 testpositiv.</numerusform>
            <numerusform>Von den %1 Personen ohne die Erkrankung sind %2 testpositiv.</numerusform>
        </translation>
    </message>
    <message>
        <source>So none of the %1 people who test positive has the disorder: %2.</source>
        <extracomment>%1 is the number who test positive, %2 a percentage, &quot;0 %&quot;.</extracomment>
        <translation>Von den %1 Personen mit positivem Test hat also keine die Erkrankung: %2.</translation>
    </message>
    <message>
        <source>None of the %1 people who test positive (thick orange boxes) has the disorder: %2.</source>
        <extracomment>Under the frequency tree; %1 is the number who test positive, %2 a percentage, &quot;0 %&quot;.</extracomment>
        <translation>Von den %1 Personen mit positivem Test (dick orange umrandet) hat keine die Erkrankung: %2.</translation>
    </message>
    <message>
        <source>None of the %1 people positive on both tests (thick orange boxes) has the disorder: %2.</source>
        <extracomment>Under the frequency tree of two tests; %1 is the number positive on both tests, %2 a percentage, &quot;0 %&quot;.</extracomment>
        <translation>Von den %1 Personen mit positivem Ergebnis in beiden Tests (dick orange umrandet) hat keine die Erkrankung: %2.</translation>
    </message>
    <message>
        <source>Of %1, %2 have the disorder, and none of them tests positive on the first test.</source>
        <extracomment>%1 is &quot;100,000 people&quot;, %2 the number with the disorder.</extracomment>
        <translation>Von %1 haben %2 die Erkrankung, und keine von ihnen ist im ersten Test positiv.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %2 have the disorder, and %3 of them test positive on the first test but none on both.</source>
        <extracomment>%1 is &quot;100,000 people&quot;, %2 the number with the disorder, %3 the number of them positive on the first test, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Von %1 haben %2 die Erkrankung; von ihnen ist %3 im ersten Test positiv, aber keine in beiden Tests.</numerusform>
            <numerusform>Von %1 haben %2 die Erkrankung; von ihnen sind %3 im ersten Test positiv, aber keine in beiden Tests.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of the %1 people without the disorder, none tests positive on the first test.</source>
        <extracomment>%1 is the number without the disorder.</extracomment>
        <translation>Von den %1 Personen ohne die Erkrankung ist keine im ersten Test positiv.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 test positive on the first test but none on both.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them positive on the first test, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Von den %1 Personen ohne die Erkrankung ist %2 im ersten Test positiv, aber keine in beiden Tests.</numerusform>
            <numerusform>Von den %1 Personen ohne die Erkrankung sind %2 im ersten Test positiv, aber keine in beiden Tests.</numerusform>
        </translation>
    </message>
    <message>
        <source>So none of the %1 people with two positive results has the disorder: %2.</source>
        <extracomment>%1 is the number with two positive results, %2 a percentage, &quot;0 %&quot;.</extracomment>
        <translation>Von den %1 Personen mit zwei positiven Ergebnissen hat also keine die Erkrankung: %2.</translation>
    </message>
    <message>
        <source>How many times as often people with the disorder test positive as people without it.</source>
        <translation>Wievielmal so häufig Personen mit der Erkrankung testpositiv sind wie Personen ohne sie.</translation>
    </message>
    <message>
        <source>How many times as often people with the disorder test negative as people without it; below 1, less often.</source>
        <translation>Wievielmal so häufig Personen mit der Erkrankung testnegativ sind wie Personen ohne sie; unter 1 seltener.</translation>
    </message>
    <message numerus="yes">
        <source>a group whose sample of %1 people has %2 with the disorder</source>
        <extracomment>Follows &quot;In&quot; in the second test&apos;s sentence; %1 is the people of a sample (the plural form follows it), %2 those of them with the disorder.</extracomment>
        <translation>
            <numerusform>einer Gruppe, deren Stichprobe von %1 Person %2 mit der Erkrankung hat</numerusform>
            <numerusform>einer Gruppe, deren Stichprobe von %1 Personen %2 mit der Erkrankung hat</numerusform>
        </translation>
    </message>
    <message>
        <source>With Jeffreys priors, the 95&#xa0;% Bayesian credible interval of the positive predictive value in the group is %1, and that of the negative predictive value %2.</source>
        <extracomment>%1 and %2 are ranges of percentages, &quot;0.00–12.3 %&quot;.</extracomment>
        <translation>Mit Jeffreys-Priori-Verteilungen ist das bayessche 95‑%‑Glaubwürdigkeitsintervall des positiven Vorhersagewerts in der Gruppe %1, das des negativen Vorhersagewerts %2.</translation>
    </message>
    <message>
        <source>In the group, %1 of those who test positive have the disorder, and %2 of those who test negative do not.</source>
        <extracomment>%1 and %2 are percentages with their intervals.</extracomment>
        <translation>In der Gruppe haben %1 der Personen mit positivem Test die Erkrankung, und %2 der Personen mit negativem Test haben sie nicht.</translation>
    </message>
    <message>
        <source>In the group, %1 of those who test positive have the disorder; the negative predictive value is not defined.</source>
        <translation>In der Gruppe haben %1 der Personen mit positivem Test die Erkrankung; der negative Vorhersagewert ist nicht definiert.</translation>
    </message>
    <message>
        <source>These intervals carry the uncertainty of both samples: the table’s and the group’s.</source>
        <translation>Diese Intervalle tragen die Unsicherheit beider Stichproben: die der Tabelle und die der Gruppe.</translation>
    </message>
    <message>
        <source>These intervals carry the uncertainty of the group’s sample alone: percentages come without a sample size.</source>
        <translation>Diese Intervalle tragen nur die Unsicherheit der Stichprobe der Gruppe: Prozentwerte enthalten keine Stichprobengröße.</translation>
    </message>
    <message>
        <source>The group’s prevalence comes from a sample: its 95&#xa0;% interval is Wilson’s, and on the logit scale its variance, 1/x + 1/(n − x) for x of n people, is added to that of the predictive values (the delta method).</source>
        <translation>Die Prävalenz der Gruppe stammt aus einer Stichprobe: Ihr 95‑%‑Intervall ist das nach Wilson, und auf der Logit-Skala wird ihre Varianz, 1/x + 1/(n − x) für x von n Personen, zu der der Vorhersagewerte addiert (Delta-Methode).</translation>
    </message>
    <message>
        <source>Beta(x + ½, n − x + ½) for the prevalence, and likewise for the sensitivity and the specificity from the table’s counts</source>
        <translation>Beta(x + ½, n − x + ½) für die Prävalenz, ebenso für Sensitivität und Spezifität aus den Häufigkeiten der Tabelle</translation>
    </message>
    <message>
        <source>Beta(x + ½, n − x + ½) for the prevalence, the test’s percentages taken as known</source>
        <translation>Beta(x + ½, n − x + ½) für die Prävalenz; die Prozentwerte des Tests gelten als bekannt</translation>
    </message>
    <message>
        <source>With Jeffreys priors (%1), computed by numerical integration, the 95&#xa0;% Bayesian credible intervals are %2 for the positive predictive value and %3 for the negative one.</source>
        <extracomment>%1 says which priors; %2 and %3 are ranges of percentages, &quot;13.9–57.3 %&quot;.</extracomment>
        <translation>Mit Jeffreys-Priori-Verteilungen (%1), durch numerische Integration berechnet, sind die bayesschen 95‑%‑Glaubwürdigkeitsintervalle %2 für den positiven und %3 für den negativen Vorhersagewert.</translation>
    </message>
</context>
</TS>
