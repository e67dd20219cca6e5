/*
 * Starts a program found on the search path with its standard output tied to a pipe, reads until
 * the pipe ends, and only then waits for the exit status. Waiting first could hang, as a program
 * blocks once the pipe is full. The command needs at least the program's name.
 */
#include "bake/sound/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <system_error>

namespace bake {

std::string outputOf(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (auto& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // Close-on-exec, or a program that another thread starts would hold this pipe open.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "no pipe");
    const auto [readEnd, writeEnd] = ends;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Reading ends only when no writing end is left open, this process's own included. After a
    // failed start it therefore ends at once.
    close(writeEnd);

    std::string output;
    std::array<char, 16384> block{};
    ssize_t size = 0;
    while ((size = TEMP_FAILURE_RETRY(read(readEnd, block.data(), block.size()))) > 0)
        output.append(block.data(), size);
    close(readEnd);

    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);
    int status = 0;
    if (TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) < 0 || status != 0 || size < 0)
        throw std::runtime_error(command[0] + " failed");
    return output;
}

} // namespace bake
