<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>PlayerResultsPanel</name>
    <message numerus="yes">
        <location filename="../results/PlayerResultsPanel.cpp" line="+85"/>
        <source>zu wenige Antworten (%n von %1)</source>
        <extracomment>Instead of a threshold; %n is the number of answers, %1 the number needed</extracomment>
        <translation>
            <numerusform>zu wenige Antworten (%n von %1)</numerusform>
            <numerusform>zu wenige Antworten (%n von %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+42"/>
        <source>%n Antworten, %1 % richtig, %2 ohne Antwort</source>
        <extracomment>%n answers, %1 percent of them right, %2 pairs not answered</extracomment>
        <translation>
            <numerusform>%n Antwort, %1 % richtig, %2 ohne Antwort</numerusform>
            <numerusform>%n Antworten, %1 % richtig, %2 ohne Antwort</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n Antworten unter %1 ms: zu früh, nicht gezählt</source>
        <extracomment>Answers given sooner than an eye can after the pair appeared; %n is their number, %1 the milliseconds</extracomment>
        <translation>
            <numerusform>%n Antwort unter %1 ms: zu früh, nicht gezählt</numerusform>
            <numerusform>%n Antworten unter %1 ms: zu früh, nicht gezählt</numerusform>
        </translation>
    </message>
</context>
</TS>
