// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "window/drillpage.h"
#include "window/answertile.h"
#include "window/controls.h"
#include "window/mirror.h"
#include "window/numerals.h"
#include "window/spoken.h"
#include "window/tabcontrol.h"
#include "window/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace sumwick {

namespace {

// Where a drill's page puts its controls, measured from the tab control's corner.
struct PageLayout
{
    // Empty for add, so its labels are lbl1 to lbl10; subtract's are lblsubtr1 and on.
    const char *word; // between "lbl" and the role number
    const char *resetName;
    const char *frameName;
    const char *operatorText;
    QRect scoreCaption, score, reset, leftOperand, operatorSign, rightOperand, answers;
};

// The tables are built once, on first use; any value that is neither add nor subtract gets
// multiply's layout.
const PageLayout &layoutOf(Drill drill)
{
    // Add and subtract share every place except the score's left edge and the operator sign.
    static const PageLayout add = {
        "", "cmdreset", "fraansw", "+",
        twipsRect(405, 547, 795, 360), twipsRect(1710, 555, 435, 330),
        twipsRect(2565, 540, 645, 375), twipsRect(900, 945, 405, 840),
        twipsRect(1560, 945, 420, 840), twipsRect(2250, 945, 405, 840),
        twipsRect(720, 1755, 2130, 2130)};
    static const PageLayout subtract = {
        "subtr", "cmdresetsubtr", "fraanswsubtr", "-",
        twipsRect(405, 547, 795, 360), twipsRect(1665, 555, 435, 330),
        twipsRect(2565, 540, 645, 375), twipsRect(900, 945, 405, 840),
        twipsRect(1620, 855, 240, 840), twipsRect(2250, 945, 405, 840),
        twipsRect(720, 1755, 2130, 2130)};
    static const PageLayout multiply = {
        "multiply", "cmdmultiplyreset", "fraanswmultiply", "x",
        twipsRect(180, 540, 795, 360), twipsRect(1350, 540, 435, 330),
        twipsRect(2340, 540, 645, 375), twipsRect(360, 1035, 405, 840),
        twipsRect(1020, 990, 405, 840), twipsRect(1710, 1035, 405, 840),
        twipsRect(180, 1890, 2130, 2130)};
    switch (drill) {
    case Drill::add:
        return add;
    case Drill::subtract:
        return subtract;
    case Drill::multiply:
        break;
    }
    return multiply;
}

// Tiles in the answer frame, by position.
constexpr std::array<QRect, 5> tilePlaces = {
    twipsRect(225, 315, 555, 555),  twipsRect(1305, 315, 555, 555), twipsRect(765, 855, 555, 555),
    twipsRect(225, 1395, 555, 555), twipsRect(1305, 1395, 555, 555),
};

} // namespace

DrillPage::DrillPage(Drill drill, const Captions &captions, const Numerals &numerals,
                     TabControl *tabs)
{
    const PageLayout &layout = layoutOf(drill);
    tabs->addTab(this, captions.tab);
    const QString prefix = QStringLiteral("lbl") + QString::fromLatin1(layout.word);
    const QFont operandFont = arial(36, true);
    const QFont scoreFont = arial(14.25, true);

    auto placeLabel = [&](int number, const QString &text, const QRect &place, const QFont &font) {
        QLabel *label = makeLabel(this, prefix + QString::number(number), text);
        label->setFont(font);
        tabs->place(this, label, place);
        return label;
    };
    // A caption wider than its place, as Swedish "poäng", takes the room up to the score;
    // one that fits keeps its place.
    QLabel *scoreCaption = placeLabel(10, captions.score, layout.scoreCaption, scoreFont);
    // The caption may widen up to the score's left edge: on the add page, from its 795 twips to at
    // most 1305.
    const int room = layout.score.left() - layout.scoreCaption.left();
    // The caption only grows when its text needs more than its place, never past `room`, and never
    // shrinks.
    if (scoreCaption->sizeHint().width() > scoreCaption->width())
        scoreCaption->resize(std::min(scoreCaption->sizeHint().width(), room),
                             scoreCaption->height());
    m_score = placeLabel(9, QString(), layout.score, scoreFont);
    m_score->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A sum that reads the other way from the window, as Hebrew's left to right in a
    // window reflected for its text, trades its operands' places.
    const bool turned = numerals.sumDirection() != tabs->layoutDirection();
    // The operands start at zero, in the window's digits, until the drill writes its first
    // problem.
    const QString zero = numerals.shown(0);
    m_leftOperand =
        placeLabel(1, zero, turned ? layout.rightOperand : layout.leftOperand, operandFont);
    QLabel *operatorSign = placeLabel(2, QString::fromLatin1(layout.operatorText),
                                      layout.operatorSign, operandFont);
    // The sign's accessible name is the drill's spoken operator, so a screen reader hears that
    // rather than the bare character.
    operatorSign->setAccessibleName(spokenOperator(drill));
    m_rightOperand =
        placeLabel(3, zero, turned ? layout.leftOperand : layout.rightOperand, operandFont);
    // These four labels take the size of their text; setText sizes them again each time it writes.
    for (QLabel *autoSized : {m_score, m_leftOperand, operatorSign, m_rightOperand})
        autoSized->adjustSize();

    QPushButton *reset = makeButton(this, QString::fromLatin1(layout.resetName), captions.reset);
    tabs->place(this, reset, layout.reset);
    connect(reset, &QPushButton::clicked, this, &DrillPage::resetClicked);

    QGroupBox *answers = makeFrame(this, QString::fromLatin1(layout.frameName), captions.answers);
    tabs->place(this, answers, layout.answers);
    const QFont tileFont = arial(24, true);
    // Each position sets the tile's name, key and place: position 3 is lbl6 on add, answered by
    // key 3, at the centre place 765, 855.
    for (int position = 1; position <= 5; ++position) {
        auto *tile = new AnswerTile(answers);
        tile->setObjectName(prefix + QString::number(position + 3));
        // Two zeros in the window's digits fill each tile until the drill writes its answers.
        tile->setText(numerals.shown(0).repeated(2));
        tile->setFont(tileFont);
        tile->setAnswerKey(position, numerals.shown(position));
        placeInParent(tile, tilePlaces[static_cast<std::size_t>(position - 1)]);
        m_tiles[static_cast<std::size_t>(position - 1)] = tile;
        // The position is captured by value, so each tile reports its own.
        connect(tile, &AnswerTile::clicked, this, [this, position] { emit answered(position); });
    }
    // The centre tile sits under the corner tiles where they overlap.
    m_tiles[2]->lower();
}

QLabel *DrillPage::label(Slot slot) const
{
    // Operands and score are named slots; every other slot falls through to the tiles.
    switch (slot) {
    case Slot::leftOperand:
        return m_leftOperand;
    case Slot::rightOperand:
        return m_rightOperand;
    case Slot::score:
        return m_score;
    default:
        break;
    }
    // A tile's index is the slot's offset from Slot::tile1, so tile3 gives m_tiles[2]; the slot
    // must be tile1 to tile5.
    return m_tiles[static_cast<std::size_t>(slot) - static_cast<std::size_t>(Slot::tile1)];
}

void DrillPage::setText(Slot slot, const QString &text)
{
    QLabel *target = label(slot);
    target->setText(text);
    // Tiles keep their fixed size, whatever they show; every other label is resized to its new
    // text.
    if (!qobject_cast<AnswerTile *>(target))
        target->adjustSize();
}

} // namespace sumwick
