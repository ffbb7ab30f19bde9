<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>più</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>meno</translation>
    </message>
    <message>
        <source>times</source>
        <translation>per</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentativo</numerusform>
            <numerusform>%n tentativi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>%n giusto</numerusform>
            <numerusform>%n giusti</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>Giusto. %1 su %2.</translation>
    </message>
    <message>
        <source>%1 %2 %3. 1: %4, 2: %5, 3: %6, 4: %7, 5: %8</source>
        <extracomment>Left operand, operator in words, right operand, then each answer after its key.</extracomment>
        <translation>%1 %2 %3. 1: %4, 2: %5, 3: %6, 4: %7, 5: %8</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A page&apos;s tab, as a screen reader names it: the caption, then the page&apos;s problem.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score: the attempts (%1), then how many of them were answered right (%2). A language may join them with its own comma, or the other way round.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>sumwick::AnswerTile</name>
    <message>
        <source>Press %1 to answer</source>
        <translation>Premi %1 per rispondere</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>tutte le tabelline mescolate</translation>
    </message>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>tabellina dell&apos;1</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>tabellina del 2</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>tabellina del 3</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>tabellina del 4</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>tabellina del 5</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>tabellina del 6</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>tabellina del 7</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>tabellina dell&apos;8</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>tabellina del 9</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1: calcola!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addizioni</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Sottrazioni</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Tabelline</translation>
    </message>
    <message>
        <source>score</source>
        <translation>punti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tabellina</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>A caso</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>Durata in minuti</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>Ferma il cronometro</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Via!</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>Avvia il cronometro</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Sbagliato!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>Tempo scaduto!</translation>
    </message>
</context>
</TS>
