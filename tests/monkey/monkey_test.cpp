// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// A long random run of what a user can do to the window, each step checked against
// the model. SUMWICK_MONKEY_SEED and SUMWICK_MONKEY_EVENTS replay or lengthen a run.

#include "../window/windowtest.h"
#include "laptimer/laptimer.h"
#include "model.h"
#include "tests/support/figures.h"
#include "tests/support/pages.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTimerEvent>

#include <deque>
#include <iostream>
#include <random>

using namespace sumwick;
using namespace sumwick::monkey;

namespace {

// The rules for one page: its tab name, the object names of its controls, its operator, and the
// range `check()` allows for every tile value.
struct PageRules
{
    QString name;
    const support::PageNames &controls;
    Op op;
    // The widest span `tilesFor` can give. For Subtract the operands 1 to 9 with a result of at
    // least 0 give results 0 to 8, so the tiles run from 0-2 = -2 to 8+2 = 10. For Multiply, 9×9 =
    // 81 plus 2×9 gives 99.
    int lowest, highest; // of any tile
};

// The order matches the tab order, since a tab's index becomes `m_pageOnTop`, which indexes this
// array, `m_pages` and `m_scores`.
const std::array<PageRules, 3> pageRules = {{
    {"Add", support::pages[0], Op::add, 0, 20},
    {"Subtract", support::pages[1], Op::subtract, -2, 10},
    {"Multiply", support::pages[2], Op::multiply, 0, 99},
}};
// Only this page has the table options, and only its redrawn problem must change the right factor.
constexpr std::size_t multiplyPage = 2;

// Both box texts are matched exactly against `QMessageBox::text()` and queued in `m_boxesDue`.
const QString wrongText = QStringLiteral("Wrong!");
const QString timesUpText = QStringLiteral("Time's up!");

// Reads an environment variable as an unsigned number. When it is unset, or `toULongLong` fails
// (for example on "abc"), the fallback is used.
quint64 setting(const char *name, quint64 fallback)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// A label's text as a number, when it is written as plain decimal.
std::optional<int> numberIn(const QLabel *label)
{
    bool ok = false;
    const int value = label->text().toInt(&ok);
    // The round trip rejects texts that `toInt` still reads, such as "05" or "+5", so only the
    // plain decimal form counts as a number.
    if (!ok || QString::number(value) != label->text())
        return std::nullopt;
    return value;
}

// The problem one page shows.
struct Problem
{
    // Each field is empty where its label is not plain decimal. The defaulted `==` compares all
    // seven fields, so any change in any label shows up.
    std::optional<int> left, right;
    std::array<std::optional<int>, 5> tiles;
    bool operator==(const Problem &) const = default;
};

// What a click at some point of the window means to the model.
struct Role
{
    enum Kind
    {
        nothing,
        tile,
        reset,
        option,
        start,
        cancel,
        tab
    } kind = nothing;
    std::size_t page = 0; // of a tile or a Reset
    // For a tab the index comes from `tabAt`, which gives -1 between tabs; `expect` then leaves
    // the page on top unchanged.
    int index = 0;        // tile position 1..5, table 1..9 (0: random), or tab
};

// Drives the window and keeps a model of it. `run` draws one action per event through `act`. Each
// click passes through `clickAt`, `roleAt` and `expect`, so the model and `m_boxesDue` are updated
// before the window sees the click. Boxes the window opens are found by `poll` from a
// zero-interval timer and checked in `whileOpen`. `check` then compares the window with the model.
class Monkey : public QObject
{
public:
    explicit Monkey(quint64 seed);

    // Stops at the first event that breaks a rule; true when none did.
    bool run(quint64 events);

    QString report() const;
    QString summary() const;
    // A row of the bench table: resident memory at the end against that after the
    // first events, once they have filled the caches.
    void printMemoryRow() const;
    // The event after which `run` samples resident memory; the test prints the memory row only for
    // longer runs.
    static constexpr quint64 memoryFrom = 10000;

private:
    struct Page
    {
        QLabel *left = nullptr;
        QLabel *right = nullptr;
        QLabel *score = nullptr;
        std::array<QLabel *, 5> tiles{};
        QWidget *reset = nullptr;
        std::vector<QWidget *> inert; // labels and frame that take no click
    };

