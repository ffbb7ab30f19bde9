// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#pragma once

#include "tests/support/pages.h"
#include "window/frmcalc.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <vector>

namespace sumwick::test {

// The window's own words in one language: what the code says where the .qm file of
// that code has nothing, which is the English of today.
struct Language
{
    // language() matches this exactly or as the prefix before an underscore, and writing() keys on
    // it too, so "ar" also serves "ar_MA".
    QString code; // as in translations/sumwick_<code>.ts
    // Expected window title, compared as the "caption=" entry of fixedTexts.
    QString caption;
    // Page titles in tab order; fixedTexts adds one "tab=" entry for each, so a row needs as many
    // as SSTab1 has pages, in the same order.
    QStringList tabs;
    // score is the caption of all three pages' score labels, reset of every page's reset button,
    // answers of every page's frame, options of fraopt, random of optrnd's visible text, timer of
    // fratime's spoken name, laptime of Label1, min of Label2, cancel of cmdtimereset and start of
    // cmdstart.
    QString score, reset, answers, options, random, timer, laptime, min, cancel, start;
    QString wrong, timesUp;
    // fixedTexts reads entries 0, 1 and 2 as the spoken names of lbl2, lblsubtr2 and lblmultiply2,
    // so a row needs at least three.
    QStringList operatorWords; // plus, minus, times
    // pressToAnswer takes the key's digit in %1 and is the spoken description of the answer tiles;
    // lapTimeInMinutes is txttime's spoken name; the last two are the spoken descriptions of
    // cmdtimereset and cmdstart.
    QString pressToAnswer, lapTimeInMinutes, stopsTheTimer, startsTheTimer;
    // One entry per sample of scoreSamples(), in the same order; the rows written right to left
    // hold their numbers already in the digits they show.
    QStringList scores; // the scores of scoreSamples(), as a screen reader says them
    // Several rows put %2 before %1, as tr, hu and zh_CN do; QString::arg fills the
    // lowest-numbered marker first wherever it stands, so the marker order in a row carries no
    // meaning.
    QString rightAnswer; // right answers %1 of attempts %2
    // fixedTexts passes this through Writing::inDigits, which is why it is kept in Western digits
    // here, unlike the scores.
    QString threeTimesTable; // the option of table 3, as a screen reader names it, in Western digits
    // optrnd's spoken name, while `random` is its visible text; fixedTexts checks both.
    QString allTables;   // "Random", as a screen reader names it
};

// Scores that reach every plural form of the shipped languages: none, one, two, few and
// many.
inline std::vector<ScoreNumbers> scoreSamples()
{
    // Each pair lines up with the entry of the same index in every row's scores; 5 and 22 land in
    // different plural forms, as the ru row shows with "попыток" for 5 and "попытки" for 22, and
    // {22, 1}, the one pair whose numbers differ, shows a row with the two numbers swapped.
    return {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 5}, {22, 22}, {22, 1}};
}

// Names the row in a failure, not its bytes.
inline void PrintTo(const Language &row, std::ostream *out)
{
    *out << row.code.toStdString();
}

