// Where the checkout's own files lie.
#pragma once

#include <string>

std::string source_path(const std::string& relative);
