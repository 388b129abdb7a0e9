#pragma once
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace support {

// What one run of the runner printed and how it ended.
struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the runner executable (headless unless asked otherwise) with the arguments (each passed as one
// word), writing what it prints to log.
inline RunResult RunRunner(const std::vector<std::string>& args, const std::string& log, bool headless = true)
{
    std::string command = std::string(QUORVIX_RUNNER) + (headless ? " --headless" : "");
    for (const std::string& arg : args) {
        std::string quoted;
        for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += " '" + quoted + "'";
    }
    command += " > '" + log + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(log);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {std::istreambuf_iterator<char>(in), {}}};
}

} // namespace support