    // The bound must be at least 1, since the draw is taken modulo it.
    int random(int below) { return static_cast<int>(m_random() % static_cast<quint64>(below)); }
    // The vector must not be empty.
    template <class T> T *pick(const std::vector<T *> &from)
    {
        return from[static_cast<std::size_t>(random(static_cast<int>(from.size())))];
    }
    // The rectangle needs a positive width and height, for the same reason as `random`.
    QPoint randomPointIn(const QRect &rect)
    {
        return {rect.left() + random(rect.width()), rect.top() + random(rect.height())};
    }
    template <class T> T *child(const QString &name) const { return m_window.findChild<T *>(name); }
    void log(const QString &what);
    void fault(const QString &what) { m_faults << what; }

    // The page the model believes is on top, not the tab widget's own index; `check` compares the
    // two.
    Page &onTop() { return m_pages[m_pageOnTop]; }
    Problem problemOn(std::size_t page) const;
    int rightPosition(std::size_t page) const;

    // What a user does.
    bool act();
    void clickAt(QWidget *target, QPoint at = {}, bool blocked = false);
    void bringToFront();
    void pressKey(int position);
    void typeMinutes();
    void tick();

    // What the model expects of it.
    Role roleAt(QPoint inWindow) const;
    void expect(const Role &role);
    void answer(std::size_t page, int position);

    void poll();
    void whileOpen(QMessageBox *box);

    void check();

    // Seeded once, so the same seed replays the same sequence of draws, as `report` relies on.
    std::mt19937_64 m_random;
    quint64 m_seed;
    frmcalc m_window;
    // The real timer would tick at the wall clock's pace; only the monkey's ticks count.
    test::TickDriver m_ticks{m_window.findChild<QTimer *>("timercalc")};
    std::array<Page, 3> m_pages;
    std::vector<QWidget *> m_options; // index: table, 0 for random
    std::vector<QWidget *> m_stripInert;
    QTabWidget *m_tabs;
    QLineEdit *m_minutes;
    QWidget *m_start;
    QWidget *m_cancel;
    QTimer *m_timercalc;
    LapTimer *m_lapTimer;
    // Every widget not listed here maps to a default `Role`, whose kind is `nothing`.
    QHash<QWidget *, Role> m_roles;

    // The model.
    std::array<Score, 3> m_scores;
    std::size_t m_pageOnTop = 0;
    // Starts at table 1; 0 stands for the random option.
    int m_table = 1;
    Lap m_lap;

    // This event's expectations.
    std::array<Problem, 3> m_before;
    // Pages whose problem may be redrawn during this event; `run` clears these flags before each
    // action.
    std::array<bool, 3> m_drawn{};
    // Box texts the window must open, in order. `whileOpen` takes them from the front, and `check`
    // reports any that are left.
    std::deque<QString> m_boxesDue;

    QTimer m_poll;
    // The boxes `poll` is handling, innermost last; its size sets the indent in `log`.
    std::vector<QMessageBox *> m_open;

