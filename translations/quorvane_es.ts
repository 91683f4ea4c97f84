<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quorvane</source>
        <translation>Acerca de Quorvane</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Picture of a calculator</source>
        <translation>Imagen de una calculadora</translation>
    </message>
    <message>
        <source>Version %1 · © 2026 The Quorvane developers</source>
        <extracomment>The credit line of the About box; %1 is the version, &quot;3.0&quot;.</extracomment>
        <translation>Versión %1 · © 2026 Los desarrolladores de Quorvane</translation>
    </message>
</context>
<context>
    <name>Calculate</name>
    <message>
        <source>Enter the 4 frequencies OR the 3 percentages.</source>
        <translation>Introduzca los 4 recuentos O los 3 porcentajes.</translation>
    </message>
    <message>
        <source>Percentages must be greater than 0 and at most 100.</source>
        <translation>Los porcentajes deben ser mayores que 0 y no superiores a 100.</translation>
    </message>
</context>
<context>
    <name>CaseFigures</name>
    <message>
        <source>Infinite: nobody without the disorder tests positive at this cut-off.</source>
        <translation>Infinita: con este punto de corte, nadie sin la enfermedad da positivo.</translation>
    </message>
    <message>
        <source>Infinite: nobody without the disorder tests negative at this cut-off.</source>
        <translation>Infinita: con este punto de corte, nadie sin la enfermedad da negativo.</translation>
    </message>
    <message>
        <source>A count of this level is 0: 0.5 was added to both of its counts for the ratio and its interval.</source>
        <translation>Un recuento de este nivel es 0: se sumó 0,5 a sus dos recuentos para la razón y su intervalo.</translation>
    </message>
</context>
<context>
    <name>CaseReading</name>
    <message>
        <source>Neither its results at several levels nor its 2x2 table or percentages give figures.</source>
        <translation>Ni sus resultados con varios niveles ni su tabla 2x2 o sus porcentajes dan valores.</translation>
    </message>
