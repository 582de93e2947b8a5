#pragma once
// The sheet direction a printable page asks for. The interface's printable page states it in its @page
// rule ("size: A4 landscape"); the print dialog and paper handling belong to the window system, which is
// given this direction so that the sheet matches the page.

#include <string_view>

namespace velmor::impression {

enum class OrientationPage { portrait, paysage };

// `paysage` when a `size` declaration inside an @page rule of the page holds the word "landscape"
// (any case); `portrait` otherwise, a page without a rule included.
OrientationPage orientationDemandee(std::string_view html);

}  // namespace velmor::impression
