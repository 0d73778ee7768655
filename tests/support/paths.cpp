/*
 * Prefixes paths with SOURCE_DIR, which must be a string literal to join with the slash, and reads
 * files through them.
 */
#include "support/paths.h"

#include <fstream>

std::string source_path(const std::string& relative)
{
    return SOURCE_DIR "/" + relative;
}

std::vector<std::string> source_lines(const std::string& relative)
{
    std::vector<std::string> lines;
    std::ifstream file(source_path(relative));
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}