</context>
<context>
    <name>ChainedNomogram</name>
    <message>
        <source>Fagan nomogram of two tests</source>
        <translation>Nomograma de Fagan de dos pruebas</translation>
    </message>
    <message>
        <source>for %1 there is no value</source>
        <extracomment>%1 is &quot;a positive first result&quot; and the like.</extracomment>
        <translation>para %1 no hay valor</translation>
    </message>
    <message>
        <source>%1 (likelihood ratio %2) gives %3</source>
        <extracomment>%1 is &quot;a positive first result&quot;, %2 a likelihood ratio, %3 a percentage.</extracomment>
        <translation>%1 (razón de verosimilitud %2) da %3</translation>
    </message>
    <message>
        <source>Fagan nomogram of two tests: nothing to show until there is a second test.</source>
        <translation>Nomograma de Fagan de dos pruebas: no hay nada que mostrar hasta que haya una segunda prueba.</translation>
    </message>
    <message>
        <source>Fagan nomogram of two tests: from a pre-test probability of %1, %2; from there %3, and %4.</source>
        <extracomment>%1 is a percentage; %2, %3 and %4 say what each result gives.</extracomment>
        <translation>Nomograma de Fagan de dos pruebas: a partir de una probabilidad preprueba de %1, %2; desde ahí, %3 y %4.</translation>
    </message>
    <message>
        <source>a positive first result</source>
        <translation>un primer resultado positivo</translation>
    </message>
    <message>
        <source>a positive second result</source>
        <translation>un segundo resultado positivo</translation>
    </message>
    <message>
        <source>a negative second result</source>
        <translation>un segundo resultado negativo</translation>
    </message>
    <message>
        <source>Pre-test, %</source>
        <translation>Preprueba, %</translation>
    </message>
    <message>
        <source>First test&apos;s ratio</source>
        <translation>RV 1.ª prueba</translation>
    </message>
    <message>
        <source>After the first, %</source>
        <translation>Tras la 1.ª prueba, %</translation>
    </message>
    <message>
        <source>Second test&apos;s ratio</source>
        <translation>RV 2.ª prueba</translation>
    </message>
    <message>
        <source>After the second, %</source>
        <translation>Tras la 2.ª prueba, %</translation>
    </message>
    <message>
        <source>Positive first result</source>
        <translation>1.ª prueba positiva</translation>
    </message>
    <message>
        <source>Then positive</source>
        <translation>2.ª prueba positiva</translation>
    </message>
    <message>
        <source>Then negative</source>
        <translation>2.ª prueba negativa</translation>
    </message>
    <message>
        <source>%1: likelihood ratio %2, giving %3</source>
        <translation>%1: razón de verosimilitud %2, que da %3</translation>
    </message>
    <message>
        <source>%1: not defined</source>
        <translation>%1: no definido</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Two Tests</source>
        <translation>Comparar dos pruebas</translation>
    </message>
    <message>
        <source>Compare two tests</source>
        <translation>Comparar dos pruebas</translation>
    </message>
    <message>
        <source>Name of test &amp;A:</source>
        <translation>N&amp;ombre de la prueba A:</translation>
    </message>
    <message>
        <source>Name of test &amp;B:</source>
        <translation>Nombre de la prueba &amp;B:</translation>
    </message>
    <message>
        <source>The &amp;paired table</source>
        <translation>La tabla &amp;pareada</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Con la enfermedad</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Sin la enfermedad</translation>
    </message>
    <message>
        <source>&amp;Send Test B to Details’ Second Test</source>
        <translation>E&amp;nviar la prueba B a Detalles como segunda</translation>
    </message>
    <message>
        <source>Export Compare Two Tests</source>
        <translation>Exportar la comparación de dos pruebas</translation>
    </message>
    <message>
        <source>Quorvane comparison</source>
        <translation>Comparación de Quorvane</translation>
    </message>
    <message>
        <source>How many people had each pair of results, among those with the disorder and among those without it. Ctrl+V pastes eight counts copied from a spreadsheet (with the disorder, then without it), or one row per person: the disorder (yes or no), the result of test A, the result of test B.</source>
        <translation>Cuántas personas tuvieron cada par de resultados, entre las que tienen la enfermedad y entre las que no la tienen. Ctrl+V pega ocho recuentos copiados de una hoja de cálculo (primero con la enfermedad, luego sin ella) o una fila por persona: la enfermedad (sí o no), el resultado de la prueba A, el resultado de la prueba B.</translation>
    </message>
    <message>
        <source>&amp;Higher levels are the more suggestive of the disorder</source>
        <translation>Los niveles más al&amp;tos son los más indicativos de la enfermedad</translation>
    </message>
    <message>
        <source>Test A positive from le&amp;vel:</source>
        <translation>Prueba A positiva &amp;desde el nivel:</translation>
    </message>
    <message>
        <source>Test B positive from leve&amp;l:</source>
        <translation>Prueba B positiva desde e&amp;l nivel:</translation>
    </message>
    <message>
        <source>Send the &amp;Cut-Offs to the Paired Table</source>
        <translation>Llevar los puntos de &amp;corte a la tabla pareada</translation>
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
        <translation>sin prueba estadística: las dos pruebas coinciden en todas las personas</translation>
    </message>
    <message>
        <source>too few discordant pairs (fewer than %1)</source>
        <translation>demasiado pocos pares discordantes (menos de %1)</translation>
    </message>
    <message>
        <source>not defined: a test gives nobody this result</source>
        <translation>no definido: una prueba no da este resultado a nadie</translation>
    </message>
    <message>
        <source>no test: the predictive values cannot vary</source>
        <translation>sin prueba estadística: los valores predictivos no pueden variar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A range of two numbers that may be negative, as in &quot;−26.4 to −2.2&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Compare Two Tests</source>
        <translation>Comparar dos pruebas</translation>
    </message>
    <message>
        <source>Test B</source>
        <translation>Prueba B</translation>
    </message>
    <message>
        <source>Test A</source>
        <translation>Prueba A</translation>
    </message>
    <message>
        <source>“%1” holds something that is not a count.</source>
        <translation>«%1» contiene algo que no es un recuento.</translation>
    </message>
    <message>
        <source>“%1” holds a count above %2.</source>
        <translation>«%1» contiene un recuento superior a %2.</translation>
    </message>
    <message>
        <source>Nobody with the disorder is counted yet: the comparison needs people with it and without it.</source>
        <translation>Aún no se ha contado a nadie con la enfermedad: para la comparación hacen falta personas con la enfermedad y personas sin ella.</translation>
    </message>
    <message>
        <source>Nobody without the disorder is counted yet: the comparison needs people with it and without it.</source>
        <translation>Aún no se ha contado a nadie sin la enfermedad: para la comparación hacen falta personas con la enfermedad y personas sin ella.</translation>
    </message>
    <message>
        <source>With the disorder: %1</source>
        <extracomment>%1 names the results of both tests: &quot;Test A positive, Test B negative&quot;.</extracomment>
        <translation>Con la enfermedad: %1</translation>
    </message>
    <message>
        <source>Without the disorder: %1</source>
        <translation>Sin la enfermedad: %1</translation>
    </message>
    <message>
        <source>%1 positive</source>
        <extracomment>%1 is a test&apos;s name.</extracomment>
        <translation>%1 positiva</translation>
    </message>
    <message>
        <source>%1 negative</source>
        <translation>%1 negativa</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two tests&apos; results: &quot;Test A positive, Test B negative&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Each test alone</source>
        <translation>Cada prueba por separado</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>%1 has a cell of its own table with nobody in it: as in the calculator, its own figures need at least 1 person in each cell.</source>
        <translation>%1 tiene una casilla de su propia tabla sin nadie: como en la calculadora, sus propias cifras necesitan al menos 1 persona en cada casilla.</translation>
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
        <translation>McNemar, p exacta</translation>
    </message>
    <message>
        <source>McNemar χ²</source>
        <translation>χ² de McNemar</translation>
    </message>
    <message>
        <source>McNemar χ² with continuity correction</source>
        <translation>χ² de McNemar con corrección por continuidad</translation>
    </message>
    <message>
        <source>%1 (p)</source>
        <extracomment>A statistic and its p-value in brackets: &quot;McNemar χ² (p)&quot;.</extracomment>
        <translation>%1 (p)</translation>
    </message>
    <message>
        <source>Discordant pairs: right by %1 only, by %2 only</source>
        <translation>Pares discordantes: acierta solo %1, acierta solo %2</translation>
    </message>
    <message>
        <source>Sensitivity and specificity compared</source>
        <translation>Sensibilidad y especificidad comparadas</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% interval)</source>
        <translation>%1 (intervalo del 95&#xa0;%)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <extracomment>The ratio of two tests&apos; figures: &quot;Test A / Test B&quot;.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Predictive values compared</source>
        <translation>Valores predictivos comparados</translation>
    </message>
    <message>
        <source>Both tests together</source>
        <translation>Las dos pruebas juntas</translation>
    </message>
    <message>
        <source>Positive when both tests are</source>
        <translation>Positivo cuando lo son las dos pruebas</translation>
    </message>
    <message>
        <source>Positive when either test is</source>
        <translation>Positivo cuando lo es cualquiera de las dos</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Observed and as independence predicts</source>
        <translation>Observado y según predice la independencia</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>Observado</translation>
    </message>
    <message>
        <source>If independent</source>
        <translation>Si fueran independientes</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Métodos</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Con la enfermedad</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Sin la enfermedad</translation>
    </message>
    <message>
        <source>The paired table</source>
        <translation>La tabla pareada</translation>
    </message>
    <message>
        <source>%1 to %2 fewer</source>
        <extracomment>Of every 100 people: %1 and %2 are numbers of people, the smaller first.</extracomment>
        <translation>entre %1 y %2 menos</translation>
    </message>
    <message>
        <source>%1 to %2 more</source>
        <translation>entre %1 y %2 más</translation>
    </message>
    <message>
        <source>%1 fewer to %2 more</source>
        <translation>entre %1 menos y %2 más</translation>
    </message>
    <message>
        <source>%1 and %2 agree on every person with the disorder: there is no difference in sensitivity to test.</source>
        <translation>%1 y %2 coinciden en cada persona con la enfermedad: no hay ninguna diferencia de sensibilidad que contrastar.</translation>
    </message>
    <message>
        <source>%1 and %2 agree on every person without the disorder: there is no difference in specificity to test.</source>
        <translation>%1 y %2 coinciden en cada persona sin la enfermedad: no hay ninguna diferencia de especificidad que contrastar.</translation>
    </message>
    <message>
        <source>95&#xa0;% interval %1; McNemar exact %2</source>
        <extracomment>%1 is a range of people of every 100 (&quot;2 to 26 fewer&quot;), %2 a p-value (&quot;p = 0.041&quot;).</extracomment>
        <translation>intervalo del 95&#xa0;%: %1; McNemar exacta %2</translation>
    </message>
    <message>
        <source>%1 finds as many of the people with the disorder as %2 (%3).</source>
        <translation>%1 detecta a tantas personas con la enfermedad como %2 (%3).</translation>
    </message>
    <message>
        <source>%1 finds %2 fewer of every 100 people with the disorder than %3 (%4).</source>
        <translation>%1 detecta, de cada 100 personas con la enfermedad, %2 menos que %3 (%4).</translation>
    </message>
    <message>
        <source>%1 finds %2 more of every 100 people with the disorder than %3 (%4).</source>
        <translation>%1 detecta, de cada 100 personas con la enfermedad, %2 más que %3 (%4).</translation>
    </message>
    <message>
        <source>%1 raises as many false alarms among the people without the disorder as %2 (%3).</source>
        <translation>%1 da tantas falsas alarmas entre las personas sin la enfermedad como %2 (%3).</translation>
    </message>
    <message>
        <source>%1 raises a false alarm in %2 fewer of every 100 people without the disorder than %3 (%4).</source>
        <translation>%1 da una falsa alarma, de cada 100 personas sin la enfermedad, a %2 menos que %3 (%4).</translation>
    </message>
    <message>
        <source>%1 raises a false alarm in %2 more of every 100 people without the disorder than %3 (%4).</source>
        <translation>%1 da una falsa alarma, de cada 100 personas sin la enfermedad, a %2 más que %3 (%4).</translation>
    </message>
    <message>
        <source>One of the tests gives nobody a positive result: the positive predictive values cannot be compared.</source>
        <translation>Una de las pruebas no da un resultado positivo a nadie: los valores predictivos positivos no se pueden comparar.</translation>
    </message>
    <message>
        <source>One of the tests gives nobody a negative result: the negative predictive values cannot be compared.</source>
        <translation>Una de las pruebas no da un resultado negativo a nadie: los valores predictivos negativos no se pueden comparar.</translation>
    </message>
    <message>
        <source>Of the people who test positive with %1, %2 have the disorder; of those who test positive with %3, %4.</source>
        <translation>De las personas que dan positivo con %1, el %2 tiene la enfermedad; de las que dan positivo con %3, el %4.</translation>
    </message>
    <message>
        <source>Of the people who test negative with %1, %2 are without the disorder; of those who test negative with %3, %4.</source>
        <translation>De las personas que dan negativo con %1, el %2 no tiene la enfermedad; de las que dan negativo con %3, el %4.</translation>
    </message>
    <message>
        <source>The positive predictive value of %1 is %2 times that of %3</source>
        <translation>El valor predictivo positivo de %1 es %2 veces el de %3</translation>
    </message>
    <message>
        <source>The negative predictive value of %1 is %2 times that of %3</source>
        <translation>El valor predictivo negativo de %1 es %2 veces el de %3</translation>
    </message>
    <message>
        <source>(no test: the predictive values cannot vary).</source>
        <translation>(sin prueba estadística: los valores predictivos no pueden variar).</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% interval %2; %3).</source>
        <extracomment>%1 is the ratio&apos;s sentence, %2 its 95 % interval, %3 a p-value (&quot;p = 0.012&quot;).</extracomment>
        <translation>%1 (intervalo del 95&#xa0;%: %2; %3).</translation>
    </message>
    <message>
        <source>Details’ second test assumes that the two tests err independently, among the people with the disorder and among those without it. Here, of the %1 people with the disorder, %2 test positive with both; independence predicts %3. Of the %4 without it, %5 test positive with both; independence predicts %6.</source>
        <translation>La segunda prueba de Detalles supone que las dos pruebas se equivocan de forma independiente, tanto entre las personas con la enfermedad como entre las que no la tienen. Aquí, de las %1 personas con la enfermedad, %2 dan positivo en las dos; la independencia predice %3. De las %4 sin ella, %5 dan positivo en las dos; la independencia predice %6.</translation>
    </message>
    <message>
        <source>%1 is now Details’ second test, with its own counts from these people: of those with the disorder, %2 test positive and %3 negative; of those without it, %4 test positive and %5 negative. Details combines it with the calculator’s test as if the two erred independently.</source>
        <translation>%1 es ahora la segunda prueba de Detalles, con sus propios recuentos en estas personas: de las que tienen la enfermedad, %2 dan positivo y %3 negativo; de las que no la tienen, %4 dan positivo y %5 negativo. Detalles la combina con la prueba de la calculadora como si las dos se equivocaran de forma independiente.</translation>
    </message>
    <message>
        <source>Each test alone as in Details: Wilson score intervals for proportions, log-method intervals for likelihood ratios. Differences in sensitivity and specificity: Wald intervals for paired proportions; McNemar’s test on the discordant pairs, exact (binomial, two-sided, at most 1) and as χ² with and without continuity correction, the χ² only with at least %1 discordant pairs. Relative predictive values: intervals and test on the log scale by the delta method (Moskowitz &amp; Pepe, Clin Trials 2006;3:272–279). A p-value is the probability of a difference at least this large if the two tests were equally good in such people; it is not the probability that they are.</source>
        <translation>Cada prueba por separado como en Detalles: intervalos de puntuación de Wilson para las proporciones, intervalos por el método logarítmico para las razones de verosimilitud. Diferencias de sensibilidad y especificidad: intervalos de Wald para proporciones pareadas; prueba de McNemar sobre los pares discordantes, exacta (binomial, bilateral, como máximo 1) y como χ² con y sin corrección por continuidad, la χ² solo con al menos %1 pares discordantes. Valores predictivos relativos: intervalos y contraste en la escala logarítmica por el método delta (Moskowitz &amp; Pepe, Clin Trials 2006;3:272–279). Un valor p es la probabilidad de una diferencia al menos tan grande si las dos pruebas fueran igual de buenas en esas personas; no es la probabilidad de que lo sean.</translation>
    </message>
    <message>
        <source>not defined: a predictive value of 0&#xa0;%</source>
        <translation>no definido: un valor predictivo del 0&#xa0;%</translation>
    </message>
    <message>
        <source>With a predictive value of 0&#xa0;%, no ratio can be given.</source>
        <translation>Con un valor predictivo del 0&#xa0;%, no se puede dar ninguna razón.</translation>
    </message>
    <message numerus="yes">
        <source>Read %Ln people, one row each; the first row was taken as a header.</source>
        <extracomment>%n people were read, one row each.</extracomment>
        <translation>
            <numerusform>%Ln persona leída, una fila cada una; la primera fila se tomó como encabezado.</numerusform>
            <numerusform>%Ln personas leídas, una fila cada una; la primera fila se tomó como encabezado.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Read %Ln people, one row each.</source>
        <translation>
            <numerusform>%Ln persona leída, una fila cada una.</numerusform>
            <numerusform>%Ln personas leídas, una fila cada una.</numerusform>
        </translation>
    </message>
    <message>
        <source>The pasted text holds no row of a person: the disorder (yes or no), then the results of test A and of test B.</source>
        <translation>El texto pegado no contiene ninguna fila de una persona: la enfermedad (sí o no) y luego los resultados de la prueba A y de la prueba B.</translation>
    </message>
    <message>
        <source>Row %1 has fewer than three cells: the disorder, then the results of test A and of test B.</source>
        <translation>La fila %1 tiene menos de tres celdas: la enfermedad y luego los resultados de la prueba A y de la prueba B.</translation>
    </message>
    <message>
        <source>Row %1: “%2” is not yes or no for the disorder.</source>
        <translation>Fila %1: «%2» no es sí ni no para la enfermedad.</translation>
    </message>
    <message>
        <source>Row %1: “%2” is not a result of %3: positive or negative, or a number for a level.</source>
        <extracomment>%3 is test A&apos;s or test B&apos;s name.</extracomment>
        <translation>Fila %1: «%2» no es un resultado de %3: positivo o negativo, o un número para un nivel.</translation>
    </message>
    <message>
        <source>Row %1 mixes kinds of results: every result must be positive or negative, or every one a level.</source>
        <translation>La fila %1 mezcla tipos de resultados: cada resultado debe ser positivo o negativo, o cada uno un nivel.</translation>
    </message>
    <message>
        <source>More than %1 rows: too many to read.</source>
        <translation>Más de %1 filas: demasiadas para leerlas.</translation>
    </message>
    <message>
        <source>Results in levels</source>
        <translation>Resultados en niveles</translation>
    </message>
    <message>
        <source>Area under the ROC curve</source>
        <translation>Área bajo la curva ROC</translation>
    </message>
    <message>
        <source>Paired DeLong test: z (p)</source>
        <translation>Prueba de DeLong pareada: z (p)</translation>
    </message>
    <message numerus="yes">
        <source>Read %Ln people, one row each, with results in levels: the areas under their ROC curves are below.</source>
        <translation>
            <numerusform>%Ln persona leída, una fila cada una, con resultados en niveles: las áreas bajo sus curvas ROC están abajo.</numerusform>
            <numerusform>%Ln personas leídas, una fila cada una, con resultados en niveles: las áreas bajo sus curvas ROC están abajo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The areas under the ROC curves need at least two people with the disorder and two without it.</source>
        <translation>Las áreas bajo las curvas ROC necesitan al menos dos personas con la enfermedad y dos sin ella.</translation>
    </message>
    <message>
        <source>Area under the ROC curve of %1: %2 (95&#xa0;% interval %3); of %4: %5 (95&#xa0;% interval %6). The area is the probability that a person with the disorder has a result more suggestive of it than a person without it, ties counted half.</source>
        <extracomment>%1 and %4 are the tests&apos; names, %2 and %5 their areas, %3 and %6 the areas&apos; intervals.</extracomment>
        <translation>Área bajo la curva ROC de %1: %2 (intervalo del 95&#xa0;%: %3); de %4: %5 (intervalo del 95&#xa0;%: %6). El área es la probabilidad de que una persona con la enfermedad tenga un resultado más indicativo de ella que una persona sin ella, contando los empates a medias.</translation>
    </message>
    <message>
        <source>The difference %1 − %2 is %3 (95&#xa0;% interval %4; paired DeLong test z&#xa0;=&#xa0;%5, %6).</source>
        <extracomment>%1 − %2 names the difference, %3 is it, %4 its interval, %5 DeLong&apos;s z, %6 a p-value (&quot;p = 0.48&quot;).</extracomment>
        <translation>La diferencia %1 − %2 es %3 (intervalo del 95&#xa0;%: %4; prueba de DeLong pareada z&#xa0;=&#xa0;%5, %6).</translation>
    </message>
    <message>
        <source>The two tests rank everybody alike: their areas cannot differ.</source>
        <translation>Las dos pruebas ordenan a todas las personas igual: sus áreas no pueden diferir.</translation>
    </message>
    <message>
        <source>Areas: Mann–Whitney, ties counted half, with DeLong’s intervals and the paired DeLong test (DeLong, DeLong &amp; Clarke-Pearson, Biometrics 1988;44:837–845).</source>
        <translation>Áreas: Mann-Whitney, contando los empates a medias, con los intervalos de DeLong y la prueba de DeLong pareada (DeLong, DeLong &amp; Clarke-Pearson, Biometrics 1988;44:837–845).</translation>
    </message>
    <message>
        <source>Kosinski’s score test χ²</source>
        <translation>χ² del contraste de puntuación de Kosinski</translation>
    </message>
    <message>
        <source>Kosinski’s weighted generalized score test cannot be computed: its estimated variance is 0.</source>
        <translation>El contraste de puntuación generalizado ponderado de Kosinski no puede calcularse: su varianza estimada es 0.</translation>
    </message>
    <message>
        <source>Kosinski’s weighted generalized score test of equal positive predictive values gives χ²&#xa0;=&#xa0;%1 (%2).</source>
        <extracomment>%1 is a chi-square (&quot;6.95&quot;), %2 a p-value (&quot;p = 0.0084&quot;).</extracomment>
        <translation>El contraste de puntuación generalizado ponderado de Kosinski de la igualdad de los valores predictivos positivos da χ²&#xa0;=&#xa0;%1 (%2).</translation>
    </message>
    <message>
        <source>Kosinski’s weighted generalized score test of equal negative predictive values gives χ²&#xa0;=&#xa0;%1 (%2).</source>
        <translation>El contraste de puntuación generalizado ponderado de Kosinski de la igualdad de los valores predictivos negativos da χ²&#xa0;=&#xa0;%1 (%2).</translation>
    </message>
    <message>
        <source>Equal predictive values: Kosinski’s weighted generalized score test, a χ² with 1 degree of freedom (Kosinski, Stat Med 2013;32:964–977).</source>
        <translation>Igualdad de los valores predictivos: contraste de puntuación generalizado ponderado de Kosinski, una χ² con 1 grado de libertad (Kosinski, Stat Med 2013;32:964–977).</translation>
    </message>
    <message>
        <source>The results are words, not numbered levels: their order is needed to read them as levels.</source>
        <translation>Los resultados son palabras, no niveles numerados: se necesita su orden para leerlos como niveles.</translation>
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
        <translation>Enfermedad presente, prueba positiva</translation>
    </message>
    <message>
        <source>Disorder present, test negative</source>
        <translation>Enfermedad presente, prueba negativa</translation>
    </message>
    <message>
        <source>Disorder absent, test positive</source>
        <translation>Enfermedad ausente, prueba positiva</translation>
    </message>
    <message>
        <source>Disorder absent, test negative</source>
        <translation>Enfermedad ausente, prueba negativa</translation>
    </message>
    <message>
        <source>Percent prevalence in population</source>
        <translation>Prevalencia en la población, en porcentaje</translation>
    </message>
    <message>
        <source>If person has disorder, percent with positive test</source>
        <translation>Si la persona tiene la enfermedad, porcentaje con resultado positivo</translation>
    </message>
    <message>
        <source>If person does not have disorder, percent with positive test</source>
        <translation>Si la persona no tiene la enfermedad, porcentaje con resultado positivo</translation>
    </message>
    <message>
        <source>Percent with positive test who have the disorder</source>
        <translation>Porcentaje de las personas con resultado positivo que tienen la enfermedad</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Percent prevalence in population:</source>
        <translation>Prevalencia en la población (%):</translation>
    </message>
    <message>
        <source>If person has disorder, percent with positive test:</source>
        <translation>Si tiene la enfermedad, porcentaje con resultado positivo:</translation>
    </message>
    <message>
        <source>Information: opens the description</source>
        <translation>Información: abre la descripción</translation>
    </message>
    <message>
        <source>© 2026 The Quorvane developers · free software under the MIT licence</source>
        <translation>© 2026 Los desarrolladores de Quorvane · software libre con licencia MIT</translation>
    </message>
    <message>
        <source>If person does not have disorder, percent with positive test:</source>
        <translation>Si no tiene la enfermedad, porcentaje con resultado positivo:</translation>
    </message>
    <message>
        <source>Quorvane</source>
        <translation>Quorvane</translation>
    </message>
    <message>
        <source>Disorder</source>
        <translation>Enfermo</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Absent</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positivo</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>Percent with positive test and disorder:</source>
        <translation>Si da positivo, porcentaje con la enfermedad:</translation>
    </message>
</context>
<context>
    <name>CountCell</name>
    <message>
        <source>This cell holds “%1”, which is not one count.</source>
        <extracomment>%1 is what a count cell holds, its lines joined by &quot; / &quot;.</extracomment>
        <translation>Esta casilla contiene «%1», que no es un único recuento.</translation>
    </message>
</context>
<context>
    <name>DescriptionWindow</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Description backdrop</source>
        <translation>Fondo de la descripción</translation>
    </message>
    <message>
        <source>Description text</source>
        <translation>Texto de la descripción</translation>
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

Problemas como el siguiente resultan sorprendentemente difíciles para la mayoría de las personas.

A un grupo de hombres se le ofrece una prueba de cribado del cáncer colorrectal. La prevalencia del cáncer colorrectal entre ellos es del 0,3&#xa0;%. Si un hombre tiene cáncer colorrectal, la probabilidad de que dé positivo es del 50&#xa0;%. Si un hombre no tiene cáncer colorrectal, la probabilidad de que, aun así, dé positivo es del 3&#xa0;%. ¿Qué probabilidad hay de que un hombre que da positivo tenga realmente cáncer colorrectal?
 
Cuando se planteó esta pregunta a 24 médicos en el estudio descrito en el libro citado más abajo (2002), solo 1 de ellos dio la respuesta correcta: aproximadamente el 5&#xa0;%. Esta cantidad es el valor predictivo positivo, es decir, la probabilidad de tener la enfermedad cuando el resultado de la prueba es positivo. Con las cifras anteriores, es del 4,78&#xa0;%.

Si conoce la prevalencia en la población (0,3&#xa0;% en el ejemplo), la sensibilidad (50&#xa0;%) y la tasa de falsos positivos (3&#xa0;%), introduzca estos tres porcentajes en los campos situados debajo de la tabla. Si, en cambio, conoce los recuentos de las 4 combinaciones de resultado de la prueba y enfermedad, introdúzcalos en las 4 casillas de la tabla. Después, pulse Calcular.

Referencia
Gerd Gigerenzer. Calculated Risks: How to Know When Numbers Deceive You. Nueva York: Simon &amp; Schuster, 2002.



               **************************************
Quorvane: © 2026 Los desarrolladores de Quorvane. Es software libre con licencia MIT: puede usarlo, copiarlo, modificarlo y distribuirlo, con o sin cambios, siempre que cada copia vaya acompañada del aviso de derechos de autor y del texto de la licencia.

Para citarlo: Los desarrolladores de Quorvane. Quorvane, una calculadora del valor predictivo positivo de una prueba. 2026.

Este programa se ofrece sin garantía de ningún tipo. Debe utilizarse con el cuidado y el criterio propios de un profesional, por usuarios que tengan la cualificación necesaria y que asuman la plena responsabilidad de toda decisión basada en sus resultados. Los autores no aceptan responsabilidad alguna por los daños derivados de errores de cálculo o de un uso indebido.</translation>
    </message>
</context>
<context>
    <name>DetailsWindow</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Enter the four counts or the three percentages in the calculator and press Calculate: the details of the result appear here.</source>
        <translation>Introduzca los cuatro recuentos o los tres porcentajes en la calculadora y pulse Calcular: aquí aparecerán los detalles del resultado.</translation>
    </message>
    <message>
        <source>Details of the result</source>
        <translation>Detalles del resultado</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>95&#xa0;% interval</source>
        <translation>Intervalo del 95&#xa0;%</translation>
    </message>
    <message>
        <source>Prevalence in another &amp;group:</source>
        <translation>Prevalencia en otro &amp;grupo:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Prevalence in another group</source>
        <translation>Prevalencia en otro grupo</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence interval</source>
        <translation>Intervalo de confianza del 95&#xa0;%</translation>
    </message>
    <message>
        <source>none: no sample</source>
        <translation>ninguno: sin muestra</translation>
    </message>
    <message>
        <source>Percentages come without a sample size, so there is no confidence interval.</source>
        <translation>Los porcentajes no incluyen el tamaño de la muestra, por lo que no hay intervalo de confianza.</translation>
    </message>
    <message>
        <source>Select a measure to read its definition.</source>
        <translation>Seleccione una medida para leer su definición.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a measure&apos;s name, %2 its definition or why it has no value.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Export Details</source>
        <translation>Exportar detalles</translation>
    </message>
    <message>
        <source>Quorvane details</source>
        <translation>Detalles de Quorvane</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>Tít&amp;ulo:</translation>
    </message>
    <message>
        <source>Title of the case</source>
        <translation>Título del caso</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>Note on the case, such as its source</source>
        <translation>Nota sobre el caso, por ejemplo su fuente</translation>
    </message>
    <message>
        <source>Details — %1[*]</source>
        <translation>Detalles — %1[*]</translation>
    </message>
    <message>
        <source>Prevalence in another group, percent or people of a sample</source>
        <translation>Prevalencia en otro grupo, en porcentaje o en personas de una muestra</translation>
    </message>
    <message>
        <source>In per cent, or as people of a sample: “12 of 200”.</source>
        <translation>En porcentaje, o en personas de una muestra: «12 de 200».</translation>
    </message>
</context>
<context>
    <name>FaganNomogram</name>
    <message>
        <source>Fagan nomogram</source>
        <translation>Nomograma de Fagan</translation>
    </message>
    <message>
        <source>for %1 the likelihood ratio is not defined, so no line is drawn</source>
        <extracomment>%1 is &quot;a positive result&quot; or &quot;a negative result&quot;.</extracomment>
        <translation>para %1 la razón de verosimilitud no está definida, por lo que no se traza ninguna línea</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 says that no line is drawn, %2 why.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>for %1 (likelihood ratio %2) there is no post-test probability</source>
        <translation>para %1 (razón de verosimilitud %2) no hay probabilidad posprueba</translation>
    </message>
    <message>
        <source>%1, likelihood ratio %2, gives %3</source>
        <extracomment>%1 is &quot;a positive result&quot;, %2 a likelihood ratio, %3 a percentage.</extracomment>
        <translation>%1, con una razón de verosimilitud de %2, da %3</translation>
    </message>
    <message>
        <source>, off the scales, so no line is drawn</source>
        <translation>, fuera de las escalas, por lo que no se traza ninguna línea</translation>
    </message>
    <message>
        <source>Fagan nomogram: nothing to show until there is a result.</source>
        <translation>Nomograma de Fagan: no hay nada que mostrar hasta que haya un resultado.</translation>
    </message>
    <message>
        <source>Fagan nomogram: from a pre-test probability of %1, %2; %3.</source>
        <extracomment>%1 is a percentage; %2 and %3 say what a positive and a negative result give.</extracomment>
        <translation>Nomograma de Fagan: a partir de una probabilidad preprueba de %1, %2; %3.</translation>
    </message>
    <message>
        <source>a positive result</source>
        <translation>un resultado positivo</translation>
    </message>
    <message>
        <source>a negative result</source>
        <translation>un resultado negativo</translation>
    </message>
    <message>
        <source>Pre-test, %</source>
        <translation>Preprueba, %</translation>
    </message>
    <message>
        <source>Likelihood ratio</source>
        <translation>Razón de verosimilitud</translation>
    </message>
    <message>
        <source>Post-test, %</source>
        <translation>Posprueba, %</translation>
    </message>
    <message>
        <source>Positive result</source>
        <translation>Resultado positivo</translation>
    </message>
    <message>
        <source>Negative result</source>
        <translation>Resultado negativo</translation>
    </message>
    <message>
        <source>%1: likelihood ratio not defined</source>
        <extracomment>%1 is &quot;Positive result&quot; or &quot;Negative result&quot;.</extracomment>
        <translation>%1: razón de verosimilitud no definida</translation>
    </message>
    <message>
        <source>%1: likelihood ratio %2, post-test %3</source>
        <extracomment>%1 is &quot;Positive result&quot;, %2 a likelihood ratio, %3 a percentage.</extracomment>
        <translation>%1: razón de verosimilitud %2, posprueba %3</translation>
    </message>
    <message>
        <source>%1: likelihood ratio %2</source>
        <translation>%1: razón de verosimilitud %2</translation>
    </message>
    <message>
        <source>, no line</source>
        <translation>, sin línea</translation>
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
        <translation>No tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ese archivo no existe.</translation>
    </message>
    <message>
        <source>The file’s name is too long.</source>
        <translation>El nombre del archivo es demasiado largo.</translation>
    </message>
    <message>
        <source>The system could not read the file.</source>
        <translation>El sistema no pudo leer el archivo.</translation>
    </message>
    <message>
        <source>The system could not read the file (error %1).</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>El sistema no pudo leer el archivo (error %1).</translation>
    </message>
    <message>
        <source>You are not allowed to write there.</source>
        <translation>No tiene permiso para escribir ahí.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>A folder has that name.</source>
        <translation>Ya hay una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>The system refused to write the file.</source>
        <translation>El sistema se negó a escribir el archivo.</translation>
    </message>
    <message>
        <source>The system refused to write the file (error %1).</source>
        <extracomment>%1 is the system&apos;s error number.</extracomment>
        <translation>El sistema se negó a escribir el archivo (error %1).</translation>
    </message>
</context>
<context>
    <name>FrequencyTree</name>
    <message>
        <source>Frequency tree</source>
        <translation>Árbol de frecuencias</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Disorder</source>
        <translation>Con enfermedad</translation>
    </message>
    <message>
        <source>No disorder</source>
        <translation>Sin enfermedad</translation>
    </message>
    <message>
        <source>Test positive</source>
        <translation>Dan positivo</translation>
    </message>
    <message>
        <source>Test negative</source>
        <translation>Dan negativo</translation>
    </message>
    <message>
        <source>Frequency tree. At the top, all the people: %1. Below them, with the disorder: %2, and without it: %3. With the disorder, test positive: %4, test negative: %5. Without it, test positive: %6, test negative: %7. %8</source>
        <extracomment>The boxes of the tree, top to bottom, left to right; %1 to %7 are numbers of people, %8 the sentence under the tree.</extracomment>
        <translation>Árbol de frecuencias. Arriba, todas las personas: %1. Debajo, con la enfermedad: %2, y sin ella: %3. Con la enfermedad, dan positivo: %4, dan negativo: %5. Sin ella, dan positivo: %6, dan negativo: %7. %8</translation>
    </message>
    <message>
        <source>First positive</source>
        <translation>1.ª positiva</translation>
    </message>
    <message>
        <source>First negative</source>
        <translation>1.ª negativa</translation>
    </message>
    <message>
        <source>Then positive</source>
        <translation>2.ª positiva</translation>
    </message>
    <message>
        <source>Then negative</source>
        <translation>2.ª negativa</translation>
    </message>
    <message>
        <source>Frequency tree of two tests. At the top, all the people: %1. Below them, with the disorder: %2, and without it: %3. With the disorder, first test positive: %4, negative: %5; of those positive, second test positive: %6, negative: %7. Without the disorder, first test positive: %8, negative: %9; of those positive, second test positive: %10, negative: %11. %12</source>
        <extracomment>The boxes of the tree of two tests; %1 to %11 are numbers of people, %12 the sentence under the tree.</extracomment>
        <translation>Árbol de frecuencias de dos pruebas. Arriba, todas las personas: %1. Debajo, con la enfermedad: %2, y sin ella: %3. Con la enfermedad, primera prueba positiva: %4, negativa: %5; de quienes dan positivo, segunda prueba positiva: %6, negativa: %7. Sin la enfermedad, primera prueba positiva: %8, negativa: %9; de quienes dan positivo, segunda prueba positiva: %10, negativa: %11. %12</translation>
    </message>
    <message>
        <source>Frequency tree: nothing to show until there is a result.</source>
        <translation>Árbol de frecuencias: no hay nada que mostrar hasta que haya un resultado.</translation>
    </message>
</context>
<context>
    <name>IconArray</name>
    <message>
        <source>Icon array</source>
        <translation>Matriz de iconos</translation>
    </message>
    <message numerus="yes">
        <source>The %1 people who test positive, as 100 icons</source>
        <translation>
            <numerusform>La %1 persona que da positivo, en 100 iconos</numerusform>
            <numerusform>Las %1 personas que dan positivo, en 100 iconos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n have the disorder</source>
        <translation>
            <numerusform>%n tiene la enfermedad</numerusform>
            <numerusform>%n tienen la enfermedad</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n do not</source>
        <translation>
            <numerusform>%n no la tiene</numerusform>
            <numerusform>%n no la tienen</numerusform>
        </translation>
    </message>
    <message>
        <source>Each icon is 1&#xa0;% of them.</source>
        <translation>Cada icono representa el 1&#xa0;% de ellas.</translation>
    </message>
    <message>
        <source>A share below 1&#xa0;% is shown as one icon.</source>
        <translation>Una proporción inferior al 1&#xa0;% se muestra como un icono.</translation>
    </message>
    <message>
        <source>The positive predictive value is %1.</source>
        <extracomment>%1 is a percentage, &quot;4.78 %&quot;.</extracomment>
        <translation>El valor predictivo positivo es del %1.</translation>
    </message>
    <message>
        <source>Icon array: nothing to show until there is a result.</source>
        <translation>Matriz de iconos: no hay nada que mostrar hasta que haya un resultado.</translation>
    </message>
    <message>
        <source>Icon array: nobody tests positive.</source>
        <translation>Matriz de iconos: nadie da positivo.</translation>
    </message>
    <message>
        <source>Icon array. %1: round figures for those with the disorder, squares for those without it. %2, %3. %4</source>
        <extracomment>%1 is &quot;The 314 people who test positive, as 100 icons&quot;, %2 &quot;5 have the disorder&quot;, %3 &quot;95 do not&quot;.</extracomment>
        <translation>Matriz de iconos. %1: figuras redondas para quienes tienen la enfermedad y cuadrados para quienes no la tienen. %2, %3. %4</translation>
    </message>
    <message>
        <source>The one person who tests positive, as 100 icons</source>
        <translation>La única persona que da positivo, en 100 iconos</translation>
    </message>
</context>
<context>
    <name>LevelOrderDialog</name>
    <message>
        <source>Order of the Levels</source>
        <translation>Orden de los niveles</translation>
    </message>
    <message>
        <source>The results are words. Put them in the order of their levels, the lowest first: they are then read as levels 1, 2, 3 and so on.</source>
        <translation>Los resultados son palabras. Póngalas en el orden de sus niveles, el más bajo primero: se leen entonces como los niveles 1, 2, 3, etc.</translation>
    </message>
    <message>
        <source>Levels, the lowest first</source>
        <translation>Niveles, el más bajo primero</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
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
        <translation>infinita</translation>
    </message>
    <message>
        <source>Results at Several Levels</source>
        <translation>Resultados con varios niveles</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Of those with the disorder</source>
        <translation>De las personas con la enfermedad</translation>
    </message>
    <message>
        <source>Of all the people with the disorder, the share who had this result.</source>
        <translation>De todas las personas con la enfermedad, la proporción que tuvo este resultado.</translation>
    </message>
    <message>
        <source>Of those without the disorder</source>
        <translation>De las personas sin la enfermedad</translation>
    </message>
    <message>
        <source>Of all the people without the disorder, the share who had this result.</source>
        <translation>De todas las personas sin la enfermedad, la proporción que tuvo este resultado.</translation>
    </message>
    <message>
        <source>Likelihood ratio (95&#xa0;% interval)</source>
        <translation>Razón de verosimilitud (intervalo del 95&#xa0;%)</translation>
    </message>
    <message>
        <source>Probability after this result</source>
        <translation>Probabilidad tras este resultado</translation>
    </message>
    <message>
        <source>Sensitivity (95&#xa0;% interval)</source>
        <translation>Sensibilidad (intervalo del 95&#xa0;%)</translation>
    </message>
    <message>
        <source>Specificity (95&#xa0;% interval)</source>
        <translation>Especificidad (intervalo del 95&#xa0;%)</translation>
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
        <translation>Índice J de Youden</translation>
    </message>
    <message>
        <source>A count of this level is 0: 0.5 was added to both of its counts for the ratio and its interval.</source>
        <translation>Uno de los recuentos de este nivel es 0: se sumó 0,5 a sus dos recuentos para calcular la razón y su intervalo.</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence interval, log method</source>
        <translation>Intervalo de confianza del 95&#xa0;%, método logarítmico</translation>
    </message>
    <message>
        <source>%1 of the %2 people with the disorder had this result.</source>
        <extracomment>%1 and %2 are counts of people.</extracomment>
        <translation>Con este resultado: %1 de las %2 personas con la enfermedad.</translation>
    </message>
    <message>
        <source>%1 of the %2 people without the disorder had this result.</source>
        <extracomment>%1 and %2 are counts of people.</extracomment>
        <translation>Con este resultado: %1 de las %2 personas sin la enfermedad.</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence interval, Wilson</source>
        <translation>Intervalo de confianza del 95&#xa0;%, Wilson</translation>
    </message>
    <message>
        <source>%1 or more suggestive</source>
        <extracomment>A cut-off: a level&apos;s label, and every level above it counts as positive.</extracomment>
        <translation>%1 o más indicativo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a level&apos;s label, %2 the sentence about it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>† A level so marked has a count of 0: 0.5 was added to both of its counts for the ratio and its interval.</source>
        <translation>† Un nivel marcado así tiene un recuento de 0: se sumó 0,5 a sus dos recuentos para calcular la razón y su intervalo.</translation>
    </message>
    <message>
        <source>Youden’s J is highest, %1, with “%2” or more suggestive counted as positive.</source>
        <extracomment>%1 is Youden&apos;s J, %2 a level&apos;s label.</extracomment>
        <translation>El índice J de Youden alcanza su máximo, %1, cuando se considera positivo «%2» o más indicativo.</translation>
    </message>
    <message>
        <source>With “%1” or more suggestive counted as positive, the calculator’s table is: true positives %2, false positives %3, false negatives %4, true negatives %5.</source>
        <extracomment>%1 is a level&apos;s label; %2 to %5 are counts of people.</extracomment>
        <translation>Si se considera positivo «%1» o más indicativo, la tabla de la calculadora queda así: verdaderos positivos %2, falsos positivos %3, falsos negativos %4, verdaderos negativos %5.</translation>
    </message>
    <message>
        <source>The calculator needs at least 1 in every cell, so this cut-off cannot go to it.</source>
        <translation>La calculadora necesita al menos 1 en cada casilla, por lo que no se le puede enviar este punto de corte.</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% interval %2)</source>
        <extracomment>%1 is the area under the ROC curve, %2 its interval: &quot;0.898 (95 % interval 0.857–0.940)&quot;.</extracomment>
        <translation>%1 (intervalo del 95&#xa0;%: %2)</translation>
    </message>
    <message>
        <source>Area under the curve: %1, by the Mann–Whitney statistic with ties counted half; its interval by DeLong’s method. An area of 0.5 is that of a test no better than chance, 1 that of a perfect test.</source>
        <extracomment>%1 is the area with its interval.</extracomment>
        <translation>Área bajo la curva: %1, por el estadístico de Mann-Whitney, con los empates contados por la mitad; su intervalo, por el método de DeLong. Un área de 0,5 corresponde a una prueba que no es mejor que el azar; un área de 1, a una prueba perfecta.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Likelihood ratio</source>
        <translation>Razón de verosimilitud</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiva</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Con la enfermedad</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Sin la enfermedad</translation>
    </message>
    <message>
        <source>Area under the curve</source>
        <translation>Área bajo la curva</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Each level</source>
        <translation>Por nivel</translation>
    </message>
    <message>
        <source>Each cut-off</source>
        <translation>Por punto de corte</translation>
    </message>
    <message>
        <source>ROC curve</source>
        <translation>Curva ROC</translation>
    </message>
    <message>
        <source>A result of this level multiplies the odds of the disorder by %1: in this study’s group, its probability goes from %2 to %3.</source>
        <extracomment>%1 is a likelihood ratio, %2 and %3 percentages.</extracomment>
        <translation>Un resultado de este nivel multiplica la odds de la enfermedad por %1: en el grupo de este estudio, su probabilidad pasa del %2 al %3.</translation>
    </message>
    <message>
        <source>A result of this level multiplies the odds of the disorder by %1: in a group where %2 have it, its probability goes from %2 to %3.</source>
        <extracomment>%1 is a likelihood ratio, %2 and %3 percentages.</extracomment>
        <translation>Un resultado de este nivel multiplica la odds de la enfermedad por %1: en un grupo en el que el %2 la tiene, su probabilidad pasa del %2 al %3.</translation>
    </message>
    <message>
        <source>A result of this level divides the odds of the disorder by %1 (likelihood ratio %2): in this study’s group, its probability goes from %3 to %4.</source>
        <extracomment>%1 is 1 divided by the likelihood ratio %2 (below 1); %3 and %4 are percentages.</extracomment>
        <translation>Un resultado de este nivel divide la odds de la enfermedad por %1 (razón de verosimilitud %2): en el grupo de este estudio, su probabilidad pasa del %3 al %4.</translation>
    </message>
    <message>
        <source>A result of this level divides the odds of the disorder by %1 (likelihood ratio %2): in a group where %3 have it, its probability goes from %3 to %4.</source>
        <extracomment>%1 is 1 divided by the likelihood ratio %2 (below 1); %3 and %4 are percentages.</extracomment>
        <translation>Un resultado de este nivel divide la odds de la enfermedad por %1 (razón de verosimilitud %2): en un grupo en el que el %3 la tiene, su probabilidad pasa del %3 al %4.</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% logit interval %2)</source>
        <extracomment>%1 is a percentage, %2 its interval: &quot;7.10 % (95 % logit interval 5.91–8.58 %)&quot;.</extracomment>
        <translation>%1 (intervalo logit del 95&#xa0;%: %2)</translation>
    </message>
    <message>
        <source>The probabilities after a result are given at this study’s prevalence.</source>
        <translation>Las probabilidades tras un resultado se dan con la prevalencia de este estudio.</translation>
    </message>
</context>
<context>
    <name>LevelsWindow</name>
    <message>
        <source>Results at Several Levels</source>
        <translation>Resultados con varios niveles</translation>
    </message>
    <message>
        <source>Results at several levels</source>
        <translation>Resultados con varios niveles</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveles</translation>
    </message>
    <message>
        <source>One row for each level of the result, from the one most suggestive of the disorder to the least: a label, and how many people of the study with and without the disorder had that result. Paste rows from a spreadsheet with Ctrl+V.</source>
        <translation>Una fila por cada nivel del resultado, desde el más indicativo de la enfermedad hasta el menos: una etiqueta y cuántas personas del estudio, con y sin la enfermedad, tuvieron ese resultado. Pegue filas desde una hoja de cálculo con Ctrl+V.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Con la enfermedad</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Sin la enfermedad</translation>
    </message>
    <message>
        <source>&amp;Add Level</source>
        <translation>Aña&amp;dir nivel</translation>
    </message>
    <message>
        <source>&amp;Remove Level</source>
        <translation>&amp;Quitar nivel</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Prevalence for the probabilities after a result, %:</source>
        <translation>&amp;Prevalencia para las probabilidades tras un resultado, %:</translation>
    </message>
    <message>
        <source>this study’s</source>
        <translation>la de este estudio</translation>
    </message>
    <message>
        <source>Each level</source>
        <translation>Por nivel</translation>
    </message>
    <message>
        <source>Each cut-off</source>
        <translation>Por punto de corte</translation>
    </message>
    <message>
        <source>Send to the &amp;Calculator</source>
        <translation>Enviar a la &amp;calculadora</translation>
    </message>
    <message>
        <source>ROC curve</source>
        <translation>Curva ROC</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>The pasted rows would make more than %1 levels.</source>
        <translation>Con las filas pegadas habría más de %1 niveles.</translation>
    </message>
    <message>
        <source>Row %1 holds something that is not a count.</source>
        <translation>La fila %1 contiene algo que no es un recuento.</translation>
    </message>
    <message>
        <source>Row %1 holds a count above %2.</source>
        <translation>La fila %1 contiene un recuento superior a %2.</translation>
    </message>
    <message>
        <source>Type the counts of at least %1 levels.</source>
        <translation>Introduzca los recuentos de al menos %1 niveles.</translation>
    </message>
    <message>
        <source>At most %1 levels can be worked out.</source>
        <translation>Se pueden calcular como máximo %1 niveles.</translation>
    </message>
    <message>
        <source>Nobody with the disorder is counted yet: the figures need people with it and without it.</source>
        <translation>Aún no se ha contado a nadie con la enfermedad: para las cifras hacen falta personas con la enfermedad y personas sin ella.</translation>
    </message>
    <message>
        <source>Nobody without the disorder is counted yet: the figures need people with it and without it.</source>
        <translation>Aún no se ha contado a nadie sin la enfermedad: para las cifras hacen falta personas con la enfermedad y personas sin ella.</translation>
    </message>
    <message>
        <source>Export Results at Several Levels</source>
        <translation>Exportar resultados con varios niveles</translation>
    </message>
    <message>
        <source>Quorvane levels</source>
        <translation>Niveles de Quorvane</translation>
    </message>
    <message>
        <source>“%1” is not a count.</source>
        <extracomment>Says why a pasted line is not a level; %1 is a cell of it.</extracomment>
        <translation>«%1» no es un recuento.</translation>
    </message>
    <message>
        <source>“%1” has a thousands separator; a count is written in digits alone.</source>
        <extracomment>Says why a pasted line is not a level; %1 is a cell of it, such as &quot;1,234&quot;.</extracomment>
        <translation>«%1» tiene un separador de miles; un recuento se escribe solo con cifras.</translation>
    </message>
    <message>
        <source>“%1” has a decimal comma, and a count is a whole number.</source>
        <extracomment>Says why a pasted line is not a level; %1 is a cell of it, such as &quot;2,5&quot;.</extracomment>
        <translation>«%1» tiene una coma decimal, y un recuento es un número entero.</translation>
    </message>
    <message>
        <source>“%1” has a decimal point, and a count is a whole number.</source>
        <extracomment>Says why a pasted line is not a level; %1 is a cell of it, such as &quot;2.5&quot;.</extracomment>
        <translation>«%1» tiene un punto decimal, y un recuento es un número entero.</translation>
    </message>
    <message>
        <source>each line needs a label, then the count with the disorder and the count without it.</source>
        <translation>cada línea necesita una etiqueta y, después, el recuento con la enfermedad y el recuento sin ella.</translation>
    </message>
    <message>
        <source>Line %1 of the pasted text, “%2”, is not a level: %3</source>
        <extracomment>%1 is a line&apos;s number in the pasted text, %2 the line, %3 what is wrong in it.</extracomment>
        <translation>La línea %1 del texto pegado, «%2», no es un nivel: %3</translation>
    </message>
    <message>
        <source>The pasted text holds no level: each line needs a label, then the count with the disorder and the count without it.</source>
        <translation>El texto pegado no contiene ningún nivel: cada línea necesita una etiqueta y, después, el recuento con la enfermedad y el recuento sin ella.</translation>
    </message>
    <message numerus="yes">
        <source>The pasted rows replaced %n row(s) that had been filled in.</source>
        <translation>
            <numerusform>Las filas pegadas han sustituido a %n fila que ya estaba rellena.</numerusform>
            <numerusform>Las filas pegadas han sustituido a %n filas que ya estaban rellenas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Left out, with nobody counted: rows %1.</source>
        <extracomment>%1 lists row numbers: &quot;3, 5&quot;; %n is how many there are.</extracomment>
        <translation>
            <numerusform>Se omite, porque no se ha contado a nadie: fila %1.</numerusform>
            <numerusform>Se omiten, porque no se ha contado a nadie: filas %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Acerca de Quorvane</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Examples</source>
        <translation>&amp;Ejemplos</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Results at Several Levels</source>
        <translation>Resultados con varios niveles</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Compare Two Tests</source>
        <translation>Comparar dos pruebas</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>File</source>
        <extracomment>The heading of the column that names each row&apos;s scenario file.</extracomment>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A name made of a part of the report and a figure&apos;s name: &quot;Second test: Sensitivity&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Probability of the disorder after two positive results</source>
        <translation>Probabilidad de la enfermedad tras dos resultados positivos</translation>
    </message>
    <message>
        <source>Probability of the disorder after a positive, then a negative result</source>
        <translation>Probabilidad de la enfermedad tras un resultado positivo y luego uno negativo</translation>
    </message>
    <message>
        <source>Likelihood ratio of “%1”</source>
        <extracomment>%1 is a level&apos;s label.</extracomment>
        <translation>Razón de verosimilitud de «%1»</translation>
    </message>
    <message>
        <source>“%1” or more suggestive counted as positive</source>
        <extracomment>A cut-off: %1 is a level&apos;s label, and every level above it counts as positive.</extracomment>
        <translation>«%1» o más indicativo considerado positivo</translation>
    </message>
    <message>
        <source>Youden’s J</source>
        <translation>Índice J de Youden</translation>
    </message>
    <message>
        <source>Area under the ROC curve</source>
        <translation>Área bajo la curva ROC</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The heading of the last column: why a row has no value, or how it was worked out.</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Comparison</source>
        <extracomment>Names a row of the comparison of two tests given to the same people: &quot;Comparison: Sensitivity: Test B − Test A&quot;.</extracomment>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>People in the sample</source>
        <translation>Personas de la muestra</translation>
    </message>
    <message>
        <source>Of them with the disorder</source>
        <translation>De ellas, con la enfermedad</translation>
    </message>
    <message>
        <source>Prevalence of the sample, Wilson interval</source>
        <translation>Prevalencia de la muestra, intervalo de Wilson</translation>
    </message>
    <message>
        <source>Positive predictive value, Bayesian interval (Jeffreys)</source>
        <translation>Valor predictivo positivo, intervalo bayesiano (Jeffreys)</translation>
    </message>
    <message>
        <source>Negative predictive value, Bayesian interval (Jeffreys)</source>
        <translation>Valor predictivo negativo, intervalo bayesiano (Jeffreys)</translation>
    </message>
</context>
<context>
    <name>PagesOutput</name>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Quorvane could not save “%1”.
%2</source>
        <translation>Quorvane no pudo guardar «%1».
%2</translation>
    </message>
    <message>
        <source>The folder “%1” does not exist.</source>
        <translation>La carpeta «%1» no existe.</translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation>«%1» no es una carpeta.</translation>
    </message>
    <message>
        <source>You are not allowed to write in the folder “%1”.</source>
        <translation>No tiene permiso para escribir en la carpeta «%1».</translation>
    </message>
    <message>
        <source>You are not allowed to replace “%1”.</source>
        <translation>No tiene permiso para reemplazar «%1».</translation>
    </message>
</context>
<context>
    <name>PairedRocCurve</name>
    <message>
        <source>ROC curves of both tests</source>
        <translation>Curvas ROC de ambas pruebas</translation>
    </message>
    <message>
        <source>ROC curves: nothing to show until the rows give both tests&apos; levels for people with and without the disorder.</source>
        <translation>Curvas ROC: no hay nada que mostrar hasta que las filas den los niveles de ambas pruebas para personas con y sin la enfermedad.</translation>
    </message>
    <message>
        <source>The ROC curves of both tests: sensitivity against the false-positive rate (1 − specificity) for each cut-off, from (0, 0) to (1, 1), with the chance diagonal.</source>
        <translation>Las curvas ROC de ambas pruebas: la sensibilidad frente a la tasa de falsos positivos (1 − especificidad) para cada punto de corte, de (0, 0) a (1, 1), con la diagonal del azar.</translation>
    </message>
    <message>
        <source>%1: area under the curve %2, a solid line with round points.</source>
        <translation>%1: área bajo la curva %2, una línea continua con puntos redondos.</translation>
    </message>
    <message>
        <source>%1: area under the curve %2, a dashed line with square points.</source>
        <translation>%1: área bajo la curva %2, una línea discontinua con puntos cuadrados.</translation>
    </message>
    <message>
        <source>Positive from level %1 on: sensitivity %2, false-positive rate %3.</source>
        <extracomment>One point of a test&apos;s curve: %1 a level, %2 the sensitivity, %3 the false-positive rate.</extracomment>
        <translation>Positivo a partir del nivel %1: sensibilidad %2, tasa de falsos positivos %3.</translation>
    </message>
    <message>
        <source>%1: area %2</source>
        <extracomment>In the legend: %1 a test&apos;s name, %2 its area under the curve, &quot;Test A: area 0.794&quot;.</extracomment>
        <translation>%1: área %2</translation>
    </message>
    <message>
        <source>The thin diagonal: chance, an area of 0.5</source>
        <translation>La diagonal fina: el azar, un área de 0,5</translation>
    </message>
</context>
<context>
    <name>PracticeWindow</name>
    <message>
        <source>Practice</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Siguiente problema</translation>
    </message>
    <message>
        <source>Reset Progress</source>
        <translation>Reiniciar progreso</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a box of the tree, %2 what was found: &quot;With the disorder: Right.&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Predict, Then See</source>
        <translation>Predecir y luego ver</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Fewer</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>About the Same</source>
        <translation>Más o menos igual</translation>
    </message>
    <message>
        <source>Your guess, in per cent</source>
        <translation>Su estimación, en porcentaje</translation>
    </message>
    <message>
        <source>Check My Prediction</source>
        <translation>Comprobar mi predicción</translation>
    </message>
    <message>
        <source>Prevalence</source>
        <translation>Prevalencia</translation>
    </message>
    <message>
        <source>Hand Out This Set</source>
        <translation>Repartir esta serie</translation>
    </message>
    <message>
        <source>Reset the progress?</source>
        <translation>¿Reiniciar el progreso?</translation>
    </message>
    <message>
        <source>The problems done, those right at the first try and the time are forgotten, and a new set begins.</source>
        <translation>Se olvidan los problemas resueltos, los correctos al primer intento y el tiempo, y empieza una serie nueva.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reiniciar</translation>
    </message>
</context>
<context>
    <name>PracticeWording</name>
    <message>
        <source>In a screening programme, %1 of the people have a disorder. If a person has it, the test is positive with probability %2; if not, with probability %3.</source>
        <extracomment>%1 is the prevalence, %2 the sensitivity, %3 the false-positive rate: &quot;1 %&quot;.</extracomment>
        <translation>En un programa de cribado, el %1 de las personas tiene una enfermedad. Si una persona la tiene, la prueba es positiva con una probabilidad del %2; si no, con una probabilidad del %3.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 people have a disorder. Of these %2, %3 test positive. Of the %4 without the disorder, %5 also test positive.</source>
        <extracomment>%1 people in all, %2 with the disorder, %3 of them positive, %4 without, %5 of them positive.</extracomment>
        <translation>En un programa de cribado, %2 de %1 personas tienen una enfermedad. De estas %2, %3 dan positivo. De las %4 sin la enfermedad, %5 también dan positivo.</translation>
    </message>
    <message>
        <source>A person tests positive. What is the probability that they have the disorder?</source>
        <translation>Una persona da positivo. ¿Cuál es la probabilidad de que tenga la enfermedad?</translation>
    </message>
    <message>
        <source>A person tests negative. What is the probability that they do not have the disorder?</source>
        <translation>Una persona da negativo. ¿Cuál es la probabilidad de que no tenga la enfermedad?</translation>
    </message>
    <message>
        <source>In a screening programme, %1 of the women have breast cancer. If a woman has it, the mammogram is positive with probability %2; if not, with probability %3.</source>
        <extracomment>%1 is the prevalence, %2 the sensitivity, %3 the false-positive rate: &quot;1 %&quot;.</extracomment>
        <translation>En un programa de cribado, el %1 de las mujeres tiene cáncer de mama. Si una mujer lo tiene, la mamografía es positiva con una probabilidad del %2; si no, con una probabilidad del %3.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 women have breast cancer. Of these %2, %3 have a positive mammogram. Of the %4 without breast cancer, %5 also have a positive mammogram.</source>
        <extracomment>%1 women in all, %2 with breast cancer, %3 of them positive, %4 without, %5 of them positive.</extracomment>
        <translation>En un programa de cribado, %2 de %1 mujeres tienen cáncer de mama. De estas %2, %3 tienen una mamografía positiva. De las %4 sin cáncer de mama, %5 también tienen una mamografía positiva.</translation>
    </message>
    <message>
        <source>A woman’s mammogram is positive. What is the probability that she has breast cancer?</source>
        <translation>La mamografía de una mujer es positiva. ¿Cuál es la probabilidad de que tenga cáncer de mama?</translation>
    </message>
    <message>
        <source>A woman’s mammogram is negative. What is the probability that she does not have breast cancer?</source>
        <translation>La mamografía de una mujer es negativa. ¿Cuál es la probabilidad de que no tenga cáncer de mama?</translation>
    </message>
    <message>
        <source>In a screening programme, %1 of the people have colorectal cancer. If a person has it, the haemoccult test is positive with probability %2; if not, with probability %3.</source>
        <extracomment>%1 is the prevalence, %2 the sensitivity, %3 the false-positive rate: &quot;1 %&quot;.</extracomment>
        <translation>En un programa de cribado, el %1 de las personas tiene cáncer colorrectal. Si una persona lo tiene, la prueba de sangre oculta en heces es positiva con una probabilidad del %2; si no, con una probabilidad del %3.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 people have colorectal cancer. Of these %2, %3 have a positive haemoccult test. Of the %4 without colorectal cancer, %5 also have a positive haemoccult test.</source>
        <extracomment>%1 people in all, %2 with colorectal cancer, %3 of them positive, %4 without, %5 of them positive.</extracomment>
        <translation>En un programa de cribado, %2 de %1 personas tienen cáncer colorrectal. De estas %2, %3 tienen una prueba de sangre oculta en heces positiva. De las %4 sin cáncer colorrectal, %5 también tienen una prueba positiva.</translation>
    </message>
    <message>
        <source>A person’s haemoccult test is positive. What is the probability that they have colorectal cancer?</source>
        <translation>La prueba de sangre oculta en heces de una persona es positiva. ¿Cuál es la probabilidad de que tenga cáncer colorrectal?</translation>
    </message>
    <message>
        <source>A person’s haemoccult test is negative. What is the probability that they do not have colorectal cancer?</source>
        <translation>La prueba de sangre oculta en heces de una persona es negativa. ¿Cuál es la probabilidad de que no tenga cáncer colorrectal?</translation>
    </message>
    <message>
        <source>Fill in the tree for %1, box by box, then the answer. Tab moves to the next box, and each box is checked as you leave it.</source>
        <extracomment>%1 is &quot;1,000 people&quot;.</extracomment>
        <translation>Rellene el árbol para %1, casilla por casilla, y después la respuesta. El tabulador pasa a la casilla siguiente, y cada casilla se comprueba al salir de ella.</translation>
    </message>
    <message>
        <source>The figures are those of %1.</source>
        <extracomment>%1 is a published study: authors, journal, year.</extracomment>
        <translation>Las cifras son las de %1.</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Todas las personas</translation>
    </message>
    <message>
        <source>With the disorder</source>
        <translation>Con la enfermedad</translation>
    </message>
    <message>
        <source>Without the disorder</source>
        <translation>Sin la enfermedad</translation>
    </message>
    <message>
        <source>With the disorder, testing positive</source>
        <translation>Con la enfermedad, dan positivo</translation>
    </message>
    <message>
        <source>With the disorder, testing negative</source>
        <translation>Con la enfermedad, dan negativo</translation>
    </message>
    <message>
        <source>Without the disorder, testing positive</source>
        <translation>Sin la enfermedad, dan positivo</translation>
    </message>
    <message>
        <source>Without the disorder, testing negative</source>
        <translation>Sin la enfermedad, dan negativo</translation>
    </message>
    <message>
        <source>Have the disorder</source>
        <translation>Tienen la enfermedad</translation>
    </message>
    <message>
        <source>Do not have the disorder</source>
        <translation>No tienen la enfermedad</translation>
    </message>
    <message>
        <source>All who test positive</source>
        <translation>Todas las que dan positivo</translation>
    </message>
    <message>
        <source>All who test negative</source>
        <translation>Todas las que dan negativo</translation>
    </message>
    <message>
        <source>As a percentage</source>
        <translation>En porcentaje</translation>
    </message>
    <message>
        <source>Of those who test positive, how many have the disorder?</source>
        <translation>De las personas que dan positivo, ¿cuántas tienen la enfermedad?</translation>
    </message>
    <message>
        <source>Of those who test negative, how many do not have the disorder?</source>
        <translation>De las personas que dan negativo, ¿cuántas no tienen la enfermedad?</translation>
    </message>
    <message>
        <source>The number of people the tree is drawn for, as the sentence above the tree names it.</source>
        <translation>El número de personas para las que se dibuja el árbol, tal como lo indica la frase encima del árbol.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 people have the disorder.</source>
        <translation>El enunciado indica cuántas de las %1 personas tienen la enfermedad.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 people: those who have the disorder.</source>
        <extracomment>%1 is the prevalence, &quot;1 %&quot;.</extracomment>
        <translation>Tome el %1 de las %2 personas: las que tienen la enfermedad.</translation>
    </message>
    <message>
        <source>Everyone else: the %1 people less those with the disorder.</source>
        <translation>Todas las demás: las %1 personas menos las que tienen la enfermedad.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 with the disorder test positive.</source>
        <translation>El enunciado indica cuántas de las %1 con la enfermedad dan positivo.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 with the disorder: those of them who test positive.</source>
        <extracomment>%1 is the sensitivity, &quot;80 %&quot;.</extracomment>
        <translation>Tome el %1 de las %2 con la enfermedad: las que dan positivo.</translation>
    </message>
    <message>
        <source>The %1 with the disorder less those of them who test positive.</source>
        <translation>Las %1 con la enfermedad menos las que dan positivo.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 without the disorder test positive.</source>
        <translation>El enunciado indica cuántas de las %1 sin la enfermedad dan positivo.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 without the disorder: those of them who test positive all the same.</source>
        <extracomment>%1 is the false-positive rate, &quot;9.6 %&quot;.</extracomment>
        <translation>Tome el %1 de las %2 sin la enfermedad: las que, aun así, dan positivo.</translation>
    </message>
    <message>
        <source>The %1 without the disorder less those of them who test positive.</source>
        <translation>Las %1 sin la enfermedad menos las que dan positivo.</translation>
    </message>
    <message>
        <source>Those who test positive and have the disorder: one box of the tree holds them.</source>
        <translation>Las que dan positivo y tienen la enfermedad: una casilla del árbol las contiene.</translation>
    </message>
    <message>
        <source>Those who test negative and do not have the disorder: one box of the tree holds them.</source>
        <translation>Las que dan negativo y no tienen la enfermedad: una casilla del árbol las contiene.</translation>
    </message>
    <message>
        <source>Everyone who tests positive: those with the disorder and those without it together.</source>
        <translation>Todas las que dan positivo: las que tienen la enfermedad y las que no, juntas.</translation>
    </message>
    <message>
        <source>Everyone who tests negative: those with the disorder and those without it together.</source>
        <translation>Todas las que dan negativo: las que tienen la enfermedad y las que no, juntas.</translation>
    </message>
    <message>
        <source>Divide %1 by %2 and multiply by 100.</source>
        <extracomment>%1 and %2 are the two counts of the answer, &quot;8&quot; and &quot;103&quot;.</extracomment>
        <translation>Divida %1 entre %2 y multiplique por 100.</translation>
    </message>
    <message>
        <source>%1 of %2 is %2 × %3 ÷ 100 = %4.</source>
        <extracomment>%1 is a percentage, &quot;1 %&quot;; %2 the count it is taken of; %3 the percentage&apos;s number, &quot;1&quot;; %4 the result.</extracomment>
        <translation>El %1 de %2 es %2 × %3 ÷ 100 = %4.</translation>
    </message>
    <message>
        <source>%1 − %2 = %3.</source>
        <translation>%1 − %2 = %3.</translation>
    </message>
    <message>
        <source>The tree is drawn for %1.</source>
        <translation>El árbol se dibuja para %1.</translation>
    </message>
    <message>
        <source>It is the box of those with the disorder who test positive: %1.</source>
        <translation>Es la casilla de las que tienen la enfermedad y dan positivo: %1.</translation>
    </message>
    <message>
        <source>It is the box of those without the disorder who test negative: %1.</source>
        <translation>Es la casilla de las que no tienen la enfermedad y dan negativo: %1.</translation>
    </message>
    <message>
        <source>%1 with the disorder + %2 without = %3 who test positive.</source>
        <translation>%1 con la enfermedad + %2 sin ella = %3 que dan positivo.</translation>
    </message>
    <message>
        <source>%1 without the disorder + %2 with it = %3 who test negative.</source>
        <translation>%1 sin la enfermedad + %2 con ella = %3 que dan negativo.</translation>
    </message>
    <message>
        <source>%1 ÷ %2 × 100 = %3.</source>
        <translation>%1 ÷ %2 × 100 = %3.</translation>
    </message>
    <message>
        <source>Type a percentage from 0 to 100, such as 4.8.</source>
        <translation>Escriba un porcentaje de 0 a 100, por ejemplo 4,8.</translation>
    </message>
    <message>
        <source>Type a whole number of people, such as 1,000.</source>
        <translation>Escriba un número entero de personas, por ejemplo 1000.</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people who test positive, %2 have the disorder, %3.</source>
        <extracomment>%1 people test positive, %2 of them have the disorder (it chooses the plural form), %3 is &quot;7.8 %&quot;.</extracomment>
        <translation>
            <numerusform>Resuelto: de las %1 personas que dan positivo, %2 tiene la enfermedad, el %3.</numerusform>
            <numerusform>Resuelto: de las %1 personas que dan positivo, %2 tienen la enfermedad, el %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people who test negative, %2 do not have the disorder, %3.</source>
        <extracomment>%1 people test negative, %2 of them do not have the disorder (it chooses the plural form), %3 is &quot;99.8 %&quot;.</extracomment>
        <translation>
            <numerusform>Resuelto: de las %1 personas que dan negativo, %2 no tiene la enfermedad, el %3.</numerusform>
            <numerusform>Resuelto: de las %1 personas que dan negativo, %2 no tienen la enfermedad, el %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Problem %1 of %2</source>
        <translation>Problema %1 de %2</translation>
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
            <numerusform>%n problema resuelto, %1 de ellos a la primera, en %2.</numerusform>
            <numerusform>%n problemas resueltos, %1 de ellos a la primera, en %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Set finished: %1 of %n problem(s) right at the first try, in %2. Press Next Problem for another set.</source>
        <extracomment>At the end of a set of %n problems (it chooses the plural form): %1 right at the first try, %2 a time.</extracomment>
        <translation>
            <numerusform>Serie terminada: %1 de %n problema resuelto a la primera, en %2. Pulse «Siguiente problema» para empezar otra serie.</numerusform>
            <numerusform>Serie terminada: %1 de %n problemas resueltos a la primera, en %2. Pulse «Siguiente problema» para empezar otra serie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Now think of a group where %1 have the disorder instead of %2, tested with the same test. Of those who test positive there, will more or fewer than %3 have the disorder, and about how many per cent? Say what you expect before you see it.</source>
        <extracomment>%1 and %2 are prevalences, &quot;10 %&quot; and &quot;1 %&quot;; %3 the answer worked out, &quot;7.8 %&quot;.</extracomment>
        <translation>Piense ahora en un grupo donde el %1 tiene la enfermedad en lugar del %2, estudiado con la misma prueba. De las personas de ese grupo que dan positivo, ¿tendrán la enfermedad más o menos del %3, y aproximadamente qué porcentaje? Diga lo que espera antes de verlo.</translation>
    </message>
    <message>
        <source>In a group where %1 have the disorder, %2 of those who test positive have it, against %3 where %4 have it.</source>
        <extracomment>%1 is the other group&apos;s prevalence, %2 the share there, %3 the problem&apos;s share, %4 its prevalence.</extracomment>
        <translation>En un grupo donde el %1 tiene la enfermedad, la tiene el %2 de quienes dan positivo, frente al %3 donde la tiene el %4.</translation>
    </message>
    <message>
        <source>More, as you said.</source>
        <translation>Más, como predijo.</translation>
    </message>
    <message>
        <source>More, not as you said: where more people have the disorder, a larger share of the positive results are theirs.</source>
        <translation>Más, al contrario de lo que predijo: donde más personas tienen la enfermedad, una mayor parte de los resultados positivos les corresponde.</translation>
    </message>
    <message>
        <source>Fewer, as you said.</source>
        <translation>Menos, como predijo.</translation>
    </message>
    <message>
        <source>Fewer, not as you said: where fewer people have the disorder, a smaller share of the positive results are theirs.</source>
        <translation>Menos, al contrario de lo que predijo: donde menos personas tienen la enfermedad, una menor parte de los resultados positivos les corresponde.</translation>
    </message>
    <message>
        <source>Your guess of %1 was close.</source>
        <translation>Su estimación del %1 estaba cerca.</translation>
    </message>
    <message>
        <source>Your guess of %1 was some way off.</source>
        <translation>Su estimación del %1 estaba bastante lejos.</translation>
    </message>
    <message>
        <source>Choose More, Fewer or About the Same first.</source>
        <translation>Elija primero «Más», «Menos» o «Más o menos igual».</translation>
    </message>
    <message>
        <source>At a prevalence of %1, %2 of those who test positive have the disorder.</source>
        <extracomment>%1 is a prevalence, &quot;10 %&quot;; %2 the share, &quot;48.1 %&quot;.</extracomment>
        <translation>Con una prevalencia del %1, el %2 de quienes dan positivo tiene la enfermedad.</translation>
    </message>
    <message>
        <source>This set is now part of the case: save it with File &gt; Save As and hand the file out. Whoever opens it with File &gt; Open works through these problems.</source>
        <translation>Esta serie forma ya parte del caso: guárdelo con Archivo &gt; Guardar como y reparta el archivo. Quien lo abra con Archivo &gt; Abrir resolverá estos problemas.</translation>
    </message>
    <message>
        <source>These problems come from the file that was opened, in the order it gives them.</source>
        <translation>Estos problemas vienen del archivo abierto, en el orden del archivo.</translation>
    </message>
    <message>
        <source>Now those who tested positive take a second test with the same sensitivity and false-positive rate, whose result, in people with the disorder and in those without, is independent of the first. Of those who test positive twice, will more or fewer than %1 have the disorder, and about how many per cent? Say what you expect before you see it.</source>
        <extracomment>%1 is the answer worked out, &quot;7.8 %&quot;.</extracomment>
        <translation>Ahora, las personas que dieron positivo se someten a una segunda prueba con la misma sensibilidad y la misma tasa de falsos positivos, cuyo resultado, en las personas con la enfermedad y en las que no la tienen, es independiente del primero. De las personas que dan positivo dos veces, ¿tendrán la enfermedad más o menos del %1, y aproximadamente qué porcentaje? Diga lo que espera antes de verlo.</translation>
    </message>
    <message>
        <source>Of those who test positive twice, %1 have the disorder, against %2 after one positive result, if the two results are independent of each other in people with the disorder and in those without.</source>
        <extracomment>%1 is the share after two positive results, %2 after one.</extracomment>
        <translation>De las personas que dan positivo dos veces, el %1 tiene la enfermedad, frente al %2 tras un resultado positivo, si los dos resultados son independientes entre sí en las personas con la enfermedad y en las que no la tienen.</translation>
    </message>
    <message>
        <source>More, not as you said: a second positive result is more evidence of the disorder, as the first was.</source>
        <translation>Más, al contrario de lo que predijo: un segundo resultado positivo es, como el primero, un indicio más de la enfermedad.</translation>
    </message>
    <message>
        <source>Fewer, not as you said.</source>
        <translation>Menos, al contrario de lo que predijo.</translation>
    </message>
    <message>
        <source>In a screening programme, %1 of the people have a disorder. If a person has it, the first test is positive with probability %2; if not, with probability %3. Everyone who tests positive takes a second test, which, whatever the first showed, is positive with probability %4 for a person with the disorder and %5 for one without.</source>
        <translation>En un programa de cribado, el %1 de las personas tiene una enfermedad. Si una persona la tiene, la primera prueba es positiva con probabilidad %2; si no, con probabilidad %3. Todas las que dan positivo se hacen una segunda prueba que, sea cual sea el resultado de la primera, es positiva con probabilidad %4 en una persona con la enfermedad y %5 en una sin ella.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 people have a disorder. Of these %2, %3 test positive on a first test. Of the %4 without the disorder, %5 also test positive. Everyone who tests positive takes a second test, independent of the first in people with the disorder and in those without. Of the %3 with the disorder who tested positive the first time, %6 test positive again; of the %5 without it, %7.</source>
        <extracomment>%1 people in all, %2 with the disorder, %3 of them positive, %4 without, %5 of them positive; %6 of the %3 positive again, %7 of the %5.</extracomment>
        <translation>En un programa de cribado, %2 de %1 personas tienen una enfermedad. De estas %2, %3 dan positivo en una primera prueba. De las %4 sin la enfermedad, %5 también dan positivo. Todas las que dan positivo se hacen una segunda prueba, independiente de la primera en las personas con la enfermedad y en las que no la tienen. De las %3 con la enfermedad que dieron positivo la primera vez, %6 vuelven a dar positivo; de las %5 sin ella, %7.</translation>
    </message>
    <message>
        <source>A person tests positive on both. What is the probability that they have the disorder?</source>
        <translation>Una persona da positivo en las dos pruebas. ¿Cuál es la probabilidad de que tenga la enfermedad?</translation>
    </message>
    <message>
        <source>With the disorder, positive on the second test too</source>
        <translation>Con la enfermedad, positivo también en la segunda prueba</translation>
    </message>
    <message>
        <source>Without the disorder, positive on the second test too</source>
        <translation>Sin la enfermedad, positivo también en la segunda prueba</translation>
    </message>
    <message>
        <source>All who test positive twice</source>
        <translation>Todas las que dan positivo dos veces</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 with the disorder who tested positive the first time test positive again.</source>
        <translation>El problema dice cuántas de las %1 con la enfermedad que dieron positivo la primera vez vuelven a dar positivo.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 with the disorder who tested positive the first time.</source>
        <extracomment>%1 is the second test&apos;s sensitivity, &quot;80 %&quot;.</extracomment>
        <translation>Tome el %1 de las %2 con la enfermedad que dieron positivo la primera vez.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 without the disorder who tested positive the first time test positive again.</source>
        <translation>El problema dice cuántas de las %1 sin la enfermedad que dieron positivo la primera vez vuelven a dar positivo.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 without the disorder who tested positive the first time.</source>
        <extracomment>%1 is the second test&apos;s false-positive rate, &quot;5 %&quot;.</extracomment>
        <translation>Tome el %1 de las %2 sin la enfermedad que dieron positivo la primera vez.</translation>
    </message>
    <message>
        <source>Those who test positive twice and have the disorder: one box of the tree holds them.</source>
        <translation>Las que dan positivo dos veces y tienen la enfermedad: una casilla del árbol las contiene.</translation>
    </message>
    <message>
        <source>Everyone who tests positive twice: those with the disorder and those without it together.</source>
        <translation>Todas las que dan positivo dos veces: las que tienen la enfermedad y las que no, juntas.</translation>
    </message>
    <message>
        <source>It is the box of those with the disorder who test positive twice: %1.</source>
        <translation>Es la casilla de las que tienen la enfermedad y dan positivo dos veces: %1.</translation>
    </message>
    <message>
        <source>%1 with the disorder + %2 without = %3 who test positive twice.</source>
        <translation>%1 con la enfermedad + %2 sin ella = %3 que dan positivo dos veces.</translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people who test positive twice, %2 have the disorder, %3.</source>
        <extracomment>%1 people test positive twice, %2 of them have the disorder (it chooses the plural form), %3 is &quot;59.3 %&quot;.</extracomment>
        <translation>
            <numerusform>Resuelto: de las %1 personas que dan positivo dos veces, %2 tiene la enfermedad, el %3.</numerusform>
            <numerusform>Resuelto: de las %1 personas que dan positivo dos veces, %2 tienen la enfermedad, el %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of those who test positive on both tests, how many have the disorder?</source>
        <translation>De las que dan positivo en las dos pruebas, ¿cuántas tienen la enfermedad?</translation>
    </message>
    <message>
        <source>clearly positive</source>
        <translation>claramente positivo</translation>
    </message>
    <message>
        <source>unclear</source>
        <translation>dudoso</translation>
    </message>
    <message>
        <source>negative</source>
        <translation>negativo</translation>
    </message>
    <message>
        <source>The test gives one of three results: %1, %2 or %3.</source>
        <extracomment>%1, %2 and %3 are the results, from the most positive: &quot;clearly positive&quot;, &quot;unclear&quot;, &quot;negative&quot;.</extracomment>
        <translation>La prueba da uno de tres resultados: %1, %2 o %3.</translation>
    </message>
    <message>
        <source>In a screening programme, %1 of the people have a disorder. %5 If a person has the disorder, the result is “%2” with probability %3; if not, with probability %4.</source>
        <translation>En un programa de cribado, el %1 de las personas tiene una enfermedad. %5 Si una persona tiene la enfermedad, el resultado es «%2» con una probabilidad del %3; si no, con una probabilidad del %4.</translation>
    </message>
    <message>
        <source>In a screening programme, %2 of %1 people have a disorder. %7 Of these %2, %3 get the result “%6”. Of the %4 without the disorder, %5 get that result too.</source>
        <extracomment>%1 people in all, %2 with the disorder, %3 of them with the result %6 (&quot;unclear&quot;), %4 without, %5 of them with that result; %7 is the sentence naming the three results.</extracomment>
        <translation>En un programa de cribado, %2 de %1 personas tienen una enfermedad. %7 De estas %2, %3 obtienen el resultado «%6». De las %4 sin la enfermedad, %5 también obtienen ese resultado.</translation>
    </message>
    <message>
        <source>A person’s result is “%1”. What is the probability that they have the disorder?</source>
        <extracomment>%1 is a result, &quot;unclear&quot;.</extracomment>
        <translation>El resultado de una persona es «%1». ¿Cuál es la probabilidad de que tenga la enfermedad?</translation>
    </message>
    <message>
        <source>With the disorder, with this result</source>
        <translation>Con la enfermedad, con este resultado</translation>
    </message>
    <message>
        <source>With the disorder, with another result</source>
        <translation>Con la enfermedad, con otro resultado</translation>
    </message>
    <message>
        <source>Without the disorder, with this result</source>
        <translation>Sin la enfermedad, con este resultado</translation>
    </message>
    <message>
        <source>Without the disorder, with another result</source>
        <translation>Sin la enfermedad, con otro resultado</translation>
    </message>
    <message>
        <source>All with this result</source>
        <translation>Todas las que tienen este resultado</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 with the disorder have this result.</source>
        <translation>El enunciado indica cuántas de las %1 con la enfermedad tienen este resultado.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 with the disorder: those of them with this result.</source>
        <extracomment>%1 is the result&apos;s share of those with the disorder, &quot;30 %&quot;.</extracomment>
        <translation>Tome el %1 de las %2 con la enfermedad: las que tienen este resultado.</translation>
    </message>
    <message>
        <source>The %1 with the disorder less those of them with this result.</source>
        <translation>Las %1 con la enfermedad menos las que tienen este resultado.</translation>
    </message>
    <message>
        <source>The problem says how many of the %1 without the disorder have this result.</source>
        <translation>El enunciado indica cuántas de las %1 sin la enfermedad tienen este resultado.</translation>
    </message>
    <message>
        <source>Take %1 of the %2 without the disorder: those of them with this result.</source>
        <extracomment>%1 is the result&apos;s share of those without the disorder, &quot;10 %&quot;.</extracomment>
        <translation>Tome el %1 de las %2 sin la enfermedad: las que tienen este resultado.</translation>
    </message>
    <message>
        <source>The %1 without the disorder less those of them with this result.</source>
        <translation>Las %1 sin la enfermedad menos las que tienen este resultado.</translation>
    </message>
    <message>
        <source>Those with this result who have the disorder: one box of the tree holds them.</source>
        <translation>Las que tienen este resultado y la enfermedad: una casilla del árbol las contiene.</translation>
    </message>
    <message>
        <source>Everyone with this result: those with the disorder and those without it together.</source>
        <translation>Todas las que tienen este resultado: las que tienen la enfermedad y las que no, juntas.</translation>
    </message>
    <message>
        <source>It is the box of those with the disorder who have this result: %1.</source>
        <translation>Es la casilla de las que tienen la enfermedad y este resultado: %1.</translation>
    </message>
    <message>
        <source>%1 with the disorder + %2 without = %3 with this result.</source>
        <translation>%1 con la enfermedad + %2 sin ella = %3 con este resultado.</translation>
    </message>
    <message numerus="yes">
        <source>Solved: of the %1 people whose result is “%4”, %2 have the disorder, %3.</source>
        <extracomment>%1 people have the result %4 (&quot;unclear&quot;), %2 of them have the disorder (it chooses the plural form), %3 is &quot;5.8 %&quot;.</extracomment>
        <translation>
            <numerusform>Resuelto: de las %1 personas cuyo resultado es «%4», %2 tiene la enfermedad, el %3.</numerusform>
            <numerusform>Resuelto: de las %1 personas cuyo resultado es «%4», %2 tienen la enfermedad, el %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of those whose result is “%1”, how many have the disorder?</source>
        <extracomment>%1 is a result, &quot;unclear&quot;.</extracomment>
        <translation>De las personas cuyo resultado es «%1», ¿cuántas tienen la enfermedad?</translation>
    </message>
</context>
<context>
    <name>PrevalenceCurves</name>
    <message>
        <source>%1 (95&#xa0;% interval %2)</source>
        <extracomment>%1 is a percentage, %2 its interval.</extracomment>
        <translation>%1 (intervalo del 95&#xa0;%: %2)</translation>
    </message>
    <message>
        <source>Predictive values across prevalence</source>
        <translation>Valores predictivos según la prevalencia</translation>
    </message>
    <message>
        <source>Predictive values across prevalence: nothing to show until there is a result.</source>
        <translation>Valores predictivos según la prevalencia: no hay nada que mostrar hasta que haya un resultado.</translation>
    </message>
    <message>
        <source>The positive predictive value (PPV, solid line) and the negative predictive value (NPV, dashed line) across prevalence from 0.1&#xa0;% to 99.9&#xa0;%, with shaded 95&#xa0;% confidence bands.</source>
        <translation>El valor predictivo positivo (VPP, línea continua) y el valor predictivo negativo (VPN, línea discontinua) según la prevalencia, del 0,1&#xa0;% al 99,9&#xa0;%, con bandas de confianza del 95&#xa0;% sombreadas.</translation>
    </message>
    <message>
        <source>The positive predictive value (PPV, solid line) and the negative predictive value (NPV, dashed line) across prevalence from 0.1&#xa0;% to 99.9&#xa0;%.</source>
        <translation>El valor predictivo positivo (VPP, línea continua) y el valor predictivo negativo (VPN, línea discontinua) según la prevalencia, del 0,1&#xa0;% al 99,9&#xa0;%.</translation>
    </message>
    <message>
        <source>This test&apos;s group: prevalence %1, PPV %2, NPV %3.</source>
        <extracomment>%1, %2 and %3 are percentages, or &quot;not defined&quot;.</extracomment>
        <translation>Grupo estudiado: prevalencia %1, VPP %2, VPN %3.</translation>
    </message>
    <message>
        <source>What if the prevalence were %1: PPV %2, NPV %3.</source>
        <extracomment>%1 is the prevalence, &quot;10 %&quot;; %2 and %3 percentages with their intervals, or &quot;not defined&quot;.</extracomment>
        <translation>Si la prevalencia fuera del %1: VPP %2, VPN %3.</translation>
    </message>
    <message>
        <source>Prevalence, % (log scale)</source>
        <translation>Prevalencia, % (escala logarítmica)</translation>
    </message>
    <message>
        <source>Per cent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>this test&apos;s group</source>
        <translation>grupo estudiado</translation>
    </message>
    <message>
        <source>what if: %1</source>
        <extracomment>A marker on the curves: %1 is the prevalence, &quot;10 %&quot;.</extracomment>
        <translation>otro grupo: %1</translation>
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
        <translation>Bandas de confianza del 95&#xa0;%</translation>
    </message>
    <message>
        <source>That prevalence comes from a sample: its Wilson 95&#xa0;% interval, %1, is shaded on the prevalence axis.</source>
        <extracomment>%1 is a range of percentages, &quot;3.47–10.2 %&quot;.</extracomment>
        <translation>Esa prevalencia procede de una muestra: su intervalo de Wilson del 95&#xa0;%, %1, aparece sombreado en el eje de la prevalencia.</translation>
    </message>
    <message>
        <source>what if: %1 (%2)</source>
        <extracomment>A marker on the curves: %1 is the prevalence of a sample, &quot;2.00 %&quot;, %2 its interval, shaded on the axis, &quot;1.02–3.90 %&quot;.</extracomment>
        <translation>otro grupo: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PrevalenceText</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>A prevalence typed as people of a sample: &quot;12 of 200&quot;. The word (or a slash) between two whole numbers is what the field reads back.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Give the people of a sample as two whole numbers, such as “12 of 200”.</source>
        <translation>Indique las personas de una muestra con dos números enteros, como «12 de 200».</translation>
    </message>
    <message>
        <source>A sample of 0 people tells nothing about the prevalence.</source>
        <translation>Una muestra de 0 personas no dice nada sobre la prevalencia.</translation>
    </message>
    <message>
        <source>%1 of %2 cannot be: a sample cannot have more people with the disorder than it has people.</source>
        <extracomment>%1 and %2 are whole numbers of people, &quot;5 of 3&quot;.</extracomment>
        <translation>%1 de %2 no es posible: una muestra no puede tener más personas con la enfermedad que personas.</translation>
    </message>
    <message>
        <source>A sample can have at most 10^15 people.</source>
        <translation>Una muestra puede tener como mucho 10^15 personas.</translation>
    </message>
    <message numerus="yes">
        <source>A sample of %1 people from the group has %2 with the disorder: %3 (Wilson 95&#xa0;% interval %4).</source>
        <extracomment>%1 is the people of the sample (the plural form follows it), %2 those of them with the disorder, %3 their share, &quot;6.00 %&quot;, %4 its interval, &quot;3.47–10.2 %&quot;.</extracomment>
        <translation>
            <numerusform>Una muestra de %1 persona del grupo tiene %2 con la enfermedad: %3 (intervalo de Wilson del 95&#xa0;% %4).</numerusform>
            <numerusform>Una muestra de %1 personas del grupo tiene %2 con la enfermedad: %3 (intervalo de Wilson del 95&#xa0;% %4).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody in the sample has the disorder, so the logit of the group’s prevalence is infinite and there are no logit intervals.</source>
        <translation>Nadie en la muestra tiene la enfermedad, así que el logit de la prevalencia del grupo es infinito y no hay intervalos logit.</translation>
    </message>
    <message>
        <source>Everybody in the sample has the disorder, so the logit of the group’s prevalence is infinite and there are no logit intervals.</source>
        <translation>Todos en la muestra tienen la enfermedad, así que el logit de la prevalencia del grupo es infinito y no hay intervalos logit.</translation>
    </message>
    <message>
        <source>The interval only: the estimate is the predictive value’s, above.</source>
        <translation>Solo el intervalo: la estimación es la del valor predictivo, más arriba.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Disorder present</source>
        <translation>Enfermedad presente</translation>
    </message>
    <message>
        <source>Disorder absent</source>
        <translation>Enfermedad ausente</translation>
    </message>
    <message>
        <source>Test positive</source>
        <translation>Prueba positiva</translation>
    </message>
    <message>
        <source>Test negative</source>
        <translation>Prueba negativa</translation>
    </message>
    <message>
        <source>Details of the result</source>
        <translation>Detalles del resultado</translation>
    </message>
    <message>
        <source>%1, %2 · %3 %4</source>
        <extracomment>%1 is the date, %2 the time, %3 the program&apos;s name and %4 its version: &quot;14 December 2026, 10:30 · Quorvane 3.0&quot;.</extracomment>
        <translation>%1, %2 · %3 %4</translation>
    </message>
    <message>
        <source>Prevalence in another group</source>
        <translation>Prevalencia en otro grupo</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Límite inferior</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Límite superior</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is &quot;Prevalence in another group&quot;, %2 a percentage (or a count of people).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>95&#xa0;% interval</source>
        <translation>Intervalo del 95&#xa0;%</translation>
    </message>
    <message>
        <source>People in the other group’s sample</source>
        <translation>Personas de la muestra del otro grupo</translation>
    </message>
    <message>
        <source>Of them with the disorder</source>
        <translation>De ellas, con la enfermedad</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>Writes the Details report of each scenario file: as text, as a table of the measures or as JSON.</source>
        <translation>Escribe el informe de la ventana Detalles de cada archivo de escenario: como texto, como tabla de las medidas o como JSON.</translation>
    </message>
    <message>
        <source>Output format: text (the whole report, the default), tsv (the measures, tab-separated) or json.</source>
        <extracomment>text, tsv and json are what the person types: keep them as they are.</extracomment>
        <translation>Formato de salida: text (el informe completo, por omisión), tsv (las medidas, separadas por tabuladores) o json.</translation>
    </message>
    <message>
        <source>format</source>
        <extracomment>The placeholder of the option&apos;s value in --help: &quot;--format &lt;format&gt;&quot;.</extracomment>
        <translation>formato</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The placeholder of a file&apos;s name in --help, in capitals as command-line help writes it.</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>A scenario file (.quorvane).</source>
        <translation>Un archivo de escenario (.quorvane).</translation>
    </message>
    <message>
        <source>FILE…</source>
        <extracomment>The files in the usage line of --help: &quot;Usage: quorvane-report [options] FILE…&quot;.</extracomment>
        <translation>ARCHIVO…</translation>
    </message>
    <message>
        <source>Unknown format “%1”: choose text, tsv or json.</source>
        <extracomment>%1 is what the person typed; text, tsv and json are what they can type: keep them as they are.</extracomment>
        <translation>Formato desconocido «%1»: elija text, tsv o json.</translation>
    </message>
    <message>
        <source>Name at least one scenario file.</source>
        <translation>Indique al menos un archivo de escenario.</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <extracomment>%1 is the system&apos;s reason, a sentence: &quot;No space left on device.&quot;</extracomment>
        <translation>No se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version.</source>
        <translation>Muestra la versión del programa.</translation>
    </message>
</context>
<context>
    <name>ReportPages</name>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>At the foot of each printed page: %1 is the page&apos;s number, %2 the number of pages.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>RocCurve</name>
    <message>
        <source>ROC curve</source>
        <translation>Curva ROC</translation>
    </message>
    <message>
        <source>ROC curve: nothing to show until the levels have counts.</source>
        <translation>Curva ROC: no hay nada que mostrar hasta que los niveles tengan recuentos.</translation>
    </message>
    <message>
        <source>The ROC curve: sensitivity against the false-positive rate (1 − specificity) for each cut-off, from the most suggestive level alone to all levels but the last, with the chance diagonal. Area under the curve: %1.</source>
        <extracomment>%1 is the area under the curve with its interval.</extracomment>
        <translation>La curva ROC: la sensibilidad frente a la tasa de falsos positivos (1 − especificidad) para cada punto de corte, desde solo el nivel más indicativo hasta todos los niveles salvo el último, con la diagonal del azar. Área bajo la curva: %1.</translation>
    </message>
    <message>
        <source>Positive from “%1” on: sensitivity %2, false-positive rate %3.</source>
        <extracomment>One point of the curve: %1 a level&apos;s label, %2 the sensitivity, %3 the false-positive rate.</extracomment>
        <translation>Positivo a partir de «%1»: sensibilidad %2, tasa de falsos positivos %3.</translation>
    </message>
    <message>
        <source>The chosen cut-off is “%1”.</source>
        <translation>El punto de corte elegido es «%1».</translation>
    </message>
    <message>
        <source>False-positive rate (1 − specificity), %</source>
        <translation>Tasa de falsos positivos (1 − especificidad), %</translation>
    </message>
    <message>
        <source>Sensitivity, %</source>
        <translation>Sensibilidad, %</translation>
    </message>
    <message>
        <source>Area under the curve</source>
        <translation>Área bajo la curva</translation>
    </message>
    <message>
        <source>Dashed: chance, an area of 0.5</source>
        <translation>Línea discontinua: el azar, un área de 0,5</translation>
    </message>
</context>
<context>
    <name>Scenario</name>
    <message>
        <source>The file is larger than 1 MiB, too large for a scenario.</source>
        <translation>El archivo supera 1 MiB, demasiado para un escenario.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The file holds binary data, not text.</source>
        <translation>El archivo contiene datos binarios, no texto.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text.</source>
        <translation>El archivo no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The file is not valid JSON: %1 at line %2, column %3.</source>
        <extracomment>%1 is the JSON parser&apos;s own reason, such as &quot;unterminated object&quot;.</extracomment>
        <translation>El archivo no es JSON válido: %1 en la línea %2, columna %3.</translation>
    </message>
    <message>
        <source>The file is not a Quorvane scenario: it holds no JSON object.</source>
        <translation>El archivo no es un escenario de Quorvane: no contiene ningún objeto JSON.</translation>
    </message>
    <message>
        <source>The file is not a Quorvane scenario: it has no “format” member.</source>
        <translation>El archivo no es un escenario de Quorvane: no tiene el miembro «format».</translation>
    </message>
    <message>
        <source>The file is not a Quorvane scenario: its “format” is not “quorvane-scenario”.</source>
        <translation>El archivo no es un escenario de Quorvane: su «format» no es «quorvane-scenario».</translation>
    </message>
    <message>
        <source>The file has no “version” member.</source>
        <translation>El archivo no tiene el miembro «version».</translation>
    </message>
    <message>
        <source>The file’s “version” is not a whole number of 1 or more.</source>
        <translation>La «version» del archivo no es un número entero igual o mayor que 1.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of Quorvane, in scenario format %1, which this version cannot read.</source>
        <extracomment>%1 is the file&apos;s format version, a whole number.</extracomment>
        <translation>El archivo lo escribió una versión más reciente de Quorvane, en el formato de escenario %1, que esta versión no sabe leer.</translation>
    </message>
    <message>
        <source>The member “%1” is not a text.</source>
        <translation>El miembro «%1» no es un texto.</translation>
    </message>
    <message>
        <source>The file has a member “%1” that Quorvane does not know.</source>
        <extracomment>%1 is a member&apos;s name as the file has it, such as &quot;percentages.prevalance&quot;.</extracomment>
        <translation>El archivo tiene un miembro «%1» que Quorvane no conoce.</translation>
    </message>
    <message>
        <source>The member “%1” is not an object.</source>
        <translation>El miembro «%1» no es un objeto.</translation>
    </message>
    <message>
        <source>The member “%1” is neither a text nor an object of texts by language.</source>
        <translation>El miembro «%1» no es ni un texto ni un objeto de textos por idioma.</translation>
    </message>
    <message>
        <source>The member “%1” is neither a text nor a number.</source>
        <translation>El miembro «%1» no es ni un texto ni un número.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is more than 10^15.</source>
        <extracomment>%1 is the member&apos;s name, %2 its count.</extracomment>
        <translation>El miembro «%1» vale «%2», que es más de 10^15.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a whole number greater than 0.</source>
        <translation>El miembro «%1» vale «%2», que no es un número entero mayor que 0.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a whole number of 0 or more.</source>
        <translation>El miembro «%1» vale «%2», que no es un número entero igual o mayor que 0.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a percentage greater than 0 and at most 100.</source>
        <translation>El miembro «%1» vale «%2», que no es un porcentaje mayor que 0 y menor o igual que 100.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a percentage from 0 to 100.</source>
        <translation>El miembro «%1» vale «%2», que no es un porcentaje de 0 a 100.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a percentage greater than 0 and less than 100.</source>
        <translation>El miembro «%1» vale «%2», que no es un porcentaje mayor que 0 y menor que 100.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>The member “%1” is not an array.</source>
        <translation>El miembro «%1» no es una matriz.</translation>
    </message>
    <message>
        <source>The member “%1” has %2 rows, more than the %3 Quorvane takes.</source>
        <extracomment>%1 is the member&apos;s name, %2 how many rows it has, %3 the most there may be.</extracomment>
        <translation>El miembro «%1» tiene %2 filas, más de las %3 que admite Quorvane.</translation>
    </message>
    <message>
        <source>The member “%1” is longer than %2 characters.</source>
        <extracomment>%1 is the member&apos;s name, %2 the most characters it may have.</extracomment>
        <translation>El miembro «%1» tiene más de %2 caracteres.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is more than 10^12.</source>
        <extracomment>%1 is the member&apos;s name, %2 its count.</extracomment>
        <translation>El miembro «%1» vale «%2», que es más de 10^12.</translation>
    </message>
    <message>
        <source>The member “%1” has %2 problems, more than the %3 Quorvane takes.</source>
        <extracomment>%1 is the member&apos;s name, %2 how many problems it has, %3 the most there may be.</extracomment>
        <translation>El miembro «%1» tiene %2 problemas, más de los %3 que admite Quorvane.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not one of %3.</source>
        <extracomment>%1 is the member&apos;s name, %2 its text, %3 the texts it may have, &quot;“positive”, “negative”&quot;.</extracomment>
        <translation>El miembro «%1» vale «%2», que no es ninguno de %3.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is not a percentage from 0 to 100 with at most one decimal.</source>
        <extracomment>%1 is the member&apos;s name, %2 its text.</extracomment>
        <translation>El miembro «%1» vale «%2», que no es un porcentaje de 0 a 100 con un decimal como mucho.</translation>
    </message>
    <message>
        <source>The problem “%1” names the example “%2” but gives other figures.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the example&apos;s name.</extracomment>
        <translation>El problema «%1» nombra el ejemplo «%2» pero da otras cifras.</translation>
    </message>
    <message>
        <source>The problem “%1” gives no tree of 1,000, 10,000 or 100,000 people in whole numbers.</source>
        <extracomment>%1 is the problem&apos;s member name.</extracomment>
        <translation>El problema «%1» no da ningún árbol de 1000, 10 000 o 100 000 personas en números enteros.</translation>
    </message>
    <message>
        <source>The problem “%1” has nobody its question is about.</source>
        <extracomment>%1 is the problem&apos;s member name.</extracomment>
        <translation>El problema «%1» no tiene a nadie sobre quien trate su pregunta.</translation>
    </message>
    <message>
        <source>The problem “%1” names the example “%2”, which has one test, but asks for two.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the example&apos;s name.</extracomment>
        <translation>El problema «%1» nombra el ejemplo «%2», que tiene una sola prueba, pero pide dos.</translation>
    </message>
    <message>
        <source>The problem “%1” gives a second test’s figures without “%2”: 2.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the member &quot;tests&quot;.</extracomment>
        <translation>El problema «%1» da las cifras de una segunda prueba sin «%2»: 2.</translation>
    </message>
    <message>
        <source>The member “%1” is “%2”, which is neither a percentage greater than 0 and less than 100 nor a sample’s people, such as “12/200”.</source>
        <extracomment>%1 is the member&apos;s name, %2 its text.</extracomment>
        <translation>El miembro «%1» es «%2», que no es ni un porcentaje mayor que 0 y menor que 100 ni las personas de una muestra, como «12/200».</translation>
    </message>
    <message>
        <source>The problem “%1” gives “%2” with members that belong to another kind of problem.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the member &quot;level&quot;.</extracomment>
        <translation>El problema «%1» da «%2» junto con miembros propios de otro tipo de problema.</translation>
    </message>
    <message>
        <source>The problem “%1” gives a result’s shares without “%2”.</source>
        <extracomment>%1 is the problem&apos;s member name, %2 the member &quot;level&quot;.</extracomment>
        <translation>El problema «%1» da las proporciones de un resultado sin «%2».</translation>
    </message>
</context>
<context>
    <name>ScenarioDocument</name>
    <message>
        <source>Quorvane scenarios (*.quorvane)</source>
        <translation>Escenarios de Quorvane (*.quorvane)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Open Scenario</source>
        <translation>Abrir escenario</translation>
    </message>
    <message>
        <source>Quorvane could not open “%1”.</source>
        <translation>Quorvane no ha podido abrir «%1».</translation>
    </message>
    <message>
        <source>Save Scenario As</source>
        <translation>Guardar escenario como</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vaciar la lista</translation>
    </message>
    <message>
        <source>Quorvane could not save “%1”.</source>
        <translation>Quorvane no ha podido guardar «%1».</translation>
    </message>
    <message>
        <source>Do you want to save the changes to “%1”?</source>
        <translation>¿Quiere guardar los cambios en «%1»?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t save them.</source>
        <translation>Si no los guarda, perderá los cambios.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
</context>
<context>
    <name>SecondTestSection</name>
    <message>
        <source>After a positive result, a second test: enter the four counts of its own study, or its sensitivity and false-positive rate.</source>
        <translation>Una segunda prueba tras un resultado positivo: introduzca los cuatro recuentos de su propio estudio, o su sensibilidad y su tasa de falsos positivos.</translation>
    </message>
    <message>
        <source>Disorder present</source>
        <translation>Enfermedad presente</translation>
    </message>
    <message>
        <source>Disorder absent</source>
        <translation>Enfermedad ausente</translation>
    </message>
    <message>
        <source>Test positive</source>
        <translation>Prueba positiva</translation>
    </message>
    <message>
        <source>Second test, disorder present, test positive</source>
        <translation>Segunda prueba, enfermedad presente, prueba positiva</translation>
    </message>
    <message>
        <source>Second test, disorder absent, test positive</source>
        <translation>Segunda prueba, enfermedad ausente, prueba positiva</translation>
    </message>
    <message>
        <source>Test negative</source>
        <translation>Prueba negativa</translation>
    </message>
    <message>
        <source>Second test, disorder present, test negative</source>
        <translation>Segunda prueba, enfermedad presente, prueba negativa</translation>
    </message>
    <message>
        <source>Second test, disorder absent, test negative</source>
        <translation>Segunda prueba, enfermedad ausente, prueba negativa</translation>
    </message>
    <message>
        <source>Or its &amp;sensitivity,&#xa0;%:</source>
        <translation>O su &amp;sensibilidad,&#xa0;%:</translation>
    </message>
    <message>
        <source>Second test, sensitivity, percent</source>
        <translation>Segunda prueba, sensibilidad, en porcentaje</translation>
    </message>
    <message>
        <source>Second test, false-positive rate, percent</source>
        <translation>Segunda prueba, tasa de falsos positivos, en porcentaje</translation>
    </message>
    <message>
        <source>and its false-positive &amp;rate,&#xa0;%:</source>
        <translation>y su &amp;tasa de falsos positivos,&#xa0;%:</translation>
    </message>
    <message>
        <source>&amp;Clear the second test</source>
        <translation>&amp;Borrar la segunda prueba</translation>
    </message>
    <message>
        <source>Rules for two tests</source>
        <translation>Reglas para dos pruebas</translation>
    </message>
    <message>
        <source>Frequency tree of two tests</source>
        <translation>Árbol de frecuencias de dos pruebas</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quorvane: there is no display to open the windows on (DISPLAY or WAYLAND_DISPLAY is not set, or cannot be reached).</source>
        <translation>quorvane: no hay ninguna pantalla en la que abrir las ventanas (DISPLAY o WAYLAND_DISPLAY no está definida o no se puede alcanzar).</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Inputs</source>
        <translation>Datos introducidos</translation>
    </message>
    <message>
        <source>In natural frequencies</source>
        <translation>En frecuencias naturales</translation>
    </message>
    <message>
        <source>In plain words</source>
        <translation>En palabras sencillas</translation>
    </message>
    <message>
        <source>Measures of the test</source>
        <translation>Medidas de la prueba</translation>
    </message>
    <message>
        <source>In another group</source>
        <translation>En otro grupo</translation>
    </message>
    <message>
        <source>Second test</source>
        <translation>Segunda prueba</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Métodos</translation>
    </message>
    <message>
        <source>Prevalence</source>
        <translation>Prevalencia</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>Specificity</source>
        <translation>Especificidad</translation>
    </message>
    <message>
        <source>False-positive rate</source>
        <translation>Tasa de falsos positivos</translation>
    </message>
    <message>
        <source>Positive predictive value</source>
        <translation>Valor predictivo positivo</translation>
    </message>
    <message>
        <source>Negative predictive value</source>
        <translation>Valor predictivo negativo</translation>
    </message>
    <message>
        <source>Positive likelihood ratio</source>
        <translation>Razón de verosimilitud positiva</translation>
    </message>
    <message>
        <source>Negative likelihood ratio</source>
        <translation>Razón de verosimilitud negativa</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Exactitud</translation>
    </message>
    <message>
        <source>The share of people who have the disorder.</source>
        <translation>La proporción de personas que tienen la enfermedad.</translation>
    </message>
    <message>
        <source>The share of people with the disorder who test positive.</source>
        <translation>La proporción de personas con la enfermedad que dan positivo.</translation>
    </message>
    <message>
        <source>The share of people without the disorder who test negative.</source>
        <translation>La proporción de personas sin la enfermedad que dan negativo.</translation>
    </message>
    <message>
        <source>The share of people without the disorder who test positive.</source>
        <translation>La proporción de personas sin la enfermedad que dan positivo.</translation>
    </message>
    <message>
        <source>The share of people who test positive who have the disorder.</source>
        <translation>La proporción de personas con resultado positivo que tienen la enfermedad.</translation>
    </message>
    <message>
        <source>The share of people who test negative who do not have the disorder.</source>
        <translation>La proporción de personas con resultado negativo que no tienen la enfermedad.</translation>
    </message>
    <message>
        <source>The share of people whose test result is right.</source>
        <translation>La proporción de personas cuyo resultado de la prueba es correcto.</translation>
    </message>
    <message>
        <source>Nobody tests negative.</source>
        <translation>Nadie da negativo.</translation>
    </message>
    <message>
        <source>Nobody without the disorder tests negative: the specificity is 0&#xa0;%.</source>
        <translation>Nadie sin la enfermedad da negativo: la especificidad es del 0&#xa0;%.</translation>
    </message>
    <message>
        <source>Too large to write as a number.</source>
        <translation>Demasiado grande para expresarse como número.</translation>
    </message>
    <message>
        <source>not defined</source>
        <translation>no definido</translation>
    </message>
    <message numerus="yes">
        <source>%1 people</source>
        <translation>
            <numerusform>%1 persona</numerusform>
            <numerusform>%1 personas</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test positive has the disorder.</source>
        <translation>Ninguna de las personas que dan positivo tiene la enfermedad.</translation>
    </message>
    <message>
        <source>All the people who test positive have the disorder.</source>
        <translation>Todas las personas que dan positivo tienen la enfermedad.</translation>
    </message>
    <message>
        <source>About 1 in %1 people who test positive has the disorder.</source>
        <translation>Aproximadamente 1 de cada %1 personas que dan positivo tiene la enfermedad.</translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test positive has the disorder.</source>
        <translation>Menos de 1 de cada %1 personas que dan positivo tiene la enfermedad.</translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test positive have the disorder.</source>
        <translation>Todas las personas que dan positivo, salvo aproximadamente 1 de cada %1, tienen la enfermedad.</translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test positive have the disorder.</source>
        <translation>Todas las personas que dan positivo, salvo menos de 1 de cada %1, tienen la enfermedad.</translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive have the disorder.</source>
        <translation>
            <numerusform>Aproximadamente %1 de cada %2 personas que dan positivo tiene la enfermedad.</numerusform>
            <numerusform>Aproximadamente %1 de cada %2 personas que dan positivo tienen la enfermedad.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test negative has the disorder.</source>
        <translation>Ninguna de las personas que dan negativo tiene la enfermedad.</translation>
    </message>
    <message>
        <source>All the people who test negative have it all the same.</source>
        <translation>Todas las personas que dan negativo tienen aun así la enfermedad.</translation>
    </message>
    <message>
        <source>About 1 in %1 people who test negative has it all the same.</source>
        <translation>Aproximadamente 1 de cada %1 personas que dan negativo tiene aun así la enfermedad.</translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test negative has it all the same.</source>
        <translation>Menos de 1 de cada %1 personas que dan negativo tiene aun así la enfermedad.</translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test negative have it all the same.</source>
        <translation>Todas las personas que dan negativo, salvo aproximadamente 1 de cada %1, tienen aun así la enfermedad.</translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test negative have it all the same.</source>
        <translation>Todas las personas que dan negativo, salvo menos de 1 de cada %1, tienen aun así la enfermedad.</translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test negative have it all the same.</source>
        <translation>
            <numerusform>Aproximadamente %1 de cada %2 personas que dan negativo tiene aun así la enfermedad.</numerusform>
            <numerusform>Aproximadamente %1 de cada %2 personas que dan negativo tienen aun así la enfermedad.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test positive on both tests has the disorder.</source>
        <translation>Ninguna de las personas que dan positivo en ambas pruebas tiene la enfermedad.</translation>
    </message>
    <message>
        <source>All the people who test positive on both tests have the disorder.</source>
        <translation>Todas las personas que dan positivo en ambas pruebas tienen la enfermedad.</translation>
    </message>
    <message>
        <source>About 1 in %1 people who test positive on both tests has the disorder.</source>
        <translation>Aproximadamente 1 de cada %1 personas que dan positivo en ambas pruebas tiene la enfermedad.</translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test positive on both tests has the disorder.</source>
        <translation>Menos de 1 de cada %1 personas que dan positivo en ambas pruebas tiene la enfermedad.</translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test positive on both tests have the disorder.</source>
        <translation>Todas las personas que dan positivo en ambas pruebas, salvo aproximadamente 1 de cada %1, tienen la enfermedad.</translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test positive on both tests have the disorder.</source>
        <translation>Todas las personas que dan positivo en ambas pruebas, salvo menos de 1 de cada %1, tienen la enfermedad.</translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive on both tests have the disorder.</source>
        <translation>
            <numerusform>Aproximadamente %1 de cada %2 personas que dan positivo en ambas pruebas tiene la enfermedad.</numerusform>
            <numerusform>Aproximadamente %1 de cada %2 personas que dan positivo en ambas pruebas tienen la enfermedad.</numerusform>
        </translation>
    </message>
    <message>
        <source>None of the people who test positive, then negative, has the disorder.</source>
        <translation>Ninguna de las personas que dan positivo y después negativo tiene la enfermedad.</translation>
    </message>
    <message>
        <source>All the people who test positive, then negative, have the disorder.</source>
        <translation>Todas las personas que dan positivo y después negativo tienen la enfermedad.</translation>
    </message>
    <message>
        <source>About 1 in %1 people who test positive, then negative, has the disorder.</source>
        <translation>Aproximadamente 1 de cada %1 personas que dan positivo y después negativo tiene la enfermedad.</translation>
    </message>
    <message>
        <source>Fewer than 1 in %1 people who test positive, then negative, has the disorder.</source>
        <translation>Menos de 1 de cada %1 personas que dan positivo y después negativo tiene la enfermedad.</translation>
    </message>
    <message>
        <source>All but about 1 in %1 people who test positive, then negative, have the disorder.</source>
        <translation>Todas las personas que dan positivo y después negativo, salvo aproximadamente 1 de cada %1, tienen la enfermedad.</translation>
    </message>
    <message>
        <source>All but fewer than 1 in %1 people who test positive, then negative, have the disorder.</source>
        <translation>Todas las personas que dan positivo y después negativo, salvo menos de 1 de cada %1, tienen la enfermedad.</translation>
    </message>
    <message numerus="yes">
        <source>About %1 in %2 people who test positive, then negative, have the disorder.</source>
        <translation>
            <numerusform>Aproximadamente %1 de cada %2 personas que dan positivo y después negativo tiene la enfermedad.</numerusform>
            <numerusform>Aproximadamente %1 de cada %2 personas que dan positivo y después negativo tienen la enfermedad.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a prevalence above 0&#xa0;% and below 100&#xa0;%.</source>
        <translation>Elija una prevalencia superior al 0&#xa0;% e inferior al 100&#xa0;%.</translation>
    </message>
    <message>
        <source>%1 (95&#xa0;% logit interval %2)</source>
        <extracomment>%1 is a percentage, %2 its interval: &quot;7.10 % (95 % logit interval 5.91–8.58 %)&quot;.</extracomment>
        <translation>%1 (intervalo logit del 95&#xa0;%: %2)</translation>
    </message>
    <message>
        <source>In a group where %1 have the disorder, %2 of those who test positive have it, and %3 of those who test negative do not.</source>
        <extracomment>%1 is the prevalence, &quot;3 %&quot;; %2 and %3 percentages, perhaps with intervals.</extracomment>
        <translation>En un grupo en el que el %1 tiene la enfermedad, el %2 de quienes dan positivo la tiene, y el %3 de quienes dan negativo no la tiene.</translation>
    </message>
    <message>
        <source>In a group where %1 have the disorder, %2 of those who test positive have it; the negative predictive value is not defined.</source>
        <translation>En un grupo en el que el %1 tiene la enfermedad, el %2 de quienes dan positivo la tiene; el valor predictivo negativo no está definido.</translation>
    </message>
    <message>
        <source>These intervals take the group&apos;s prevalence as known; the table&apos;s intervals do not.</source>
        <translation>Estos intervalos consideran conocida la prevalencia del grupo; los intervalos de la tabla, no.</translation>
    </message>
    <message>
        <source>There are no intervals: percentages come without a sample size.</source>
        <translation>No hay intervalos: los porcentajes no incluyen el tamaño de la muestra.</translation>
    </message>
    <message>
        <source>%1 of those who test positive have the disorder.</source>
        <translation>El %1 de quienes dan positivo tiene la enfermedad.</translation>
    </message>
    <message>
        <source>%1 of those who test positive have the disorder, %2 of those who test negative do not.</source>
        <extracomment>%1 and %2 are percentages.</extracomment>
        <translation>El %1 de quienes dan positivo tiene la enfermedad; el %2 de quienes dan negativo no la tiene.</translation>
    </message>
    <message>
        <source>These figures assume that the two tests err independently of each other, in people with the disorder and in people without it. Tests that look at the same thing, such as two imaging tests, tend to err together, and then the second result adds less than these figures say.</source>
        <translation>Estas cifras suponen que las dos pruebas se equivocan de forma independiente entre sí, tanto en las personas con la enfermedad como en las personas sin ella. Las pruebas que examinan lo mismo, como dos pruebas de imagen, tienden a equivocarse a la vez, y entonces el segundo resultado aporta menos de lo que indican estas cifras.</translation>
    </message>
    <message>
        <source>Enter the second test&apos;s four counts, or its sensitivity and false-positive rate.</source>
        <translation>Introduzca los cuatro recuentos de la segunda prueba, o su sensibilidad y su tasa de falsos positivos.</translation>
    </message>
    <message>
        <source>Positive only when both tests are</source>
        <translation>Positivo solo si ambas pruebas lo son</translation>
    </message>
    <message>
        <source>Positive when either test is</source>
        <translation>Positivo si al menos una de las pruebas lo es</translation>
    </message>
    <message>
        <source>A second test is combined with the first by adding the logarithms of their likelihood ratios to the logarithm of the prior odds, with the sum of their variances (two independent studies); this assumes that the tests err independently of each other (conditional independence; Vacek, Biometrics 1985;41:959–968).</source>
        <translation>La segunda prueba se combina con la primera sumando los logaritmos de sus razones de verosimilitud al logaritmo de las odds preprueba, con la suma de sus varianzas (dos estudios independientes); esto supone que las pruebas se equivocan de forma independiente entre sí (independencia condicional; Vacek, Biometrics 1985;41:959–968).</translation>
    </message>
    <message>
        <source>95&#xa0;% confidence intervals by the Wilson score method for the proportions (Newcombe, Statistics in Medicine 1998;17:857–872), by the log method for the likelihood ratios (Simel, Samsa &amp; Matchar, Journal of Clinical Epidemiology 1991;44:763–770), and by the standard logit method for the predictive values at another prevalence, which takes that prevalence as known (Mercaldo, Lau &amp; Zhou, Statistics in Medicine 2007;26:2170–2183). Values are percentages, except the likelihood ratios.</source>
        <translation>Intervalos de confianza del 95&#xa0;% calculados por el método de puntuación de Wilson para las proporciones (Newcombe, Statistics in Medicine 1998;17:857–872), por el método logarítmico para las razones de verosimilitud (Simel, Samsa &amp; Matchar, Journal of Clinical Epidemiology 1991;44:763–770) y por el método logit estándar para los valores predictivos con otra prevalencia, que considera conocida esa prevalencia (Mercaldo, Lau &amp; Zhou, Statistics in Medicine 2007;26:2170–2183). Los valores son porcentajes, salvo las razones de verosimilitud.</translation>
    </message>
    <message>
        <source>Bayes&apos; theorem, told in natural frequencies for a population of %1 people. Percentages come without a sample size, so there are no confidence intervals. Values are percentages, except the likelihood ratios.</source>
        <extracomment>%1 is the number of people the natural frequencies are told for, &quot;1,000&quot;.</extracomment>
        <translation>Teorema de Bayes, expresado en frecuencias naturales para una población de %1 personas. Los porcentajes no incluyen el tamaño de la muestra, por lo que no hay intervalos de confianza. Los valores son porcentajes, salvo las razones de verosimilitud.</translation>
    </message>
    <message>
        <source>this study&apos;s group, where %1 have the disorder</source>
        <extracomment>Follows &quot;In&quot; in the second test&apos;s sentence; %1 is a percentage, &quot;0.300 %&quot;.</extracomment>
        <translation>el grupo de este estudio, en el que el %1 tiene la enfermedad</translation>
    </message>
    <message>
        <source>the group entered in the calculator, where %1 have the disorder</source>
        <extracomment>Follows &quot;In&quot; in the second test&apos;s sentence; %1 is a percentage, &quot;0.3 %&quot;.</extracomment>
        <translation>el grupo introducido en la calculadora, en el que el %1 tiene la enfermedad</translation>
    </message>
    <message>
        <source>a group where %1 have the disorder</source>
        <extracomment>Follows &quot;In&quot; in the second test&apos;s sentence; %1 is a percentage, &quot;10 %&quot;.</extracomment>
        <translation>un grupo en el que el %1 tiene la enfermedad</translation>
    </message>
    <message>
        <source>No probability can be given after two positive results: a false-positive rate of 0&#xa0;% makes the second test&apos;s positive likelihood ratio infinite, a certainty that no study can show.</source>
        <translation>No puede darse ninguna probabilidad tras dos resultados positivos: una tasa de falsos positivos del 0&#xa0;% hace infinita la razón de verosimilitud positiva de la segunda prueba, una certeza que ningún estudio puede demostrar.</translation>
    </message>
    <message>
        <source>No probability can be given after a positive, then a negative result: a false-positive rate of 100&#xa0;% makes the second test&apos;s negative likelihood ratio infinite, a certainty that no study can show.</source>
        <translation>No puede darse ninguna probabilidad tras un resultado positivo y luego uno negativo: una tasa de falsos positivos del 100&#xa0;% hace infinita la razón de verosimilitud negativa de la segunda prueba, una certeza que ningún estudio puede demostrar.</translation>
    </message>
    <message>
        <source>No probability can be given after two positive results: a sensitivity of 0&#xa0;% makes the second test&apos;s positive likelihood ratio 0, a certainty that no study can show.</source>
        <translation>No puede darse ninguna probabilidad tras dos resultados positivos: una sensibilidad del 0&#xa0;% hace nula la razón de verosimilitud positiva de la segunda prueba, una certeza que ningún estudio puede demostrar.</translation>
    </message>
    <message>
        <source>No probability can be given after a positive, then a negative result: a sensitivity of 100&#xa0;% makes the second test&apos;s negative likelihood ratio 0, a certainty that no study can show.</source>
        <translation>No puede darse ninguna probabilidad tras un resultado positivo y luego uno negativo: una sensibilidad del 100&#xa0;% hace nula la razón de verosimilitud negativa de la segunda prueba, una certeza que ningún estudio puede demostrar.</translation>
    </message>
    <message>
        <source>No probability can be given after two positive results: with a sensitivity and a false-positive rate of 0&#xa0;%, the second test&apos;s positive likelihood ratio is not defined.</source>
        <translation>No puede darse ninguna probabilidad tras dos resultados positivos: con una sensibilidad y una tasa de falsos positivos del 0&#xa0;%, la razón de verosimilitud positiva de la segunda prueba no está definida.</translation>
    </message>
    <message>
        <source>No probability can be given after a positive, then a negative result: with a sensitivity and a false-positive rate of 100&#xa0;%, the second test&apos;s negative likelihood ratio is not defined.</source>
        <translation>No puede darse ninguna probabilidad tras un resultado positivo y luego uno negativo: con una sensibilidad y una tasa de falsos positivos del 100&#xa0;%, la razón de verosimilitud negativa de la segunda prueba no está definida.</translation>
    </message>
    <message>
        <source>Enter the counts of the second test&apos;s study instead: with them, a count of 0 is allowed for.</source>
        <translation>Introduzca en su lugar los recuentos del estudio de la segunda prueba: con ellos se tiene en cuenta un recuento de 0.</translation>
    </message>
    <message>
        <source>In %1, of the people who test positive on the first test and positive on the second, %2 have the disorder; of those who test positive, then negative, %3 have it.</source>
        <extracomment>%1 is a group, &quot;this study&apos;s group, where 0.300 % have the disorder&quot;; %2 and %3 are percentages, perhaps with their intervals.</extracomment>
        <translation>En %1, el %2 de las personas que dan positivo en la primera prueba y también en la segunda tiene la enfermedad, y el %3 de las que dan positivo en la primera y negativo en la segunda la tiene.</translation>
    </message>
    <message>
        <source>In %1, of the people who test positive on the first test and positive on the second, %2 have the disorder.</source>
        <extracomment>%1 is a group, &quot;a group where 10 % have the disorder&quot;; %2 a percentage, perhaps with its interval.</extracomment>
        <translation>En %1, el %2 de las personas que dan positivo en la primera prueba y también en la segunda tiene la enfermedad.</translation>
    </message>
    <message>
        <source>In %1, of the people who test positive on the first test, then negative on the second, %2 have the disorder.</source>
        <extracomment>%1 is a group, &quot;a group where 10 % have the disorder&quot;; %2 a percentage, perhaps with its interval.</extracomment>
        <translation>En %1, el %2 de las personas que dan positivo en la primera prueba y negativo en la segunda tiene la enfermedad.</translation>
    </message>
    <message>
        <source>One of the second test&apos;s counts is 0, so 0.5 was added to each of its four counts (the Haldane–Anscombe correction) to keep its likelihood ratios finite.</source>
        <translation>Uno de los recuentos de la segunda prueba es 0, por lo que se sumó 0,5 a cada uno de sus cuatro recuentos (corrección de Haldane-Anscombe) para que sus razones de verosimilitud sigan siendo finitas.</translation>
    </message>
    <message>
        <source>The second test&apos;s percentages must be between 0 and 100.</source>
        <translation>Los porcentajes de la segunda prueba deben estar entre 0 y 100.</translation>
    </message>
    <message>
        <source>The second test&apos;s counts need people with the disorder and people without it.</source>
        <translation>Los recuentos de la segunda prueba deben incluir personas con la enfermedad y personas sin ella.</translation>
    </message>
    <message>
        <source>As one of the second test&apos;s counts is 0, 0.5 is added to each of its four counts before its likelihood ratios, their intervals and its rates are computed (the Haldane–Anscombe correction; Haldane, Annals of Human Genetics 1956;20:309–311).</source>
        <translation>Como uno de los recuentos de la segunda prueba es 0, se suma 0,5 a cada uno de sus cuatro recuentos antes de calcular sus razones de verosimilitud, sus intervalos y sus tasas (corrección de Haldane-Anscombe; Haldane, Annals of Human Genetics 1956;20:309–311).</translation>
    </message>
    <message>
        <source>Of %1, nobody has the disorder.</source>
        <extracomment>%1 is &quot;10,000 people&quot;.</extracomment>
        <translation>De %1, ninguna tiene la enfermedad.</translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests positive.</source>
        <extracomment>%1 is &quot;10,000 people&quot;.</extracomment>
        <translation>De %1, una tiene la enfermedad y da positivo.</translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests negative.</source>
        <translation>De %1, una tiene la enfermedad y da negativo.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %2 have the disorder, and %3 of them test positive.</source>
        <extracomment>%1 is &quot;10,000 people&quot;, %2 the number with the disorder, %3 the number of them who test positive, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>De %1, %2 tienen la enfermedad; de ellas, %3 da positivo.</numerusform>
            <numerusform>De %1, %2 tienen la enfermedad; de ellas, %3 dan positivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody is without the disorder.</source>
        <translation>Todas las personas tienen la enfermedad.</translation>
    </message>
    <message>
        <source>The one person without the disorder also tests positive.</source>
        <translation>La única persona sin la enfermedad también da positivo.</translation>
    </message>
    <message>
        <source>The one person without the disorder tests negative.</source>
        <translation>La única persona sin la enfermedad da negativo.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 also test positive.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them who test positive, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>De las %1 personas sin la enfermedad, %2 también da positivo.</numerusform>
            <numerusform>De las %1 personas sin la enfermedad, %2 también dan positivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>So nobody tests positive.</source>
        <translation>Así pues, nadie da positivo.</translation>
    </message>
    <message>
        <source>So the one person who tests positive has the disorder: %1.</source>
        <extracomment>%1 is a percentage, &quot;100 %&quot;.</extracomment>
        <translation>Así pues, la única persona que da positivo tiene la enfermedad: %1.</translation>
    </message>
    <message>
        <source>So the one person who tests positive does not have the disorder: %1.</source>
        <translation>Así pues, la única persona que da positivo no tiene la enfermedad: %1.</translation>
    </message>
    <message numerus="yes">
        <source>So of the %1 people who test positive, %2 have the disorder: %3.</source>
        <extracomment>%1 is the number who test positive, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage, &quot;4.78 %&quot;.</extracomment>
        <translation>
            <numerusform>Así pues, de las %1 personas que dan positivo, %2 tiene la enfermedad: %3.</numerusform>
            <numerusform>Así pues, de las %1 personas que dan positivo, %2 tienen la enfermedad: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody tests positive.</source>
        <translation>Nadie da positivo.</translation>
    </message>
    <message>
        <source>The one person who tests positive (thick orange box) has the disorder: %1.</source>
        <extracomment>Under the frequency tree; %1 is a percentage.</extracomment>
        <translation>La única persona que da positivo (recuadro naranja de borde grueso) tiene la enfermedad: %1.</translation>
    </message>
    <message>
        <source>The one person who tests positive (thick orange box) does not have the disorder: %1.</source>
        <translation>La única persona que da positivo (recuadro naranja de borde grueso) no tiene la enfermedad: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people who test positive (thick orange boxes), %2 have the disorder: %3.</source>
        <extracomment>Under the frequency tree; %1 is the number who test positive, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage.</extracomment>
        <translation>
            <numerusform>De las %1 personas que dan positivo (recuadros naranja de borde grueso), %2 tiene la enfermedad: %3.</numerusform>
            <numerusform>De las %1 personas que dan positivo (recuadros naranja de borde grueso), %2 tienen la enfermedad: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nobody tests positive on both tests.</source>
        <translation>Nadie da positivo en ambas pruebas.</translation>
    </message>
    <message>
        <source>The one person positive on both tests (thick orange box) has the disorder: %1.</source>
        <extracomment>Under the frequency tree of two tests; %1 is a percentage.</extracomment>
        <translation>La única persona con resultado positivo en ambas pruebas (recuadro naranja de borde grueso) tiene la enfermedad: %1.</translation>
    </message>
    <message>
        <source>The one person positive on both tests (thick orange box) does not have the disorder: %1.</source>
        <translation>La única persona con resultado positivo en ambas pruebas (recuadro naranja de borde grueso) no tiene la enfermedad: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people positive on both tests (thick orange boxes), %2 have the disorder: %3.</source>
        <extracomment>Under the frequency tree of two tests; %1 is the number positive on both tests, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage.</extracomment>
        <translation>
            <numerusform>De las %1 personas con resultado positivo en ambas pruebas (recuadros naranja de borde grueso), %2 tiene la enfermedad: %3.</numerusform>
            <numerusform>De las %1 personas con resultado positivo en ambas pruebas (recuadros naranja de borde grueso), %2 tienen la enfermedad: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests positive on both tests.</source>
        <extracomment>%1 is &quot;10,000 people&quot;.</extracomment>
        <translation>De %1, una tiene la enfermedad y da positivo en ambas pruebas.</translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests positive on the first test, then negative on the second.</source>
        <translation>De %1, una tiene la enfermedad, da positivo en la primera prueba y negativo en la segunda.</translation>
    </message>
    <message>
        <source>Of %1, one has the disorder and tests negative on the first test.</source>
        <translation>De %1, una tiene la enfermedad y da negativo en la primera prueba.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %2 have the disorder, and %3 of them test positive on the first test and %4 on both.</source>
        <extracomment>%1 is &quot;100,000 people&quot;, %2 the number with the disorder, %3 the number of them positive on the first test, which chooses the plural form, %4 the number positive on both.</extracomment>
        <translation>
            <numerusform>De %1, %2 tienen la enfermedad; de ellas, %3 da positivo en la primera prueba y %4 en ambas.</numerusform>
            <numerusform>De %1, %2 tienen la enfermedad; de ellas, %3 dan positivo en la primera prueba y %4 en ambas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The one person without the disorder tests positive on both tests.</source>
        <translation>La única persona sin la enfermedad da positivo en ambas pruebas.</translation>
    </message>
    <message>
        <source>The one person without the disorder tests positive on the first test, then negative on the second.</source>
        <translation>La única persona sin la enfermedad da positivo en la primera prueba y negativo en la segunda.</translation>
    </message>
    <message>
        <source>The one person without the disorder tests negative on the first test.</source>
        <translation>La única persona sin la enfermedad da negativo en la primera prueba.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 test positive on the first test and %3 on both.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them positive on the first test, which chooses the plural form, %3 the number positive on both.</extracomment>
        <translation>
            <numerusform>De las %1 personas sin la enfermedad, %2 da positivo en la primera prueba y %3 en ambas.</numerusform>
            <numerusform>De las %1 personas sin la enfermedad, %2 dan positivo en la primera prueba y %3 en ambas.</numerusform>
        </translation>
    </message>
    <message>
        <source>So nobody has two positive results.</source>
        <translation>Así pues, nadie tiene dos resultados positivos.</translation>
    </message>
    <message>
        <source>So the one person with two positive results has the disorder: %1.</source>
        <extracomment>%1 is a percentage.</extracomment>
        <translation>Así pues, la única persona con dos resultados positivos tiene la enfermedad: %1.</translation>
    </message>
    <message>
        <source>So the one person with two positive results does not have the disorder: %1.</source>
        <translation>Así pues, la única persona con dos resultados positivos no tiene la enfermedad: %1.</translation>
    </message>
    <message numerus="yes">
        <source>So of the %1 people with two positive results, %2 have the disorder: %3.</source>
        <extracomment>%1 is the number with two positive results, %2 the number of them with the disorder, which chooses the plural form, %3 a percentage, &quot;47.4 %&quot;.</extracomment>
        <translation>
            <numerusform>Así pues, de las %1 personas con dos resultados positivos, %2 tiene la enfermedad: %3.</numerusform>
            <numerusform>Así pues, de las %1 personas con dos resultados positivos, %2 tienen la enfermedad: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of %1, %2 have the disorder, and none of them tests positive.</source>
        <extracomment>%1 is &quot;10,000 people&quot;, %2 the number with the disorder.</extracomment>
        <translation>De %1, %2 tienen la enfermedad, y ninguna de ellas da positivo.</translation>
    </message>
    <message>
        <source>The one person without the disorder tests positive.</source>
        <translation>La única persona sin la enfermedad da positivo.</translation>
    </message>
    <message>
        <source>Of the %1 people without the disorder, none tests positive.</source>
        <extracomment>%1 is the number without the disorder.</extracomment>
        <translation>De las %1 personas sin la enfermedad, ninguna da positivo.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 test positive.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them who test positive, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>De las %1 personas sin la enfermedad, %2 da positivo.</numerusform>
            <numerusform>De las %1 personas sin la enfermedad, %2 dan positivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>So none of the %1 people who test positive has the disorder: %2.</source>
        <extracomment>%1 is the number who test positive, %2 a percentage, &quot;0 %&quot;.</extracomment>
        <translation>Así pues, ninguna de las %1 personas que dan positivo tiene la enfermedad: %2.</translation>
    </message>
    <message>
        <source>None of the %1 people who test positive (thick orange boxes) has the disorder: %2.</source>
        <extracomment>Under the frequency tree; %1 is the number who test positive, %2 a percentage, &quot;0 %&quot;.</extracomment>
        <translation>Ninguna de las %1 personas que dan positivo (recuadros naranja de borde grueso) tiene la enfermedad: %2.</translation>
    </message>
    <message>
        <source>None of the %1 people positive on both tests (thick orange boxes) has the disorder: %2.</source>
        <extracomment>Under the frequency tree of two tests; %1 is the number positive on both tests, %2 a percentage, &quot;0 %&quot;.</extracomment>
        <translation>Ninguna de las %1 personas con resultado positivo en ambas pruebas (recuadros naranja de borde grueso) tiene la enfermedad: %2.</translation>
    </message>
    <message>
        <source>Of %1, %2 have the disorder, and none of them tests positive on the first test.</source>
        <extracomment>%1 is &quot;100,000 people&quot;, %2 the number with the disorder.</extracomment>
        <translation>De %1, %2 tienen la enfermedad, y ninguna de ellas da positivo en la primera prueba.</translation>
    </message>
    <message numerus="yes">
        <source>Of %1, %2 have the disorder, and %3 of them test positive on the first test but none on both.</source>
        <extracomment>%1 is &quot;100,000 people&quot;, %2 the number with the disorder, %3 the number of them positive on the first test, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>De %1, %2 tienen la enfermedad; de ellas, %3 da positivo en la primera prueba, pero ninguna en ambas.</numerusform>
            <numerusform>De %1, %2 tienen la enfermedad; de ellas, %3 dan positivo en la primera prueba, pero ninguna en ambas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Of the %1 people without the disorder, none tests positive on the first test.</source>
        <extracomment>%1 is the number without the disorder.</extracomment>
        <translation>De las %1 personas sin la enfermedad, ninguna da positivo en la primera prueba.</translation>
    </message>
    <message numerus="yes">
        <source>Of the %1 people without the disorder, %2 test positive on the first test but none on both.</source>
        <extracomment>%1 is the number without the disorder, %2 the number of them positive on the first test, which chooses the plural form.</extracomment>
        <translation>
            <numerusform>De las %1 personas sin la enfermedad, %2 da positivo en la primera prueba, pero ninguna en ambas.</numerusform>
            <numerusform>De las %1 personas sin la enfermedad, %2 dan positivo en la primera prueba, pero ninguna en ambas.</numerusform>
        </translation>
    </message>
    <message>
        <source>So none of the %1 people with two positive results has the disorder: %2.</source>
        <extracomment>%1 is the number with two positive results, %2 a percentage, &quot;0 %&quot;.</extracomment>
        <translation>Así pues, ninguna de las %1 personas con dos resultados positivos tiene la enfermedad: %2.</translation>
    </message>
    <message>
        <source>How many times as often people with the disorder test positive as people without it.</source>
        <translation>El cociente entre la frecuencia de un resultado positivo en las personas con la enfermedad y en las personas sin ella.</translation>
    </message>
    <message>
        <source>How many times as often people with the disorder test negative as people without it; below 1, less often.</source>
        <translation>El cociente entre la frecuencia de un resultado negativo en las personas con la enfermedad y en las personas sin ella; por debajo de 1, es menos frecuente en las primeras.</translation>
    </message>
    <message numerus="yes">
        <source>a group whose sample of %1 people has %2 with the disorder</source>
        <extracomment>Follows &quot;In&quot; in the second test&apos;s sentence; %1 is the people of a sample (the plural form follows it), %2 those of them with the disorder.</extracomment>
        <translation>
            <numerusform>un grupo cuya muestra de %1 persona tiene %2 con la enfermedad</numerusform>
            <numerusform>un grupo cuya muestra de %1 personas tiene %2 con la enfermedad</numerusform>
        </translation>
    </message>
    <message>
        <source>With Jeffreys priors, the 95&#xa0;% Bayesian credible interval of the positive predictive value in the group is %1, and that of the negative predictive value %2.</source>
        <extracomment>%1 and %2 are ranges of percentages, &quot;0.00–12.3 %&quot;.</extracomment>
        <translation>Con distribuciones a priori de Jeffreys, el intervalo de credibilidad bayesiano del 95&#xa0;% del valor predictivo positivo en el grupo es %1, y el del valor predictivo negativo, %2.</translation>
    </message>
    <message>
        <source>In the group, %1 of those who test positive have the disorder, and %2 of those who test negative do not.</source>
        <extracomment>%1 and %2 are percentages with their intervals.</extracomment>
        <translation>En el grupo, el %1 de quienes dan positivo tiene la enfermedad, y el %2 de quienes dan negativo no la tiene.</translation>
    </message>
    <message>
        <source>In the group, %1 of those who test positive have the disorder; the negative predictive value is not defined.</source>
        <translation>En el grupo, el %1 de quienes dan positivo tiene la enfermedad; el valor predictivo negativo no está definido.</translation>
    </message>
    <message>
        <source>These intervals carry the uncertainty of both samples: the table’s and the group’s.</source>
        <translation>Estos intervalos recogen la incertidumbre de ambas muestras: la de la tabla y la del grupo.</translation>
    </message>
    <message>
        <source>These intervals carry the uncertainty of the group’s sample alone: percentages come without a sample size.</source>
        <translation>Estos intervalos solo recogen la incertidumbre de la muestra del grupo: los porcentajes no indican el tamaño de su muestra.</translation>
    </message>
    <message>
        <source>The group’s prevalence comes from a sample: its 95&#xa0;% interval is Wilson’s, and on the logit scale its variance, 1/x + 1/(n − x) for x of n people, is added to that of the predictive values (the delta method).</source>
        <translation>La prevalencia del grupo procede de una muestra: su intervalo del 95&#xa0;% es el de Wilson, y en la escala logit su varianza, 1/x + 1/(n − x) para x de n personas, se suma a la de los valores predictivos (método delta).</translation>
    </message>
    <message>
        <source>Beta(x + ½, n − x + ½) for the prevalence, and likewise for the sensitivity and the specificity from the table’s counts</source>
        <translation>Beta(x + ½, n − x + ½) para la prevalencia, y del mismo modo para la sensibilidad y la especificidad a partir de los recuentos de la tabla</translation>
    </message>
    <message>
        <source>Beta(x + ½, n − x + ½) for the prevalence, the test’s percentages taken as known</source>
        <translation>Beta(x + ½, n − x + ½) para la prevalencia, con los porcentajes de la prueba tomados como conocidos</translation>
    </message>
    <message>
        <source>With Jeffreys priors (%1), computed by numerical integration, the 95&#xa0;% Bayesian credible intervals are %2 for the positive predictive value and %3 for the negative one.</source>
        <extracomment>%1 says which priors; %2 and %3 are ranges of percentages, &quot;13.9–57.3 %&quot;.</extracomment>
        <translation>Con distribuciones a priori de Jeffreys (%1), calculados por integración numérica, los intervalos de credibilidad bayesianos del 95&#xa0;% son %2 para el valor predictivo positivo y %3 para el negativo.</translation>
    </message>
</context>
</TS>
