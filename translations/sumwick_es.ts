<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>times</source>
        <translation>por</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n intento</numerusform>
            <numerusform>%n intentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>%n acierto</numerusform>
            <numerusform>%n aciertos</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>Correcto. %1 de %2.</translation>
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
        <translation>Pulsa %1 para responder</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>todas las tablas mezcladas</translation>
    </message>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>tabla del 1</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>tabla del 2</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>tabla del 3</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>tabla del 4</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>tabla del 5</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>tabla del 6</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>tabla del 7</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>tabla del 8</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>tabla del 9</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1: ¡calcula!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>score</source>
        <translation>nota</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>Tiempo en minutos</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>Para el reloj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>¡Ya!</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>Pone en marcha el reloj</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>¡Incorrecto!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
</context>
</TS>
