// Where the checkout's own files lie.
#pragma once

#include <string>
#include <vector>

std::string source_path(const std::string& relative);

/// The lines of a file of the checkout, without their line ends; none when it cannot be read.
std::vector<std::string> source_lines(const std::string& relative);