inline const std::vector<Language> &languages()
{
    // Built once, on the first call, and kept for the program's life, so the reference returned
    // stays valid; each brace row fills the members in the order Language declares them, and since
    // almost all are QString, a value put in the wrong place compiles and lands in the wrong
    // field.
    static const std::vector<Language> table = {
        {"en", "Test Your Sumwick", {"Add", "Subtract", "Multiply"}, "score", "Reset", "Answers",
         "Options", "Random", "Timer", "Laptime", "min", "Cancel", "Start", "Wrong!", "Time's up!",
         {"plus", "minus", "times"}, "Press %1 to answer", "Lap time in minutes",
         "Stops the lap timer", "Starts the lap timer", {"0 attempts, 0 correct",
         "1 attempt, 1 correct", "2 attempts, 2 correct", "3 attempts, 3 correct", "5 attempts, 5 correct",
         "22 attempts, 22 correct", "22 attempts, 1 correct"},
         "Right. %1 of %2.", "3 times table", "all tables mixed"},
        {"de", "Übe mit Sumwick", {"Plus", "Minus", "Einmaleins"}, "Stand", "Neu", "Antworten",
         "Reihe", "Zufall", "Zeit", "Dauer", "min", "Stopp", "Los", "Falsch!", "Die Zeit ist um!",
         {"plus", "minus", "mal"}, "Antworte mit der Taste %1", "Dauer in Minuten",
         "Hält die Uhr an", "Startet die Uhr", {"0 Versuche, 0 richtig", "1 Versuch, 1 richtig",
         "2 Versuche, 2 richtig", "3 Versuche, 3 richtig", "5 Versuche, 5 richtig", "22 Versuche, 22 richtig",
         "22 Versuche, 1 richtig"},
         "Richtig. %1 von %2.", "3er-Reihe", "alle Reihen gemischt"},
        {"fr", "Sumwick\u00a0: calculs", {"Additionner", "Soustraire", "Multiplier"}, "score",
         "Effacer", "Réponses", "Table", "Mélange", "Minuteur", "Durée", "min", "Stop", "Départ",
         "Faux\u00a0!", "Le temps est écoulé\u00a0!", {"plus", "moins", "fois"},
         "Appuie sur %1 pour répondre", "Durée en minutes", "Arrête le minuteur",
         "Lance le minuteur", {"0 essai, 0 bonne réponse", "1 essai, 1 bonne réponse",
         "2 essais, 2 bonnes réponses", "3 essais, 3 bonnes réponses", "5 essais, 5 bonnes réponses",
         "22 essais, 22 bonnes réponses", "22 essais, 1 bonne réponse"},
         "Bonne réponse. %1 sur %2.", "table de 3", "toutes les tables mélangées"},
        {"es", "Sumwick: ¡calcula!", {"Sumar", "Restar", "Multiplicar"}, "nota", "Borrar",
         "Respuestas", "Tabla", "Al azar", "Reloj", "Tiempo", "min", "Parar", "¡Ya!",
         "¡Incorrecto!", "¡Se acabó el tiempo!", {"más", "menos", "por"}, "Pulsa %1 para responder",
         "Tiempo en minutos", "Para el reloj", "Pone en marcha el reloj", {"0 intentos, 0 aciertos",
         "1 intento, 1 acierto", "2 intentos, 2 aciertos", "3 intentos, 3 aciertos", "5 intentos, 5 aciertos",
         "22 intentos, 22 aciertos", "22 intentos, 1 acierto"},
         "Correcto. %1 de %2.", "tabla del 3", "todas las tablas mezcladas"},
        {"it", "Sumwick: calcola!", {"Addizioni", "Sottrazioni", "Tabelline"}, "punti", "Azzera",
         "Risposte", "Tabellina", "A caso", "Tempo", "Durata", "min", "Ferma", "Via!", "Sbagliato!",
         "Tempo scaduto!", {"più", "meno", "per"}, "Premi %1 per rispondere", "Durata in minuti",
         "Ferma il cronometro", "Avvia il cronometro", {"0 tentativi, 0 giusti",
         "1 tentativo, 1 giusto", "2 tentativi, 2 giusti", "3 tentativi, 3 giusti", "5 tentativi, 5 giusti",
         "22 tentativi, 22 giusti", "22 tentativi, 1 giusto"},
         "Giusto. %1 su %2.", "tabellina del 3", "tutte le tabelline mescolate"},
        {"pl", "Sumwick: liczymy!", {"Dodaj", "Odejmij", "Pomnóż"}, "wynik", "Zeruj", "Odpowiedzi",
         "Tabliczka", "Losowo", "Minutnik", "Czas", "min", "Stop", "Start", "Źle!", "Koniec czasu!",
         {"plus", "minus", "razy"}, "Naciśnij %1, aby odpowiedzieć", "Czas w minutach",
         "Zatrzymuje minutnik", "Uruchamia minutnik", {"0 prób, 0 dobrych", "1 próba, 1 dobra",
         "2 próby, 2 dobre", "3 próby, 3 dobre", "5 prób, 5 dobrych", "22 próby, 22 dobre", "22 próby, 1 dobra"},
         "Dobrze. %1 z %2.", "tabliczka mnożenia przez 3", "wszystkie tabliczki razem"},
        {"nl", "Sumwick-sommen", {"Optellen", "Aftrekken", "Tafels"}, "score", "Wissen",
         "Antwoorden", "Tafel", "Mix", "Tijd", "Duur", "min", "Stop", "Start", "Fout!",
         "De tijd is om!", {"plus", "min", "keer"}, "Druk op %1 om te antwoorden",
         "Duur in minuten", "Zet de klok stil", "Zet de klok aan", {"0 pogingen, 0 goed",
         "1 poging, 1 goed", "2 pogingen, 2 goed", "3 pogingen, 3 goed", "5 pogingen, 5 goed", "22 pogingen, 22 goed",
         "22 pogingen, 1 goed"},
         "Goed zo. %1 van de %2.", "tafel van 3", "alle tafels door elkaar"},
        {"pt_BR", "Sumwick: calcule!", {"Somar", "Subtrair", "Multiplicar"}, "nota", "Zerar",
         "Respostas", "Tabuada", "Sorteio", "Cronômetro", "Tempo", "min", "Parar", "Já!", "Errado!",
         "Acabou o tempo!", {"mais", "menos", "vezes"}, "Aperte %1 para responder",
         "Tempo em minutos", "Para o cronômetro", "Liga o cronômetro", {"tentativas: 0, acertos: 0",
         "tentativas: 1, acertos: 1", "tentativas: 2, acertos: 2", "tentativas: 3, acertos: 3", "tentativas: 5, acertos: 5",
         "tentativas: 22, acertos: 22", "tentativas: 22, acertos: 1"},
         "Certo. %1 de %2.", "tabuada do 3", "todas as tabuadas misturadas"},
        {"ru", "Sumwick: считай!", {"Сложи", "Вычти", "Умножь"}, "счёт", "Заново", "Ответы",
         "Таблица", "Все", "Таймер", "Время", "мин", "Стоп", "Старт", "Неверно!", "Время вышло!",
         {"плюс", "минус", "умножить на"}, "Нажми %1, чтобы ответить", "Время в минутах",
         "Останавливает таймер", "Запускает таймер", {"0 попыток, 0 верных ответов",
         "1 попытка, 1 верный ответ", "2 попытки, 2 верных ответа", "3 попытки, 3 верных ответа", "5 попыток, 5 верных ответов",
         "22 попытки, 22 верных ответа", "22 попытки, 1 верный ответ"},
         "Правильно. %1 из %2.", "таблица умножения на 3", "все таблицы вперемешку"},
        {"uk", "Sumwick: рахуй!", {"Додавання", "Віднімання", "Множення"}, "бали", "Заново",
         "Відповіді", "Таблиця", "Усі", "Таймер", "Час", "хв", "Стоп", "Старт", "Неправильно!",
         "Час вийшов!", {"плюс", "мінус", "помножити на"}, "Натисни %1, щоб відповісти",
         "Час у хвилинах", "Зупиняє таймер", "Запускає таймер", {"0 спроб, 0 правильних відповідей",
         "1 спроба, 1 правильна відповідь", "2 спроби, 2 правильні відповіді",
         "3 спроби, 3 правильні відповіді", "5 спроб, 5 правильних відповідей", "22 спроби, 22 правильні відповіді",
         "22 спроби, 1 правильна відповідь"},
         "Правильно. %1 з %2.", "таблиця множення на 3", "усі таблиці вперемішку"},
        {"el", "Sumwick: πράξεις", {"Πρόσθεση", "Αφαίρεση", "Προπαίδεια"}, "σκορ", "Ξανά",
         "Απαντήσεις", "Προπαίδεια", "Τυχαία", "Χρονόμετρο", "Χρόνος", "λεπ.", "Στοπ", "Πάμε!",
         "Λάθος!", "Τέλος χρόνου!", {"συν", "πλην", "επί"}, "Πάτησε %1 για να απαντήσεις",
         "Χρόνος σε λεπτά", "Σταματά το χρονόμετρο", "Ξεκινά το χρονόμετρο",
         {"0 προσπάθειες, 0 σωστές", "1 προσπάθεια, 1 σωστή", "2 προσπάθειες, 2 σωστές",
         "3 προσπάθειες, 3 σωστές", "5 προσπάθειες, 5 σωστές", "22 προσπάθειες, 22 σωστές", "22 προσπάθειες, 1 σωστή"},
         "Σωστά. %1 από %2.", "προπαίδεια του 3", "όλη η προπαίδεια ανακατεμένη"},
        {"tr", "Sumwick: hesapla!", {"Toplama", "Çıkarma", "Çarpma"}, "puan", "Sıfırla", "Cevaplar",
         "Tablo", "Karışık", "Zamanlayıcı", "Süre", "dk", "Dur", "Başla", "Yanlış!", "Süre doldu!",
         {"artı", "eksi", "çarpı"}, "Cevaplamak için %1 tuşuna bas", "Dakika cinsinden süre",
         "Zamanlayıcıyı durdurur", "Zamanlayıcıyı başlatır", {"0 deneme, 0 doğru",
         "1 deneme, 1 doğru", "2 deneme, 2 doğru", "3 deneme, 3 doğru", "5 deneme, 5 doğru", "22 deneme, 22 doğru",
         "22 deneme, 1 doğru"},
         "Doğru. %2 denemede %1 doğru.", "3'ler çarpım tablosu", "bütün tablolar karışık"},
        {"cs", "Sumwick: počítej!", {"Sčítání", "Odčítání", "Násobení"}, "skóre", "Znovu",
         "Odpovědi", "Násobilka", "Vše", "Časovač", "Čas", "min", "Stop", "Start", "Špatně!",
         "Čas vypršel!", {"plus", "mínus", "krát"}, "Odpověz klávesou %1", "Čas v minutách",
         "Zastaví časovač", "Spustí časovač", {"0 pokusů, 0 správných odpovědí",
         "1 pokus, 1 správná odpověď", "2 pokusy, 2 správné odpovědi",
         "3 pokusy, 3 správné odpovědi", "5 pokusů, 5 správných odpovědí", "22 pokusů, 22 správných odpovědí",
         "22 pokusů, 1 správná odpověď"},
         "Správně. %1 z %2.", "násobilka 3", "všechny násobilky dohromady"},
        {"sk", "Sumwick: počítaj!", {"Sčítanie", "Odčítanie", "Násobenie"}, "skóre", "Znova",
         "Odpovede", "Násobilka", "Všetky", "Časovač", "Čas", "min", "Stop", "Štart", "Nesprávne!",
         "Čas vypršal!", {"plus", "mínus", "krát"}, "Odpovedz klávesom %1", "Čas v minútach",
         "Zastaví časovač", "Spustí časovač", {"0 pokusov, 0 správnych odpovedí",
         "1 pokus, 1 správna odpoveď", "2 pokusy, 2 správne odpovede",
         "3 pokusy, 3 správne odpovede", "5 pokusov, 5 správnych odpovedí", "22 pokusov, 22 správnych odpovedí",
         "22 pokusov, 1 správna odpoveď"},
         "Správne. %1 z %2.", "násobilka 3", "všetky násobilky spolu"},
        {"hu", "Sumwick: számolj!", {"Összeadás", "Kivonás", "Szorzás"}, "pont", "Újra", "Válaszok",
         "Szorzótábla", "Vegyes", "Időzítő", "Idő", "perc", "Stop", "Start", "Rossz!",
         "Lejárt az idő!", {"plusz", "mínusz", "szorozva"}, "Válaszhoz nyomd meg: %1",
         "Idő percben", "Megállítja az időzítőt", "Elindítja az időzítőt",
         {"0 próbálkozás, 0 helyes", "1 próbálkozás, 1 helyes", "2 próbálkozás, 2 helyes",
         "3 próbálkozás, 3 helyes", "5 próbálkozás, 5 helyes", "22 próbálkozás, 22 helyes", "22 próbálkozás, 1 helyes"},
         "Helyes. %2 próbálkozásból %1 helyes.", "3-as szorzótábla", "minden szorzótábla vegyesen"},
        {"ro", "Sumwick: calcule", {"Adunare", "Scădere", "Înmulțire"}, "scor", "Din nou",
         "Răspunsuri", "Tabla", "Oricare", "Cronometru", "Timp", "min", "Stop", "Start", "Greșit!",
         "Timpul a expirat!", {"plus", "minus", "ori"}, "Apasă %1 ca să răspunzi", "Timp în minute",
         "Oprește cronometrul", "Pornește cronometrul", {"0 încercări, 0 răspunsuri corecte",
         "1 încercare, 1 răspuns corect", "2 încercări, 2 răspunsuri corecte",
         "3 încercări, 3 răspunsuri corecte", "5 încercări, 5 răspunsuri corecte", "22 de încercări, 22 de răspunsuri corecte",
         "22 de încercări, 1 răspuns corect"},
         "Corect. %1 din %2.", "tabla înmulțirii cu 3", "toate tablele amestecate"},
        {"sv", "Sumwick: räkna!", {"Plus", "Minus", "Gånger"}, "poäng", "Rensa", "Svar", "Tabell",
         "Blandat", "Klocka", "Tid", "min", "Stoppa", "Starta", "Fel!", "Tiden är ute!",
         {"plus", "minus", "gånger"}, "Tryck på %1 för att svara", "Tid i minuter",
         "Stoppar klockan", "Startar klockan", {"0 försök, 0 rätt", "1 försök, 1 rätt",
         "2 försök, 2 rätt", "3 försök, 3 rätt", "5 försök, 5 rätt", "22 försök, 22 rätt", "22 försök, 1 rätt"},
         "Rätt. %1 av %2.", "gångertabellen för 3", "alla tabeller blandade"},
        {"da", "Sumwick: regn ud!", {"Plus", "Minus", "Gange"}, "point", "Forfra", "Svar", "Tabel",
         "Blandet", "Stopur", "Tid", "min", "Stop", "Start", "Forkert!", "Tiden er gået!",
         {"plus", "minus", "gange"}, "Tryk på %1 for at svare", "Tid i minutter", "Stopper uret",
         "Starter uret", {"0 forsøg, 0 rigtige", "1 forsøg, 1 rigtig", "2 forsøg, 2 rigtige",
         "3 forsøg, 3 rigtige", "5 forsøg, 5 rigtige", "22 forsøg, 22 rigtige", "22 forsøg, 1 rigtig"},
         "Rigtigt. %1 ud af %2.", "3-tabellen", "alle tabeller blandet"},
        {"nb", "Sumwick: regn ut!", {"Pluss", "Minus", "Gange"}, "poeng", "Forfra", "Svar",
         "Tabell", "Blandet", "Klokke", "Tid", "min", "Stopp", "Start", "Feil!", "Tiden er ute!",
         {"pluss", "minus", "ganger"}, "Trykk %1 for å svare", "Tid i minutter", "Stopper klokka",
         "Starter klokka", {"0 forsøk, 0 riktige", "1 forsøk, 1 riktig", "2 forsøk, 2 riktige",
         "3 forsøk, 3 riktige", "5 forsøk, 5 riktige", "22 forsøk, 22 riktige", "22 forsøk, 1 riktig"},
         "Riktig. %1 av %2.", "3-gangen", "alle gangetabeller blandet"},
        {"fi", "Sumwick: laske!", {"Pluslasku", "Miinuslasku", "Kertolasku"}, "tulos", "Nollaa",
         "Vastaukset", "Kertotaulu", "Sekaisin", "Ajastin", "Aika", "min", "Seis", "Aloita",
         "Väärin!", "Aika loppui!", {"plus", "miinus", "kertaa"}, "Vastaa painamalla %1",
         "Aika minuutteina", "Pysäyttää ajastimen", "Käynnistää ajastimen", {"0 yritystä, 0 oikein",
         "1 yritys, 1 oikein", "2 yritystä, 2 oikein", "3 yritystä, 3 oikein", "5 yritystä, 5 oikein",
         "22 yritystä, 22 oikein", "22 yritystä, 1 oikein"},
         "Oikein. %1 oikein, yrityksiä %2.", "3:n kertotaulu", "kaikki kertotaulut sekaisin"},
        {"ca", "Sumwick: calcula!", {"Sumar", "Restar", "Multiplicar"}, "nota", "De nou",
         "Respostes", "Taula", "A l'atzar", "Rellotge", "Temps", "min", "Para", "Ja!",
         "Incorrecte!", "S'ha acabat el temps!", {"més", "menys", "per"}, "Prem %1 per respondre",
         "Temps en minuts", "Para el rellotge", "Posa en marxa el rellotge",
         {"0 intents, 0 encerts", "1 intent, 1 encert", "2 intents, 2 encerts",
         "3 intents, 3 encerts", "5 intents, 5 encerts", "22 intents, 22 encerts", "22 intents, 1 encert"},
         "Correcte. %1 de %2.", "taula del 3", "totes les taules barrejades"},
        {"pt_PT", "Sumwick: calcula!", {"Somar", "Subtrair", "Multiplicar"}, "nota", "Limpar",
         "Respostas", "Tabuada", "À sorte", "Cronómetro", "Tempo", "min", "Parar", "Já!", "Errado!",
         "Acabou o tempo!", {"mais", "menos", "vezes"}, "Carrega em %1 para responder",
         "Tempo em minutos", "Para o cronómetro", "Põe o cronómetro a contar",
         {"0 tentativas, 0 certas", "1 tentativa, 1 certa", "2 tentativas, 2 certas",
         "3 tentativas, 3 certas", "5 tentativas, 5 certas", "22 tentativas, 22 certas", "22 tentativas, 1 certa"},
         "Certo. %1 em %2.", "tabuada do 3", "todas as tabuadas misturadas"},
        {"id", "Sumwick: hitung!", {"Tambah", "Kurang", "Kali"}, "skor", "Ulang", "Jawaban",
         "Perkalian", "Acak", "Pengatur waktu", "Waktu", "mnt", "Stop", "Mulai", "Salah!",
         "Waktu habis!", {"tambah", "kurang", "kali"}, "Tekan %1 untuk menjawab",
         "Waktu dalam menit", "Menghentikan pengatur waktu", "Menjalankan pengatur waktu",
         {"0 percobaan, 0 benar", "1 percobaan, 1 benar", "2 percobaan, 2 benar",
         "3 percobaan, 3 benar", "5 percobaan, 5 benar", "22 percobaan, 22 benar", "22 percobaan, 1 benar"},
         "Benar. %1 dari %2.", "perkalian 3", "semua perkalian acak"},
        {"zh_CN", "Sumwick 口算练习", {"加法", "减法", "乘法"}, "得分", "重来", "答案", "乘法口诀", "随机", "计时器", "时间",
         "分钟", "停止", "开始", "答错了！", "时间到！", {"加", "减", "乘"}, "按 %1 键作答", "计时分钟数", "停止计时", "开始计时",
         {"答了 0 题，答对 0 题", "答了 1 题，答对 1 题", "答了 2 题，答对 2 题", "答了 3 题，答对 3 题", "答了 5 题，答对 5 题",
         "答了 22 题，答对 22 题", "答了 22 题，答对 1 题"},
         "答对了。%2 题中答对 %1 题。", "3 的乘法口诀", "所有乘法口诀混合"},
        {"ja", "Sumwickで計算", {"たしざん", "ひきざん", "かけざん"}, "点数", "クリア", "こたえ", "九九", "ぜんぶ", "タイマー",
         "じかん", "分", "とめる", "はじめ", "まちがい！", "じかんぎれ！", {"たす", "ひく", "かける"}, "%1 キーでこたえる",
         "タイマーの時間（分）", "タイマーをとめる", "タイマーをスタートする", {"0 もん こたえた、0 もん せいかい", "1 もん こたえた、1 もん せいかい",
         "2 もん こたえた、2 もん せいかい", "3 もん こたえた、3 もん せいかい", "5 もん こたえた、5 もん せいかい", "22 もん こたえた、22 もん せいかい",
         "22 もん こたえた、1 もん せいかい"},
         "せいかい。%2 もん ちゅう %1 もん せいかい。", "3 の だん", "ぜんぶの だん を まぜる"},
        {"ko", "Sumwick 셈 연습", {"덧셈", "뺄셈", "곱셈"}, "점수", "다시", "답", "구구단", "섞어서", "타이머",
         "시간", "분", "멈춤", "시작", "틀렸어요!", "시간이 다 됐어요!", {"더하기", "빼기", "곱하기"},
         "%1번 키를 눌러 답하세요", "타이머 시간(분)", "타이머를 멈춥니다", "타이머를 시작합니다",
         {"푼 문제 0개, 맞힌 문제 0개", "푼 문제 1개, 맞힌 문제 1개", "푼 문제 2개, 맞힌 문제 2개",
         "푼 문제 3개, 맞힌 문제 3개", "푼 문제 5개, 맞힌 문제 5개", "푼 문제 22개, 맞힌 문제 22개",
         "푼 문제 22개, 맞힌 문제 1개"},
         "정답이에요. %2문제 중 %1문제를 맞혔어요.", "3단", "모든 단 섞어서"},
        {"vi", "Sumwick: tính đi!", {"Cộng", "Trừ", "Nhân"}, "điểm", "Làm lại", "Đáp án",
         "Bảng nhân", "Trộn", "Hẹn giờ", "Hẹn", "phút", "Dừng", "Chạy", "Sai rồi!", "Hết giờ!",
         {"cộng", "trừ", "nhân"}, "Bấm %1 để trả lời", "Thời gian tính bằng phút",
         "Dừng đồng hồ hẹn giờ", "Cho đồng hồ hẹn giờ chạy", {"đã làm 0 câu, đúng 0 câu",
         "đã làm 1 câu, đúng 1 câu", "đã làm 2 câu, đúng 2 câu", "đã làm 3 câu, đúng 3 câu",
         "đã làm 5 câu, đúng 5 câu", "đã làm 22 câu, đúng 22 câu", "đã làm 22 câu, đúng 1 câu"},
         "Đúng rồi. Đúng %1 trên %2 câu.", "bảng nhân 3", "tất cả các bảng nhân trộn lẫn"},
        {"bg", "Sumwick: смятай!", {"Събиране", "Изваждане", "Умножение"}, "точки", "Наново",
         "Отговори", "Таблица", "Всички", "Таймер", "Време", "мин", "Стоп", "Старт", "Грешно!",
         "Времето изтече!", {"плюс", "минус", "по"}, "Натисни %1, за да отговориш",
         "Време в минути", "Спира таймера", "Пуска таймера", {"0 опита, 0 верни отговора",
         "1 опит, 1 верен отговор", "2 опита, 2 верни отговора", "3 опита, 3 верни отговора",
         "5 опита, 5 верни отговора", "22 опита, 22 верни отговора", "22 опита, 1 верен отговор"},
         "Вярно. %1 от %2.", "умножение с 3", "всички таблици, разбъркани"},
        {"hr", "Sumwick: računaj!", {"Zbroji", "Oduzmi", "Pomnoži"}, "bodovi", "Ponovo",
         "Odgovori", "Tablica", "Sve", "Štoperica", "Vrijeme", "min", "Stop", "Kreni",
         "Netočno!", "Vrijeme je isteklo!", {"plus", "minus", "puta"}, "Pritisni %1 za odgovor",
         "Vrijeme u minutama", "Zaustavlja štopericu", "Pokreće štopericu",
         {"0 pokušaja, 0 točnih odgovora", "1 pokušaj, 1 točan odgovor",
         "2 pokušaja, 2 točna odgovora", "3 pokušaja, 3 točna odgovora",
         "5 pokušaja, 5 točnih odgovora", "22 pokušaja, 22 točna odgovora",
         "22 pokušaja, 1 točan odgovor"},
         "Točno. %1 od %2.", "množenje brojem 3", "cijela tablica množenja, izmiješano"},
        {"sr", "Sumwick: рачунај!", {"Сабери", "Одузми", "Помножи"}, "бодови", "Поново",
         "Одговори", "Таблица", "Све", "Тајмер", "Време", "мин", "Стоп", "Крени", "Нетачно!",
         "Време је истекло!", {"плус", "минус", "пута"}, "Притисни %1 да одговориш",
         "Време у минутима", "Зауставља тајмер", "Покреће тајмер",
         {"0 покушаја, 0 тачних одговора", "1 покушај, 1 тачан одговор",
         "2 покушаја, 2 тачна одговора", "3 покушаја, 3 тачна одговора",
         "5 покушаја, 5 тачних одговора", "22 покушаја, 22 тачна одговора",
         "22 покушаја, 1 тачан одговор"},
         "Тачно. %1 од %2.", "множење бројем 3", "цела таблица множења, измешано"},
        {"sl", "Sumwick: računaj!", {"Seštevanje", "Odštevanje", "Množenje"}, "točke", "Znova",
         "Odgovori", "Poštevanka", "Vse", "Štoparica", "Čas", "min", "Ustavi", "Začni",
         "Napačno!", "Čas je potekel!", {"plus", "minus", "krat"}, "Pritisni %1 za odgovor",
         "Čas v minutah", "Ustavi štoparico", "Zažene štoparico",
         {"0 poskusov, 0 pravilnih odgovorov", "1 poskus, 1 pravilen odgovor",
         "2 poskusa, 2 pravilna odgovora", "3 poskusi, 3 pravilni odgovori",
         "5 poskusov, 5 pravilnih odgovorov", "22 poskusov, 22 pravilnih odgovorov",
         "22 poskusov, 1 pravilen odgovor"},
         "Pravilno. %1 od %2.", "poštevanka števila 3", "vse poštevanke, pomešane"},
        {"lt", "Sumwick: spręsk!", {"Sudėtis", "Atimtis", "Daugyba"}, "taškai", "Iš naujo",
         "Atsakymai", "Lentelė", "Visos", "Laikmatis", "Laikas", "min", "Stabdyti", "Pradėti",
         "Neteisingai!", "Laikas baigėsi!", {"plius", "minus", "kart"},
         "Paspausk %1, kad atsakytum", "Laikas minutėmis", "Sustabdo laikmatį",
         "Paleidžia laikmatį", {"0 bandymų, 0 teisingų atsakymų",
         "1 bandymas, 1 teisingas atsakymas", "2 bandymai, 2 teisingi atsakymai",
         "3 bandymai, 3 teisingi atsakymai", "5 bandymai, 5 teisingi atsakymai",
         "22 bandymai, 22 teisingi atsakymai", "22 bandymai, 1 teisingas atsakymas"},
         "Teisingai. %1 iš %2.", "daugyba iš 3", "visos daugybos lentelės, sumaišytos"},
        {"lv", "Sumwick: rēķini!", {"Saskaiti", "Atņem", "Reizini"}, "punkti", "Notīrīt",
         "Atbildes", "Reizrēķins", "Visas", "Taimeris", "Laiks", "min", "Apturēt", "Sākt",
         "Nepareizi!", "Laiks beidzies!", {"plus", "mīnus", "reiz"}, "Nospied %1, lai atbildētu",
         "Laiks minūtēs", "Aptur taimeri", "Palaiž taimeri", {"0 mēģinājumu, 0 pareizu atbilžu",
         "1 mēģinājums, 1 pareiza atbilde", "2 mēģinājumi, 2 pareizas atbildes",
         "3 mēģinājumi, 3 pareizas atbildes", "5 mēģinājumi, 5 pareizas atbildes",
         "22 mēģinājumi, 22 pareizas atbildes", "22 mēģinājumi, 1 pareiza atbilde"},
         "Pareizi. %1 no %2.", "reizināšana ar 3", "visas reizināšanas tabulas, sajauktas"},
        {"et", "Sumwick: arvuta!", {"Liida", "Lahuta", "Korruta"}, "punktid",
         "Uuesti", "Vastused", "Tabel", "Kõik", "Taimer", "Aeg", "min", "Stopp", "Alusta",
         "Vale!", "Aeg on läbi!", {"pluss", "miinus", "korda"}, "Vastamiseks vajuta %1",
         "Aeg minutites", "Peatab taimeri", "Käivitab taimeri", {"0 katset, 0 õiget vastust",
         "1 katse, 1 õige vastus", "2 katset, 2 õiget vastust", "3 katset, 3 õiget vastust",
         "5 katset, 5 õiget vastust", "22 katset, 22 õiget vastust", "22 katset, 1 õige vastus"},
         "Õige. Õigeid %1, katseid %2.", "kolme korrutustabel", "kõik korrutustabelid segamini"},
        // Right to left. The texts read aloud hold the digits the window shows.
        {"ar", "احسب بـSumwick", {"الجمع", "الطرح", "الضرب"}, "النتيجة", "من جديد", "الإجابات",
         "الجدول", "مختلط", "المؤقت", "المدة", "دقيقة", "توقّف", "ابدأ", "خطأ!", "انتهى الوقت!",
         {"زائد", "ناقص", "ضرب"}, "اضغط %1 للإجابة", "المدة بالدقائق", "يوقف المؤقت",
         "يشغّل المؤقت", {"٠ محاولة، ٠ إجابة صحيحة", "محاولة واحدة، إجابة صحيحة واحدة",
         "محاولتان، إجابتان صحيحتان", "٣ محاولات، ٣ إجابات صحيحة", "٥ محاولات، ٥ إجابات صحيحة",
         "٢٢ محاولة، ٢٢ إجابة صحيحة", "٢٢ محاولة، إجابة صحيحة واحدة"},
         "صحيح. %1 من %2.", "جدول ضرب 3", "كل جداول الضرب مختلطة"},
        {"he", "תרגול עם Sumwick", {"חיבור", "חיסור", "כפל"}, "ניקוד", "איפוס", "תשובות",
         "לוח הכפל", "מעורב", "שעון", "זמן", "דק׳", "עצירה", "התחלה", "טעות!", "הזמן נגמר!",
         {"ועוד", "פחות", "כפול"}, "הקישו %1 כדי לענות", "זמן בדקות", "עוצר את השעון",
         "מפעיל את השעון", {"0 ניסיונות, 0 תשובות נכונות", "ניסיון אחד, תשובה נכונה אחת",
         "2 ניסיונות, 2 תשובות נכונות", "3 ניסיונות, 3 תשובות נכונות",
         "5 ניסיונות, 5 תשובות נכונות", "22 ניסיונות, 22 תשובות נכונות",
         "22 ניסיונות, תשובה נכונה אחת"},
         "נכון. %1 מתוך %2.", "לוח הכפל של 3", "כל לוחות הכפל מעורבבים"},
        {"fa", "حساب با Sumwick", {"جمع", "تفریق", "ضرب"}, "امتیاز", "از نو", "پاسخ‌ها", "جدول",
         "همه", "زمان‌سنج", "زمان", "دقیقه", "توقف", "شروع", "غلط!", "وقت تمام شد!",
         {"به‌علاوهٔ", "منهای", "ضرب در"}, "برای پاسخ، %1 را بزن", "زمان به دقیقه",
         "زمان‌سنج را نگه می‌دارد", "زمان‌سنج را روشن می‌کند", {"۰ تلاش، ۰ پاسخ درست",
         "۱ تلاش، ۱ پاسخ درست", "۲ تلاش، ۲ پاسخ درست", "۳ تلاش، ۳ پاسخ درست",
         "۵ تلاش، ۵ پاسخ درست", "۲۲ تلاش، ۲۲ پاسخ درست", "۲۲ تلاش، ۱ پاسخ درست"},
         "درست است. %1 از %2.", "جدول ضرب 3", "همهٔ جدول‌ها با هم"},
    };
    // Every call returns this same table; language() scans it front to back, and its first row is
    // the fallback for an unknown code.
    return table;
}

