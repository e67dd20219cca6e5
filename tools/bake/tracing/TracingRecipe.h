// Makes the line pictures, the page thumbnails and the two dot lists from content/tracing/lines.txt.
#pragma once

#include "bake/core/Plan.h"
#include "bake/tracing/TraceLine.h"
#include "tracing/TraceDotList.h"

namespace bake {

/// By picture number.
using TraceLines = std::map<int, TraceLine>;

/// Every line that a page shows.
TraceLines readTraceLines(std::string_view source);
/// Throws if the scene could not use a page of it.
std::string dotList(const TraceLines& lines, app::PlatformType platform);

void planTracing(Plan& plan);

} // namespace bake
