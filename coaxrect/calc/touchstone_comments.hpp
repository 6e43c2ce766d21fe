#pragma once

#include <string>
#include <vector>

namespace coaxrect {

// The comment lines of each line's Touchstone file. The charts may hold
// several presses, so only the program and the line are named.
inline std::vector<std::string> coaxTouchstoneComments() { return {"coaxrect", "Коаксиальная линия"}; }
inline std::vector<std::string> rectTouchstoneComments() { return {"coaxrect", "Прямоугольный волновод"}; }

} // namespace coaxrect