// How a language's window and sums run and which digits it writes, where that differs
// from English; written out here, not asked of the program.
struct Writing
{
    // Direction of the window as a whole; the default, left to right, is the English case.
    Qt::LayoutDirection window = Qt::LeftToRight;
    // Direction the sums run in, which writing() sets apart from the window's: fa and he turn the
    // window but keep sums left to right.
    Qt::LayoutDirection sum = Qt::LeftToRight;
    // Ten characters for zero to nine, in that order, so the index of a character is the value of
    // the digit it writes.
    QString digits = QStringLiteral("0123456789");

    // `western` with its digits as the language writes them.
    QString inDigits(QString western) const
    {
        // Only the ASCII digits change, each to the character at its value; "3" becomes digits[3],
        // and all other characters stay as they are; digits must hold at least ten characters.
        for (QChar &c : western)
            if (c >= '0' && c <= '9')
                c = digits[c.unicode() - '0'];
        // `western` was taken by value, so the caller's string is untouched and the changed copy
        // is returned.
        return western;
    }
};

// `name` is a language's code as in the table above, or a language and region as
// "ar_MA" where the region writes differently.
inline Writing writing(const QString &name)
{
    // Each name is compared whole: "ar_MA" gets right-to-left windows with left-to-right sums in
    // Western digits, while "ar_EG" matches nothing here and gets the English defaults.
    if (name == "ar_MA")
        return {Qt::RightToLeft, Qt::LeftToRight};
    // The one case where window and sums both run right to left, with the row's own digits.
    if (name == "ar")
        return {Qt::RightToLeft, Qt::RightToLeft, QStringLiteral("٠١٢٣٤٥٦٧٨٩")};
    // Right-to-left window, left-to-right sums, and its own digits.
    if (name == "fa")
        return {Qt::RightToLeft, Qt::LeftToRight, QStringLiteral("۰۱۲۳۴۵۶۷۸۹")};
    // The digits keep their default, Western ones.
    if (name == "he")
        return {Qt::RightToLeft, Qt::LeftToRight};
    // Every other name, ar_MA included only through its own case above, writes as English does.
    return {};
}

