#pragma once

#include <QList>
#include <QObject>

#include <array>

class QLabel;
class QTabWidget;

namespace sumwick {

// Puts each drill page's problem into words on whatever takes the keyboard focus on
// the page: its tab, its Reset button, its options. A screen reader speaks them as
// the focus arrives, and again when a new problem comes.
class ProblemAnnouncer : public QObject
{
    Q_OBJECT

public:
    // The labels a page shows its problem in, the answer tiles by position.
    struct ProblemLabels
    {
        QLabel *leftOperand = nullptr;
        QLabel *operatorSign = nullptr;
        QLabel *rightOperand = nullptr;
        std::array<QLabel *, 5> tiles{};
    };

    explicit ProblemAnnouncer(QTabWidget *tabs);

    // The page at `index` of the tab control, counted from 0.
    void addPage(int index, const ProblemLabels &labels);

    // A drill has written part of a new problem on the page at `index`; it is put
    // into words once the drill is done writing.
    void problemChanged(int index);

    // "8 plus 2. 1: 11, 2: 12, 3: 8, 4: 9, 5: 10": the problem, then each answer
    // after its key.
    static QString problemInWords(const ProblemLabels &labels);

private:
    void announce();
    void writeAccessibleTexts(int index);
    void sendFocusEvent();

    QTabWidget *m_tabs;
    QList<ProblemLabels> m_pages;
    QList<int> m_changed;
    // Whether the last focus event went to the current tab rather than to what has the focus.
    bool m_focusOnTab = false;
};

} // namespace sumwick
