// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/frmcalc.h"
#include "window/answertile.h"
#include "window/controls.h"
#include "window/deferredicon.h"
#include "window/drillpage.h"
#include "window/focusorder.h"
#include "window/mirror.h"
#include "window/png.h"
#include "window/problemannouncer.h"
#include "window/readablepalette.h"
#include "window/spoken.h"
#include "window/tabcontrol.h"
#include "window/timerstrip.h"
#include "window/timestableoptions.h"
#include "window/twips.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>

// Resources of a static library are registered by hand; outside any namespace.
static void registerIcons()
{
    Q_INIT_RESOURCE(sumwick);
}

namespace sumwick {

namespace {

const QString applicationTitle = QStringLiteral("Sumwick");

// The tab control's place in the window.
constexpr QRect tabsPlace = twipsRect(90, 90, 3660, 4200);

} // namespace

frmcalc::frmcalc(const Numerals &numerals, QWidget *parent) : QWidget(parent), m_numerals(numerals)
{
    setObjectName(QStringLiteral("frmcalc"));
    //: %1 is the program's name, which stays as it is.
    setWindowTitle(tr("Test Your %1").arg(applicationTitle));
    registerIcons();
    setWindowIcon(deferredIcon([] {
        QIcon icon;
        for (int size : {32, 48, 64, 128, 256})
            icon.addPixmap(readPng(QStringLiteral(":/icons/sumwick-%1.png").arg(size)));
        return icon;
    }));
    setFont(arial(8.25, false));
    resize(twipsSize(3840, 5115));

    m_tabs = new TabControl(twips(520), this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    placeInParent(m_tabs, tabsPlace);

    const auto addPage = [this](Drill drill, const QString &caption) {
        auto *page = new DrillPage(drill, {caption, tr("score"), tr("Reset"), tr("Answers")},
                                   m_numerals, m_tabs);
        connect(page, &DrillPage::answered, this,
                [this, drill](int position) { m_drills.answer(drill, position); });
        connect(page, &DrillPage::resetClicked, this, [this, drill] { m_drills.reset(drill); });
        m_pages[static_cast<std::size_t>(drill)] = page;
    };
    addPage(Drill::add, tr("Add"));
    addPage(Drill::subtract, tr("Subtract"));
    addPage(Drill::multiply, tr("Multiply"));
    m_announcer = new ProblemAnnouncer(
        m_tabs, {page(Drill::add), page(Drill::subtract), page(Drill::multiply)}, m_numerals);
    for (Drill drill : {Drill::add, Drill::subtract, Drill::multiply}) {
        // As the drills write it, spoken name and all.
        setText(drill, Slot::score, scoreText(0, 0));
        scoreShown(drill, {});
    }
    DrillPage *multiplyPage = page(Drill::multiply);
    const QRect optionsPlace = twipsRect(2475, 1035, 1005, 2985);
    m_tableOptions = new TimesTableOptions(tr("Options"), tr("Random"), m_numerals,
                                           optionsPlace.size(), multiplyPage);
    m_tabs->place(multiplyPage, m_tableOptions, optionsPlace);
    connect(m_tableOptions, &TimesTableOptions::clicked, this, [this] { m_drills.newmultiply(); });
    m_timerStrip = new TimerStrip({tr("Timer"), tr("Laptime"), tr("Lap time in minutes"), tr("min"),
                                   tr("Cancel"), tr("Stops the lap timer"), tr("Start"),
                                   tr("Starts the lap timer")},
                                  m_numerals, this);
    setFocusOrder(this);
    m_tabs->setFocus();
    followDesktopColours();

    // A click on the tab already on top counts as picking it too.
    connect(m_tabs, &QTabWidget::tabBarClicked, this, &frmcalc::resizeForPickedTab);
    connect(m_tabs, &QTabWidget::currentChanged, this, &frmcalc::resizeForPickedTab);

    m_lapTimer = new LapTimer(*this, this);
    connect(m_timerStrip, &TimerStrip::startClicked, m_lapTimer, &LapTimer::start);
    connect(m_timerStrip, &TimerStrip::cancelClicked, m_lapTimer, &LapTimer::cancel);

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    load();
}

bool frmcalc::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A desktop may switch between light and dark while the window is open.
    if (event->type() == QEvent::ApplicationPaletteChange)
        followDesktopColours();
    return handled;
}

// The desktop's colours, where they keep every text readable: under a light desktop
// the window is as the layout gives it; under a dark or high-contrast one the few
// texts on the layout's own light colours, the tiles and Start, turn black.
void frmcalc::followDesktopColours()
{
    const QPalette desktop = QApplication::palette(this);
    const QPalette readable = readablePalette(desktop, style()->standardPalette());
    setPalette(readable == desktop ? QPalette() : readable);
    for (AnswerTile *tile : findChildren<AnswerTile *>())
        tile->followTextColour(palette());
    setStartColour(m_startColour);
}

// Runs once, after the controls exist and before the window is first shown.
void frmcalc::load()
{
    m_lapTimer->switchOff();
    m_drills.newadd();
    m_drills.newsubtr();
    m_drills.newmultiply();
}

// A right-to-left window reflects its parts in whatever width it has.
void frmcalc::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeInParent(m_tabs, tabsPlace);
    placeInParent(m_timerStrip, TimerStrip::place);
}

