// Works through a plan on every core, skipping the jobs whose results are still good.
#pragma once

#include "bake/core/Plan.h"

namespace bake {

/// Called after each job that ran, one call at a time, with how many jobs are dealt with so far.
using Progress = std::function<void(std::size_t done)>;

/// Brings `assets` up to date, and returns how many jobs had to run. Assets of an earlier bake that no job makes
/// any more are removed. Throws BadSource at the first failure; no asset is ever left half-written.
int runJobs(const std::vector<Job>& jobs, const std::filesystem::path& assets, const Progress& progress = {});

} // namespace bake
