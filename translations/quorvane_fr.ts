<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quorvane</source>
        <translation>À propos de Quorvane</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Picture of a calculator</source>
        <translation>Image d’une calculatrice</translation>
    </message>
    <message>
        <source>Version %1 · © 2026 The Quorvane developers</source>
        <extracomment>The credit line of the About box; %1 is the version, &quot;3.0&quot;.</extracomment>
        <translation>Version %1 · © 2026 Les développeurs de Quorvane</translation>
    </message>
</context>
<context>
    <name>Calculate</name>
    <message>
        <source>Enter the 4 frequencies OR the 3 percentages.</source>
        <translation>Saisissez les 4 effectifs OU les 3 pourcentages.</translation>
    </message>
    <message>
        <source>Percentages must be greater than 0 and at most 100.</source>
        <translation>Les pourcentages doivent être supérieurs à 0 et inférieurs ou égaux à 100.</translation>
    </message>
</context>
<context>
    <name>CaseFigures</name>
    <message>
        <source>Infinite: nobody without the disorder tests positive at this cut-off.</source>
        <translation>Infini&#x202f;: à ce seuil, aucune personne sans la maladie n’a de test positif.</translation>
    </message>
    <message>
        <source>Infinite: nobody without the disorder tests negative at this cut-off.</source>
        <translation>Infini&#x202f;: à ce seuil, aucune personne sans la maladie n’a de test négatif.</translation>
    </message>
    <message>
        <source>A count of this level is 0: 0.5 was added to both of its counts for the ratio and its interval.</source>
        <translation>Un effectif de ce niveau vaut 0&#x202f;: 0,5 a été ajouté à ses deux effectifs pour le rapport et son intervalle.</translation>
    </message>
</context>
<context>
    <name>CaseReading</name>
    <message>
        <source>Neither its results at several levels nor its 2x2 table or percentages give figures.</source>
        <translation>Ni ses résultats à plusieurs niveaux, ni son tableau 2x2 ou ses pourcentages ne donnent de valeurs.</translation>
    </message>
