<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>минус</translation>
    </message>
    <message>
        <source>times</source>
        <translation>умножить на</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n попытка</numerusform>
            <numerusform>%n попытки</numerusform>
            <numerusform>%n попыток</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>%n верный ответ</numerusform>
            <numerusform>%n верных ответа</numerusform>
            <numerusform>%n верных ответов</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>Правильно. %1 из %2.</translation>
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
        <translation>Нажми %1, чтобы ответить</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>все таблицы вперемешку</translation>
    </message>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>таблица умножения на 1</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>таблица умножения на 2</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>таблица умножения на 3</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>таблица умножения на 4</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>таблица умножения на 5</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>таблица умножения на 6</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>таблица умножения на 7</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>таблица умножения на 8</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>таблица умножения на 9</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1: считай!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Сложи</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Вычти</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Умножь</translation>
    </message>
    <message>
        <source>score</source>
        <translation>счёт</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Заново</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Ответы</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>Время в минутах</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>Останавливает таймер</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>Запускает таймер</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Неверно!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>Время вышло!</translation>
    </message>
</context>
</TS>
