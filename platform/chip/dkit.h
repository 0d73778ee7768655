// The stand-in's chip table fields, as the diagnostic kit writes them.
#pragma once

#include "chip/table.h"

#include <cstdint>
#include <string>
#include <tuple>

namespace chip {

using TableField = std::tuple<std::string, std::string, uint32_t>; ///< table, field, entry index

inline auto& table_fields = table<TableField, uint32_t>("table fields");

} // namespace chip
