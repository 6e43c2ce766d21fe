#pragma once

#include <QImage>

namespace circguide {

// The 141 x 77 sketch of the tube and its coordinates shown beside the
// entries: white, black and light grey only.
QImage waveguidePicture();

}  // namespace circguide