</context>
<context>
    <name>ChainedNomogram</name>
    <message>
        <source>Fagan nomogram of two tests</source>
        <translation>Nomogramme de Fagan de deux tests</translation>
    </message>
    <message>
        <source>for %1 there is no value</source>
        <extracomment>%1 is &quot;a positive first result&quot; and the like.</extracomment>
        <translation>pour %1, il n’y a pas de valeur</translation>
    </message>
    <message>
        <source>%1 (likelihood ratio %2) gives %3</source>
        <extracomment>%1 is &quot;a positive first result&quot;, %2 a likelihood ratio, %3 a percentage.</extracomment>
        <translation>%1 (rapport de vraisemblance %2) donne %3</translation>
    </message>
    <message>
        <source>Fagan nomogram of two tests: nothing to show until there is a second test.</source>
        <translation>Nomogramme de Fagan de deux tests&#x202f;: rien à afficher tant qu’il n’y a pas de second test.</translation>
    </message>
    <message>
        <source>Fagan nomogram of two tests: from a pre-test probability of %1, %2; from there %3, and %4.</source>
        <extracomment>%1 is a percentage; %2, %3 and %4 say what each result gives.</extracomment>
        <translation>Nomogramme de Fagan de deux tests&#x202f;: à partir d’une probabilité pré-test de %1, %2&#x202f;; à partir de là, %3, et %4.</translation>
    </message>
    <message>
        <source>a positive first result</source>
        <translation>un premier résultat positif</translation>
    </message>
    <message>
        <source>a positive second result</source>
        <translation>un second résultat positif</translation>
    </message>
    <message>
        <source>a negative second result</source>
        <translation>un second résultat négatif</translation>
    </message>
    <message>
        <source>Pre-test, %</source>
        <translation>Pré-test, %</translation>
    </message>
    <message>
        <source>First test&apos;s ratio</source>
        <translation>RV, test 1</translation>
    </message>
    <message>
        <source>After the first, %</source>
        <translation>Post-test 1, %</translation>
    </message>
    <message>
        <source>Second test&apos;s ratio</source>
        <translation>RV, test 2</translation>
    </message>
    <message>
        <source>After the second, %</source>
        <translation>Post-test 2, %</translation>
    </message>
    <message>
        <source>Positive first result</source>
        <translation>Premier résultat positif</translation>
    </message>
    <message>
        <source>Then positive</source>
        <translation>Puis positif</translation>
    </message>
    <message>
        <source>Then negative</source>
        <translation>Puis négatif</translation>
    </message>
    <message>
        <source>%1: likelihood ratio %2, giving %3</source>
        <translation>%1&#x202f;: rapport de vraisemblance %2, donnant %3</translation>
    </message>
    <message>
        <source>%1: not defined</source>
        <translation>%1&#x202f;: non défini</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Two Tests</source>
        <translation>Comparer deux tests</translation>
    </message>
    <message>
        <source>Compare two tests</source>
        <translation>Comparer deux tests</translation>
    </message>
    <message>
        <source>Name of test &amp;A:</source>
        <translation>Nom du test &amp;A&#x202f;:</translation>
    </message>
    <message>
        <source>Name of test &amp;B:</source>
        <translation>Nom du test &amp;B&#x202f;:</translation>
    </message>
    <message>
        <source>The &amp;paired table</source>
        <translation>Le &amp;tableau apparié</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Avec la maladie</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Sans la maladie</translation>
    </message>
    <message>
        <source>&amp;Send Test B to Details’ Second Test</source>
        <translation>&amp;Envoyer le test B au second test des Détails</translation>
    </message>
    <message>
        <source>Export Compare Two Tests</source>
        <translation>Exporter la comparaison de deux tests</translation>
    </message>
    <message>
        <source>Quorvane comparison</source>
        <translation>Comparaison Quorvane</translation>
    </message>
    <message>
        <source>How many people had each pair of results, among those with the disorder and among those without it. Ctrl+V pastes eight counts copied from a spreadsheet (with the disorder, then without it), or one row per person: the disorder (yes or no), the result of test A, the result of test B.</source>
        <translation>Combien de personnes ont eu chaque paire de résultats, parmi celles ayant la maladie et parmi celles ne l’ayant pas. Ctrl+V colle huit effectifs copiés d’un tableur (avec la maladie, puis sans la maladie), ou une ligne par personne&#x202f;: la maladie (oui ou non), le résultat du test A, le résultat du test B.</translation>
    </message>
    <message>
        <source>&amp;Higher levels are the more suggestive of the disorder</source>
        <translation>Les niveaux plus &amp;hauts sont les plus évocateurs de la maladie</translation>
    </message>
    <message>
        <source>Test A positive from le&amp;vel:</source>
        <translation>Test A positif à partir du ni&amp;veau&#x202f;:</translation>
    </message>
    <message>
        <source>Test B positive from leve&amp;l:</source>
        <translation>Test B positif à partir du n&amp;iveau&#x202f;:</translation>
    </message>
    <message>
        <source>Send the &amp;Cut-Offs to the Paired Table</source>
        <translation>Envoyer les se&amp;uils au tableau apparié</translation>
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
        <translation>pas de test&#x202f;: les deux tests concordent chez tout le monde</translation>
    </message>
    <message>
        <source>too few discordant pairs (fewer than %1)</source>
        <translation>trop peu de paires discordantes (moins de %1)</translation>
    </message>
    <message>
        <source>not defined: a test gives nobody this result</source>
        <translation>non défini&#x202f;: un test ne donne ce résultat à personne</translation>
    </message>
    <message>
        <source>no test: the predictive values cannot vary</source>
        <translation>pas de test&#x202f;: les valeurs prédictives ne peuvent pas varier</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of two numbers that may be negative, as in &quot;−26.4 to −2.2&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Compare Two Tests</source>
        <translation>Comparer deux tests</translation>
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
        <translation>«&#x202f;%1&#x202f;» contient quelque chose qui n’est pas un effectif.</translation>
    </message>
    <message>
        <source>“%1” holds a count above %2.</source>
        <translation>«&#x202f;%1&#x202f;» contient un effectif supérieur à %2.</translation>
    </message>
    <message>
        <source>Nobody with the disorder is counted yet: the comparison needs people with it and without it.</source>
        <translation>Aucune personne ayant la maladie n’est encore comptée&#x202f;: la comparaison demande des personnes ayant la maladie et des personnes ne l’ayant pas.</translation>
    </message>
    <message>
        <source>Nobody without the disorder is counted yet: the comparison needs people with it and without it.</source>
        <translation>Aucune personne sans la maladie n’est encore comptée&#x202f;: la comparaison demande des personnes ayant la maladie et des personnes ne l’ayant pas.</translation>
    </message>
    <message>
        <source>With the disorder: %1</source>
        <extracomment>%1 names the results of both tests: &quot;Test A positive, Test B negative&quot;.</extracomment>
        <translation>Avec la maladie&#x202f;: %1</translation>
    </message>
    <message>
        <source>Without the disorder: %1</source>
        <translation>Sans la maladie&#x202f;: %1</translation>
    </message>
    <message>
        <source>%1 positive</source>
        <extracomment>%1 is a test&apos;s name.</extracomment>
        <translation>%1 positif</translation>
    </message>
    <message>
        <source>%1 negative</source>
        <translation>%1 négatif</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two tests&apos; results: &quot;Test A positive, Test B negative&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Each test alone</source>
        <translation>Chaque test seul</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>%1 has a cell of its own table with nobody in it: as in the calculator, its own figures need at least 1 person in each cell.</source>
        <translation>%1 a une case de son propre tableau sans personne&#x202f;: comme dans le calculateur, ses propres chiffres demandent au moins 1 personne dans chaque case.</translation>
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
        <translation>McNemar, p exact</translation>
    </message>
    <message>
        <source>McNemar χ²</source>
        <translation>χ² de McNemar</translation>
    </message>
    <message>
        <source>McNemar χ² with continuity correction</source>
        <translation>χ² de McNemar avec correction de continuité</translation>
    </message>
    <message>
        <source>%1 (p)</source>
        <extracomment>A statistic and its p-value in brackets: &quot;McNemar χ² (p)&quot;.</extracomment>
        <translation>%1 (p)</translation>
    </message>
    <message>
        <source>Discordant pairs: right by %1 only, by %2 only</source>
        <translation>Paires discordantes&#x202f;: justes seulement avec %1, seulement avec %2</translation>
    </message>
    <message>
        <source>Sensitivity and specificity compared</source>
        <translation>Sensibilité et spécificité comparées</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% interval)</source>
        <translation>%1 (intervalle à 95&#x202f;%)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>The ratio of two tests&apos; figures: &quot;Test A / Test B&quot;.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Predictive values compared</source>
        <translation>Valeurs prédictives comparées</translation>
    </message>
    <message>
        <source>Both tests together</source>
        <translation>Les deux tests ensemble</translation>
    </message>
    <message>
        <source>Positive when both tests are</source>
        <translation>Positif quand les deux tests le sont</translation>
    </message>
    <message>
        <source>Positive when either test is</source>
        <translation>Positif quand l’un des tests l’est</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Observed and as independence predicts</source>
        <translation>Observé et tel que l’indépendance le prédit</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observé</translation>
    </message>
    <message>
        <source>If independent</source>
        <translation>Si indépendants</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Méthodes</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Avec la maladie</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Sans la maladie</translation>
    </message>
    <message>
        <source>The paired table</source>
        <translation>Le tableau apparié</translation>
    </message>
    <message>
        <source>%1 to %2 fewer</source>
        <extracomment>Of every 100 people: %1 and %2 are numbers of people, the smaller first.</extracomment>
        <translation>%1 à %2 de moins</translation>
    </message>
    <message>
        <source>%1 to %2 more</source>
        <translation>%1 à %2 de plus</translation>
    </message>
    <message>
        <source>%1 fewer to %2 more</source>
        <translation>de %1 de moins à %2 de plus</translation>
    </message>
    <message>
        <source>%1 and %2 agree on every person with the disorder: there is no difference in sensitivity to test.</source>
        <translation>%1 et %2 concordent chez chaque personne ayant la maladie&#x202f;: il n’y a pas de différence de sensibilité à tester.</translation>
    </message>
    <message>
        <source>%1 and %2 agree on every person without the disorder: there is no difference in specificity to test.</source>
        <translation>%1 et %2 concordent chez chaque personne sans la maladie&#x202f;: il n’y a pas de différence de spécificité à tester.</translation>
    </message>
    <message>
        <source>95&#xa0;% interval %1; McNemar exact %2</source>
        <extracomment>%1 is a range of people of every 100 (&quot;2 to 26 fewer&quot;), %2 a p-value (&quot;p = 0.041&quot;).</extracomment>
        <translation>intervalle à 95&#x202f;%&#x202f;: %1&#x202f;; McNemar exact %2</translation>
    </message>
    <message>
        <source>%1 finds as many of the people with the disorder as %2 (%3).</source>
        <translation>%1 détecte autant de personnes ayant la maladie que %2 (%3).</translation>
    </message>
    <message>
        <source>%1 finds %2 fewer of every 100 people with the disorder than %3 (%4).</source>
        <translation>%1 détecte, sur 100 personnes ayant la maladie, %2 de moins que %3 (%4).</translation>
    </message>
    <message>
        <source>%1 finds %2 more of every 100 people with the disorder than %3 (%4).</source>
        <translation>%1 détecte, sur 100 personnes ayant la maladie, %2 de plus que %3 (%4).</translation>
    </message>
    <message>
        <source>%1 raises as many false alarms among the people without the disorder as %2 (%3).</source>
        <translation>%1 donne autant de fausses alertes parmi les personnes sans la maladie que %2 (%3).</translation>
    </message>
    <message>
        <source>%1 raises a false alarm in %2 fewer of every 100 people without the disorder than %3 (%4).</source>
        <translation>%1 donne une fausse alerte, sur 100 personnes sans la maladie, à %2 de moins que %3 (%4).</translation>
    </message>
    <message>
        <source>%1 raises a false alarm in %2 more of every 100 people without the disorder than %3 (%4).</source>
        <translation>%1 donne une fausse alerte, sur 100 personnes sans la maladie, à %2 de plus que %3 (%4).</translation>
    </message>
    <message>
        <source>One of the tests gives nobody a positive result: the positive predictive values cannot be compared.</source>
        <translation>L’un des tests ne donne de résultat positif à personne&#x202f;: les valeurs prédictives positives ne peuvent pas être comparées.</translation>
    </message>
    <message>
        <source>One of the tests gives nobody a negative result: the negative predictive values cannot be compared.</source>
        <translation>L’un des tests ne donne de résultat négatif à personne&#x202f;: les valeurs prédictives négatives ne peuvent pas être comparées.</translation>
    </message>
    <message>
        <source>Of the people who test positive with %1, %2 have the disorder; of those who test positive with %3, %4.</source>
        <translation>Parmi les personnes dont le résultat est positif avec %1, %2 ont la maladie&#x202f;; parmi celles dont le résultat est positif avec %3, %4.</translation>
    </message>
    <message>
        <source>Of the people who test negative with %1, %2 are without the disorder; of those who test negative with %3, %4.</source>
        <translation>Parmi les personnes dont le résultat est négatif avec %1, %2 n’ont pas la maladie&#x202f;; parmi celles dont le résultat est négatif avec %3, %4.</translation>
    </message>
    <message>
        <source>The positive predictive value of %1 is %2 times that of %3</source>
        <translation>La valeur prédictive positive de %1 vaut %2 fois celle de %3</translation>
    </message>
    <message>
        <source>The negative predictive value of %1 is %2 times that of %3</source>
        <translation>La valeur prédictive négative de %1 vaut %2 fois celle de %3</translation>
    </message>
    <message>
        <source>(no test: the predictive values cannot vary).</source>
        <translation>(pas de test&#x202f;: les valeurs prédictives ne peuvent pas varier).</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% interval %2; %3).</source>
        <extracomment>%1 is the ratio&apos;s sentence, %2 its 95 % interval, %3 a p-value (&quot;p = 0.012&quot;).</extracomment>
        <translation>%1 (intervalle à 95&#x202f;%&#x202f;: %2&#x202f;; %3).</translation>
    </message>
    <message>
        <source>Details’ second test assumes that the two tests err independently, among the people with the disorder and among those without it. Here, of the %1 people with the disorder, %2 test positive with both; independence predicts %3. Of the %4 without it, %5 test positive with both; independence predicts %6.</source>
        <translation>Le second test des Détails suppose que les deux tests se trompent indépendamment l’un de l’autre, parmi les personnes ayant la maladie comme parmi celles qui ne l’ont pas. Ici, sur les %1 personnes ayant la maladie, %2 sont positives aux deux tests&#x202f;; l’indépendance en prédit %3. Sur les %4 sans la maladie, %5 sont positives aux deux tests&#x202f;; l’indépendance en prédit %6.</translation>
    </message>
    <message>
        <source>%1 is now Details’ second test, with its own counts from these people: of those with the disorder, %2 test positive and %3 negative; of those without it, %4 test positive and %5 negative. Details combines it with the calculator’s test as if the two erred independently.</source>
        <translation>%1 est désormais le second test des Détails, avec ses propres effectifs chez ces personnes&#x202f;: parmi celles ayant la maladie, %2 sont positives et %3 négatives&#x202f;; parmi celles sans la maladie, %4 sont positives et %5 négatives. Les Détails le combinent avec le test du calculateur comme si les deux se trompaient indépendamment.</translation>
    </message>
    <message>
        <source>Each test alone as in Details: Wilson score intervals for proportions, log-method intervals for likelihood ratios. Differences in sensitivity and specificity: Wald intervals for paired proportions; McNemar’s test on the discordant pairs, exact (binomial, two-sided, at most 1) and as χ² with and without continuity correction, the χ² only with at least %1 discordant pairs. Relative predictive values: intervals and test on the log scale by the delta method (Moskowitz &amp; Pepe, Clin Trials 2006;3:272–279). A p-value is the probability of a difference at least this large if the two tests were equally good in such people; it is not the probability that they are.</source>
        <translation>Chaque test seul comme dans les Détails&#x202f;: intervalles de score de Wilson pour les proportions, intervalles par la méthode logarithmique pour les rapports de vraisemblance. Différences de sensibilité et de spécificité&#x202f;: intervalles de Wald pour proportions appariées&#x202f;; test de McNemar sur les paires discordantes, exact (binomial, bilatéral, au plus 1) et en χ² avec et sans correction de continuité, le χ² seulement avec au moins %1 paires discordantes. Valeurs prédictives relatives&#x202f;: intervalles et test sur l’échelle logarithmique par la méthode delta (Moskowitz &amp; Pepe, Clin Trials 2006;3:272–279). Une valeur p est la probabilité d’une différence au moins aussi grande si les deux tests étaient aussi bons l’un que l’autre chez de telles personnes&#x202f;; ce n’est pas la probabilité qu’ils le soient.</translation>
    </message>
    <message>
        <source>not defined: a predictive value of 0&#xa0;%</source>
        <translation>non défini&#x202f;: une valeur prédictive de 0&#x202f;%</translation>
    </message>
    <message>
        <source>With a predictive value of 0&#xa0;%, no ratio can be given.</source>
        <translation>Avec une valeur prédictive de 0&#x202f;%, aucun rapport ne peut être donné.</translation>
    </message>
    <message numerus="yes">
        <source>Read %Ln people, one row each; the first row was taken as a header.</source>
        <extracomment>%n people were read, one row each.</extracomment>
        <translation>
            <numerusform>%Ln personne lue, une ligne chacune&#x202f;; la première ligne a été prise pour un en-tête.</numerusform>
            <numerusform>%Ln personnes lues, une ligne chacune&#x202f;; la première ligne a été prise pour un en-tête.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %Ln people, one row each.</source>
        <translation>
            <numerusform>%Ln personne lue, une ligne chacune.</numerusform>
            <numerusform>%Ln personnes lues, une ligne chacune.</numerusform>
        </translation>
    </message>
    <message>
        <source>The pasted text holds no row of a person: the disorder (yes or no), then the results of test A and of test B.</source>
        <translation>Le texte collé ne contient aucune ligne de personne&#x202f;: la maladie (oui ou non), puis les résultats du test A et du test B.</translation>
    </message>
    <message>
        <source>Row %1 has fewer than three cells: the disorder, then the results of test A and of test B.</source>
        <translation>La ligne %1 a moins de trois cellules&#x202f;: la maladie, puis les résultats du test A et du test B.</translation>
    </message>
    <message>
        <source>Row %1: “%2” is not yes or no for the disorder.</source>
        <translation>Ligne %1&#x202f;: «&#x202f;%2&#x202f;» n’est ni oui ni non pour la maladie.</translation>
    </message>
    <message>
        <source>Row %1: “%2” is not a result of %3: positive or negative, or a number for a level.</source>
        <extracomment>%3 is test A&apos;s or test B&apos;s name.</extracomment>
        <translation>Ligne %1&#x202f;: «&#x202f;%2&#x202f;» n’est pas un résultat de %3&#x202f;: positif ou négatif, ou un nombre pour un niveau.</translation>
    </message>
    <message>
        <source>Row %1 mixes kinds of results: every result must be positive or negative, or every one a level.</source>
        <translation>La ligne %1 mélange des sortes de résultats&#x202f;: chaque résultat doit être positif ou négatif, ou chacun un niveau.</translation>
    </message>
    <message>
        <source>More than %1 rows: too many to read.</source>
        <translation>Plus de %1 lignes&#x202f;: trop pour être lues.</translation>
    </message>
    <message>
        <source>Results in levels</source>
        <translation>Résultats en niveaux</translation>
    </message>
    <message>
        <source>Area under the ROC curve</source>
        <translation>Aire sous la courbe ROC</translation>
    </message>
    <message>
        <source>Paired DeLong test: z (p)</source>
        <translation>Test de DeLong apparié&#x202f;: z (p)</translation>
    </message>
    <message numerus="yes">
        <source>Read %Ln people, one row each, with results in levels: the areas under their ROC curves are below.</source>
        <translation>
            <numerusform>%Ln personne lue, une ligne chacune, avec des résultats en niveaux&#x202f;: les aires sous leurs courbes ROC figurent ci-dessous.</numerusform>
            <numerusform>%Ln personnes lues, une ligne chacune, avec des résultats en niveaux&#x202f;: les aires sous leurs courbes ROC figurent ci-dessous.</numerusform>
        </translation>
    </message>
    <message>
        <source>The areas under the ROC curves need at least two people with the disorder and two without it.</source>
        <translation>Les aires sous les courbes ROC demandent au moins deux personnes ayant la maladie et deux ne l’ayant pas.</translation>
    </message>
    <message>
        <source>Area under the ROC curve of %1: %2 (95&#xa0;% interval %3); of %4: %5 (95&#xa0;% interval %6). The area is the probability that a person with the disorder has a result more suggestive of it than a person without it, ties counted half.</source>
        <extracomment>%1 and %4 are the tests&apos; names, %2 and %5 their areas, %3 and %6 the areas&apos; intervals.</extracomment>
        <translation>Aire sous la courbe ROC de %1&#x202f;: %2 (intervalle à 95&#x202f;%&#x202f;: %3)&#x202f;; de %4&#x202f;: %5 (intervalle à 95&#x202f;%&#x202f;: %6). L’aire est la probabilité qu’une personne ayant la maladie ait un résultat plus évocateur de celle-ci qu’une personne ne l’ayant pas, les ex aequo comptant pour moitié.</translation>
    </message>
    <message>
        <source>The difference %1 − %2 is %3 (95&#xa0;% interval %4; paired DeLong test z&#xa0;=&#xa0;%5, %6).</source>
        <extracomment>%1 − %2 names the difference, %3 is it, %4 its interval, %5 DeLong&apos;s z, %6 a p-value (&quot;p = 0.48&quot;).</extracomment>
        <translation>La différence %1 − %2 vaut %3 (intervalle à 95&#x202f;%&#x202f;: %4&#x202f;; test de DeLong apparié z&#xa0;=&#xa0;%5, %6).</translation>
    </message>
    <message>
        <source>The two tests rank everybody alike: their areas cannot differ.</source>
        <translation>Les deux tests classent tout le monde de la même façon&#x202f;: leurs aires ne peuvent pas différer.</translation>
    </message>
    <message>
        <source>Areas: Mann–Whitney, ties counted half, with DeLong’s intervals and the paired DeLong test (DeLong, DeLong &amp; Clarke-Pearson, Biometrics 1988;44:837–845).</source>
        <translation>Aires&#x202f;: Mann-Whitney, ex aequo comptant pour moitié, avec les intervalles de DeLong et le test de DeLong apparié (DeLong, DeLong &amp; Clarke-Pearson, Biometrics 1988;44:837–845).</translation>
    </message>
    <message>
        <source>Kosinski’s score test χ²</source>
        <translation>χ² du test du score de Kosinski</translation>
    </message>
    <message>
        <source>Kosinski’s weighted generalized score test cannot be computed: its estimated variance is 0.</source>
        <translation>Le test du score généralisé pondéré de Kosinski ne peut pas être calculé&#x202f;: sa variance estimée est nulle.</translation>
    </message>
    <message>
        <source>Kosinski’s weighted generalized score test of equal positive predictive values gives χ²&#xa0;=&#xa0;%1 (%2).</source>
        <extracomment>%1 is a chi-square (&quot;6.95&quot;), %2 a p-value (&quot;p = 0.0084&quot;).</extracomment>
        <translation>Le test du score généralisé pondéré de Kosinski de l’égalité des valeurs prédictives positives donne χ²&#xa0;=&#xa0;%1 (%2).</translation>
    </message>
    <message>
        <source>Kosinski’s weighted generalized score test of equal negative predictive values gives χ²&#xa0;=&#xa0;%1 (%2).</source>
        <translation>Le test du score généralisé pondéré de Kosinski de l’égalité des valeurs prédictives négatives donne χ²&#xa0;=&#xa0;%1 (%2).</translation>
    </message>
    <message>
        <source>Equal predictive values: Kosinski’s weighted generalized score test, a χ² with 1 degree of freedom (Kosinski, Stat Med 2013;32:964–977).</source>
        <translation>Égalité des valeurs prédictives&#x202f;: test du score généralisé pondéré de Kosinski, un χ² à 1 degré de liberté (Kosinski, Stat Med 2013;32:964–977).</translation>
    </message>
    <message>
        <source>The results are words, not numbered levels: their order is needed to read them as levels.</source>
        <translation>Les résultats sont des mots, pas des niveaux numérotés&#x202f;: leur ordre est nécessaire pour les lire comme des niveaux.</translation>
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
        <translation>Maladie présente, test positif</translation>
    </message>
    <message>
        <source>Disorder present, test negative</source>
        <translation>Maladie présente, test négatif</translation>
    </message>
    <message>
        <source>Disorder absent, test positive</source>
        <translation>Maladie absente, test positif</translation>
    </message>
    <message>
        <source>Disorder absent, test negative</source>
        <translation>Maladie absente, test négatif</translation>
    </message>
    <message>
        <source>Percent prevalence in population</source>
        <translation>Prévalence dans la population, en pourcentage</translation>
    </message>
    <message>
        <source>If person has disorder, percent with positive test</source>
        <translation>Si la personne a la maladie, pourcentage de tests positifs</translation>
    </message>
    <message>
        <source>If person does not have disorder, percent with positive test</source>
        <translation>Si la personne n’a pas la maladie, pourcentage de tests positifs</translation>
    </message>
    <message>
        <source>Percent with positive test who have the disorder</source>
        <translation>Si le test est positif, pourcentage de personnes ayant la maladie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Percent prevalence in population:</source>
        <translation>Prévalence dans la population, en %&#x202f;:</translation>
    </message>
    <message>
        <source>If person has disorder, percent with positive test:</source>
        <translation>Si la personne a la maladie, % de tests positifs&#x202f;:</translation>
    </message>
    <message>
        <source>Information: opens the description</source>
        <translation>Information&#x202f;: ouvre la description</translation>
    </message>
    <message>
        <source>© 2026 The Quorvane developers · free software under the MIT licence</source>
        <translation>© 2026 Les développeurs de Quorvane · logiciel libre sous licence MIT</translation>
    </message>
    <message>
        <source>If person does not have disorder, percent with positive test:</source>
        <translation>Si la personne n’a pas la maladie, % de tests positifs&#x202f;:</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Disorder</source>
        <translation>Maladie</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positif</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Percent with positive test and disorder:</source>
        <translation>Si le test est positif, % de personnes ayant la maladie&#x202f;:</translation>
    </message>
</context>
<context>
    <name>CountCell</name>
    <message>
        <source>This cell holds “%1”, which is not one count.</source>
        <extracomment>%1 is what a count cell holds, its lines joined by &quot; / &quot;.</extracomment>
        <translation>Cette case contient «&#x202f;%1&#x202f;», ce qui n’est pas un effectif unique.</translation>
    </message>
</context>
<context>
    <name>DescriptionWindow</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Description backdrop</source>
        <translation>Arrière-plan de la description</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Texte de la description</translation>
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

Les gens trouvent étonnamment difficiles les problèmes comme celui qui suit.

Un test de dépistage du cancer colorectal est proposé à un groupe d’hommes. La prévalence du cancer colorectal parmi eux est de 0,3&#x202f;%. Si un homme a un cancer colorectal, la probabilité que son test soit positif est de 50&#x202f;%. Si un homme n’a pas de cancer colorectal, la probabilité que son test soit tout de même positif est de 3&#x202f;%. Quelle est la probabilité qu’un homme dont le test est positif ait réellement un cancer colorectal&#x202f;?
 
Lorsque cette question a été posée à 24 médecins dans l’étude rapportée par le livre cité ci-dessous (2002), seul 1 d’entre eux a donné la bonne réponse&#x202f;: environ 5&#x202f;%. Cette grandeur est la valeur prédictive positive, c’est-à-dire la probabilité d’avoir la maladie lorsque le résultat du test est positif. Pour les chiffres ci-dessus, elle est de 4,78&#x202f;%.

Si vous connaissez la prévalence dans la population (0,3&#x202f;% dans l’exemple), la sensibilité (50&#x202f;%) et le taux de faux positifs (3&#x202f;%), saisissez ces trois pourcentages dans les champs situés sous le tableau. Si vous connaissez plutôt les effectifs des 4 combinaisons de résultat du test et de maladie, saisissez-les dans les 4 cases du tableau. Appuyez ensuite sur «&#x202f;Calculer&#x202f;».

Référence
Gerd Gigerenzer. Calculated Risks: How to Know When Numbers Deceive You. New York&#x202f;: Simon &amp; Schuster, 2002.



               **************************************
Quorvane&#x202f;: © 2026 Les développeurs de Quorvane. C’est un logiciel libre distribué sous licence MIT&#x202f;: vous pouvez l’utiliser, le copier, le modifier et le transmettre, modifié ou non, à condition que la mention de droit d’auteur et le texte de la licence accompagnent chaque copie.

Pour le citer&#x202f;: Les développeurs de Quorvane. Quorvane, une calculatrice de la valeur prédictive positive d’un test. 2026.

Ce programme est fourni sans garantie d’aucune sorte. Il doit être utilisé avec le soin et le discernement d’un professionnel, par des utilisateurs qui possèdent les qualifications nécessaires et qui assument l’entière responsabilité de toute décision fondée sur ses résultats. Les auteurs déclinent toute responsabilité pour tout dommage résultant d’une erreur de calcul ou d’une mauvaise utilisation.</translation>
    </message>
</context>
<context>
    <name>DetailsWindow</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Enter the four counts or the three percentages in the calculator and press Calculate: the details of the result appear here.</source>
        <translation>Saisissez les quatre effectifs ou les trois pourcentages dans la calculatrice, puis appuyez sur «&#x202f;Calculer&#x202f;»&#x202f;: les détails du résultat apparaissent ici.</translation>
    </message>
    <message>
        <source>Details of the result</source>
        <translation>Détails du résultat</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>95&#xa0;% interval</source>
        <translation>Intervalle à 95&#x202f;%</translation>
    </message>
    <message>
        <source>Prevalence in another &amp;group:</source>
        <translation>Prévalence dans un autre &amp;groupe&#x202f;:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Prevalence in another group</source>
        <translation>Prévalence dans un autre groupe</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence interval</source>
        <translation>Intervalle de confiance à 95&#x202f;%</translation>
    </message>
    <message>
        <source>none: no sample</source>
        <translation>aucun&#x202f;: pas d’échantillon</translation>
    </message>
    <message>
        <source>Percentages come without a sample size, so there is no confidence interval.</source>
        <translation>Les pourcentages n’indiquent pas la taille de l’échantillon&#x202f;; il n’y a donc pas d’intervalle de confiance.</translation>
    </message>
    <message>
        <source>Select a measure to read its definition.</source>
        <translation>Sélectionnez une mesure pour lire sa définition.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a measure&apos;s name, %2 its definition or why it has no value.</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Export Details</source>
        <translation>Exporter les détails</translation>
    </message>
    <message>
        <source>Quorvane details</source>
        <translation>Détails Quorvane</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>T&amp;itre&#x202f;:</translation>
    </message>
    <message>
        <source>Title of the case</source>
        <translation>Titre du cas</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ote&#x202f;:</translation>
    </message>
    <message>
        <source>Note on the case, such as its source</source>
        <translation>Note sur le cas, par exemple sa source</translation>
    </message>
    <message>
        <source>Details — %1[*]</source>
        <translation>Détails — %1[*]</translation>
    </message>
    <message>
        <source>Prevalence in another group, percent or people of a sample</source>
        <translation>Prévalence dans un autre groupe, en pourcentage ou en personnes d’un échantillon</translation>
    </message>
    <message>
        <source>In per cent, or as people of a sample: “12 of 200”.</source>
        <translation>En pourcentage, ou en personnes d’un échantillon&#x202f;: «&#x202f;12 sur 200&#x202f;».</translation>
    </message>
</context>
<context>
    <name>FaganNomogram</name>
    <message>
        <source>Fagan nomogram</source>
        <translation>Nomogramme de Fagan</translation>
    </message>
    <message>
        <source>for %1 the likelihood ratio is not defined, so no line is drawn</source>
        <extracomment>%1 is &quot;a positive result&quot; or &quot;a negative result&quot;.</extracomment>
        <translation>pour %1, le rapport de vraisemblance n’est pas défini, donc aucune ligne n’est tracée</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 says that no line is drawn, %2 why.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>for %1 (likelihood ratio %2) there is no post-test probability</source>
        <translation>pour %1 (rapport de vraisemblance %2), il n’y a pas de probabilité post-test</translation>
    </message>
    <message>
        <source>%1, likelihood ratio %2, gives %3</source>
        <extracomment>%1 is &quot;a positive result&quot;, %2 a likelihood ratio, %3 a percentage.</extracomment>
        <translation>%1, avec un rapport de vraisemblance de %2, donne %3</translation>
    </message>
    <message>
        <source>, off the scales, so no line is drawn</source>
        <translation>, hors des échelles, donc aucune ligne n’est tracée</translation>
    </message>
    <message>
        <source>Fagan nomogram: nothing to show until there is a result.</source>
        <translation>Nomogramme de Fagan&#x202f;: rien à afficher tant qu’il n’y a pas de résultat.</translation>
    </message>
    <message>
        <source>Fagan nomogram: from a pre-test probability of %1, %2; %3.</source>
        <extracomment>%1 is a percentage; %2 and %3 say what a positive and a negative result give.</extracomment>
        <translation>Nomogramme de Fagan&#x202f;: à partir d’une probabilité pré-test de %1, %2&#x202f;; %3.</translation>
    </message>
    <message>
        <source>a positive result</source>
        <translation>un résultat positif</translation>
    </message>
    <message>
        <source>a negative result</source>
        <translation>un résultat négatif</translation>
    </message>
    <message>
        <source>Pre-test, %</source>
        <translation>Pré-test, %</translation>
    </message>
    <message>
        <source>Likelihood ratio</source>
        <translation>RV</translation>
    </message>
    <message>
        <source>Post-test, %</source>
        <translation>Post-test, %</translation>
    </message>
    <message>
        <source>Positive result</source>
        <translation>Résultat positif</translation>
    </message>
    <message>
        <source>Negative result</source>
        <translation>Résultat négatif</translation>
    </message>
    <message>
        <source>%1: likelihood ratio not defined</source>
        <extracomment>%1 is &quot;Positive result&quot; or &quot;Negative result&quot;.</extracomment>
        <translation>%1&#x202f;: rapport de vraisemblance non défini</translation>
    </message>
    <message>
        <source>%1: likelihood ratio %2, post-test %3</source>
        <extracomment>%1 is &quot;Positive result&quot;, %2 a likelihood ratio, %3 a percentage.</extracomment>
        <translation>%1&#x202f;: rapport de vraisemblance %2, post-test %3</translation>
    </message>
    <message>
        <source>%1: likelihood ratio %2</source>
        <translation>%1&#x202f;: rapport de vraisemblance %2</translation>
    </message>
    <message>
        <source>, no line</source>
        <translation>, pas de ligne</translation>
    </message>
</context>
<context>
    <name>FigureText</name>
    <message>
        <source>%1&#xa0;%</source>
        <extracomment>A percentage: the number, then the per cent sign as your language writes it.</extracomment>
        <translation>%1&#x202f;%</translation>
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
        <translation>Vous n’avez pas l’autorisation de le lire.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>The file’s name is too long.</source>
        <translation>Le nom du fichier est trop long.</translation>
    </message>
    <message>
        <source>The system could not read the file.</source>
        <translation>Le système n’a pas pu lire le fichier.</translation>
    </message>
    <message>
        <source>The system could not read the file (error %1).</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Le système n’a pas pu lire le fichier (erreur %1).</translation>
    </message>
    <message>
        <source>You are not allowed to write there.</source>
        <translation>Vous n’avez pas l’autorisation d’écrire à cet endroit.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n’existe pas.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Un dossier porte ce nom.</translation>
    </message>
    <message>
        <source>The system refused to write the file.</source>
        <translation>Le système a refusé d’écrire le fichier.</translation>
    </message>
    <message>
        <source>The system refused to write the file (error %1).</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>Le système a refusé d’écrire le fichier (erreur %1).</translation>
    </message>
</context>
<context>
    <name>FrequencyTree</name>
    <message>
        <source>Frequency tree</source>
        <translation>Arbre des fréquences</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Disorder</source>
        <translation>Maladie</translation>
    </message>
    <message>
        <source>No disorder</source>
        <translation>Pas de maladie</translation>
    </message>
    <message>
        <source>Test positive</source>
        <translation>Test positif</translation>
    </message>
    <message>
        <source>Test negative</source>
        <translation>Test négatif</translation>
    </message>
    <message>
        <source>Frequency tree. At the top, all the people: %1. Below them, with the disorder: %2, and without it: %3. With the disorder, test positive: %4, test negative: %5. Without it, test positive: %6, test negative: %7. %8</source>
        <extracomment>The boxes of the tree, top to bottom, left to right; %1 to %7 are numbers of people, %8 the sentence under the tree.</extracomment>
        <translation>Arbre des fréquences. En haut, l’ensemble des personnes&#x202f;: %1. En dessous, avec la maladie&#x202f;: %2, et sans la maladie&#x202f;: %3. Avec la maladie, test positif&#x202f;: %4, test négatif&#x202f;: %5. Sans la maladie, test positif&#x202f;: %6, test négatif&#x202f;: %7. %8</translation>
    </message>
    <message>
        <source>First positive</source>
        <translation>1er test positif</translation>
    </message>
    <message>
        <source>First negative</source>
        <translation>1er test négatif</translation>
    </message>
    <message>
        <source>Then positive</source>
        <translation>Puis positif</translation>
    </message>
    <message>
        <source>Then negative</source>
        <translation>Puis négatif</translation>
    </message>
    <message>
        <source>Frequency tree of two tests. At the top, all the people: %1. Below them, with the disorder: %2, and without it: %3. With the disorder, first test positive: %4, negative: %5; of those positive, second test positive: %6, negative: %7. Without the disorder, first test positive: %8, negative: %9; of those positive, second test positive: %10, negative: %11. %12</source>
        <extracomment>The boxes of the tree of two tests; %1 to %11 are numbers of people, %12 the sentence under the tree.</extracomment>
        <translation>Arbre des fréquences de deux tests. En haut, l’ensemble des personnes&#x202f;: %1. En dessous, avec la maladie&#x202f;: %2, et sans la maladie&#x202f;: %3. Avec la maladie, premier test positif&#x202f;: %4, négatif&#x202f;: %5&#x202f;; parmi celles dont le premier test est positif, second test positif&#x202f;: %6, négatif&#x202f;: %7. Sans la maladie, premier test positif&#x202f;: %8, négatif&#x202f;: %9&#x202f;; parmi celles dont le premier test est positif, second test positif&#x202f;: %10, négatif&#x202f;: %11. %12</translation>
    </message>
    <message>
        <source>Frequency tree: nothing to show until there is a result.</source>
        <translation>Arbre des fréquences&#x202f;: rien à afficher tant qu’il n’y a pas de résultat.</translation>
    </message>
</context>
<context>
    <name>IconArray</name>
    <message>
        <source>Icon array</source>
        <translation>Grille d’icônes</translation>
    </message>
    <message numerus="yes">
        <source>The %1 people who test positive, as 100 icons</source>
        <translation>
            <numerusform>La %1 personne ayant un test positif, en 100 icônes</numerusform>
            <numerusform>Les %1 personnes ayant un test positif, en 100 icônes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n have the disorder</source>
        <translation>
            <numerusform>%n a la maladie</numerusform>
            <numerusform>%n ont la maladie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n do not</source>
        <translation>
            <numerusform>%n ne l’a pas</numerusform>
            <numerusform>%n ne l’ont pas</numerusform>
        </translation>
    </message>
    <message>
        <source>Each icon is 1&#xa0;% of them.</source>
        <translation>Chaque icône représente 1&#x202f;% d’entre elles.</translation>
    </message>
    <message>
        <source>A share below 1&#xa0;% is shown as one icon.</source>
        <translation>Une part inférieure à 1&#x202f;% est représentée par une icône.</translation>
    </message>
    <message>
        <source>The positive predictive value is %1.</source>
        <extracomment>%1 is a percentage, &quot;4.78 %&quot;.</extracomment>
        <translation>La valeur prédictive positive est de %1.</translation>
    </message>
    <message>
        <source>Icon array: nothing to show until there is a result.</source>
        <translation>Grille d’icônes&#x202f;: rien à afficher tant qu’il n’y a pas de résultat.</translation>
    </message>
    <message>
        <source>Icon array: nobody tests positive.</source>
        <translation>Grille d’icônes&#x202f;: personne n’a de test positif.</translation>
    </message>
    <message>
        <source>Icon array. %1: round figures for those with the disorder, squares for those without it. %2, %3. %4</source>
        <extracomment>%1 is &quot;The 314 people who test positive, as 100 icons&quot;, %2 &quot;5 have the disorder&quot;, %3 &quot;95 do not&quot;.</extracomment>
        <translation>Grille d’icônes. %1&#x202f;: des silhouettes à tête ronde pour les personnes ayant la maladie, des carrés pour celles qui ne l’ont pas. %2, %3. %4</translation>
    </message>
    <message>
        <source>The one person who tests positive, as 100 icons</source>
        <translation>La seule personne ayant un test positif, en 100 icônes</translation>
    </message>
</context>
<context>
    <name>LevelOrderDialog</name>
    <message>
        <source>Order of the Levels</source>
        <translation>Ordre des niveaux</translation>
    </message>
    <message>
        <source>The results are words. Put them in the order of their levels, the lowest first: they are then read as levels 1, 2, 3 and so on.</source>
        <translation>Les résultats sont des mots. Rangez-les dans l’ordre de leurs niveaux, le plus bas en premier&#x202f;: ils sont alors lus comme les niveaux 1, 2, 3 et ainsi de suite.</translation>
    </message>
    <message>
        <source>Levels, the lowest first</source>
        <translation>Niveaux, le plus bas en premier</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>D&amp;escendre</translation>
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
        <translation>infini</translation>
    </message>
    <message>
        <source>Results at Several Levels</source>
        <translation>Résultats à plusieurs niveaux</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Of those with the disorder</source>
        <translation>Parmi les personnes avec la maladie</translation>
    </message>
    <message>
        <source>Of all the people with the disorder, the share who had this result.</source>
        <translation>Parmi toutes les personnes ayant la maladie, la proportion de celles qui ont eu ce résultat.</translation>
    </message>
    <message>
        <source>Of those without the disorder</source>
        <translation>Parmi les personnes sans la maladie</translation>
    </message>
    <message>
        <source>Of all the people without the disorder, the share who had this result.</source>
        <translation>Parmi toutes les personnes sans la maladie, la proportion de celles qui ont eu ce résultat.</translation>
    </message>
    <message>
        <source>Likelihood ratio (95&#xa0;% interval)</source>
        <translation>Rapport de vraisemblance (intervalle à 95&#x202f;%)</translation>
    </message>
    <message>
        <source>Probability after this result</source>
        <translation>Probabilité après ce résultat</translation>
    </message>
    <message>
        <source>Sensitivity (95&#xa0;% interval)</source>
        <translation>Sensibilité (intervalle à 95&#x202f;%)</translation>
    </message>
    <message>
        <source>Specificity (95&#xa0;% interval)</source>
        <translation>Spécificité (intervalle à 95&#x202f;%)</translation>
    </message>
    <message>
        <source>LR+</source>
        <translation>RV+</translation>
    </message>
    <message>
        <source>LR−</source>
        <translation>RV−</translation>
    </message>
    <message>
        <source>Youden’s J</source>
        <translation>Indice J de Youden</translation>
    </message>
    <message>
        <source>A count of this level is 0: 0.5 was added to both of its counts for the ratio and its interval.</source>
        <translation>L’un des effectifs de ce niveau est nul&#x202f;: 0,5 a été ajouté à ses deux effectifs pour le calcul du rapport et de son intervalle.</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence interval, log method</source>
        <translation>Intervalle de confiance à 95&#x202f;%, méthode logarithmique</translation>
    </message>
    <message>
        <source>%1 of the %2 people with the disorder had this result.</source>
        <extracomment>%1 and %2 are counts of people.</extracomment>
        <translation>Avec ce résultat&#x202f;: %1 des %2 personnes ayant la maladie.</translation>
    </message>
    <message>
        <source>%1 of the %2 people without the disorder had this result.</source>
        <extracomment>%1 and %2 are counts of people.</extracomment>
        <translation>Avec ce résultat&#x202f;: %1 des %2 personnes sans la maladie.</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence interval, Wilson</source>
        <translation>Intervalle de confiance à 95&#x202f;%, Wilson</translation>
    </message>
    <message>
        <source>%1 or more suggestive</source>
        <extracomment>A cut-off: a level&apos;s label, and every level above it counts as positive.</extracomment>
        <translation>%1 ou plus évocateur</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a level&apos;s label, %2 the sentence about it.</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>† A level so marked has a count of 0: 0.5 was added to both of its counts for the ratio and its interval.</source>
        <translation>† Un niveau ainsi marqué a un effectif nul&#x202f;: 0,5 a été ajouté à ses deux effectifs pour le calcul du rapport et de son intervalle.</translation>
    </message>
    <message>
        <source>Youden’s J is highest, %1, with “%2” or more suggestive counted as positive.</source>
        <extracomment>%1 is Youden&apos;s J, %2 a level&apos;s label.</extracomment>
        <translation>L’indice J de Youden atteint son maximum, %1, lorsque «&#x202f;%2&#x202f;» ou plus évocateur est compté comme positif.</translation>
    </message>
    <message>
        <source>With “%1” or more suggestive counted as positive, the calculator’s table is: true positives %2, false positives %3, false negatives %4, true negatives %5.</source>
        <extracomment>%1 is a level&apos;s label; %2 to %5 are counts of people.</extracomment>
        <translation>Si «&#x202f;%1&#x202f;» ou plus évocateur est compté comme positif, le tableau de la calculatrice est le suivant&#x202f;: vrais positifs %2, faux positifs %3, faux négatifs %4, vrais négatifs %5.</translation>
    </message>
    <message>
        <source>The calculator needs at least 1 in every cell, so this cut-off cannot go to it.</source>
        <translation>La calculatrice exige au moins 1 dans chaque case&#x202f;; ce seuil ne peut donc pas lui être envoyé.</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% interval %2)</source>
        <extracomment>%1 is the area under the ROC curve, %2 its interval: &quot;0.898 (95 % interval 0.857–0.940)&quot;.</extracomment>
        <translation>%1 (intervalle à 95&#x202f;%&#x202f;: %2)</translation>
    </message>
    <message>
        <source>Area under the curve: %1, by the Mann–Whitney statistic with ties counted half; its interval by DeLong’s method. An area of 0.5 is that of a test no better than chance, 1 that of a perfect test.</source>
        <extracomment>%1 is the area with its interval.</extracomment>
        <translation>Aire sous la courbe&#x202f;: %1, par la statistique de Mann-Whitney, les ex aequo comptant pour moitié&#x202f;; son intervalle par la méthode de DeLong. Une aire de 0,5 correspond à un test qui ne fait pas mieux que le hasard, une aire de 1 à un test parfait.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Likelihood ratio</source>
        <translation>RV</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positif</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Avec la maladie</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Sans la maladie</translation>
    </message>
    <message>
        <source>Area under the curve</source>
        <translation>Aire sous la courbe</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Each level</source>
        <translation>Par niveau</translation>
    </message>
    <message>
        <source>Each cut-off</source>
        <translation>Par seuil</translation>
    </message>
    <message>
        <source>ROC curve</source>
        <translation>Courbe ROC</translation>
    </message>
    <message>
        <source>A result of this level multiplies the odds of the disorder by %1: in this study’s group, its probability goes from %2 to %3.</source>
        <extracomment>%1 is a likelihood ratio, %2 and %3 percentages.</extracomment>
        <translation>Un résultat de ce niveau multiplie la cote (odds) de la maladie par %1&#x202f;: dans le groupe étudié, sa probabilité passe de %2 à %3.</translation>
    </message>
    <message>
        <source>A result of this level multiplies the odds of the disorder by %1: in a group where %2 have it, its probability goes from %2 to %3.</source>
        <extracomment>%1 is a likelihood ratio, %2 and %3 percentages.</extracomment>
        <translation>Un résultat de ce niveau multiplie la cote (odds) de la maladie par %1&#x202f;: dans un groupe où %2 des personnes ont la maladie, sa probabilité passe de %2 à %3.</translation>
    </message>
    <message>
        <source>A result of this level divides the odds of the disorder by %1 (likelihood ratio %2): in this study’s group, its probability goes from %3 to %4.</source>
        <extracomment>%1 is 1 divided by the likelihood ratio %2 (below 1); %3 and %4 are percentages.</extracomment>
        <translation>Un résultat de ce niveau divise la cote (odds) de la maladie par %1 (rapport de vraisemblance %2)&#x202f;: dans le groupe étudié, sa probabilité passe de %3 à %4.</translation>
    </message>
    <message>
        <source>A result of this level divides the odds of the disorder by %1 (likelihood ratio %2): in a group where %3 have it, its probability goes from %3 to %4.</source>
        <extracomment>%1 is 1 divided by the likelihood ratio %2 (below 1); %3 and %4 are percentages.</extracomment>
        <translation>Un résultat de ce niveau divise la cote (odds) de la maladie par %1 (rapport de vraisemblance %2)&#x202f;: dans un groupe où %3 des personnes ont la maladie, sa probabilité passe de %3 à %4.</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% logit interval %2)</source>
        <extracomment>%1 is a percentage, %2 its interval: &quot;7.10 % (95 % logit interval 5.91–8.58 %)&quot;.</extracomment>
        <translation>%1 (intervalle logit à 95&#x202f;%&#x202f;: %2)</translation>
    </message>
    <message>
        <source>The probabilities after a result are given at this study’s prevalence.</source>
        <translation>Les probabilités après un résultat sont données pour la prévalence de cette étude.</translation>
    </message>
</context>
<context>
    <name>LevelsWindow</name>
    <message>
        <source>Results at Several Levels</source>
        <translation>Résultats à plusieurs niveaux</translation>
    </message>
    <message>
        <source>Results at several levels</source>
        <translation>Résultats à plusieurs niveaux</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>Ni&amp;veaux</translation>
    </message>
    <message>
        <source>One row for each level of the result, from the one most suggestive of the disorder to the least: a label, and how many people of the study with and without the disorder had that result. Paste rows from a spreadsheet with Ctrl+V.</source>
        <translation>Une ligne pour chaque niveau du résultat, du plus évocateur de la maladie au moins évocateur&#x202f;: un libellé, et le nombre de personnes de l’étude, avec et sans la maladie, qui ont eu ce résultat. Collez des lignes depuis un tableur avec Ctrl+V.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Avec la maladie</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Sans la maladie</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>&amp;Ajouter un niveau</translation>
    </message>
    <message>
        <source>&amp;Remove Level</source>
        <translation>&amp;Supprimer le niveau</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>D&amp;escendre</translation>
    </message>
    <message>
        <source>&amp;Prevalence for the probabilities after a result, %:</source>
        <translation>&amp;Prévalence pour les probabilités après un résultat, %&#x202f;:</translation>
    </message>
    <message>
        <source>this study’s</source>
        <translation>celle de l’étude</translation>
    </message>
    <message>
        <source>Each level</source>
        <translation>Par niveau</translation>
    </message>
    <message>
        <source>Each cut-off</source>
        <translation>Par seuil</translation>
    </message>
    <message>
        <source>Send to the &amp;Calculator</source>
        <translation>Envoyer à la &amp;calculatrice</translation>
    </message>
    <message>
        <source>ROC curve</source>
        <translation>Courbe ROC</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>The pasted rows would make more than %1 levels.</source>
        <translation>Avec les lignes collées, il y aurait plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>Row %1 holds something that is not a count.</source>
        <translation>La ligne %1 contient autre chose qu’un effectif.</translation>
    </message>
    <message>
        <source>Row %1 holds a count above %2.</source>
        <translation>La ligne %1 contient un effectif supérieur à %2.</translation>
    </message>
    <message>
        <source>Type the counts of at least %1 levels.</source>
        <translation>Saisissez les effectifs d’au moins %1 niveaux.</translation>
    </message>
    <message>
        <source>At most %1 levels can be worked out.</source>
        <translation>Le calcul ne peut porter que sur %1 niveaux au plus.</translation>
    </message>
    <message>
        <source>Nobody with the disorder is counted yet: the figures need people with it and without it.</source>
        <translation>Aucune personne ayant la maladie n’est encore comptée&#x202f;: le calcul demande des personnes ayant la maladie et des personnes ne l’ayant pas.</translation>
    </message>
    <message>
        <source>Nobody without the disorder is counted yet: the figures need people with it and without it.</source>
        <translation>Aucune personne sans la maladie n’est encore comptée&#x202f;: le calcul demande des personnes ayant la maladie et des personnes ne l’ayant pas.</translation>
    </message>
    <message>
        <source>Export Results at Several Levels</source>
        <translation>Exporter les résultats à plusieurs niveaux</translation>
    </message>
    <message>
        <source>Quorvane levels</source>
        <translation>Niveaux Quorvane</translation>
    </message>
    <message>
        <source>“%1” is not a count.</source>
        <extracomment>Says why a pasted line is not a level; %1 is a cell of it.</extracomment>
        <translation>«&#x202f;%1&#x202f;» n’est pas un effectif.</translation>
    </message>
    <message>
        <source>“%1” has a thousands separator; a count is written in digits alone.</source>
        <extracomment>Says why a pasted line is not a level; %1 is a cell of it, such as &quot;1,234&quot;.</extracomment>
        <translation>«&#x202f;%1&#x202f;» contient un séparateur de milliers&#x202f;; un effectif s’écrit en chiffres seuls.</translation>
    </message>
    <message>
        <source>“%1” has a decimal comma, and a count is a whole number.</source>
        <extracomment>Says why a pasted line is not a level; %1 is a cell of it, such as &quot;2,5&quot;.</extracomment>
        <translation>«&#x202f;%1&#x202f;» contient une virgule décimale, or un effectif est un nombre entier.</translation>
    </message>
    <message>
        <source>“%1” has a decimal point, and a count is a whole number.</source>
        <extracomment>Says why a pasted line is not a level; %1 is a cell of it, such as &quot;2.5&quot;.</extracomment>
        <translation>«&#x202f;%1&#x202f;» contient un point décimal, or un effectif est un nombre entier.</translation>
    </message>
    <message>
        <source>each line needs a label, then the count with the disorder and the count without it.</source>
        <translation>chaque ligne doit comporter un libellé, puis l’effectif avec la maladie et l’effectif sans la maladie.</translation>
    </message>
    <message>
        <source>Line %1 of the pasted text, “%2”, is not a level: %3</source>
        <extracomment>%1 is a line&apos;s number in the pasted text, %2 the line, %3 what is wrong in it.</extracomment>
        <translation>La ligne %1 du texte collé, «&#x202f;%2&#x202f;», n’est pas un niveau&#x202f;: %3</translation>
    </message>
    <message>
        <source>The pasted text holds no level: each line needs a label, then the count with the disorder and the count without it.</source>
        <translation>Le texte collé ne contient aucun niveau&#x202f;: chaque ligne doit comporter un libellé, puis l’effectif avec la maladie et l’effectif sans la maladie.</translation>
    </message>
    <message numerus="yes">
        <source>The pasted rows replaced %n row(s) that had been filled in.</source>
        <translation>
            <numerusform>Les lignes collées ont remplacé %n ligne déjà remplie.</numerusform>
            <numerusform>Les lignes collées ont remplacé %n lignes déjà remplies.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out, with nobody counted: rows %1.</source>
        <extracomment>%1 lists row numbers: &quot;3, 5&quot;; %n is how many there are.</extracomment>
        <translation>
            <numerusform>Écartée, car personne n’y est compté&#x202f;: ligne %1.</numerusform>
            <numerusform>Écartées, car personne n’y est compté&#x202f;: lignes %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>À propos de Quorvane</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>E&amp;xemples</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Results at Several Levels</source>
        <translation>Résultats à plusieurs niveaux</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>S’exercer</translation>
    </message>
    <message>
        <source>Compare Two Tests</source>
        <translation>Comparer deux tests</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>File</source>
        <extracomment>The heading of the column that names each row&apos;s scenario file.</extracomment>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A name made of a part of the report and a figure&apos;s name: &quot;Second test: Sensitivity&quot;.</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Probability of the disorder after two positive results</source>
        <translation>Probabilité de la maladie après deux résultats positifs</translation>
    </message>
    <message>
        <source>Probability of the disorder after a positive, then a negative result</source>
        <translation>Probabilité de la maladie après un premier résultat positif puis un second négatif</translation>
    </message>
    <message>
        <source>Likelihood ratio of “%1”</source>
        <extracomment>%1 is a level&apos;s label.</extracomment>
        <translation>Rapport de vraisemblance de «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>“%1” or more suggestive counted as positive</source>
        <extracomment>A cut-off: %1 is a level&apos;s label, and every level above it counts as positive.</extracomment>
        <translation>«&#x202f;%1&#x202f;» ou plus évocateur compté comme positif</translation>
    </message>
    <message>
        <source>Youden’s J</source>
        <translation>Indice J de Youden</translation>
    </message>
    <message>
        <source>Area under the ROC curve</source>
        <translation>Aire sous la courbe ROC</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The heading of the last column: why a row has no value, or how it was worked out.</extracomment>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Comparison</source>
        <extracomment>Names a row of the comparison of two tests given to the same people: &quot;Comparison: Sensitivity: Test B − Test A&quot;.</extracomment>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>People in the sample</source>
        <translation>Personnes de l’échantillon</translation>
    </message>
    <message>
        <source>Of them with the disorder</source>
        <translation>Dont atteintes de la maladie</translation>
    </message>
    <message>
        <source>Prevalence of the sample, Wilson interval</source>
        <translation>Prévalence de l’échantillon, intervalle de Wilson</translation>
    </message>
    <message>
        <source>Positive predictive value, Bayesian interval (Jeffreys)</source>
        <translation>Valeur prédictive positive, intervalle bayésien (Jeffreys)</translation>
    </message>
    <message>
        <source>Negative predictive value, Bayesian interval (Jeffreys)</source>
        <translation>Valeur prédictive négative, intervalle bayésien (Jeffreys)</translation>
    </message>
</context>
<context>
    <name>PagesOutput</name>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Quorvane could not save “%1”.
%2</source>
        <translation>Quorvane n’a pas pu enregistrer «&#x202f;%1&#x202f;».
%2</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>Le dossier «&#x202f;%1&#x202f;» n’existe pas.</translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation>«&#x202f;%1&#x202f;» n’est pas un dossier.</translation>
    </message>
    <message>
        <source>You are not allowed to write in the folder “%1”.</source>
        <translation>Vous n’avez pas le droit d’écrire dans le dossier «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>You are not allowed to replace “%1”.</source>
        <translation>Vous n’avez pas le droit de remplacer «&#x202f;%1&#x202f;».</translation>
    </message>
</context>
<context>
    <name>PairedRocCurve</name>
    <message>
        <source>ROC curves of both tests</source>
        <translation>Courbes ROC des deux tests</translation>
    </message>
    <message>
        <source>ROC curves: nothing to show until the rows give both tests&apos; levels for people with and without the disorder.</source>
        <translation>Courbes ROC&#x202f;: rien à afficher tant que les lignes ne donnent pas les niveaux des deux tests pour des personnes avec et sans la maladie.</translation>
    </message>
    <message>
        <source>The ROC curves of both tests: sensitivity against the false-positive rate (1 − specificity) for each cut-off, from (0, 0) to (1, 1), with the chance diagonal.</source>
        <translation>Les courbes ROC des deux tests&#x202f;: la sensibilité en fonction du taux de faux positifs (1 − spécificité) pour chaque seuil, de (0, 0) à (1, 1), avec la diagonale du hasard.</translation>
    </message>
    <message>
        <source>%1: area under the curve %2, a solid line with round points.</source>
        <translation>%1&#x202f;: aire sous la courbe %2, une ligne continue à points ronds.</translation>
    </message>
    <message>
        <source>%1: area under the curve %2, a dashed line with square points.</source>
        <translation>%1&#x202f;: aire sous la courbe %2, une ligne tiretée à points carrés.</translation>
    </message>
    <message>
        <source>Positive from level %1 on: sensitivity %2, false-positive rate %3.</source>
        <extracomment>One point of a test&apos;s curve: %1 a level, %2 the sensitivity, %3 the false-positive rate.</extracomment>
        <translation>Positif à partir du niveau %1&#x202f;: sensibilité %2, taux de faux positifs %3.</translation>
    </message>
    <message>
        <source>%1: area %2</source>
        <extracomment>In the legend: %1 a test&apos;s name, %2 its area under the curve, &quot;Test A: area 0.794&quot;.</extracomment>
        <translation>%1&#x202f;: aire %2</translation>
    </message>
    <message>
        <source>The thin diagonal: chance, an area of 0.5</source>
        <translation>La diagonale fine&#x202f;: le hasard, une aire de 0,5</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>S’exercer</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Problème suivant</translation>
    </message>
    <message>
        <source>Reset Progress</source>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a box of the tree, %2 what was found: &quot;With the disorder: Right.&quot;</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Predict, Then See</source>
        <translation>Prévoir, puis voir</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Fewer</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>About the Same</source>
        <translation>À peu près autant</translation>
    </message>
    <message>
        <source>Your guess, in per cent</source>
        <translation>Votre estimation, en pourcentage</translation>
    </message>
    <message>
        <source>Check My Prediction</source>
        <translation>Vérifier ma prévision</translation>
    </message>
    <message>
        <source>Prevalence</source>
        <translation>Prévalence</translation>
    </message>
    <message>
        <source>Hand Out This Set</source>
        <translation>Distribuer cette série</translation>
    </message>
    <message>
        <source>Reset the progress?</source>
        <translation>Remettre la progression à zéro&#x202f;?</translation>
    </message>
    <message>
        <source>The problems done, those right at the first try and the time are forgotten, and a new set begins.</source>
        <translation>Le nombre de problèmes résolus, de ceux réussis du premier coup et le temps sont effacés, et une nouvelle série commence.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Remettre à zéro</translation>
    </message>
</context>
<context>
    <name>PracticeWording</name>
    <message>
        <source>In a screening programme, %1 of the people have a disorder. If a person has it, the test is positive with probability %2; if not, with probability %3.</source>
        <extracomment>%1 is the prevalence, %2 the sensitivity, %3 the false-positive rate: &quot;1 %&quot;.</extracomment>
        <translation>Dans un programme de dépistage, %1 des personnes ont une maladie. Si une personne a la maladie, le test est positif avec une probabilité de %2&#x202f;; sinon, avec une probabilité de %3.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 people have a disorder. Of these %2, %3 test positive. Of the %4 without the disorder, %5 also test positive.</source>
        <extracomment>%1 people in all, %2 with the disorder, %3 of them positive, %4 without, %5 of them positive.</extracomment>
        <translation>Dans un programme de dépistage, %2 personnes sur %1 ont une maladie. Sur ces %2, %3 ont un test positif. Sur les %4 sans la maladie, %5 ont aussi un test positif.</translation>
    </message>
    <message>
        <source>A person tests positive. What is the probability that they have the disorder?</source>
        <translation>Une personne a un test positif. Quelle est la probabilité qu’elle ait la maladie&#x202f;?</translation>
    </message>
    <message>
        <source>A person tests negative. What is the probability that they do not have the disorder?</source>
        <translation>Une personne a un test négatif. Quelle est la probabilité qu’elle n’ait pas la maladie&#x202f;?</translation>
    </message>
    <message>
        <source>In a screening programme, %1 of the women have breast cancer. If a woman has it, the mammogram is positive with probability %2; if not, with probability %3.</source>
        <extracomment>%1 is the prevalence, %2 the sensitivity, %3 the false-positive rate: &quot;1 %&quot;.</extracomment>
        <translation>Dans un programme de dépistage, %1 des femmes ont un cancer du sein. Si une femme a un cancer du sein, la mammographie est positive avec une probabilité de %2&#x202f;; sinon, avec une probabilité de %3.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 women have breast cancer. Of these %2, %3 have a positive mammogram. Of the %4 without breast cancer, %5 also have a positive mammogram.</source>
        <extracomment>%1 women in all, %2 with breast cancer, %3 of them positive, %4 without, %5 of them positive.</extracomment>
        <translation>Dans un programme de dépistage, %2 femmes sur %1 ont un cancer du sein. Sur ces %2, %3 ont une mammographie positive. Sur les %4 sans cancer du sein, %5 ont aussi une mammographie positive.</translation>
    </message>
    <message>
        <source>A woman’s mammogram is positive. What is the probability that she has breast cancer?</source>
        <translation>La mammographie d’une femme est positive. Quelle est la probabilité qu’elle ait un cancer du sein&#x202f;?</translation>
    </message>
    <message>
        <source>A woman’s mammogram is negative. What is the probability that she does not have breast cancer?</source>
        <translation>La mammographie d’une femme est négative. Quelle est la probabilité qu’elle n’ait pas de cancer du sein&#x202f;?</translation>
    </message>
    <message>
        <source>In a screening programme, %1 of the people have colorectal cancer. If a person has it, the haemoccult test is positive with probability %2; if not, with probability %3.</source>
        <extracomment>%1 is the prevalence, %2 the sensitivity, %3 the false-positive rate: &quot;1 %&quot;.</extracomment>
        <translation>Dans un programme de dépistage, %1 des personnes ont un cancer colorectal. Si une personne a un cancer colorectal, le test Hémoccult est positif avec une probabilité de %2&#x202f;; sinon, avec une probabilité de %3.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 people have colorectal cancer. Of these %2, %3 have a positive haemoccult test. Of the %4 without colorectal cancer, %5 also have a positive haemoccult test.</source>
        <extracomment>%1 people in all, %2 with colorectal cancer, %3 of them positive, %4 without, %5 of them positive.</extracomment>
        <translation>Dans un programme de dépistage, %2 personnes sur %1 ont un cancer colorectal. Sur ces %2, %3 ont un test Hémoccult positif. Sur les %4 sans cancer colorectal, %5 ont aussi un test Hémoccult positif.</translation>
    </message>
    <message>
        <source>A person’s haemoccult test is positive. What is the probability that they have colorectal cancer?</source>
        <translation>Le test Hémoccult d’une personne est positif. Quelle est la probabilité qu’elle ait un cancer colorectal&#x202f;?</translation>
    </message>
    <message>
        <source>A person’s haemoccult test is negative. What is the probability that they do not have colorectal cancer?</source>
        <translation>Le test Hémoccult d’une personne est négatif. Quelle est la probabilité qu’elle n’ait pas de cancer colorectal&#x202f;?</translation>
    </message>
    <message>
        <source>Fill in the tree for %1, box by box, then the answer. Tab moves to the next box, and each box is checked as you leave it.</source>
        <extracomment>%1 is &quot;1,000 people&quot;.</extracomment>
        <translation>Remplissez l’arbre pour %1, case par case, puis la réponse. La touche Tab passe à la case suivante, et chaque case est vérifiée quand vous la quittez.</translation>
    </message>
    <message>
        <source>The figures are those of %1.</source>
        <extracomment>%1 is a published study: authors, journal, year.</extracomment>
        <translation>Les chiffres sont ceux de %1.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Tout le monde</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Avec la maladie</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Sans la maladie</translation>
    </message>
    <message>
        <source>With the disorder, testing positive</source>
        <translation>Avec la maladie, test positif</translation>
    </message>
    <message>
        <source>With the disorder, testing negative</source>
        <translation>Avec la maladie, test négatif</translation>
    </message>
    <message>
        <source>Without the disorder, testing positive</source>
        <translation>Sans la maladie, test positif</translation>
    </message>
    <message>
        <source>Without the disorder, testing negative</source>
        <translation>Sans la maladie, test négatif</translation>
    </message>
    <message>
        <source>Have the disorder</source>
        <translation>Ont la maladie</translation>
    </message>
    <message>
        <source>Do not have the disorder</source>
        <translation>N’ont pas la maladie</translation>
    </message>
    <message>
        <source>All who test positive</source>
        <translation>Tous ceux qui ont un test positif</translation>
    </message>
    <message>
        <source>All who test negative</source>
        <translation>Tous ceux qui ont un test négatif</translation>
    </message>
    <message>
        <source>As a percentage</source>
        <translation>En pourcentage</translation>
    </message>
    <message>
        <source>Of those who test positive, how many have the disorder?</source>
        <translation>Parmi ceux qui ont un test positif, combien ont la maladie&#x202f;?</translation>
    </message>
    <message>
        <source>Of those who test negative, how many do not have the disorder?</source>
        <translation>Parmi ceux qui ont un test négatif, combien n’ont pas la maladie&#x202f;?</translation>
    </message>
    <message>
        <source>The number of people the tree is drawn for, as the sentence above the tree names it.</source>
        <translation>Le nombre de personnes pour lesquelles l’arbre est tracé, tel que l’indique la phrase au-dessus de l’arbre.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 people have the disorder.</source>
        <translation>L’énoncé indique combien, parmi les %1 personnes, ont la maladie.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 people: those who have the disorder.</source>
        <extracomment>%1 is the prevalence, &quot;1 %&quot;.</extracomment>
        <translation>Prenez %1 des %2 personnes&#x202f;: celles qui ont la maladie.</translation>
    </message>
    <message>
        <source>Everyone else: the %1 people less those with the disorder.</source>
        <translation>Tous les autres&#x202f;: les %1 personnes moins celles qui ont la maladie.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 with the disorder test positive.</source>
        <translation>L’énoncé indique combien, parmi les %1 qui ont la maladie, ont un test positif.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 with the disorder: those of them who test positive.</source>
        <extracomment>%1 is the sensitivity, &quot;80 %&quot;.</extracomment>
        <translation>Prenez %1 des %2 avec la maladie&#x202f;: ceux d’entre eux qui ont un test positif.</translation>
    </message>
    <message>
        <source>The %1 with the disorder less those of them who test positive.</source>
        <translation>Les %1 avec la maladie moins ceux d’entre eux qui ont un test positif.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 without the disorder test positive.</source>
        <translation>L’énoncé indique combien, parmi les %1 qui n’ont pas la maladie, ont un test positif.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 without the disorder: those of them who test positive all the same.</source>
        <extracomment>%1 is the false-positive rate, &quot;9.6 %&quot;.</extracomment>
        <translation>Prenez %1 des %2 sans la maladie&#x202f;: ceux d’entre eux qui ont pourtant un test positif.</translation>
    </message>
    <message>
        <source>The %1 without the disorder less those of them who test positive.</source>
        <translation>Les %1 sans la maladie moins ceux d’entre eux qui ont un test positif.</translation>
    </message>
    <message>
        <source>Those who test positive and have the disorder: one box of the tree holds them.</source>
        <translation>Ceux qui ont un test positif et la maladie&#x202f;: une case de l’arbre les contient.</translation>
    </message>
    <message>
        <source>Those who test negative and do not have the disorder: one box of the tree holds them.</source>
        <translation>Ceux qui ont un test négatif et pas la maladie&#x202f;: une case de l’arbre les contient.</translation>
    </message>
    <message>
        <source>Everyone who tests positive: those with the disorder and those without it together.</source>
        <translation>Tous ceux qui ont un test positif&#x202f;: ceux avec la maladie et ceux sans, ensemble.</translation>
    </message>
    <message>
        <source>Everyone who tests negative: those with the disorder and those without it together.</source>
        <translation>Tous ceux qui ont un test négatif&#x202f;: ceux avec la maladie et ceux sans, ensemble.</translation>
    </message>
    <message>
        <source>Divide %1 by %2 and multiply by 100.</source>
        <extracomment>%1 and %2 are the two counts of the answer, &quot;8&quot; and &quot;103&quot;.</extracomment>
        <translation>Divisez %1 par %2 et multipliez par 100.</translation>
    </message>
    <message>
        <source>%1 of %2 is %2 × %3 ÷ 100 = %4.</source>
        <extracomment>%1 is a percentage, &quot;1 %&quot;; %2 the count it is taken of; %3 the percentage&apos;s number, &quot;1&quot;; %4 the result.</extracomment>
        <translation>%1 de %2, c’est %2 × %3 ÷ 100 = %4.</translation>
    </message>
    <message>
        <source>%1 − %2 = %3.</source>
        <translation>%1 − %2 = %3.</translation>
    </message>
    <message>
        <source>The tree is drawn for %1.</source>
        <translation>L’arbre est tracé pour %1.</translation>
    </message>
    <message>
        <source>It is the box of those with the disorder who test positive: %1.</source>
        <translation>C’est la case de ceux qui ont la maladie et un test positif&#x202f;: %1.</translation>
    </message>
    <message>
        <source>It is the box of those without the disorder who test negative: %1.</source>
        <translation>C’est la case de ceux qui n’ont pas la maladie et un test négatif&#x202f;: %1.</translation>
    </message>
    <message>
        <source>%1 with the disorder + %2 without = %3 who test positive.</source>
        <translation>%1 avec la maladie + %2 sans = %3 avec un test positif.</translation>
    </message>
    <message>
        <source>%1 without the disorder + %2 with it = %3 who test negative.</source>
        <translation>%1 sans la maladie + %2 avec = %3 avec un test négatif.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 × 100 = %3.</source>
        <translation>%1 ÷ %2 × 100 = %3.</translation>
    </message>
    <message>
        <source>Type a percentage from 0 to 100, such as 4.8.</source>
        <translation>Tapez un pourcentage de 0 à 100, par exemple 4,8.</translation>
    </message>
    <message>
        <source>Type a whole number of people, such as 1,000.</source>
        <translation>Tapez un nombre entier de personnes, par exemple 1&#x202f;000.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Juste.</translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people who test positive, %2 have the disorder, %3.</source>
        <extracomment>%1 people test positive, %2 of them have the disorder (it chooses the plural form), %3 is &quot;7.8 %&quot;.</extracomment>
        <translation>
            <numerusform>Résolu&#x202f;: sur les %1 personnes ayant un test positif, %2 a la maladie, soit %3.</numerusform>
            <numerusform>Résolu&#x202f;: sur les %1 personnes ayant un test positif, %2 ont la maladie, soit %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people who test negative, %2 do not have the disorder, %3.</source>
        <extracomment>%1 people test negative, %2 of them do not have the disorder (it chooses the plural form), %3 is &quot;99.8 %&quot;.</extracomment>
        <translation>
            <numerusform>Résolu&#x202f;: sur les %1 personnes ayant un test négatif, %2 n’a pas la maladie, soit %3.</numerusform>
            <numerusform>Résolu&#x202f;: sur les %1 personnes ayant un test négatif, %2 n’ont pas la maladie, soit %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Problem %1 of %2</source>
        <translation>Problème %1 sur %2</translation>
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
            <numerusform>%n problème résolu, dont %1 du premier coup, en %2.</numerusform>
            <numerusform>%n problèmes résolus, dont %1 du premier coup, en %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set finished: %1 of %n problem(s) right at the first try, in %2. Press Next Problem for another set.</source>
        <extracomment>At the end of a set of %n problems (it chooses the plural form): %1 right at the first try, %2 a time.</extracomment>
        <translation>
            <numerusform>Série terminée&#x202f;: %n problème résolu, dont %1 du premier coup, en %2. Cliquez sur «&#x202f;Problème suivant&#x202f;» pour une nouvelle série.</numerusform>
            <numerusform>Série terminée&#x202f;: %n problèmes résolus, dont %1 du premier coup, en %2. Cliquez sur «&#x202f;Problème suivant&#x202f;» pour une nouvelle série.</numerusform>
        </translation>
    </message>
    <message>
        <source>Now think of a group where %1 have the disorder instead of %2, tested with the same test. Of those who test positive there, will more or fewer than %3 have the disorder, and about how many per cent? Say what you expect before you see it.</source>
        <extracomment>%1 and %2 are prevalences, &quot;10 %&quot; and &quot;1 %&quot;; %3 the answer worked out, &quot;7.8 %&quot;.</extracomment>
        <translation>Pensez maintenant à un groupe où %1 des personnes ont la maladie au lieu de %2, testé avec le même test. Parmi les personnes de ce groupe qui ont un test positif, plus ou moins de %3 auront-elles la maladie, et environ quel pourcentage&#x202f;? Dites ce que vous prévoyez avant de voir le résultat.</translation>
    </message>
    <message>
        <source>In a group where %1 have the disorder, %2 of those who test positive have it, against %3 where %4 have it.</source>
        <extracomment>%1 is the other group&apos;s prevalence, %2 the share there, %3 the problem&apos;s share, %4 its prevalence.</extracomment>
        <translation>Dans un groupe où %1 des personnes ont la maladie, %2 des personnes ayant un test positif l’ont, contre %3 là où %4 l’ont.</translation>
    </message>
    <message>
        <source>More, as you said.</source>
        <translation>Plus, comme vous l’aviez prévu.</translation>
    </message>
    <message>
        <source>More, not as you said: where more people have the disorder, a larger share of the positive results are theirs.</source>
        <translation>Plus, contrairement à ce que vous aviez prévu&#x202f;: là où plus de personnes ont la maladie, une plus grande part des résultats positifs leur revient.</translation>
    </message>
    <message>
        <source>Fewer, as you said.</source>
        <translation>Moins, comme vous l’aviez prévu.</translation>
    </message>
    <message>
        <source>Fewer, not as you said: where fewer people have the disorder, a smaller share of the positive results are theirs.</source>
        <translation>Moins, contrairement à ce que vous aviez prévu&#x202f;: là où moins de personnes ont la maladie, une plus petite part des résultats positifs leur revient.</translation>
    </message>
    <message>
        <source>Your guess of %1 was close.</source>
        <translation>Votre estimation de %1 était proche.</translation>
    </message>
    <message>
        <source>Your guess of %1 was some way off.</source>
        <translation>Votre estimation de %1 était assez éloignée.</translation>
    </message>
    <message>
        <source>Choose More, Fewer or About the Same first.</source>
        <translation>Choisissez d’abord «&#x202f;Plus&#x202f;», «&#x202f;Moins&#x202f;» ou «&#x202f;À peu près autant&#x202f;».</translation>
    </message>
    <message>
        <source>At a prevalence of %1, %2 of those who test positive have the disorder.</source>
        <extracomment>%1 is a prevalence, &quot;10 %&quot;; %2 the share, &quot;48.1 %&quot;.</extracomment>
        <translation>Pour une prévalence de %1, %2 des personnes ayant un test positif ont la maladie.</translation>
    </message>
    <message>
        <source>This set is now part of the case: save it with File &gt; Save As and hand the file out. Whoever opens it with File &gt; Open works through these problems.</source>
        <translation>Cette série fait maintenant partie du cas&#x202f;: enregistrez-le avec Fichier &gt; Enregistrer sous et distribuez le fichier. Quiconque l’ouvre avec Fichier &gt; Ouvrir résout ces problèmes.</translation>
    </message>
    <message>
        <source>These problems come from the file that was opened, in the order it gives them.</source>
        <translation>Ces problèmes viennent du fichier ouvert, dans l’ordre du fichier.</translation>
    </message>
    <message>
        <source>Now those who tested positive take a second test with the same sensitivity and false-positive rate, whose result, in people with the disorder and in those without, is independent of the first. Of those who test positive twice, will more or fewer than %1 have the disorder, and about how many per cent? Say what you expect before you see it.</source>
        <extracomment>%1 is the answer worked out, &quot;7.8 %&quot;.</extracomment>
        <translation>Les personnes qui ont eu un test positif passent maintenant un second test de même sensibilité et de même taux de faux positifs, dont le résultat, chez les personnes malades comme chez les autres, est indépendant du premier. Parmi celles qui ont deux tests positifs, plus ou moins de %1 auront-elles la maladie, et environ quel pourcentage&#x202f;? Dites ce que vous prévoyez avant de voir le résultat.</translation>
    </message>
    <message>
        <source>Of those who test positive twice, %1 have the disorder, against %2 after one positive result, if the two results are independent of each other in people with the disorder and in those without.</source>
        <extracomment>%1 is the share after two positive results, %2 after one.</extracomment>
        <translation>Parmi les personnes ayant deux tests positifs, %1 ont la maladie, contre %2 après un seul résultat positif, si les deux résultats sont indépendants l’un de l’autre chez les personnes avec la maladie et chez celles sans.</translation>
    </message>
    <message>
        <source>More, not as you said: a second positive result is more evidence of the disorder, as the first was.</source>
        <translation>Plus, contrairement à ce que vous aviez prévu&#x202f;: un second résultat positif est, comme le premier, un indice de plus en faveur de la maladie.</translation>
    </message>
    <message>
        <source>Fewer, not as you said.</source>
        <translation>Moins, contrairement à ce que vous aviez prévu.</translation>
    </message>
    <message>
        <source>In a screening programme, %1 of the people have a disorder. If a person has it, the first test is positive with probability %2; if not, with probability %3. Everyone who tests positive takes a second test, which, whatever the first showed, is positive with probability %4 for a person with the disorder and %5 for one without.</source>
        <translation>Dans un programme de dépistage, %1 des personnes ont une maladie. Si une personne l’a, le premier test est positif avec la probabilité %2&#x202f;; sinon, avec la probabilité %3. Tous ceux qui ont un test positif passent un second test, qui, quel qu’ait été le résultat du premier, est positif avec la probabilité %4 pour une personne avec la maladie et %5 pour une personne sans.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 people have a disorder. Of these %2, %3 test positive on a first test. Of the %4 without the disorder, %5 also test positive. Everyone who tests positive takes a second test, independent of the first in people with the disorder and in those without. Of the %3 with the disorder who tested positive the first time, %6 test positive again; of the %5 without it, %7.</source>
        <extracomment>%1 people in all, %2 with the disorder, %3 of them positive, %4 without, %5 of them positive; %6 of the %3 positive again, %7 of the %5.</extracomment>
        <translation>Dans un programme de dépistage, %2 personnes sur %1 ont une maladie. Sur ces %2, %3 ont un premier test positif. Sur les %4 sans la maladie, %5 ont aussi un test positif. Tous ceux qui ont un test positif passent un second test, indépendant du premier chez les personnes avec la maladie et chez celles sans. Sur les %3 avec la maladie dont le premier test était positif, %6 ont de nouveau un test positif&#x202f;; sur les %5 sans la maladie, %7.</translation>
    </message>
    <message>
        <source>A person tests positive on both. What is the probability that they have the disorder?</source>
        <translation>Une personne a deux tests positifs. Quelle est la probabilité qu’elle ait la maladie&#x202f;?</translation>
    </message>
    <message>
        <source>With the disorder, positive on the second test too</source>
        <translation>Avec la maladie, second test positif aussi</translation>
    </message>
    <message>
        <source>Without the disorder, positive on the second test too</source>
        <translation>Sans la maladie, second test positif aussi</translation>
    </message>
    <message>
        <source>All who test positive twice</source>
        <translation>Tous ceux qui ont deux tests positifs</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 with the disorder who tested positive the first time test positive again.</source>
        <translation>Le problème dit combien des %1 avec la maladie dont le premier test était positif ont de nouveau un test positif.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 with the disorder who tested positive the first time.</source>
        <extracomment>%1 is the second test&apos;s sensitivity, &quot;80 %&quot;.</extracomment>
        <translation>Prenez %1 des %2 avec la maladie dont le premier test était positif.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 without the disorder who tested positive the first time test positive again.</source>
        <translation>Le problème dit combien des %1 sans la maladie dont le premier test était positif ont de nouveau un test positif.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 without the disorder who tested positive the first time.</source>
        <extracomment>%1 is the second test&apos;s false-positive rate, &quot;5 %&quot;.</extracomment>
        <translation>Prenez %1 des %2 sans la maladie dont le premier test était positif.</translation>
    </message>
    <message>
        <source>Those who test positive twice and have the disorder: one box of the tree holds them.</source>
        <translation>Ceux qui ont deux tests positifs et la maladie&#x202f;: une case de l’arbre les contient.</translation>
    </message>
    <message>
        <source>Everyone who tests positive twice: those with the disorder and those without it together.</source>
        <translation>Tous ceux qui ont deux tests positifs&#x202f;: ceux avec la maladie et ceux sans, ensemble.</translation>
    </message>
    <message>
        <source>It is the box of those with the disorder who test positive twice: %1.</source>
        <translation>C’est la case de ceux qui ont la maladie et deux tests positifs&#x202f;: %1.</translation>
    </message>
    <message>
        <source>%1 with the disorder + %2 without = %3 who test positive twice.</source>
        <translation>%1 avec la maladie + %2 sans = %3 avec deux tests positifs.</translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people who test positive twice, %2 have the disorder, %3.</source>
        <extracomment>%1 people test positive twice, %2 of them have the disorder (it chooses the plural form), %3 is &quot;59.3 %&quot;.</extracomment>
        <translation>
            <numerusform>Résolu&#x202f;: sur les %1 personnes ayant deux tests positifs, %2 a la maladie, %3.</numerusform>
            <numerusform>Résolu&#x202f;: sur les %1 personnes ayant deux tests positifs, %2 ont la maladie, %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of those who test positive on both tests, how many have the disorder?</source>
        <translation>Parmi ceux qui ont deux tests positifs, combien ont la maladie&#x202f;?</translation>
    </message>
    <message>
        <source>clearly positive</source>
        <translation>nettement positif</translation>
    </message>
    <message>
        <source>unclear</source>
        <translation>douteux</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>négatif</translation>
    </message>
    <message>
        <source>The test gives one of three results: %1, %2 or %3.</source>
        <extracomment>%1, %2 and %3 are the results, from the most positive: &quot;clearly positive&quot;, &quot;unclear&quot;, &quot;negative&quot;.</extracomment>
        <translation>Le test donne l’un de trois résultats&#x202f;: %1, %2 ou %3.</translation>
    </message>
    <message>
        <source>In a screening programme, %1 of the people have a disorder. %5 If a person has the disorder, the result is “%2” with probability %3; if not, with probability %4.</source>
        <translation>Dans un programme de dépistage, %1 des personnes ont une maladie. %5 Si une personne a la maladie, le résultat est «&#x202f;%2&#x202f;» avec une probabilité de %3&#x202f;; sinon, avec une probabilité de %4.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 people have a disorder. %7 Of these %2, %3 get the result “%6”. Of the %4 without the disorder, %5 get that result too.</source>
        <extracomment>%1 people in all, %2 with the disorder, %3 of them with the result %6 (&quot;unclear&quot;), %4 without, %5 of them with that result; %7 is the sentence naming the three results.</extracomment>
        <translation>Dans un programme de dépistage, %2 personnes sur %1 ont une maladie. %7 Sur ces %2, %3 obtiennent le résultat «&#x202f;%6&#x202f;». Sur les %4 sans la maladie, %5 obtiennent aussi ce résultat.</translation>
    </message>
    <message>
        <source>A person’s result is “%1”. What is the probability that they have the disorder?</source>
        <extracomment>%1 is a result, &quot;unclear&quot;.</extracomment>
        <translation>Le résultat d’une personne est «&#x202f;%1&#x202f;». Quelle est la probabilité qu’elle ait la maladie&#x202f;?</translation>
    </message>
    <message>
        <source>With the disorder, with this result</source>
        <translation>Avec la maladie, avec ce résultat</translation>
    </message>
    <message>
        <source>With the disorder, with another result</source>
        <translation>Avec la maladie, avec un autre résultat</translation>
    </message>
    <message>
        <source>Without the disorder, with this result</source>
        <translation>Sans la maladie, avec ce résultat</translation>
    </message>
    <message>
        <source>Without the disorder, with another result</source>
        <translation>Sans la maladie, avec un autre résultat</translation>
    </message>
    <message>
        <source>All with this result</source>
        <translation>Tous ceux qui ont ce résultat</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 with the disorder have this result.</source>
        <translation>L’énoncé indique combien, parmi les %1 qui ont la maladie, ont ce résultat.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 with the disorder: those of them with this result.</source>
        <extracomment>%1 is the result&apos;s share of those with the disorder, &quot;30 %&quot;.</extracomment>
        <translation>Prenez %1 des %2 avec la maladie&#x202f;: ceux d’entre eux qui ont ce résultat.</translation>
    </message>
    <message>
        <source>The %1 with the disorder less those of them with this result.</source>
        <translation>Les %1 avec la maladie moins ceux d’entre eux qui ont ce résultat.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 without the disorder have this result.</source>
        <translation>L’énoncé indique combien, parmi les %1 qui n’ont pas la maladie, ont ce résultat.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 without the disorder: those of them with this result.</source>
        <extracomment>%1 is the result&apos;s share of those without the disorder, &quot;10 %&quot;.</extracomment>
        <translation>Prenez %1 des %2 sans la maladie&#x202f;: ceux d’entre eux qui ont ce résultat.</translation>
    </message>
    <message>
        <source>The %1 without the disorder less those of them with this result.</source>
        <translation>Les %1 sans la maladie moins ceux d’entre eux qui ont ce résultat.</translation>
    </message>
    <message>
        <source>Those with this result who have the disorder: one box of the tree holds them.</source>
        <translation>Ceux qui ont ce résultat et la maladie&#x202f;: une case de l’arbre les contient.</translation>
    </message>
    <message>
        <source>Everyone with this result: those with the disorder and those without it together.</source>
        <translation>Tous ceux qui ont ce résultat&#x202f;: ceux avec la maladie et ceux sans, ensemble.</translation>
    </message>
    <message>
        <source>It is the box of those with the disorder who have this result: %1.</source>
        <translation>C’est la case de ceux qui ont la maladie et ce résultat&#x202f;: %1.</translation>
    </message>
    <message>
        <source>%1 with the disorder + %2 without = %3 with this result.</source>
        <translation>%1 avec la maladie + %2 sans = %3 avec ce résultat.</translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people whose result is “%4”, %2 have the disorder, %3.</source>
        <extracomment>%1 people have the result %4 (&quot;unclear&quot;), %2 of them have the disorder (it chooses the plural form), %3 is &quot;5.8 %&quot;.</extracomment>
        <translation>
            <numerusform>Résolu&#x202f;: sur les %1 personnes dont le résultat est «&#x202f;%4&#x202f;», %2 a la maladie, soit %3.</numerusform>
            <numerusform>Résolu&#x202f;: sur les %1 personnes dont le résultat est «&#x202f;%4&#x202f;», %2 ont la maladie, soit %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of those whose result is “%1”, how many have the disorder?</source>
        <extracomment>%1 is a result, &quot;unclear&quot;.</extracomment>
        <translation>Parmi ceux dont le résultat est «&#x202f;%1&#x202f;», combien ont la maladie&#x202f;?</translation>
    </message>
</context>
<context>
    <name>PrevalenceCurves</name>
    <message>
        <source>%1 (95&#xa0;% interval %2)</source>
        <extracomment>%1 is a percentage, %2 its interval.</extracomment>
        <translation>%1 (intervalle à 95&#x202f;%&#x202f;: %2)</translation>
    </message>
    <message>
        <source>Predictive values across prevalence</source>
        <translation>Valeurs prédictives selon la prévalence</translation>
    </message>
    <message>
        <source>Predictive values across prevalence: nothing to show until there is a result.</source>
        <translation>Valeurs prédictives selon la prévalence&#x202f;: rien à afficher tant qu’il n’y a pas de résultat.</translation>
    </message>
    <message>
        <source>The positive predictive value (PPV, solid line) and the negative predictive value (NPV, dashed line) across prevalence from 0.1&#xa0;% to 99.9&#xa0;%, with shaded 95&#xa0;% confidence bands.</source>
        <translation>La valeur prédictive positive (VPP, trait plein) et la valeur prédictive négative (VPN, trait tireté) selon la prévalence, de 0,1&#x202f;% à 99,9&#x202f;%, avec des bandes de confiance à 95&#x202f;% ombrées.</translation>
    </message>
    <message>
        <source>The positive predictive value (PPV, solid line) and the negative predictive value (NPV, dashed line) across prevalence from 0.1&#xa0;% to 99.9&#xa0;%.</source>
        <translation>La valeur prédictive positive (VPP, trait plein) et la valeur prédictive négative (VPN, trait tireté) selon la prévalence, de 0,1&#x202f;% à 99,9&#x202f;%.</translation>
    </message>
    <message>
        <source>This test&apos;s group: prevalence %1, PPV %2, NPV %3.</source>
        <extracomment>%1, %2 and %3 are percentages, or &quot;not defined&quot;.</extracomment>
        <translation>Groupe étudié&#x202f;: prévalence %1, VPP %2, VPN %3.</translation>
    </message>
    <message>
        <source>What if the prevalence were %1: PPV %2, NPV %3.</source>
        <extracomment>%1 is the prevalence, &quot;10 %&quot;; %2 and %3 percentages with their intervals, or &quot;not defined&quot;.</extracomment>
        <translation>Si la prévalence était de %1&#x202f;: VPP %2, VPN %3.</translation>
    </message>
    <message>
        <source>Prevalence, % (log scale)</source>
        <translation>Prévalence, % (échelle log)</translation>
    </message>
    <message>
        <source>Per cent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>this test&apos;s group</source>
        <translation>groupe étudié</translation>
    </message>
    <message>
        <source>what if: %1</source>
        <extracomment>A marker on the curves: %1 is the prevalence, &quot;10 %&quot;.</extracomment>
        <translation>autre groupe&#x202f;: %1</translation>
    </message>
    <message>
        <source>PPV %1</source>
        <translation>VPP %1</translation>
    </message>
    <message>
        <source>NPV %1</source>
        <translation>VPN %1</translation>
    </message>
    <message>
        <source>PPV</source>
        <translation>VPP</translation>
    </message>
    <message>
        <source>NPV</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence bands</source>
        <translation>Bandes de confiance à 95&#x202f;%</translation>
    </message>
    <message>
        <source>That prevalence comes from a sample: its Wilson 95&#xa0;% interval, %1, is shaded on the prevalence axis.</source>
        <extracomment>%1 is a range of percentages, &quot;3.47–10.2 %&quot;.</extracomment>
        <translation>Cette prévalence vient d’un échantillon&#x202f;: son intervalle de Wilson à 95&#x202f;%, %1, est ombré sur l’axe des prévalences.</translation>
    </message>
    <message>
        <source>what if: %1 (%2)</source>
        <extracomment>A marker on the curves: %1 is the prevalence of a sample, &quot;2.00 %&quot;, %2 its interval, shaded on the axis, &quot;1.02–3.90 %&quot;.</extracomment>
        <translation>autre groupe&#x202f;: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrevalenceText</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A prevalence typed as people of a sample: &quot;12 of 200&quot;. The word (or a slash) between two whole numbers is what the field reads back.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Give the people of a sample as two whole numbers, such as “12 of 200”.</source>
        <translation>Indiquez les personnes d’un échantillon par deux nombres entiers, comme «&#x202f;12 sur 200&#x202f;».</translation>
    </message>
    <message>
        <source>A sample of 0 people tells nothing about the prevalence.</source>
        <translation>Un échantillon de 0 personne ne dit rien de la prévalence.</translation>
    </message>
    <message>
        <source>%1 of %2 cannot be: a sample cannot have more people with the disorder than it has people.</source>
        <extracomment>%1 and %2 are whole numbers of people, &quot;5 of 3&quot;.</extracomment>
        <translation>%1 sur %2 est impossible&#x202f;: un échantillon ne peut pas compter plus de personnes atteintes de la maladie qu’il n’a de personnes.</translation>
    </message>
    <message>
        <source>A sample can have at most 10^15 people.</source>
        <translation>Un échantillon peut compter au plus 10^15 personnes.</translation>
    </message>
    <message numerus="yes">
        <source>A sample of %1 people from the group has %2 with the disorder: %3 (Wilson 95&#xa0;% interval %4).</source>
        <extracomment>%1 is the people of the sample (the plural form follows it), %2 those of them with the disorder, %3 their share, &quot;6.00 %&quot;, %4 its interval, &quot;3.47–10.2 %&quot;.</extracomment>
        <translation>
            <numerusform>Un échantillon de %1 personne du groupe compte %2 cas de la maladie&#x202f;: %3 (intervalle de Wilson à 95&#x202f;% %4).</numerusform>
            <numerusform>Un échantillon de %1 personnes du groupe compte %2 cas de la maladie&#x202f;: %3 (intervalle de Wilson à 95&#x202f;% %4).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody in the sample has the disorder, so the logit of the group’s prevalence is infinite and there are no logit intervals.</source>
        <translation>Personne dans l’échantillon n’a la maladie&#x202f;; le logit de la prévalence du groupe est donc infini, et il n’y a pas d’intervalle logit.</translation>
    </message>
    <message>
        <source>Everybody in the sample has the disorder, so the logit of the group’s prevalence is infinite and there are no logit intervals.</source>
        <translation>Tout l’échantillon a la maladie&#x202f;; le logit de la prévalence du groupe est donc infini, et il n’y a pas d’intervalle logit.</translation>
    </message>
    <message>
        <source>The interval only: the estimate is the predictive value’s, above.</source>
        <translation>L’intervalle seul&#x202f;: l’estimation est celle de la valeur prédictive, plus haut.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Disorder present</source>
        <translation>Maladie présente</translation>
    </message>
    <message>
        <source>Disorder absent</source>
        <translation>Maladie absente</translation>
    </message>
    <message>
        <source>Test positive</source>
        <translation>Test positif</translation>
    </message>
    <message>
        <source>Test negative</source>
        <translation>Test négatif</translation>
    </message>
    <message>
        <source>Details of the result</source>
        <translation>Détails du résultat</translation>
    </message>
    <message>
        <source>%1, %2 · %3 %4</source>
        <extracomment>%1 is the date, %2 the time, %3 the program&apos;s name and %4 its version: &quot;14 December 2026, 10:30 · Quorvane 3.0&quot;.</extracomment>
        <translation>%1 à %2 · %3 %4</translation>
    </message>
    <message>
        <source>Prevalence in another group</source>
        <translation>Prévalence dans un autre groupe</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Borne inférieure</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Borne supérieure</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is &quot;Prevalence in another group&quot;, %2 a percentage (or a count of people).</extracomment>
        <translation>%1&#x202f;: %2</translation>
    </message>
    <message>
        <source>95&#xa0;% interval</source>
        <translation>Intervalle à 95&#x202f;%</translation>
    </message>
    <message>
        <source>People in the other group’s sample</source>
        <translation>Personnes de l’échantillon de l’autre groupe</translation>
    </message>
    <message>
        <source>Of them with the disorder</source>
        <translation>Dont atteintes de la maladie</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Writes the Details report of each scenario file: as text, as a table of the measures or as JSON.</source>
        <translation>Écrit le rapport de la fenêtre Détails pour chaque fichier de scénario&#x202f;: en texte, en tableau des mesures ou en JSON.</translation>
    </message>
    <message>
        <source>Output format: text (the whole report, the default), tsv (the measures, tab-separated) or json.</source>
        <extracomment>text, tsv and json are what the person types: keep them as they are.</extracomment>
        <translation>Format de sortie&#x202f;: text (le rapport entier, par défaut), tsv (les mesures, séparées par des tabulations) ou json.</translation>
    </message>
    <message>
        <source>format</source>
        <extracomment>The placeholder of the option&apos;s value in --help: &quot;--format &lt;format&gt;&quot;.</extracomment>
        <translation>format</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The placeholder of a file&apos;s name in --help, in capitals as command-line help writes it.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>A scenario file (.quorvane).</source>
        <translation>Un fichier de scénario (.quorvane).</translation>
    </message>
    <message>
        <source>FILE…</source>
        <extracomment>The files in the usage line of --help: &quot;Usage: quorvane-report [options] FILE…&quot;.</extracomment>
        <translation>FICHIER…</translation>
    </message>
    <message>
        <source>Unknown format “%1”: choose text, tsv or json.</source>
        <extracomment>%1 is what the person typed; text, tsv and json are what they can type: keep them as they are.</extracomment>
        <translation>Format inconnu «&#x202f;%1&#x202f;»&#x202f;: choisissez text, tsv ou json.</translation>
    </message>
    <message>
        <source>Name at least one scenario file.</source>
        <translation>Indiquez au moins un fichier de scénario.</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, a sentence: &quot;No space left on device.&quot;</extracomment>
        <translation>Impossible d’écrire sur la sortie standard&#x202f;: %1</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version.</source>
        <translation>Affiche la version du programme.</translation>
    </message>
</context>
<context>
    <name>ReportPages</name>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>At the foot of each printed page: %1 is the page&apos;s number, %2 the number of pages.</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>RocCurve</name>
    <message>
        <source>ROC curve</source>
        <translation>Courbe ROC</translation>
    </message>
    <message>
        <source>ROC curve: nothing to show until the levels have counts.</source>
        <translation>Courbe ROC&#x202f;: rien à afficher tant que les niveaux n’ont pas d’effectifs.</translation>
    </message>
    <message>
        <source>The ROC curve: sensitivity against the false-positive rate (1 − specificity) for each cut-off, from the most suggestive level alone to all levels but the last, with the chance diagonal. Area under the curve: %1.</source>
        <extracomment>%1 is the area under the curve with its interval.</extracomment>
        <translation>La courbe ROC&#x202f;: la sensibilité en fonction du taux de faux positifs (1 − spécificité) pour chaque seuil, du niveau le plus évocateur seul à tous les niveaux sauf le dernier, avec la diagonale du hasard. Aire sous la courbe&#x202f;: %1.</translation>
    </message>
    <message>
        <source>Positive from “%1” on: sensitivity %2, false-positive rate %3.</source>
        <extracomment>One point of the curve: %1 a level&apos;s label, %2 the sensitivity, %3 the false-positive rate.</extracomment>
        <translation>Positif à partir de «&#x202f;%1&#x202f;»&#x202f;: sensibilité %2, taux de faux positifs %3.</translation>
    </message>
    <message>
        <source>The chosen cut-off is “%1”.</source>
        <translation>Le seuil choisi est «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>False-positive rate (1 − specificity), %</source>
        <translation>Taux de faux positifs (1 − spécificité), %</translation>
    </message>
    <message>
        <source>Sensitivity, %</source>
        <translation>Sensibilité, %</translation>
    </message>
    <message>
        <source>Area under the curve</source>
        <translation>Aire sous la courbe</translation>
    </message>
    <message>
        <source>Dashed: chance, an area of 0.5</source>
        <translation>Tireté&#x202f;: le hasard, une aire de 0,5</translation>
    </message>
</context>
<context>
    <name>Scenario</name>
    <message>
        <source>The file is larger than 1 MiB, too large for a scenario.</source>
        <translation>Le fichier dépasse 1 Mio, trop pour un scénario.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The file holds binary data, not text.</source>
        <translation>Le fichier contient des données binaires, pas du texte.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>Le fichier n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at line %2, column %3.</source>
        <extracomment>%1 is the JSON parser&apos;s own reason, such as &quot;unterminated object&quot;.</extracomment>
        <translation>Le fichier n’est pas du JSON valide&#x202f;: %1 à la ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>The file is not a Quorvane scenario: it holds no JSON object.</source>
        <translation>Le fichier n’est pas un scénario Quorvane&#x202f;: il ne contient aucun objet JSON.</translation>
    </message>
    <message>
        <source>The file is not a Quorvane scenario: it has no “format” member.</source>
        <translation>Le fichier n’est pas un scénario Quorvane&#x202f;: il n’a pas de membre «&#x202f;format&#x202f;».</translation>
    </message>
    <message>
        <source>The file is not a Quorvane scenario: its “format” is not “quorvane-scenario”.</source>
        <translation>Le fichier n’est pas un scénario Quorvane&#x202f;: son «&#x202f;format&#x202f;» n’est pas «&#x202f;quorvane-scenario&#x202f;».</translation>
    </message>
    <message>
        <source>The file has no “version” member.</source>
        <translation>Le fichier n’a pas de membre «&#x202f;version&#x202f;».</translation>
    </message>
    <message>
        <source>The file’s “version” is not a whole number of 1 or more.</source>
        <translation>La «&#x202f;version&#x202f;» du fichier n’est pas un nombre entier supérieur ou égal à 1.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of Quorvane, in scenario format %1, which this version cannot read.</source>
        <extracomment>%1 is the file&apos;s format version, a whole number.</extracomment>
        <translation>Le fichier a été écrit par une version plus récente de Quorvane, au format de scénario %1, que cette version ne sait pas lire.</translation>
    </message>
    <message>
        <source>The member “%1” is not a text.</source>
        <translation>Le membre «&#x202f;%1&#x202f;» n’est pas un texte.</translation>
    </message>
    <message>
        <source>The file has a member “%1” that Quorvane does not know.</source>
        <extracomment>%1 is a member&apos;s name as the file has it, such as &quot;percentages.prevalance&quot;.</extracomment>
        <translation>Le fichier contient un membre «&#x202f;%1&#x202f;» que Quorvane ne connaît pas.</translation>
    </message>
    <message>
        <source>The member “%1” is not an object.</source>
        <translation>Le membre «&#x202f;%1&#x202f;» n’est pas un objet.</translation>
    </message>
    <message>
        <source>The member “%1” is neither a text nor an object of texts by language.</source>
        <translation>Le membre «&#x202f;%1&#x202f;» n’est ni un texte ni un objet de textes par langue.</translation>
    </message>
    <message>
        <source>The member “%1” is neither a text nor a number.</source>
        <translation>Le membre «&#x202f;%1&#x202f;» n’est ni un texte ni un nombre.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is more than 10^15.</source>
        <extracomment>%1 is the member&apos;s name, %2 its count.</extracomment>
        <translation>Le membre «&#x202f;%1&#x202f;» vaut «&#x202f;%2&#x202f;», soit plus de 10^15.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a whole number greater than 0.</source>
        <translation>Le membre «&#x202f;%1&#x202f;» vaut «&#x202f;%2&#x202f;», ce qui n’est pas un nombre entier supérieur à 0.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a whole number of 0 or more.</source>
        <translation>Le membre «&#x202f;%1&#x202f;» vaut «&#x202f;%2&#x202f;», ce qui n’est pas un nombre entier supérieur ou égal à 0.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a percentage greater than 0 and at most 100.</source>
        <translation>Le membre «&#x202f;%1&#x202f;» vaut «&#x202f;%2&#x202f;», ce qui n’est pas un pourcentage supérieur à 0 et inférieur ou égal à 100.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a percentage from 0 to 100.</source>
        <translation>Le membre «&#x202f;%1&#x202f;» vaut «&#x202f;%2&#x202f;», ce qui n’est pas un pourcentage de 0 à 100.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a percentage greater than 0 and less than 100.</source>
        <translation>Le membre «&#x202f;%1&#x202f;» vaut «&#x202f;%2&#x202f;», ce qui n’est pas un pourcentage supérieur à 0 et inférieur à 100.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The member “%1” is not an array.</source>
        <translation>Le membre «&#x202f;%1&#x202f;» n’est pas un tableau.</translation>
    </message>
    <message>
        <source>The member “%1” has %2 rows, more than the %3 Quorvane takes.</source>
        <extracomment>%1 is the member&apos;s name, %2 how many rows it has, %3 the most there may be.</extracomment>
        <translation>Le membre «&#x202f;%1&#x202f;» a %2 lignes, plus que les %3 qu’accepte Quorvane.</translation>
    </message>
    <message>
        <source>The member “%1” is longer than %2 characters.</source>
        <extracomment>%1 is the member&apos;s name, %2 the most characters it may have.</extracomment>
        <translation>Le membre «&#x202f;%1&#x202f;» dépasse %2 caractères.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is more than 10^12.</source>
        <extracomment>%1 is the member&apos;s name, %2 its count.</extracomment>
        <translation>Le membre «&#x202f;%1&#x202f;» vaut «&#x202f;%2&#x202f;», soit plus de 10^12.</translation>
    </message>
    <message>
        <source>The member “%1” has %2 problems, more than the %3 Quorvane takes.</source>
        <extracomment>%1 is the member&apos;s name, %2 how many problems it has, %3 the most there may be.</extracomment>
        <translation>Le membre «&#x202f;%1&#x202f;» a %2 problèmes, plus que les %3 que Quorvane accepte.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not one of %3.</source>
        <extracomment>%1 is the member&apos;s name, %2 its text, %3 the texts it may have, &quot;“positive”, “negative”&quot;.</extracomment>
        <translation>Le membre «&#x202f;%1&#x202f;» vaut «&#x202f;%2&#x202f;», qui n’est pas l’une des valeurs %3.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a percentage from 0 to 100 with at most one decimal.</source>
        <extracomment>%1 is the member&apos;s name, %2 its text.</extracomment>
        <translation>Le membre «&#x202f;%1&#x202f;» vaut «&#x202f;%2&#x202f;», ce qui n’est pas un pourcentage de 0 à 100 avec au plus une décimale.</translation>
    </message>
    <message>
        <source>The problem “%1” names the example “%2” but gives other figures.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the example&apos;s name.</extracomment>
        <translation>Le problème «&#x202f;%1&#x202f;» nomme l’exemple «&#x202f;%2&#x202f;» mais donne d’autres chiffres.</translation>
    </message>
    <message>
        <source>The problem “%1” gives no tree of 1,000, 10,000 or 100,000 people in whole numbers.</source>
        <extracomment>%1 is the problem&apos;s member name.</extracomment>
        <translation>Le problème «&#x202f;%1&#x202f;» ne donne aucun arbre de 1&#x202f;000, 10&#x202f;000 ou 100&#x202f;000 personnes en nombres entiers.</translation>
    </message>
    <message>
        <source>The problem “%1” has nobody its question is about.</source>
        <extracomment>%1 is the problem&apos;s member name.</extracomment>
        <translation>Le problème «&#x202f;%1&#x202f;» ne compte personne sur qui porte sa question.</translation>
    </message>
    <message>
        <source>The problem “%1” names the example “%2”, which has one test, but asks for two.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the example&apos;s name.</extracomment>
        <translation>Le problème «&#x202f;%1&#x202f;» nomme l’exemple «&#x202f;%2&#x202f;», qui a un seul test, mais en demande deux.</translation>
    </message>
    <message>
        <source>The problem “%1” gives a second test’s figures without “%2”: 2.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the member &quot;tests&quot;.</extracomment>
        <translation>Le problème «&#x202f;%1&#x202f;» donne les chiffres d’un second test sans «&#x202f;%2&#x202f;»&#x202f;: 2.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is neither a percentage greater than 0 and less than 100 nor a sample’s people, such as “12/200”.</source>
        <extracomment>%1 is the member&apos;s name, %2 its text.</extracomment>
        <translation>Le membre «&#x202f;%1&#x202f;» vaut «&#x202f;%2&#x202f;», qui n’est ni un pourcentage supérieur à 0 et inférieur à 100, ni des personnes d’un échantillon comme «&#x202f;12/200&#x202f;».</translation>
    </message>
    <message>
        <source>The problem “%1” gives “%2” with members that belong to another kind of problem.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the member &quot;level&quot;.</extracomment>
        <translation>Le problème «&#x202f;%1&#x202f;» donne «&#x202f;%2&#x202f;» avec des membres propres à un autre type de problème.</translation>
    </message>
    <message>
        <source>The problem “%1” gives a result’s shares without “%2”.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the member &quot;level&quot;.</extracomment>
        <translation>Le problème «&#x202f;%1&#x202f;» donne les proportions d’un résultat sans «&#x202f;%2&#x202f;».</translation>
    </message>
</context>
<context>
    <name>ScenarioDocument</name>
    <message>
        <source>Quorvane scenarios (*.quorvane)</source>
        <translation>Scénarios Quorvane (*.quorvane)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>Ouvrir un scénario</translation>
    </message>
    <message>
        <source>Quorvane could not open “%1”.</source>
        <translation>Quorvane n’a pas pu ouvrir «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Save Scenario As</source>
        <translation>Enregistrer le scénario sous</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>Quorvane could not save “%1”.</source>
        <translation>Quorvane n’a pas pu enregistrer «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Do you want to save the changes to “%1”?</source>
        <translation>Voulez-vous enregistrer les modifications de «&#x202f;%1&#x202f;»&#x202f;?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
</context>
<context>
    <name>SecondTestSection</name>
    <message>
        <source>After a positive result, a second test: enter the four counts of its own study, or its sensitivity and false-positive rate.</source>
        <translation>Après un résultat positif, un second test&#x202f;: saisissez les quatre effectifs de sa propre étude, ou sa sensibilité et son taux de faux positifs.</translation>
    </message>
    <message>
        <source>Disorder present</source>
        <translation>Maladie présente</translation>
    </message>
    <message>
        <source>Disorder absent</source>
        <translation>Maladie absente</translation>
    </message>
    <message>
        <source>Test positive</source>
        <translation>Test positif</translation>
    </message>
    <message>
        <source>Second test, disorder present, test positive</source>
        <translation>Second test, maladie présente, test positif</translation>
    </message>
    <message>
        <source>Second test, disorder absent, test positive</source>
        <translation>Second test, maladie absente, test positif</translation>
    </message>
    <message>
        <source>Test negative</source>
        <translation>Test négatif</translation>
    </message>
    <message>
        <source>Second test, disorder present, test negative</source>
        <translation>Second test, maladie présente, test négatif</translation>
    </message>
    <message>
        <source>Second test, disorder absent, test negative</source>
        <translation>Second test, maladie absente, test négatif</translation>
    </message>
    <message>
        <source>Or its &amp;sensitivity,&#xa0;%:</source>
        <translation>Ou sa &amp;sensibilité,&#xa0;%&#x202f;:</translation>
    </message>
    <message>
        <source>Second test, sensitivity, percent</source>
        <translation>Second test, sensibilité, en pourcentage</translation>
    </message>
    <message>
        <source>Second test, false-positive rate, percent</source>
        <translation>Second test, taux de faux positifs, en pourcentage</translation>
    </message>
    <message>
        <source>and its false-positive &amp;rate,&#xa0;%:</source>
        <translation>et son &amp;taux de faux positifs,&#xa0;%&#x202f;:</translation>
    </message>
    <message>
        <source>&amp;Clear the second test</source>
        <translation>&amp;Effacer le second test</translation>
    </message>
    <message>
        <source>Rules for two tests</source>
        <translation>Règles pour deux tests</translation>
    </message>
    <message>
        <source>Frequency tree of two tests</source>
        <translation>Arbre des fréquences de deux tests</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quorvane: there is no display to open the windows on (DISPLAY or WAYLAND_DISPLAY is not set, or cannot be reached).</source>
        <translation>quorvane&#x202f;: aucun écran sur lequel ouvrir les fenêtres (DISPLAY ou WAYLAND_DISPLAY n’est pas défini ou n’est pas joignable).</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Inputs</source>
        <translation>Données saisies</translation>
    </message>
    <message>
        <source>In natural frequencies</source>
        <translation>En fréquences naturelles</translation>
    </message>
    <message>
        <source>In plain words</source>
        <translation>En termes simples</translation>
    </message>
    <message>
        <source>Measures of the test</source>
        <translation>Mesures du test</translation>
    </message>
    <message>
        <source>In another group</source>
        <translation>Dans un autre groupe</translation>
    </message>
    <message>
        <source>Second test</source>
        <translation>Second test</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Méthodes</translation>
    </message>
    <message>
        <source>Prevalence</source>
        <translation>Prévalence</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Specificity</source>
        <translation>Spécificité</translation>
    </message>
    <message>
        <source>False-positive rate</source>
        <translation>Taux de faux positifs</translation>
    </message>
    <message>
        <source>Positive predictive value</source>
        <translation>Valeur prédictive positive</translation>
    </message>
    <message>
        <source>Negative predictive value</source>
        <translation>Valeur prédictive négative</translation>
    </message>
    <message>
        <source>Positive likelihood ratio</source>
        <translation>Rapport de vraisemblance positif</translation>
    </message>
    <message>
        <source>Negative likelihood ratio</source>
        <translation>Rapport de vraisemblance négatif</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Exactitude</translation>
    </message>
    <message>
        <source>The share of people who have the disorder.</source>
        <translation>La proportion de personnes qui ont la maladie.</translation>
    </message>
    <message>
        <source>The share of people with the disorder who test positive.</source>
        <translation>La proportion de personnes ayant la maladie qui ont un test positif.</translation>
    </message>
    <message>
        <source>The share of people without the disorder who test negative.</source>
        <translation>La proportion de personnes sans la maladie qui ont un test négatif.</translation>
    </message>
    <message>
        <source>The share of people without the disorder who test positive.</source>
        <translation>La proportion de personnes sans la maladie qui ont un test positif.</translation>
    </message>
    <message>
        <source>The share of people who test positive who have the disorder.</source>
        <translation>La proportion de personnes ayant un test positif qui ont la maladie.</translation>
    </message>
    <message>
        <source>The share of people who test negative who do not have the disorder.</source>
        <translation>La proportion de personnes ayant un test négatif qui n’ont pas la maladie.</translation>
    </message>
    <message>
        <source>The share of people whose test result is right.</source>
        <translation>La proportion de personnes dont le résultat du test est correct.</translation>
    </message>
    <message>
        <source>Nobody tests negative.</source>
        <translation>Personne n’a de test négatif.</translation>
    </message>
    <message>
        <source>Nobody without the disorder tests negative: the specificity is 0&#xa0;%.</source>
        <translation>Aucune personne sans la maladie n’a de test négatif&#x202f;: la spécificité est de 0&#x202f;%.</translation>
    </message>
    <message>
        <source>Too large to write as a number.</source>
        <translation>Valeur trop grande pour être écrite sous forme de nombre.</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>non défini</translation>
    </message>
    <message numerus="yes">
        <source>%1 people</source>
        <translation>
            <numerusform>%1 personne</numerusform>
            <numerusform>%1 personnes</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test positive has the disorder.</source>
        <translation>Aucune des personnes ayant un test positif n’a la maladie.</translation>
    </message>
    <message>
        <source>All the people who test positive have the disorder.</source>
        <translation>Toutes les personnes ayant un test positif ont la maladie.</translation>
    </message>
    <message>
        <source>About 1 in %1 people who test positive has the disorder.</source>
        <translation>Environ 1 personne sur %1 ayant un test positif a la maladie.</translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test positive has the disorder.</source>
        <translation>Moins d’une personne sur %1 ayant un test positif a la maladie.</translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test positive have the disorder.</source>
        <translation>Toutes les personnes ayant un test positif ont la maladie, sauf environ 1 sur %1.</translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test positive have the disorder.</source>
        <translation>Toutes les personnes ayant un test positif ont la maladie, sauf moins d’une sur %1.</translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive have the disorder.</source>
        <translation>
            <numerusform>Environ %1 personne sur %2 ayant un test positif a la maladie.</numerusform>
            <numerusform>Environ %1 personnes sur %2 ayant un test positif ont la maladie.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test negative has the disorder.</source>
        <translation>Aucune des personnes ayant un test négatif n’a la maladie.</translation>
    </message>
    <message>
        <source>All the people who test negative have it all the same.</source>
        <translation>Toutes les personnes ayant un test négatif ont pourtant la maladie.</translation>
    </message>
    <message>
        <source>About 1 in %1 people who test negative has it all the same.</source>
        <translation>Environ 1 personne sur %1 ayant un test négatif a pourtant la maladie.</translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test negative has it all the same.</source>
        <translation>Moins d’une personne sur %1 ayant un test négatif a pourtant la maladie.</translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test negative have it all the same.</source>
        <translation>Toutes les personnes ayant un test négatif ont pourtant la maladie, sauf environ 1 sur %1.</translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test negative have it all the same.</source>
        <translation>Toutes les personnes ayant un test négatif ont pourtant la maladie, sauf moins d’une sur %1.</translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test negative have it all the same.</source>
        <translation>
            <numerusform>Environ %1 personne sur %2 ayant un test négatif a pourtant la maladie.</numerusform>
            <numerusform>Environ %1 personnes sur %2 ayant un test négatif ont pourtant la maladie.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test positive on both tests has the disorder.</source>
        <translation>Aucune des personnes ayant deux tests positifs n’a la maladie.</translation>
    </message>
    <message>
        <source>All the people who test positive on both tests have the disorder.</source>
        <translation>Toutes les personnes ayant deux tests positifs ont la maladie.</translation>
    </message>
    <message>
        <source>About 1 in %1 people who test positive on both tests has the disorder.</source>
        <translation>Environ 1 personne sur %1 ayant deux tests positifs a la maladie.</translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test positive on both tests has the disorder.</source>
        <translation>Moins d’une personne sur %1 ayant deux tests positifs a la maladie.</translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test positive on both tests have the disorder.</source>
        <translation>Toutes les personnes ayant deux tests positifs ont la maladie, sauf environ 1 sur %1.</translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test positive on both tests have the disorder.</source>
        <translation>Toutes les personnes ayant deux tests positifs ont la maladie, sauf moins d’une sur %1.</translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive on both tests have the disorder.</source>
        <translation>
            <numerusform>Environ %1 personne sur %2 ayant deux tests positifs a la maladie.</numerusform>
            <numerusform>Environ %1 personnes sur %2 ayant deux tests positifs ont la maladie.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test positive, then negative, has the disorder.</source>
        <translation>Aucune des personnes ayant un premier test positif puis un second négatif n’a la maladie.</translation>
    </message>
    <message>
        <source>All the people who test positive, then negative, have the disorder.</source>
        <translation>Toutes les personnes ayant un premier test positif puis un second négatif ont la maladie.</translation>
    </message>
    <message>
        <source>About 1 in %1 people who test positive, then negative, has the disorder.</source>
        <translation>Environ 1 personne sur %1 ayant un premier test positif puis un second négatif a la maladie.</translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test positive, then negative, has the disorder.</source>
        <translation>Moins d’une personne sur %1 ayant un premier test positif puis un second négatif a la maladie.</translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test positive, then negative, have the disorder.</source>
        <translation>Toutes les personnes ayant un premier test positif puis un second négatif ont la maladie, sauf environ 1 sur %1.</translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test positive, then negative, have the disorder.</source>
        <translation>Toutes les personnes ayant un premier test positif puis un second négatif ont la maladie, sauf moins d’une sur %1.</translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive, then negative, have the disorder.</source>
        <translation>
            <numerusform>Environ %1 personne sur %2 ayant un premier test positif puis un second négatif a la maladie.</numerusform>
            <numerusform>Environ %1 personnes sur %2 ayant un premier test positif puis un second négatif ont la maladie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a prevalence above 0&#xa0;% and below 100&#xa0;%.</source>
        <translation>Choisissez une prévalence supérieure à 0&#x202f;% et inférieure à 100&#x202f;%.</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% logit interval %2)</source>
        <extracomment>%1 is a percentage, %2 its interval: &quot;7.10 % (95 % logit interval 5.91–8.58 %)&quot;.</extracomment>
        <translation>%1 (intervalle logit à 95&#x202f;%&#x202f;: %2)</translation>
    </message>
    <message>
        <source>In a group where %1 have the disorder, %2 of those who test positive have it, and %3 of those who test negative do not.</source>
        <extracomment>%1 is the prevalence, &quot;3 %&quot;; %2 and %3 percentages, perhaps with intervals.</extracomment>
        <translation>Dans un groupe où %1 des personnes ont la maladie, %2 des personnes ayant un test positif l’ont, et %3 de celles ayant un test négatif ne l’ont pas.</translation>
    </message>
    <message>
        <source>In a group where %1 have the disorder, %2 of those who test positive have it; the negative predictive value is not defined.</source>
        <translation>Dans un groupe où %1 des personnes ont la maladie, %2 des personnes ayant un test positif l’ont&#x202f;; la valeur prédictive négative n’est pas définie.</translation>
    </message>
    <message>
        <source>These intervals take the group&apos;s prevalence as known; the table&apos;s intervals do not.</source>
        <translation>Ces intervalles considèrent la prévalence du groupe comme connue&#x202f;; ceux du tableau ne le font pas.</translation>
    </message>
    <message>
        <source>There are no intervals: percentages come without a sample size.</source>
        <translation>Il n’y a pas d’intervalles&#x202f;: les pourcentages n’indiquent pas la taille de l’échantillon.</translation>
    </message>
    <message>
        <source>%1 of those who test positive have the disorder.</source>
        <translation>%1 des personnes ayant un test positif ont la maladie.</translation>
    </message>
    <message>
        <source>%1 of those who test positive have the disorder, %2 of those who test negative do not.</source>
        <extracomment>%1 and %2 are percentages.</extracomment>
        <translation>%1 des personnes ayant un test positif ont la maladie, %2 de celles ayant un test négatif ne l’ont pas.</translation>
    </message>
    <message>
        <source>These figures assume that the two tests err independently of each other, in people with the disorder and in people without it. Tests that look at the same thing, such as two imaging tests, tend to err together, and then the second result adds less than these figures say.</source>
        <translation>Ces chiffres supposent que les deux tests se trompent indépendamment l’un de l’autre, chez les personnes ayant la maladie comme chez celles qui ne l’ont pas. Des tests qui examinent la même chose, comme deux examens d’imagerie, ont tendance à se tromper ensemble&#x202f;; le second résultat apporte alors moins que ne l’indiquent ces chiffres.</translation>
    </message>
    <message>
        <source>Enter the second test&apos;s four counts, or its sensitivity and false-positive rate.</source>
        <translation>Saisissez les quatre effectifs du second test, ou sa sensibilité et son taux de faux positifs.</translation>
    </message>
    <message>
        <source>Positive only when both tests are</source>
        <translation>Positif seulement si les deux tests le sont</translation>
    </message>
    <message>
        <source>Positive when either test is</source>
        <translation>Positif si au moins un des deux tests l’est</translation>
    </message>
    <message>
        <source>A second test is combined with the first by adding the logarithms of their likelihood ratios to the logarithm of the prior odds, with the sum of their variances (two independent studies); this assumes that the tests err independently of each other (conditional independence; Vacek, Biometrics 1985;41:959–968).</source>
        <translation>Un second test est combiné au premier en ajoutant les logarithmes de leurs rapports de vraisemblance au logarithme de la cote pré-test, avec la somme de leurs variances (deux études indépendantes)&#x202f;; cela suppose que les tests se trompent indépendamment l’un de l’autre (indépendance conditionnelle&#x202f;; Vacek, Biometrics 1985;41:959–968).</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence intervals by the Wilson score method for the proportions (Newcombe, Statistics in Medicine 1998;17:857–872), by the log method for the likelihood ratios (Simel, Samsa &amp; Matchar, Journal of Clinical Epidemiology 1991;44:763–770), and by the standard logit method for the predictive values at another prevalence, which takes that prevalence as known (Mercaldo, Lau &amp; Zhou, Statistics in Medicine 2007;26:2170–2183). Values are percentages, except the likelihood ratios.</source>
        <translation>Intervalles de confiance à 95&#x202f;% par la méthode du score de Wilson pour les proportions (Newcombe, Statistics in Medicine 1998;17:857–872), par la méthode logarithmique pour les rapports de vraisemblance (Simel, Samsa &amp; Matchar, Journal of Clinical Epidemiology 1991;44:763–770) et par la méthode logit standard pour les valeurs prédictives à une autre prévalence, en considérant cette prévalence comme connue (Mercaldo, Lau &amp; Zhou, Statistics in Medicine 2007;26:2170–2183). Les valeurs sont des pourcentages, sauf les rapports de vraisemblance.</translation>
    </message>
    <message>
        <source>Bayes&apos; theorem, told in natural frequencies for a population of %1 people. Percentages come without a sample size, so there are no confidence intervals. Values are percentages, except the likelihood ratios.</source>
        <extracomment>%1 is the number of people the natural frequencies are told for, &quot;1,000&quot;.</extracomment>
        <translation>Théorème de Bayes, exprimé en fréquences naturelles pour une population de %1 personnes. Les pourcentages n’indiquent pas la taille de l’échantillon&#x202f;; il n’y a donc pas d’intervalles de confiance. Les valeurs sont des pourcentages, sauf les rapports de vraisemblance.</translation>
    </message>
    <message>
        <source>this study&apos;s group, where %1 have the disorder</source>
        <extracomment>Follows &quot;In&quot; in the second test&apos;s sentence; %1 is a percentage, &quot;0.300 %&quot;.</extracomment>
        <translation>le groupe étudié, où %1 des personnes ont la maladie</translation>
    </message>
    <message>
        <source>the group entered in the calculator, where %1 have the disorder</source>
        <extracomment>Follows &quot;In&quot; in the second test&apos;s sentence; %1 is a percentage, &quot;0.3 %&quot;.</extracomment>
        <translation>le groupe saisi dans la calculatrice, où %1 des personnes ont la maladie</translation>
    </message>
    <message>
        <source>a group where %1 have the disorder</source>
        <extracomment>Follows &quot;In&quot; in the second test&apos;s sentence; %1 is a percentage, &quot;10 %&quot;.</extracomment>
        <translation>un groupe où %1 des personnes ont la maladie</translation>
    </message>
    <message>
        <source>No probability can be given after two positive results: a false-positive rate of 0&#xa0;% makes the second test&apos;s positive likelihood ratio infinite, a certainty that no study can show.</source>
        <translation>Aucune probabilité ne peut être donnée après deux résultats positifs&#x202f;: un taux de faux positifs de 0&#x202f;% rend infini le rapport de vraisemblance positif du second test, une certitude qu’aucune étude ne peut établir.</translation>
    </message>
    <message>
        <source>No probability can be given after a positive, then a negative result: a false-positive rate of 100&#xa0;% makes the second test&apos;s negative likelihood ratio infinite, a certainty that no study can show.</source>
        <translation>Aucune probabilité ne peut être donnée après un premier résultat positif puis un second négatif&#x202f;: un taux de faux positifs de 100&#x202f;% rend infini le rapport de vraisemblance négatif du second test, une certitude qu’aucune étude ne peut établir.</translation>
    </message>
    <message>
        <source>No probability can be given after two positive results: a sensitivity of 0&#xa0;% makes the second test&apos;s positive likelihood ratio 0, a certainty that no study can show.</source>
        <translation>Aucune probabilité ne peut être donnée après deux résultats positifs&#x202f;: une sensibilité de 0&#x202f;% rend nul le rapport de vraisemblance positif du second test, une certitude qu’aucune étude ne peut établir.</translation>
    </message>
    <message>
        <source>No probability can be given after a positive, then a negative result: a sensitivity of 100&#xa0;% makes the second test&apos;s negative likelihood ratio 0, a certainty that no study can show.</source>
        <translation>Aucune probabilité ne peut être donnée après un premier résultat positif puis un second négatif&#x202f;: une sensibilité de 100&#x202f;% rend nul le rapport de vraisemblance négatif du second test, une certitude qu’aucune étude ne peut établir.</translation>
    </message>
    <message>
        <source>No probability can be given after two positive results: with a sensitivity and a false-positive rate of 0&#xa0;%, the second test&apos;s positive likelihood ratio is not defined.</source>
        <translation>Aucune probabilité ne peut être donnée après deux résultats positifs&#x202f;: avec une sensibilité et un taux de faux positifs de 0&#x202f;%, le rapport de vraisemblance positif du second test n’est pas défini.</translation>
    </message>
    <message>
        <source>No probability can be given after a positive, then a negative result: with a sensitivity and a false-positive rate of 100&#xa0;%, the second test&apos;s negative likelihood ratio is not defined.</source>
        <translation>Aucune probabilité ne peut être donnée après un premier résultat positif puis un second négatif&#x202f;: avec une sensibilité et un taux de faux positifs de 100&#x202f;%, le rapport de vraisemblance négatif du second test n’est pas défini.</translation>
    </message>
    <message>
        <source>Enter the counts of the second test&apos;s study instead: with them, a count of 0 is allowed for.</source>
        <translation>Saisissez plutôt les effectifs de l’étude du second test&#x202f;: avec eux, un effectif nul est pris en compte.</translation>
    </message>
    <message>
        <source>In %1, of the people who test positive on the first test and positive on the second, %2 have the disorder; of those who test positive, then negative, %3 have it.</source>
        <extracomment>%1 is a group, &quot;this study&apos;s group, where 0.300 % have the disorder&quot;; %2 and %3 are percentages, perhaps with their intervals.</extracomment>
        <translation>Dans %1, parmi les personnes dont le premier test est positif et le second aussi, %2 ont la maladie&#x202f;; parmi celles dont le premier test est positif et le second négatif, %3 l’ont.</translation>
    </message>
    <message>
        <source>In %1, of the people who test positive on the first test and positive on the second, %2 have the disorder.</source>
        <extracomment>%1 is a group, &quot;a group where 10 % have the disorder&quot;; %2 a percentage, perhaps with its interval.</extracomment>
        <translation>Dans %1, parmi les personnes dont le premier test est positif et le second aussi, %2 ont la maladie.</translation>
    </message>
    <message>
        <source>In %1, of the people who test positive on the first test, then negative on the second, %2 have the disorder.</source>
        <extracomment>%1 is a group, &quot;a group where 10 % have the disorder&quot;; %2 a percentage, perhaps with its interval.</extracomment>
        <translation>Dans %1, parmi les personnes dont le premier test est positif et le second négatif, %2 ont la maladie.</translation>
    </message>
    <message>
        <source>One of the second test&apos;s counts is 0, so 0.5 was added to each of its four counts (the Haldane–Anscombe correction) to keep its likelihood ratios finite.</source>
        <translation>L’un des effectifs du second test est nul&#x202f;: 0,5 a donc été ajouté à chacun de ses quatre effectifs (correction de Haldane-Anscombe) pour que ses rapports de vraisemblance restent finis.</translation>
    </message>
    <message>
        <source>The second test&apos;s percentages must be between 0 and 100.</source>
        <translation>Les pourcentages du second test doivent être compris entre 0 et 100.</translation>
    </message>
    <message>
        <source>The second test&apos;s counts need people with the disorder and people without it.</source>
        <translation>Les effectifs du second test doivent comprendre des personnes ayant la maladie et des personnes ne l’ayant pas.</translation>
    </message>
    <message>
        <source>As one of the second test&apos;s counts is 0, 0.5 is added to each of its four counts before its likelihood ratios, their intervals and its rates are computed (the Haldane–Anscombe correction; Haldane, Annals of Human Genetics 1956;20:309–311).</source>
        <translation>Comme l’un des effectifs du second test est nul, 0,5 est ajouté à chacun de ses quatre effectifs avant le calcul de ses rapports de vraisemblance, de leurs intervalles et de ses taux (correction de Haldane-Anscombe&#x202f;; Haldane, Annals of Human Genetics 1956;20:309–311).</translation>
    </message>
    <message>
        <source>Of %1, nobody has the disorder.</source>
        <extracomment>%1 is &quot;10,000 people&quot;.</extracomment>
        <translation>Sur %1, aucune n’a la maladie.</translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests positive.</source>
        <extracomment>%1 is &quot;10,000 people&quot;.</extracomment>
        <translation>Sur %1, une a la maladie et un test positif.</translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests negative.</source>
        <translation>Sur %1, une a la maladie et un test négatif.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %2 have the disorder, and %3 of them test positive.</source>
        <extracomment>%1 is &quot;10,000 people&quot;, %2 the number with the disorder, %3 the number of them who test positive, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Sur %1, %2 ont la maladie, dont %3 avec un test positif.</numerusform>
            <numerusform>Sur %1, %2 ont la maladie, dont %3 avec un test positif.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody is without the disorder.</source>
        <translation>Toutes les personnes ont la maladie.</translation>
    </message>
    <message>
        <source>The one person without the disorder also tests positive.</source>
        <translation>La seule personne sans la maladie a aussi un test positif.</translation>
    </message>
    <message>
        <source>The one person without the disorder tests negative.</source>
        <translation>La seule personne sans la maladie a un test négatif.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 also test positive.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them who test positive, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Parmi les %1 personnes sans la maladie, %2 a aussi un test positif.</numerusform>
            <numerusform>Parmi les %1 personnes sans la maladie, %2 ont aussi un test positif.</numerusform>
        </translation>
    </message>
    <message>
        <source>So nobody tests positive.</source>
        <translation>Personne n’a donc de test positif.</translation>
    </message>
    <message>
        <source>So the one person who tests positive has the disorder: %1.</source>
        <extracomment>%1 is a percentage, &quot;100 %&quot;.</extracomment>
        <translation>La seule personne ayant un test positif a donc la maladie&#x202f;: %1.</translation>
    </message>
    <message>
        <source>So the one person who tests positive does not have the disorder: %1.</source>
        <translation>La seule personne ayant un test positif n’a donc pas la maladie&#x202f;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>So of the %1 people who test positive, %2 have the disorder: %3.</source>
        <extracomment>%1 is the number who test positive, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage, &quot;4.78 %&quot;.</extracomment>
        <translation>
            <numerusform>Ainsi, parmi les %1 personnes ayant un test positif, %2 a la maladie&#x202f;: %3.</numerusform>
            <numerusform>Ainsi, parmi les %1 personnes ayant un test positif, %2 ont la maladie&#x202f;: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody tests positive.</source>
        <translation>Personne n’a de test positif.</translation>
    </message>
    <message>
        <source>The one person who tests positive (thick orange box) has the disorder: %1.</source>
        <extracomment>Under the frequency tree; %1 is a percentage.</extracomment>
        <translation>La seule personne ayant un test positif (cadre orange épais) a la maladie&#x202f;: %1.</translation>
    </message>
    <message>
        <source>The one person who tests positive (thick orange box) does not have the disorder: %1.</source>
        <translation>La seule personne ayant un test positif (cadre orange épais) n’a pas la maladie&#x202f;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people who test positive (thick orange boxes), %2 have the disorder: %3.</source>
        <extracomment>Under the frequency tree; %1 is the number who test positive, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage.</extracomment>
        <translation>
            <numerusform>Parmi les %1 personnes ayant un test positif (cadres orange épais), %2 a la maladie&#x202f;: %3.</numerusform>
            <numerusform>Parmi les %1 personnes ayant un test positif (cadres orange épais), %2 ont la maladie&#x202f;: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody tests positive on both tests.</source>
        <translation>Personne n’a deux tests positifs.</translation>
    </message>
    <message>
        <source>The one person positive on both tests (thick orange box) has the disorder: %1.</source>
        <extracomment>Under the frequency tree of two tests; %1 is a percentage.</extracomment>
        <translation>La seule personne ayant deux tests positifs (cadre orange épais) a la maladie&#x202f;: %1.</translation>
    </message>
    <message>
        <source>The one person positive on both tests (thick orange box) does not have the disorder: %1.</source>
        <translation>La seule personne ayant deux tests positifs (cadre orange épais) n’a pas la maladie&#x202f;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people positive on both tests (thick orange boxes), %2 have the disorder: %3.</source>
        <extracomment>Under the frequency tree of two tests; %1 is the number positive on both tests, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage.</extracomment>
        <translation>
            <numerusform>Parmi les %1 personnes ayant deux tests positifs (cadres orange épais), %2 a la maladie&#x202f;: %3.</numerusform>
            <numerusform>Parmi les %1 personnes ayant deux tests positifs (cadres orange épais), %2 ont la maladie&#x202f;: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests positive on both tests.</source>
        <extracomment>%1 is &quot;10,000 people&quot;.</extracomment>
        <translation>Sur %1, une a la maladie et deux tests positifs.</translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests positive on the first test, then negative on the second.</source>
        <translation>Sur %1, une a la maladie, un premier test positif puis un second négatif.</translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests negative on the first test.</source>
        <translation>Sur %1, une a la maladie et un premier test négatif.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %2 have the disorder, and %3 of them test positive on the first test and %4 on both.</source>
        <extracomment>%1 is &quot;100,000 people&quot;, %2 the number with the disorder, %3 the number of them positive on the first test, which chooses the plural form, %4 the number positive on both.</extracomment>
        <translation>
            <numerusform>Sur %1, %2 ont la maladie, dont %3 avec un premier test positif et %4 avec deux tests positifs.</numerusform>
            <numerusform>Sur %1, %2 ont la maladie, dont %3 avec un premier test positif et %4 avec deux tests positifs.</numerusform>
        </translation>
    </message>
    <message>
        <source>The one person without the disorder tests positive on both tests.</source>
        <translation>La seule personne sans la maladie a deux tests positifs.</translation>
    </message>
    <message>
        <source>The one person without the disorder tests positive on the first test, then negative on the second.</source>
        <translation>La seule personne sans la maladie a un premier test positif puis un second négatif.</translation>
    </message>
    <message>
        <source>The one person without the disorder tests negative on the first test.</source>
        <translation>La seule personne sans la maladie a un premier test négatif.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 test positive on the first test and %3 on both.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them positive on the first test, which chooses the plural form, %3 the number positive on both.</extracomment>
        <translation>
            <numerusform>Parmi les %1 personnes sans la maladie, %2 a un premier test positif, dont %3 avec deux tests positifs.</numerusform>
            <numerusform>Parmi les %1 personnes sans la maladie, %2 ont un premier test positif, dont %3 avec deux tests positifs.</numerusform>
        </translation>
    </message>
    <message>
        <source>So nobody has two positive results.</source>
        <translation>Personne n’a donc deux résultats positifs.</translation>
    </message>
    <message>
        <source>So the one person with two positive results has the disorder: %1.</source>
        <extracomment>%1 is a percentage.</extracomment>
        <translation>La seule personne ayant deux résultats positifs a donc la maladie&#x202f;: %1.</translation>
    </message>
    <message>
        <source>So the one person with two positive results does not have the disorder: %1.</source>
        <translation>La seule personne ayant deux résultats positifs n’a donc pas la maladie&#x202f;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>So of the %1 people with two positive results, %2 have the disorder: %3.</source>
        <extracomment>%1 is the number with two positive results, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage, &quot;47.4 %&quot;.</extracomment>
        <translation>
            <numerusform>Ainsi, parmi les %1 personnes ayant deux résultats positifs, %2 a la maladie&#x202f;: %3.</numerusform>
            <numerusform>Ainsi, parmi les %1 personnes ayant deux résultats positifs, %2 ont la maladie&#x202f;: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of %1, %2 have the disorder, and none of them tests positive.</source>
        <extracomment>%1 is &quot;10,000 people&quot;, %2 the number with the disorder.</extracomment>
        <translation>Sur %1, %2 ont la maladie, et aucune d’entre elles n’a de test positif.</translation>
    </message>
    <message>
        <source>The one person without the disorder tests positive.</source>
        <translation>La seule personne sans la maladie a un test positif.</translation>
    </message>
    <message>
        <source>Of the %1 people without the disorder, none tests positive.</source>
        <extracomment>%1 is the number without the disorder.</extracomment>
        <translation>Parmi les %1 personnes sans la maladie, aucune n’a de test positif.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 test positive.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them who test positive, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Parmi les %1 personnes sans la maladie, %2 a un test positif.</numerusform>
            <numerusform>Parmi les %1 personnes sans la maladie, %2 ont un test positif.</numerusform>
        </translation>
    </message>
    <message>
        <source>So none of the %1 people who test positive has the disorder: %2.</source>
        <extracomment>%1 is the number who test positive, %2 a percentage, &quot;0 %&quot;.</extracomment>
        <translation>Ainsi, aucune des %1 personnes ayant un test positif n’a la maladie&#x202f;: %2.</translation>
    </message>
    <message>
        <source>None of the %1 people who test positive (thick orange boxes) has the disorder: %2.</source>
        <extracomment>Under the frequency tree; %1 is the number who test positive, %2 a percentage, &quot;0 %&quot;.</extracomment>
        <translation>Aucune des %1 personnes ayant un test positif (cadres orange épais) n’a la maladie&#x202f;: %2.</translation>
    </message>
    <message>
        <source>None of the %1 people positive on both tests (thick orange boxes) has the disorder: %2.</source>
        <extracomment>Under the frequency tree of two tests; %1 is the number positive on both tests, %2 a percentage, &quot;0 %&quot;.</extracomment>
        <translation>Aucune des %1 personnes ayant deux tests positifs (cadres orange épais) n’a la maladie&#x202f;: %2.</translation>
    </message>
    <message>
        <source>Of %1, %2 have the disorder, and none of them tests positive on the first test.</source>
        <extracomment>%1 is &quot;100,000 people&quot;, %2 the number with the disorder.</extracomment>
        <translation>Sur %1, %2 ont la maladie, et aucune d’entre elles n’a de premier test positif.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %2 have the disorder, and %3 of them test positive on the first test but none on both.</source>
        <extracomment>%1 is &quot;100,000 people&quot;, %2 the number with the disorder, %3 the number of them positive on the first test, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Sur %1, %2 ont la maladie, dont %3 avec un premier test positif mais aucune avec deux tests positifs.</numerusform>
            <numerusform>Sur %1, %2 ont la maladie, dont %3 avec un premier test positif mais aucune avec deux tests positifs.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of the %1 people without the disorder, none tests positive on the first test.</source>
        <extracomment>%1 is the number without the disorder.</extracomment>
        <translation>Parmi les %1 personnes sans la maladie, aucune n’a de premier test positif.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 test positive on the first test but none on both.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them positive on the first test, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>Parmi les %1 personnes sans la maladie, %2 a un premier test positif mais aucune n’en a deux.</numerusform>
            <numerusform>Parmi les %1 personnes sans la maladie, %2 ont un premier test positif mais aucune n’en a deux.</numerusform>
        </translation>
    </message>
    <message>
        <source>So none of the %1 people with two positive results has the disorder: %2.</source>
        <extracomment>%1 is the number with two positive results, %2 a percentage, &quot;0 %&quot;.</extracomment>
        <translation>Ainsi, aucune des %1 personnes ayant deux résultats positifs n’a la maladie&#x202f;: %2.</translation>
    </message>
    <message>
        <source>How many times as often people with the disorder test positive as people without it.</source>
        <translation>Le rapport entre la fréquence d’un test positif chez les personnes ayant la maladie et chez celles qui ne l’ont pas.</translation>
    </message>
    <message>
        <source>How many times as often people with the disorder test negative as people without it; below 1, less often.</source>
        <translation>Le rapport entre la fréquence d’un test négatif chez les personnes ayant la maladie et chez celles qui ne l’ont pas&#x202f;; en dessous de 1, il est moins fréquent chez les premières.</translation>
    </message>
    <message numerus="yes">
        <source>a group whose sample of %1 people has %2 with the disorder</source>
        <extracomment>Follows &quot;In&quot; in the second test&apos;s sentence; %1 is the people of a sample (the plural form follows it), %2 those of them with the disorder.</extracomment>
        <translation>
            <numerusform>un groupe dont l’échantillon de %1 personne compte %2 cas de la maladie</numerusform>
            <numerusform>un groupe dont l’échantillon de %1 personnes compte %2 cas de la maladie</numerusform>
        </translation>
    </message>
    <message>
        <source>With Jeffreys priors, the 95&#xa0;% Bayesian credible interval of the positive predictive value in the group is %1, and that of the negative predictive value %2.</source>
        <extracomment>%1 and %2 are ranges of percentages, &quot;0.00–12.3 %&quot;.</extracomment>
        <translation>Avec des lois a priori de Jeffreys, l’intervalle de crédibilité bayésien à 95&#x202f;% de la valeur prédictive positive dans le groupe est %1, et celui de la valeur prédictive négative %2.</translation>
    </message>
    <message>
        <source>In the group, %1 of those who test positive have the disorder, and %2 of those who test negative do not.</source>
        <extracomment>%1 and %2 are percentages with their intervals.</extracomment>
        <translation>Dans le groupe, %1 des personnes ayant un test positif ont la maladie, et %2 de celles ayant un test négatif ne l’ont pas.</translation>
    </message>
    <message>
        <source>In the group, %1 of those who test positive have the disorder; the negative predictive value is not defined.</source>
        <translation>Dans le groupe, %1 des personnes ayant un test positif ont la maladie&#x202f;; la valeur prédictive négative n’est pas définie.</translation>
    </message>
    <message>
        <source>These intervals carry the uncertainty of both samples: the table’s and the group’s.</source>
        <translation>Ces intervalles portent l’incertitude des deux échantillons&#x202f;: celui du tableau et celui du groupe.</translation>
    </message>
    <message>
        <source>These intervals carry the uncertainty of the group’s sample alone: percentages come without a sample size.</source>
        <translation>Ces intervalles ne portent que l’incertitude de l’échantillon du groupe&#x202f;: des pourcentages ne disent pas la taille de leur échantillon.</translation>
    </message>
    <message>
        <source>The group’s prevalence comes from a sample: its 95&#xa0;% interval is Wilson’s, and on the logit scale its variance, 1/x + 1/(n − x) for x of n people, is added to that of the predictive values (the delta method).</source>
        <translation>La prévalence du groupe vient d’un échantillon&#x202f;: son intervalle à 95&#x202f;% est celui de Wilson, et sur l’échelle logit sa variance, 1/x + 1/(n − x) pour x personnes sur n, s’ajoute à celle des valeurs prédictives (méthode delta).</translation>
    </message>
    <message>
        <source>Beta(x + ½, n − x + ½) for the prevalence, and likewise for the sensitivity and the specificity from the table’s counts</source>
        <translation>Beta(x + ½, n − x + ½) pour la prévalence, et de même pour la sensibilité et la spécificité d’après les effectifs du tableau</translation>
    </message>
    <message>
        <source>Beta(x + ½, n − x + ½) for the prevalence, the test’s percentages taken as known</source>
        <translation>Beta(x + ½, n − x + ½) pour la prévalence, les pourcentages du test étant tenus pour connus</translation>
    </message>
    <message>
        <source>With Jeffreys priors (%1), computed by numerical integration, the 95&#xa0;% Bayesian credible intervals are %2 for the positive predictive value and %3 for the negative one.</source>
        <extracomment>%1 says which priors; %2 and %3 are ranges of percentages, &quot;13.9–57.3 %&quot;.</extracomment>
        <translation>Avec des lois a priori de Jeffreys (%1), calculés par intégration numérique, les intervalles de crédibilité bayésiens à 95&#x202f;% sont %2 pour la valeur prédictive positive et %3 pour la négative.</translation>
    </message>
</context>
</TS>
