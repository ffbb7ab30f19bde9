<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>cộng</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>trừ</translation>
    </message>
    <message>
        <source>times</source>
        <translation>nhân</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score: the attempts (%1), then how many of them were answered right (%2). A language may join them with its own comma, or the other way round.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>đã làm %n câu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>đúng %n câu</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>Đúng rồi. Đúng %1 trên %2 câu.</translation>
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
</context>
<context>
    <name>sumwick::AnswerTile</name>
    <message>
        <source>Press %1 to answer</source>
        <translation>Bấm %1 để trả lời</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>bảng nhân 1</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>bảng nhân 2</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>bảng nhân 3</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>bảng nhân 4</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>bảng nhân 5</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>bảng nhân 6</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>bảng nhân 7</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>bảng nhân 8</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>bảng nhân 9</translation>
    </message>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>tất cả các bảng nhân trộn lẫn</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1: tính đi!</translation>
    </message>
    <message>
        <source>score</source>
        <translation>điểm</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Đáp án</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Cộng</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Trừ</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Nhân</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Bảng nhân</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Trộn</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Hẹn giờ</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>Hẹn</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>Thời gian tính bằng phút</translation>
    </message>
    <message>
        <source>min</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>Dừng đồng hồ hẹn giờ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Chạy</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>Cho đồng hồ hẹn giờ chạy</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Sai rồi!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>Hết giờ!</translation>
    </message>
</context>
</TS>
