#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sumwick {

enum class Drill { add, subtract, multiply };

// The labels through which a drill shows its problem; tiles are numbered by
// position, 1 top left to 5 bottom right.
enum class Slot { leftOperand, rightOperand, tile1, tile2, tile3, tile4, tile5, score };

constexpr Slot tileSlot(int position)
{
    return static_cast<Slot>(static_cast<int>(Slot::tile1) + position - 1);
}

// What the drills need of the window: labels to write and read back, the
// selected times table, and the one message they raise.
class DrillView
{
public:
    virtual ~DrillView() = default;

    virtual void setText(Drill drill, Slot slot, std::string_view text) = 0;
    virtual std::string text(Drill drill, Slot slot) const = 0;

    // The times table picked on the options, or nothing when "Random" is picked.
    virtual std::optional<std::int16_t> chosenTable() const = 0;

    // "Wrong!"; returns once the user has closed it.
    virtual void showWrong() = 0;
};

} // namespace sumwick
