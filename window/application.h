#pragma once

namespace sumwick {

// Application-wide settings the window relies on: its name, the id of its desktop
// entry, and the style whose buttons show their palette colour. Call after the
// QApplication exists.
void configureApplication();

} // namespace sumwick
