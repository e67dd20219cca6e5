/*
 * Bakes a plan's jobs in parallel and keeps, in a ledger file among the assets, the fingerprint
 * behind each output. runJobs() first drops the entries and files that no job plans, then lets its
 * workers take job indices from one shared counter; a job is skipped if its stamps match and its
 * files exist. Ledger's cleaning and saving take no lock, so they must stay before the first
 * worker starts and after the last one ends.
 */
#include "bake/core/Oven.h"

#include "bake/core/Source.h"
#include "engine/Files.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <sstream>
#include <thread>

namespace bake {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    if (!engine::writeFile(file, bytes)) throw BadSource(file, "cannot be written");
}

/// For each baked asset, the fingerprint of what it was made from. Jobs may consult and record side by side.
class Ledger {
public:
    explicit Ledger(fs::path assets) : assets_(std::move(assets)) {
        std::istringstream lines(engine::readFile(file()).value_or(""));
        for (std::string name, stamp; lines >> name >> stamp;) stamps_[name] = stamp;
    }

    void removeAllBut(const std::set<std::string>& planned) {
        std::erase_if(stamps_, [&](const auto& entry) {
            if (planned.contains(entry.first)) return false;
            fs::remove(assets_ / entry.first);
            return true;
        });
    }

    // A job without outputs counts as up to date and never runs. The file is looked for as well,
    // so that an asset deleted by hand is made again.
    bool isUpToDate(const Job& job, const std::string& stamp) const {
        const std::scoped_lock lock(mutex_);
        return std::ranges::all_of(job.outputs, [&](const auto& name) {
            return stamps_.contains(name) && stamps_.at(name) == stamp && fs::exists(assets_ / name);
        });
    }

    void record(const Job& job, const std::string& stamp) {
        const std::scoped_lock lock(mutex_);
        for (const auto& name : job.outputs) stamps_[name] = stamp;
    }

    void save() const {
        std::string lines;
        for (const auto& [name, stamp] : stamps_) lines.append(name).append(" ").append(stamp).append("\n");
        // An unchanged ledger is not rewritten.
        if (engine::readFile(file()) != lines) write(file(), lines);
    }

private:
    fs::path file() const { return assets_ / ".ledger"; }

    fs::path assets_;
    std::map<std::string, std::string> stamps_;
    mutable std::mutex mutex_;
};

std::set<std::string> outputsOf(const std::vector<Job>& jobs) {
    std::set<std::string> outputs;
    // Jobs run side by side, so two with the same output would overwrite each other in no set
    // order.
    for (const auto& job : jobs)
        for (const auto& output : job.outputs)
            if (!outputs.insert(output).second) throw BadSource(job.source, output + " is made twice");
    return outputs;
}

/// Returns whether the job had to run.
bool bakeIfStale(const Job& job, const fs::path& assets, Ledger& ledger) {
    const auto input = job.input();
    const auto stamp = fingerprint(job.code + input);
    if (ledger.isUpToDate(job, stamp)) return false;
    // This matches no fingerprint, so a job that fails halfway runs again.
    ledger.record(job, "-");
    const auto results = job.make(input);
    // at() throws if make() gave fewer results than there are outputs; the stamp then stays "-".
    for (std::size_t i = 0; i < job.outputs.size(); ++i) write(assets / job.outputs[i], results.at(i));
    ledger.record(job, stamp);
    return true;
}

void onEveryCore(const std::function<void()>& work) {
    // hardware_concurrency() may return 0. The vector's destructor joins the threads, so this
    // function returns only when all of them have ended.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::jthread(work);
}

} // namespace

int runJobs(const std::vector<Job>& jobs, const fs::path& assets, const Progress& progress) {
    Ledger ledger(assets);
    ledger.removeAllBut(outputsOf(jobs));

    std::atomic<std::size_t> next = 0, done = 0;
    std::mutex mutex;
    std::exception_ptr failure;
    int ran = 0;
    onEveryCore([&] {
        try {
            // `done` goes up on `continue` too, so skipped jobs count as dealt with.
            for (std::size_t i = next++; i < jobs.size(); i = next++, ++done) {
                if (!blaming(jobs[i].source, [&] { return bakeIfStale(jobs[i], assets, ledger); })) continue;
                const std::scoped_lock lock(mutex);
                ++ran;
                if (progress) progress(done + 1);
            }
        } catch (const BadSource&) {
            // The other workers finish the job in hand, then find no index left to take.
            next = jobs.size();
            const std::scoped_lock lock(mutex);
            if (!failure) failure = std::current_exception();
        }
    });

    // Saved before rethrowing, so that the jobs that succeeded are not run again next time.
    ledger.save();
    if (failure) std::rethrow_exception(failure);
    return ran;
}

} // namespace bake
