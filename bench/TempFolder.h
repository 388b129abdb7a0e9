#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

// A new empty folder in the temporary directory, its name the prefix and a random end; aborts when none can be made.
inline std::filesystem::path MakeTempFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
}
