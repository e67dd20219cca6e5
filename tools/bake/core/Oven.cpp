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

/// For each baked asset, the fingerprint of what it was made from.
using Ledger = std::map<std::string, std::string>;
constexpr auto ledgerName = ".ledger";

void write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    if (!engine::writeFile(file, bytes)) throw BadSource(file, "cannot be written");
}

Ledger readLedger(const fs::path& assets) {
    Ledger ledger;
    std::istringstream lines(engine::readFile(assets / ledgerName).value_or(""));
    for (std::string name, stamp; lines >> name >> stamp;) ledger[name] = stamp;
    return ledger;
}

void writeLedger(const fs::path& assets, const Ledger& ledger) {
    std::string lines;
    for (const auto& [name, stamp] : ledger) lines.append(name).append(" ").append(stamp).append("\n");
    if (engine::readFile(assets / ledgerName) != lines) write(assets / ledgerName, lines);
}

void removeUnplanned(const std::vector<Job>& jobs, const fs::path& assets, Ledger& ledger) {
    std::set<std::string> planned;
    for (const auto& job : jobs)
        for (const auto& output : job.outputs)
            if (!planned.insert(output).second) throw BadSource(job.source, output + " is made twice");
    std::erase_if(ledger, [&](const auto& entry) {
        if (planned.contains(entry.first)) return false;
        fs::remove(assets / entry.first);
        return true;
    });
}

} // namespace

int runJobs(const std::vector<Job>& jobs, const fs::path& assets, const Progress& progress) {
    Ledger ledger = readLedger(assets);
    removeUnplanned(jobs, assets, ledger);

    std::mutex mutex;
    std::atomic<std::size_t> next = 0, done = 0;
    std::exception_ptr failure;
    int ran = 0;

    const auto bake = [&](const Job& job) {
        const auto input = job.input();
        const auto stamp = fingerprint(job.code + input);
        std::unique_lock lock(mutex);
        if (std::ranges::all_of(job.outputs, [&](auto& name) { return ledger[name] == stamp && exists(assets / name); }))
            return;
        for (const auto& name : job.outputs) ledger[name] = "-";
        lock.unlock();

        const auto results = job.make(input);
        for (std::size_t i = 0; i < job.outputs.size(); ++i) write(assets / job.outputs[i], results.at(i));

        lock.lock();
        for (const auto& name : job.outputs) ledger[name] = stamp;
        ++ran;
        if (progress) progress(done + 1);
    };
    const auto work = [&] {
        try {
            for (std::size_t i = next++; i < jobs.size(); i = next++, ++done)
                blaming(jobs[i].source, [&] { bake(jobs[i]); });
        } catch (const BadSource&) {
            next = jobs.size();
            const std::scoped_lock lock(mutex);
            if (!failure) failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (auto& worker : workers) worker = std::jthread(work);
    }

    std::erase_if(ledger, [](const auto& entry) { return entry.second.empty(); });
    writeLedger(assets, ledger);
    if (failure) std::rethrow_exception(failure);
    return ran;
}

} // namespace bake
