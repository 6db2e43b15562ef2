#pragma once

#include <array>

// The words of a form file, each list in the order of its enumeration in report_form.h.

namespace quendo {

inline constexpr std::array itemWords{"text", "line", "box", "picture"};
inline constexpr std::array alignWords{"left", "center", "right"};
inline constexpr std::array bandWords{"title",  "pageHeader",  "columnHeads", "groupHeader",
                                      "detail", "groupFooter", "summary",     "pageFooter"};

} // namespace quendo