// The row of a language's code, or of the language of "ar_MA".
inline const Language &language(const QString &code)
{
    // A row matches when the code equals it or starts with it plus an underscore: for "ar_MA" the
    // row "ar" gives "ar_" and left(3) of the code is "ar_" too; "pt" alone matches no row, since
    // "pt_BR_" is longer than it.
    for (const Language &row : languages())
        if (row.code == code || row.code + '_' == code.left(row.code.size() + 1))
            return row;
    // An unknown code marks the test failed without ending it and hands back the first row, so the
    // caller goes on with English texts.
    ADD_FAILURE() << "no row for " << code.toStdString();
    return languages().front();
}

// Every fixed text the window shows or gives a screen reader, as name=text; the
// numbers the drills write are left out.
inline QStringList fixedTexts(const frmcalc &window)
{
    // findChild searches the whole window by object name; a missing control is reported with its
    // name in the failure message.
    const auto named = [&window](const QString &name) {
        QWidget *control = window.findChild<QWidget *>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    };
    // The text a screen reader gets: Name or Description, as `kind` asks, from the control's
    // accessible interface.
    const auto spoken = [](QWidget *control, QAccessible::Text kind) {
        return QAccessible::queryAccessibleInterface(control)->text(kind);
    };
    // The other overload must add its entries in this same order, entry for entry, so the two
    // lists can be set side by side.
    QStringList texts{"caption=" + window.windowTitle()};
    auto *tabs = window.findChild<QTabWidget *>("SSTab1");
    for (int index = 0; index < tabs->count(); ++index)
        texts << "tab=" + tabs->tabText(index);
    // The three score captions, then Label1 and Label2, each read as a QLabel.
    for (const char *name : {"lbl10", "lblsubtr10", "lblmultiply10", "Label1", "Label2"})
        texts << QString(name) + "=" + static_cast<QLabel *>(named(name))->text();
    // Every page's reset button and answers frame, gathered first so that all resets come before
    // the other buttons and all frames before fraopt.
    QStringList buttons, frames;
    for (const auto &page : support::pages) {
        buttons << page.reset;
        frames << page.frame;
    }
    // Visible button texts: the page resets, then the timer's two buttons, then optrnd, whose
    // spoken name is read again below.
    for (const QString &name : buttons + QStringList{"cmdtimereset", "cmdstart", "optrnd"})
        texts << name + "=" + static_cast<QAbstractButton *>(named(name))->text();
    // `<<` appends fraopt to `frames` itself and yields it, so the loop covers every page's frame
    // and then fraopt, by group box title.
    for (const QString &name : frames << "fraopt")
        texts << name + "=" + static_cast<QGroupBox *>(named(name))->title();
    // Spoken names: the three operator labels, the timer frame, the minutes box and the two table
    // options.
    for (const char *name : {"lbl2", "lblsubtr2", "lblmultiply2", "fratime", "txttime", "opt3", "optrnd"})
        texts << QString(name) + " says " + spoken(named(name), QAccessible::Name);
    // Spoken descriptions of one answer tile per page and of the timer buttons; by the keyboard
    // test's rule a tile's key is its last digit minus 3, so lbl4, lblsubtr6 and lblmultiply8 take
    // keys 1, 3 and 5.
    for (const char *name : {"lbl4", "lblsubtr6", "lblmultiply8", "cmdtimereset", "cmdstart"})
        texts << QString(name) + " tells " + spoken(named(name), QAccessible::Description);
    // Numbers the drills write, such as the scores themselves, stay out, so the list holds only
    // fixed texts.
    return texts;
}

