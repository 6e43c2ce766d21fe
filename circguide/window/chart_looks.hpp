#pragma once

#include "qtdisplay/chart_setup.hpp"

namespace circguide {

qtdisplay::ChartLook amplitudeChartLook(); // Chart1: K against frequency
qtdisplay::ChartLook phaseChartLook();     // Chart2: phase against frequency

} // namespace circguide
