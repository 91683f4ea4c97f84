<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>Wording</name>
    <message numerus="yes">
        <source>%1 people</source>
        <translation>
            <numerusform>%1 person</numerusform>
            <numerusform>%1 people</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of them test positive</source>
        <translation>
            <numerusform>%1 of them tests positive</numerusform>
            <numerusform>%1 of them test positive</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 also test positive</source>
        <translation>
            <numerusform>%1 also tests positive</numerusform>
            <numerusform>%1 also test positive</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 people who test positive</source>
        <translation>
            <numerusform>%1 person who tests positive</numerusform>
            <numerusform>%1 people who test positive</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 have the disorder</source>
        <translation>
            <numerusform>%1 has the disorder</numerusform>
            <numerusform>%1 have the disorder</numerusform>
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
        <source>%1 of them test positive on the first test and %2 on both</source>
        <extracomment>%1 people test positive on the first test, %2 on both.</extracomment>
        <translation>
            <numerusform>%1 of them tests positive on the first test and %2 on both</numerusform>
            <numerusform>%1 of them test positive on the first test and %2 on both</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 test positive on the first test and %2 on both</source>
        <translation>
            <numerusform>%1 tests positive on the first test and %2 on both</numerusform>
            <numerusform>%1 test positive on the first test and %2 on both</numerusform>
        </translation>
    </message>
</context>
</TS>
