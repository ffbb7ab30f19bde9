<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>συν</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>πλην</translation>
    </message>
    <message>
        <source>times</source>
        <translation>επί</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n προσπάθεια</numerusform>
            <numerusform>%n προσπάθειες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>%n σωστή</numerusform>
            <numerusform>%n σωστές</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>Σωστά. %1 από %2.</translation>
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
        <translation>Πάτησε %1 για να απαντήσεις</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>όλη η προπαίδεια ανακατεμένη</translation>
    </message>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>προπαίδεια του 1</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>προπαίδεια του 2</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>προπαίδεια του 3</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>προπαίδεια του 4</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>προπαίδεια του 5</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>προπαίδεια του 6</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>προπαίδεια του 7</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>προπαίδεια του 8</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>προπαίδεια του 9</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1: πράξεις</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Πρόσθεση</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Προπαίδεια</translation>
    </message>
    <message>
        <source>score</source>
        <translation>σκορ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ξανά</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Απαντήσεις</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Προπαίδεια</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Τυχαία</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Χρονόμετρο</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>Χρόνος σε λεπτά</translation>
    </message>
    <message>
        <source>min</source>
        <translation>λεπ.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Στοπ</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>Σταματά το χρονόμετρο</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Πάμε!</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>Ξεκινά το χρονόμετρο</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Λάθος!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>Τέλος χρόνου!</translation>
    </message>
</context>
</TS>
