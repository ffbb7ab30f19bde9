#pragma once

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
    QString code; // as in translations/sumwick_<code>.ts
    QString caption;
    QStringList tabs;
    QString score, reset, answers, options, random, timer, laptime, min, cancel, start;
    QString wrong, timesUp;
    QStringList operatorWords; // plus, minus, times
    QString pressToAnswer, lapTimeInMinutes, stopsTheTimer, startsTheTimer;
};

// Names the row in a failure, not its bytes.
inline void PrintTo(const Language &row, std::ostream *out)
{
    *out << row.code.toStdString();
}

inline const std::vector<Language> &languages()
{
    static const std::vector<Language> table = {
        {"en", "Test Your Sumwick", {"Add", "Subtract", "Multiply"}, "score", "Reset", "Answers",
         "Options", "Random", "Timer", "Laptime", "min", "Cancel", "Start", "Wrong!", "Time's up!",
         {"plus", "minus", "times"}, "Press %1 to answer", "Lap time in minutes",
         "Stops the lap timer", "Starts the lap timer"},
        {"de", "Übe mit Sumwick", {"Plus", "Minus", "Einmaleins"}, "Stand", "Neu",
         "Antworten", "Reihe", "Zufall", "Zeit", "Dauer", "min", "Stopp", "Los", "Falsch!",
         "Die Zeit ist um!", {"plus", "minus", "mal"}, "Mit der Taste %1 antworten",
         "Dauer in Minuten", "Hält die Uhr an", "Startet die Uhr"},
        {"fr", "Sumwick\u00a0: calculs", {"Additionner", "Soustraire", "Multiplier"},
         "score", "Effacer", "Réponses", "Table", "Hasard", "Minuteur", "Durée", "min",
         "Stop", "Go\u00a0!", "Faux\u00a0!", "Le temps est écoulé\u00a0!",
         {"plus", "moins", "fois"}, "Appuie sur %1 pour répondre", "Durée en minutes",
         "Arrête le minuteur", "Lance le minuteur"},
        {"es", "Sumwick: ¡calcula!", {"Sumar", "Restar", "Multiplicar"}, "nota",
         "Borrar", "Respuestas", "Tabla", "Al azar", "Reloj", "Tiempo", "min", "Parar", "¡Ya!",
         "¡Incorrecto!", "¡Se acabó el tiempo!", {"más", "menos", "por"},
         "Pulsa %1 para responder", "Tiempo en minutos", "Para el reloj",
         "Pone en marcha el reloj"},
        {"it", "Sumwick: calcola!", {"Addizioni", "Sottrazioni", "Tabelline"},
         "punti", "Azzera", "Risposte", "Tabellina", "A caso", "Tempo", "Durata", "min", "Ferma",
         "Via!", "Sbagliato!", "Tempo scaduto!", {"più", "meno", "per"},
         "Premi %1 per rispondere", "Durata in minuti", "Ferma il cronometro",
         "Avvia il cronometro"},
        {"pl", "Sumwick: liczymy!", {"Dodaj", "Odejmij", "Pomnóż"}, "wynik",
         "Zeruj", "Odpowiedzi", "Tabliczka", "Losowo", "Minutnik", "Czas", "min", "Stop",
         "Start", "Źle!", "Koniec czasu!", {"plus", "minus", "razy"},
         "Naciśnij %1, aby odpowiedzieć", "Czas w minutach", "Zatrzymuje minutnik",
         "Uruchamia minutnik"},
        {"nl", "Sumwick: sommen", {"Optellen", "Aftrekken", "Tafels"}, "score",
         "Wissen", "Antwoorden", "Tafel", "Mix", "Tijd", "Duur", "min", "Stop", "Start",
         "Fout!", "De tijd is om!", {"plus", "min", "keer"}, "Druk op %1 om te antwoorden",
         "Duur in minuten", "Zet de klok stil", "Zet de klok aan"},
        {"pt_BR", "Sumwick: calcule!", {"Somar", "Subtrair", "Multiplicar"}, "nota",
         "Zerar", "Respostas", "Tabuada", "Sortear", "Cronômetro", "Tempo", "min", "Parar", "Já!",
         "Errado!", "Acabou o tempo!", {"mais", "menos", "vezes"}, "Aperte %1 para responder",
         "Tempo em minutos", "Para o cronômetro", "Liga o cronômetro"},
    };
    return table;
}