    quint64 m_event = 0;
    // Only the last 40 log lines, which `report` prints.
    std::deque<QString> m_recent;
    QStringList m_faults;
    int m_wrongBoxes = 0, m_timeOuts = 0, m_nestedBoxes = 0, m_fresh100 = 0;
    long m_residentFromKiB = 0;
};

Monkey::Monkey(quint64 seed) : m_random(seed), m_seed(seed)
{
    for (std::size_t p = 0; p < pageRules.size(); ++p) {
        const PageRules &rules = pageRules[p];
        // Labels are numbered per page: 1 and 3 are the operands, 4 to 8 are tile positions 1 to
        // 5, and 9 is the score. Labels 2 and 10 only join the inert widgets.
        auto label = [&](int number) { return child<QLabel>(rules.controls.label(number)); };
        Page &page = m_pages[p];
        page.left = label(1);
        page.right = label(3);
        page.score = label(9);
        for (int position = 1; position <= 5; ++position) {
            page.tiles[std::size_t(position - 1)] = label(position + 3);
            m_roles.insert(label(position + 3), {Role::tile, p, position});
        }
        page.reset = child<QWidget>(rules.controls.reset);
        // The Reset role is built with index 0, since `expect` needs only the page.
        m_roles.insert(page.reset, {Role::reset, p});
        page.inert = {page.left,  label(2),  page.right,
                      page.score, label(10), child<QWidget>(rules.controls.frame)};
    }
    // Pushed in table order, so the index in `m_options` equals the table, and 0 is "optrnd".
    for (int table = 0; table <= 9; ++table) {
        m_options.push_back(
            child<QWidget>(table ? "opt" + QString::number(table) : QStringLiteral("optrnd")));
        m_roles.insert(m_options.back(), {Role::option, multiplyPage, table});
    }
    m_pages[multiplyPage].inert.push_back(child<QWidget>("fraopt"));
    m_stripInert = {child<QWidget>("Label1"), child<QWidget>("Label2"), child<QWidget>("fratime")};
    m_start = child<QWidget>("cmdstart");
    m_roles.insert(m_start, {Role::start});
    m_cancel = child<QWidget>("cmdtimereset");
    m_roles.insert(m_cancel, {Role::cancel});
    m_tabs = child<QTabWidget>("SSTab1");
    m_roles.insert(m_tabs->tabBar(), {Role::tab});
    m_minutes = child<QLineEdit>("txttime");
    m_timercalc = child<QTimer>("timercalc");
    m_lapTimer = m_window.findChild<LapTimer *>();

    // A zero-interval timer fires on each pass of any event loop, including one that spins while a
    // box is open, which is how boxes get answered.
    connect(&m_poll, &QTimer::timeout, this, &Monkey::poll);
    m_poll.start(0);

    m_window.show();
    // Recorded rather than thrown, so `run` stops after the check of event 0 and the fault is
    // reported.
    if (!QTest::qWaitForWindowExposed(&m_window))
        fault("the window never showed");
}

// Each pass snapshots all problems, acts once (no action at event 0), then checks. An action that
// cannot be done now is redrawn. The loop stops at the first fault, or after the check of event
// `events`, leaving `m_event` at the last event for `report`.
bool Monkey::run(quint64 events)
{
    for (;;) {
        for (std::size_t p = 0; p < m_pages.size(); ++p)
            m_before[p] = problemOn(p);
        m_drawn = {};
        if (m_event > 0)
            while (!act()) {
            }
        check(); // at event 0 the problems the window opens with
        if (m_event == memoryFrom)
            m_residentFromKiB = support::residentKiB();
        if (!m_faults.isEmpty() || m_event == events)
            return m_faults.isEmpty();
        ++m_event;
    }
}

// Draws one thing to do; false when it cannot be done now.
bool Monkey::act()
{
    struct Choice
    {
        int weight;
        std::function<bool()> act;
    };
    // Reset is rare, so that scores often get past the 100th attempt.
    const Choice choices[] = {
        {300,
         [&] {
             QWidget *tile = onTop().tiles[std::size_t(random(5))];
             clickAt(tile, randomPointIn(tile->rect()));
             return true;
         }},
        {150,
         [&] {
             // Clicks the correct tile in its middle, so scores keep climbing towards the 100th
             // attempt.
             clickAt(onTop().tiles[std::size_t(rightPosition(m_pageOnTop) - 1)]);
             return true;
         }},
        {100,
         [&] {
             // The key is half the time a random position and half the time the correct one.
             pressKey(random(2) ? random(5) + 1 : rightPosition(m_pageOnTop));
             return true;
         }},
        {50,
         [&] {
             QTabBar *bar = m_tabs->tabBar();
             clickAt(bar, randomPointIn(bar->tabRect(random(3))));
             return true;
         }},
        {30,
         [&] {
             QWidget *target = random(4) ? pick(onTop().inert) : pick(m_stripInert);
             clickAt(target, randomPointIn(target->rect()));
             return true;
         }},
        {30,
         [&] {
             clickAt(&m_window, randomPointIn(m_window.rect()));
             return true;
         }},
        {4,
         [&] {
             clickAt(onTop().reset);
             return true;
         }},
        {30,
         [&] {
             // The options are clicked only while Multiply is on top; false makes `run` draw
             // another action.
             if (m_pageOnTop != multiplyPage)
                 return false;
             clickAt(pick(m_options));
             return true;
         }},
        {25,
         [&] {
             clickAt(m_start);
             return true;
         }},
        {15,
         [&] {
             clickAt(m_cancel);
             return true;
         }},
        {20,
         [&] {
             typeMinutes();
             return true;
         }},
        {250,
         [&] {
             // Ticks only while the window's timer runs, as the real timer would.
             if (!m_timercalc->isActive())
                 return false;
             tick();
             return true;
         }},
    };
    int total = 0;
    for (const Choice &choice : choices)
        total += choice.weight;
    int drawn = random(total);
    for (const Choice &choice : choices) {
        if (drawn < choice.weight)
            return choice.act();
        drawn -= choice.weight;
    }
    // Not reached, since the draw is below the total; false would make `run` draw again.
    return false;
}

void Monkey::log(const QString &what)
{
    // Indents two spaces for each open box and marks nested lines with " |". For example, a line
    // logged during event 12 with one box open reads "12   | click …".
    m_recent.push_back(
        QString("%1%2 %3")
            .arg(m_event)
            .arg(QString(int(m_open.size()) * 2, ' ') + (m_open.empty() ? ":" : " |"))
            .arg(what));
    if (m_recent.size() > 40)
        m_recent.pop_front();
}

Problem Monkey::problemOn(std::size_t page) const
{
    const Page &shown = m_pages[page];
    Problem problem{numberIn(shown.left), numberIn(shown.right), {}};
    for (std::size_t i = 0; i < 5; ++i)
        problem.tiles[i] = numberIn(shown.tiles[i]);
    return problem;
}

// The position of the tile holding the true result, or 1 when none does (check() says so).
int Monkey::rightPosition(std::size_t page) const
{
    // Falls back to position 1 when an operand is unreadable; `check` reports that case on its
    // own.
    const Problem problem = problemOn(page);
    if (!problem.left || !problem.right)
        return 1;
    const int result = resultOf(pageRules[page].op, *problem.left, *problem.right);
    for (int position = 1; position <= 5; ++position)
        if (problem.tiles[std::size_t(position - 1)] == result)
            return position;
    return 1;
}

// A click lands on whatever stands there; buttons are clicked in their middle, where
// every style takes a click for one. A blocked click comes while a box is open.
void Monkey::clickAt(QWidget *target, QPoint at, bool blocked)
{
    // A point of (0,0) counts as none given, so it too becomes the middle of the target.
    if (at.isNull())
        at = target->rect().center();
    QPoint inWindow = target->mapTo(&m_window, at);
    // Whatever button stands at the point takes the click, even when the drawn target was a frame
    // or label beneath it.
    if (auto *button = qobject_cast<QAbstractButton *>(m_window.childAt(inWindow))) {
        target = button;
        at = button->rect().center();
        inWindow = target->mapTo(&m_window, at);
    }
    const QWidget *hit = m_window.childAt(inWindow);
    const QString name = !hit                          ? QStringLiteral("the window")
                         : hit->objectName().isEmpty() ? hit->metaObject()->className()
                                                       : hit->objectName();
    log(QString("click (%1,%2) on %3").arg(inWindow.x()).arg(inWindow.y()).arg(name));
    // A blocked click reaches no control while a box is open, so the model does not change.
    if (!blocked)
        expect(roleAt(inWindow));
    // The model is updated before the click is delivered, because a "Wrong!" box opens during the
    // click and `whileOpen` must already find it due.
    test::click(target, at);
}

Role Monkey::roleAt(QPoint inWindow) const
{
    QWidget *hit = m_window.childAt(inWindow);
    // No child at the point gives a null widget, which also maps to the role `nothing`.
    Role role = m_roles.value(hit);
    if (role.kind == Role::tab)
        role.index = m_tabs->tabBar()->tabAt(hit->mapFrom(&m_window, inWindow));
    return role;
}

void Monkey::expect(const Role &role)
{
    switch (role.kind) {
    case Role::nothing:
        break;
    case Role::tile:
        answer(role.page, role.index);
        break;
    case Role::reset:
        // A reset clears the score and may draw a new problem.
        m_scores[role.page] = {};
        m_drawn[role.page] = true;
        break;
    case Role::option:
        // Picking a table may redraw the Multiply problem with the new left factor.
        m_table = role.index;
        m_drawn[multiplyPage] = true;
        break;
    case Role::start:
        m_lap.running = true;
        break;
    case Role::cancel:
        m_lap.running = false;
        break;
    case Role::tab:
        if (role.index >= 0)
            m_pageOnTop = std::size_t(role.index);
        break;
    }
}

void Monkey::answer(std::size_t page, int position)
{
    // The correct position is read from the labels before the click or key reaches the window.
    const bool correct = position == rightPosition(page);
    // True only on a correct 100th attempt, after which `Score` has started again from zero.
    if (m_scores[page].answer(correct))
        ++m_fresh100;
    log(QString("  tile %1 of %2 is %3; score %4")
            .arg(position)
            .arg(pageRules[page].name)
            .arg(correct ? "right" : "wrong")
            .arg(m_scores[page].text()));
    // Only a correct answer may bring a new problem; a wrong one must open exactly one "Wrong!"
    // box.
    if (correct)
        m_drawn[page] = true;
    else
        m_boxesDue.push_back(wrongText);
}

// Offscreen, no window manager hands the activation back when a box closes; a user's
// keys go to the window in front.
void Monkey::bringToFront()
{
    if (m_window.isActiveWindow())
        return;
    m_window.activateWindow();
    // Lets the activation arrive before it is checked.
    QCoreApplication::processEvents();
    if (!m_window.isActiveWindow())
        fault("the window would not come to the front");
}

void Monkey::pressKey(int position)
{
    bringToFront();
    QWindow *handle = m_window.windowHandle();
    // A digit typed into the minutes belongs to them; a user would leave the box first.
    if (m_window.focusWidget() == m_minutes) {
        log("key Tab");
        QTest::keyClick(handle, Qt::Key_Tab);
    }
    log(QString("key %1").arg(position));
    // The model counts the answer before the key is sent, for the same reason as in `clickAt`.
    answer(m_pageOnTop, position);
    // Positions 1 to 5 become the keys 1 to 5.
    QTest::keyClick(handle, Qt::Key(Qt::Key_0 + position));
}

void Monkey::typeMinutes()
{
    // Half digits, so that many texts are minutes; ".5" is the one text that needs the
    // half rounded to even.
    static const QString others = QStringLiteral("..--+,  ");
    // Up to two characters. Half are digits, 8 in 20 come from `others`, and 2 in 20 are letters
    // of either case.
    QString text;
    for (int length = random(3); length > 0; --length) {
        const int kind = random(20);
        text += kind < 10   ? QChar('0' + random(10))
                : kind < 18 ? others[random(int(others.size()))]
                            : QChar((random(2) ? 'a' : 'A') + random(26));
    }
    log(QString("type \"%1\" into txttime").arg(text));
    bringToFront();
    QWindow *handle = m_window.windowHandle();
    test::click(m_minutes);
    // Ctrl+A selects the whole text, so the typed characters replace it.
    QTest::keyClick(handle, Qt::Key_A, Qt::ControlModifier);
    // With nothing to type, Backspace deletes the selection, leaving the box empty.
    if (text.isEmpty())
        QTest::keyClick(handle, Qt::Key_Backspace);
    for (QChar c : std::as_const(text))
        QTest::keyClick(handle, c.toLatin1());
    // The model keeps the text as typed; `check` faults any difference between it and the box.
    m_lap.setMinutes(text);
}

// One tick as the running timer would deliver it.
void Monkey::tick()
{
    // The model ticks first. With minutes "1" the limit is 60, so a count of 60 returns true, and
    // the box is queued before the real tick opens it.
    const bool timesUp = m_lap.tick();
    log(QString("tick; lap count %1").arg(m_lap.count));
    if (timesUp) {
        m_boxesDue.push_back(timesUpText);
        // While set, ticks made from inside the box neither count nor queue a second box.
        m_lap.timesUpOpen = true;
    }
    m_ticks.tick();
    if (timesUp) {
        m_lap.timesUpOpen = false;
        // After the box closes, the model's count returns to 0 and its timer stops.
        m_lap.timedOut();
    }
}

// Each open box gets its own poll, since a timer does not fire again while its own
// handler runs, and a tick inside this one may open the next box.
void Monkey::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // Nothing to do without a visible modal box, or when an outer call of `poll` already handles
    // this box.
    if (!box || !box->isVisible() || std::find(m_open.begin(), m_open.end(), box) != m_open.end())
        return;
    m_open.push_back(box);
    // This timer lives only while this box is handled, so a box opened by a tick inside
    // `whileOpen` is caught by it.
    QTimer nested;
    connect(&nested, &QTimer::timeout, this, &Monkey::poll);
    nested.start(0);
    whileOpen(box);
    test::click(box->button(QMessageBox::Ok));
    if (box->isVisible()) {
        fault("OK did not close the box \"" + box->text() + '"');
        // Closes the box anyway, so the run can reach `check` and report.
        box->reject();
    }
    m_open.pop_back();
}

