#pragma once

#include <utility>
#include <vector>

class QWidget;

namespace sumwick {

// Controls by their place in the window's keyboard focus order, gathered from the
// parts of the window in any order.
using FocusStops = std::vector<std::pair<int, QWidget *>>;

} // namespace sumwick
