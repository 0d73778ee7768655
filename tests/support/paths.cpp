#include "support/paths.h"

std::string source_path(const std::string& relative)
{
    return SOURCE_DIR "/" + relative;
}