// Every picked tab gives the window the same outer size, frame included.
void frmcalc::resizeForPickedTab()
{
    const QSize frame = frameGeometry().size() - size();
    resize(twipsSize(3950, 5520) - frame);
}

void frmcalc::showMessage(const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, applicationTitle, text, QMessageBox::Ok, this);
    // A box is a window of its own, which takes the desktop's colours, not the window's.
    box.setPalette(palette());
    box.setWindowModality(Qt::ApplicationModal);
    // Screen readers read an alert by rules of their own: Orca 48 says its name, then its
    // description or else only labels of three words or more, so "Wrong!" would go
    // unsaid; Orca 43 says its name, its labels and its description. Named by its text,
    // the box is heard the same on both, its text once: both leave out a label the
    // name already holds.
    box.setAccessibleName(text);
    // Qt sizes the box to its text and button; a window manager's title bar, with its
    // icon and buttons, needs more room than that to show the title whole. The box lays
    // its parts out on a grid; a row of its own under them keeps them in place.
    constexpr int minimumBoxWidth = 200;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(minimumBoxWidth, 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    box.exec();
}

DrillPage *frmcalc::page(Drill drill) const
{
    return m_pages[static_cast<std::size_t>(drill)];
}

void frmcalc::setText(Drill drill, Slot slot, std::string_view text)
{
    page(drill)->setText(slot, m_numerals.shown(QString::fromUtf8(
                                   text.data(), static_cast<qsizetype>(text.size()))));
}

void frmcalc::problemShown(Drill drill, const ProblemNumbers &problem)
{
    m_announcer->problemShown(drill, problem);
}

void frmcalc::scoreShown(Drill drill, ScoreNumbers score)
{
    page(drill)->label(Slot::score)->setAccessibleName(m_numerals.shown(spokenScore(score)));
    m_announcer->scoreShown(drill, score);
}

void frmcalc::answeredRight(Drill drill)
{
    m_announcer->answeredRight(drill);
}

std::optional<std::int16_t> frmcalc::chosenTable() const
{
    return m_tableOptions->chosenTable();
}

void frmcalc::showWrong()
{
    showMessage(tr("Wrong!"), QMessageBox::Critical);
}

QString frmcalc::minutesText() const
{
    return m_timerStrip->minutesText();
}

void frmcalc::setStartColour(StartColour colour)
{
    m_startColour = colour;
    m_timerStrip->setStartColour(colour);
}

void frmcalc::showTimesUp()
{
    showMessage(tr("Time's up!"), QMessageBox::NoIcon);
}

} // namespace sumwick