// What fixedTexts gives for a window in that language, its numbers written as `w` has
// them.
inline QStringList fixedTexts(const Language &l, const Writing &w)
{
    // Builds from the table what the window overload reads from the window, in the same order.
    QStringList texts{"caption=" + l.caption};
    for (const QString &tab : l.tabs)
        texts << "tab=" + tab;
    // All three pages share one score caption.
    texts << "lbl10=" + l.score << "lblsubtr10=" + l.score << "lblmultiply10=" + l.score
          << "Label1=" + l.laptime << "Label2=" + l.min;
    // One reset line per page, each with the same text.
    for (const auto &page : support::pages)
        texts << page.reset + "=" + l.reset;
    // Same order as buttons + {"cmdtimereset", "cmdstart", "optrnd"} in the window overload.
    texts << "cmdtimereset=" + l.cancel << "cmdstart=" + l.start << "optrnd=" + l.random;
    // Frames come after all buttons, as they do in the window overload.
    for (const auto &page : support::pages)
        texts << page.frame + "=" + l.answers;
    texts << "fraopt=" + l.options;
    // Only the table option's name passes through inDigits; the other spoken names hold no digits
    // to change.
    texts << "lbl2 says " + l.operatorWords[0] << "lblsubtr2 says " + l.operatorWords[1]
          << "lblmultiply2 says " + l.operatorWords[2] << "fratime says " + l.timer
          << "txttime says " + l.lapTimeInMinutes << "opt3 says " + w.inDigits(l.threeTimesTable)
          << "optrnd says " + l.allTables;
    // The digit is written in the language's digits first and then put in place of %1; for English
    // "1" gives "Press 1 to answer", and for fa the same "1" becomes the second character of its
    // digit string.
    const auto key = [&](const char *digit) { return l.pressToAnswer.arg(w.inDigits(digit)); };
    // Keys 1, 3 and 5 match the tiles lbl4, lblsubtr6 and lblmultiply8 that the window overload
    // reads.
    texts << "lbl4 tells " + key("1") << "lblsubtr6 tells " + key("3")
          << "lblmultiply8 tells " + key("5")
          << "cmdtimereset tells " + l.stopsTheTimer << "cmdstart tells " + l.startsTheTimer;
    // Equal to the window overload's list only when the window shows every one of these texts in
    // this order.
    return texts;
}

} // namespace sumwick::test