// Checks the box against the model, then does what a user or the timer might while it is open.
void Monkey::whileOpen(QMessageBox *box)
{
    const QString text = box->text();
    log("box \"" + text + '"');
    if (m_open.size() > 1)
        ++m_nestedBoxes;
    // Any text other than "Wrong!" is counted as a time-out.
    ++(text == wrongText ? m_wrongBoxes : m_timeOuts);

    const auto boxes = m_window.findChildren<QMessageBox *>();
    if (std::count_if(boxes.begin(), boxes.end(), [&](const QMessageBox *other) {
            return other->isVisible() && other->text() == text;
        }) > 1)
        fault("two \"" + text + "\" boxes open at once");
    if (m_boxesDue.empty() || m_boxesDue.front() != text)
        fault("box \"" + text + "\" opened; due: " +
              (m_boxesDue.empty() ? QStringLiteral("none") : '"' + m_boxesDue.front() + '"'));
    else
        m_boxesDue.pop_front();

    // Up to two things happen while the box is open: a tick when the timer runs, or else a blocked
    // click.
    for (int i = random(3); i > 0; --i) {
        if (random(2) && m_timercalc->isActive())
            tick();
        else
            clickAt(&m_window, randomPointIn(m_window.rect()), true);
    }
}

void Monkey::check()
{
    // At the end of an event no box may be open, and every queued box must have opened.
    if (QApplication::activeModalWidget())
        fault("a box is still open");
    for (const QString &due : m_boxesDue)
        fault("box \"" + due + "\" never opened");
    // Cleared so the next event starts with nothing due.
    m_boxesDue.clear();

    for (std::size_t p = 0; p < m_pages.size(); ++p) {
        const PageRules &rules = pageRules[p];
        const QString page = rules.name + ": ";
        const QString score = m_pages[p].score->text();
        if (score != m_scores[p].text())
            fault(page + "score " + score + ", counted " + m_scores[p].text());

        const Problem problem = problemOn(p);
        // Pages not marked in `m_drawn` must show exactly what they showed before the action.
        if (!m_drawn[p] && problem != m_before[p])
            fault(page + "the problem changed with no cause");
        if (m_drawn[p] && p == multiplyPage && problem.right == m_before[p].right)
            fault(page + "the new problem repeats the right factor");

        const auto isOperand = [](std::optional<int> v) { return v && *v >= 1 && *v <= 9; };
        if (!isOperand(problem.left) || !isOperand(problem.right)) {
            fault(page + "an operand is not 1 to 9");
            // The tile checks below need both operands, so they are skipped.
            continue;
        }
        // Table 0 is the random option, so any left factor is allowed.
        if (p == multiplyPage && m_table != 0 && *problem.left != m_table)
            fault(page + QString("table %1 chosen, %2 shown").arg(m_table).arg(*problem.left));
        const int result = resultOf(rules.op, *problem.left, *problem.right);
        if (result < 0)
            fault(page + "negative result");

        std::array<int, 5> tiles{};
        for (std::size_t i = 0; i < 5; ++i) {
            if (!problem.tiles[i]) {
                fault(page + "a tile is no number");
                // Later tiles stay at 0, so the sorted comparison below faults as well.
                break;
            }
            tiles[i] = *problem.tiles[i];
            if (tiles[i] < rules.lowest || tiles[i] > rules.highest)
                fault(page + QString("tile %1 out of range").arg(tiles[i]));
        }
        if (std::count(tiles.begin(), tiles.end(), result) != 1)
            fault(page + "not exactly one tile shows the result");
        std::sort(tiles.begin(), tiles.end());
        // For example, 3 + 4 on Add must show the tiles 5, 6, 7, 8 and 9.
        if (tiles != tilesFor(rules.op, *problem.left, *problem.right))
            fault(page + "the tiles are not the ones the problem calls for");
    }

    if (std::size_t(m_tabs->currentIndex()) != m_pageOnTop)
        fault(QString("%1 on top, %2 clicked")
                  .arg(m_tabs->tabText(m_tabs->currentIndex()), pageRules[m_pageOnTop].name));
    if (m_minutes->text() != m_lap.minutes)
        fault("minutes \"" + m_minutes->text() + "\", typed \"" + m_lap.minutes + '"');
    if (m_timercalc->isActive() != m_lap.running)
        fault(m_lap.running ? "the timer stopped" : "the timer runs");
    const int count = m_lapTimer->lapcount();
    if (count != m_lap.count)
        fault(QString("lap count %1, counted %2").arg(count).arg(m_lap.count));
    const auto ceiling = m_lap.ceiling();
    // The ceiling is empty when the minutes are no number or negative, and then only the counter's
    // own bounds apply.
    if (count < 0 || count > counterTop || (ceiling && count > *ceiling))
        fault(QString("lap count %1 out of bounds").arg(count));
}