inline const Language &language(const QString &code)
{
    for (const Language &row : languages())
        if (row.code == code)
            return row;
    ADD_FAILURE() << "no row for " << code.toStdString();
    return languages().front();
}

// Every fixed text the window shows or gives a screen reader, as name=text; the
// numbers the drills write are left out.
inline QStringList fixedTexts(const frmcalc &window)
{
    const auto named = [&window](const char *name) {
        QWidget *control = window.findChild<QWidget *>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    };
    const auto spoken = [](QWidget *control, QAccessible::Text kind) {
        return QAccessible::queryAccessibleInterface(control)->text(kind);
    };
    QStringList texts{"caption=" + window.windowTitle()};
    auto *tabs = window.findChild<QTabWidget *>("SSTab1");
    for (int index = 0; index < tabs->count(); ++index)
        texts << "tab=" + tabs->tabText(index);
    for (const char *name : {"lbl10", "lblsubtr10", "lblmultiply10", "Label1", "Label2"})
        texts << QString(name) + "=" + static_cast<QLabel *>(named(name))->text();
    for (const char *name : {"cmdreset", "cmdresetsubtr", "cmdmultiplyreset", "cmdtimereset",
                             "cmdstart", "optrnd"})
        texts << QString(name) + "=" + static_cast<QAbstractButton *>(named(name))->text();
    for (const char *name : {"fraansw", "fraanswsubtr", "fraanswmultiply", "fraopt"})
        texts << QString(name) + "=" + static_cast<QGroupBox *>(named(name))->title();
    for (const char *name : {"lbl2", "lblsubtr2", "lblmultiply2", "fratime", "txttime"})
        texts << QString(name) + " says " + spoken(named(name), QAccessible::Name);
    for (const char *name : {"lbl4", "lblsubtr6", "lblmultiply8", "cmdtimereset", "cmdstart"})
        texts << QString(name) + " tells " + spoken(named(name), QAccessible::Description);
    return texts;
}

// What fixedTexts gives for a window in that language.
inline QStringList fixedTexts(const Language &l)
{
    QStringList texts{"caption=" + l.caption};
    for (const QString &tab : l.tabs)
        texts << "tab=" + tab;
    texts << "lbl10=" + l.score << "lblsubtr10=" + l.score << "lblmultiply10=" + l.score
          << "Label1=" + l.laptime << "Label2=" + l.min;
    for (const char *reset : {"cmdreset=", "cmdresetsubtr=", "cmdmultiplyreset="})
        texts << reset + l.reset;
    texts << "cmdtimereset=" + l.cancel << "cmdstart=" + l.start << "optrnd=" + l.random;
    for (const char *frame : {"fraansw=", "fraanswsubtr=", "fraanswmultiply="})
        texts << frame + l.answers;
    texts << "fraopt=" + l.options;
    texts << "lbl2 says " + l.operatorWords[0] << "lblsubtr2 says " + l.operatorWords[1]
          << "lblmultiply2 says " + l.operatorWords[2] << "fratime says " + l.timer
          << "txttime says " + l.lapTimeInMinutes;
    texts << "lbl4 tells " + l.pressToAnswer.arg(1) << "lblsubtr6 tells " + l.pressToAnswer.arg(3)
          << "lblmultiply8 tells " + l.pressToAnswer.arg(5)
          << "cmdtimereset tells " + l.stopsTheTimer << "cmdstart tells " + l.startsTheTimer;
    return texts;
}

} // namespace sumwick::test