QString Monkey::report() const
{
    QStringList lines;
    lines << QString("monkey fault at event %1 of seed %2:").arg(m_event).arg(m_seed);
    lines << m_faults;
    lines << "last events:";
    for (const QString &line : m_recent)
        lines << "  " + line;
    // Replaying with the faulting event as the last one stops the run just after the fault.
    lines << QString("replay: SUMWICK_MONKEY_SEED=%1 SUMWICK_MONKEY_EVENTS=%2 "
                     "build/tests/monkey/monkey_tests")
                 .arg(m_seed)
                 .arg(m_event);
    return lines.join('\n');
}

void Monkey::printMemoryRow() const
{
    const double fromKiB = double(m_residentFromKiB);
    const double endKiB = double(support::residentKiB());
    // The English locale groups digits, for example 10,000.
    const auto events = [](quint64 count) { return QLocale(QLocale::English).toString(count); };
    support::printRow(QString("memory, monkey, %1 to %2 events")
                          .arg(events(memoryFrom), events(m_event))
                          .toStdString(),
                      support::withUnit(endKiB / 1024, 1, "MiB") + ", " +
                          (endKiB < fromKiB ? "" : "+") +
                          support::withUnit(endKiB - fromKiB, 0, "KiB"),
                      support::withUnit(fromKiB / 1024, 1, "MiB"), endKiB / fromKiB, "within 2 MiB",
                      support::verdict(std::abs(endKiB - fromKiB) <= 2048));
}

QString Monkey::summary() const
{
    return QString("monkey: %1 \"Wrong!\", %2 \"Time's up!\" (%3 over another box), "
                   "%4 fresh starts at the 100th attempt")
        .arg(m_wrongBoxes)
        .arg(m_timeOuts)
        .arg(m_nestedBoxes)
        .arg(m_fresh100);
}

} // namespace

TEST(Monkey, RandomUseKeepsEveryRule)
{
    // Fixes the default locale, so number formatting does not depend on the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Without a seed in the environment, each run draws its own seed.
    const quint64 seed = setting("SUMWICK_MONKEY_SEED", std::random_device{}());
    const quint64 events = setting("SUMWICK_MONKEY_EVENTS", 20000);
    // Printed first, so that even a crash leaves the seed behind.
    std::cout << "monkey: seed " << seed << ", " << events << " events" << std::endl;

    Monkey monkey(seed);
    ASSERT_TRUE(monkey.run(events)) << monkey.report().toStdString();
    std::cout << monkey.summary().toStdString() << std::endl;
    if (events > Monkey::memoryFrom)
        monkey.printMemoryRow();
}
