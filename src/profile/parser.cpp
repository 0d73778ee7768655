#include "profile/parser.h"

#include "base/bytes.h"

#include <ctc/error.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>

namespace {

/// A longer line is read as several.
constexpr uint32_t kPieceLength = 64;

constexpr std::string_view kBlockStart = "#{";
constexpr std::string_view kBlockEnd = "#}";
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kTrailingBlanks = " \t\r\n";

/// Where a request stands in the text.
enum ParseState : uint32_t {
    kLooking = 0x1,       ///< for the key, or for a block
    kInWantedBlock = 0x2, ///< inside the block headed by the key
    kHeaderNext = 0x4,    ///< the next line is a block's header
    kInOtherBlock = 0x8,  ///< inside another block
    kIndexedMode = 0x10,
};

/// What a line handler tells the scan.
enum Verdict : int {
    kGoOn = 0,
    kDone = 1, ///< the request is answered
    kFull = 2, ///< no room for more values; also the verdict of a scan that passed no line
};

struct ctc_app_parse_entry {
    std::string_view key; ///< without its brackets
    std::string_view subkey;
    void* values;
    uint8_t found;
    uint8_t max;
    Verdict (*handler)(ctc_app_parse_entry& entry, std::string_view line);
    uint32_t flags;
};

uint32_t _ctc_app_parse_file_fseek(ctc_app_cfg_file* file, uint32_t offset, int origin)
{
    enum { kFromStart, kFromHere, kFromEnd };
    const uint32_t previous = file->position;
    const uint32_t base = origin == kFromStart ? 0 : origin == kFromHere ? file->position : file->length;
    file->position = origin == kFromEnd ? base - offset : base + offset;
    return previous;
}

/// The next piece of the text: up to and including a newline, at most `size` characters, and no further than the
/// text's end. The position passes the whole piece; what the piece holds ends at a NUL. A view of the mapped text.
std::string_view _ctc_app_parse_file_fgets(ctc_app_cfg_file* file, uint32_t size)
{
    const char* const start = file->text + file->position;
    const uint32_t room = std::min(size, file->length - file->position);
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', room));
    const auto length = static_cast<uint32_t>(newline != nullptr ? newline - start + 1 : room);
    file->position += length;
    const std::string_view piece(start, length);
    return piece.substr(0, piece.find('\0'));
}

bool is_among(char character, std::string_view set)
{
    return std::ranges::any_of(set, [character](char member) { return member == character; });
}

std::string_view _ctc_app_string_atrim(std::string_view input)
{
    while (!input.empty() && is_among(input.front(), kBlanks)) {
        input.remove_prefix(1);
    }
    while (!input.empty() && is_among(input.back(), kTrailingBlanks)) {
        input.remove_suffix(1);
    }
    return input;
}

bool is_digit(char character)
{
    return character >= '0' && character <= '9';
}

/// A number after blanks: hexadecimal after "0x", else decimal with an optional minus. Anything else is 0.
uint32_t number_in(std::string_view text)
{
    constexpr uint32_t kHexBase = 16;
    constexpr uint32_t kDecimalBase = 10;
    constexpr std::string_view kHexPrefix = "0x";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    uint32_t value = 0;
    if (text.starts_with(kHexPrefix)) {
        for (const char character : text.substr(kHexPrefix.size())) {
            const int digit = hex_digit(character);
            if (digit < 0) {
                break;
            }
            value = value * kHexBase + static_cast<uint32_t>(digit);
        }
        return value;
    }
    const bool negative = text.starts_with('-');
    for (const char character : text.substr(negative ? 1 : 0)) {
        if (!is_digit(character)) {
            break;
        }
        value = value * kDecimalBase + static_cast<uint32_t>(character - '0');
    }
    return negative ? 0U - value : value;
}

/// The value after the first '='; -1, with `*value` unchanged, when there is none.
int _ctc_app_get_interage(std::string_view line, uint32_t* value)
{
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return -1;
    }
    *value = number_in(line.substr(equals + 1));
    return 0;
}

/// The decimal digits right after the first `key` in the line, 0 when there are none; -1 when `key` is absent.
int _ctc_app_get_field_interage(std::string_view line, std::string_view key, uint32_t* value)
{
    const size_t at = line.find(key);
    if (at == std::string_view::npos) {
        return -1;
    }
    const std::string_view after = line.substr(at + key.size());
    *value = is_digit(after.empty() ? ' ' : after.front()) ? number_in(after) : 0;
    return 0;
}

/// Whether the line begins with "[" key suffix "]".
bool begins_with_bracketed(std::string_view line, std::string_view key, std::string_view suffix = {})
{
    const size_t name_length = key.size() + suffix.size();
    return line.size() >= name_length + 2 && line.front() == '[' && line.substr(1, key.size()) == key &&
           line.substr(1 + key.size(), suffix.size()) == suffix && line[name_length + 1] == ']';
}

uint32_t* words_of(ctc_app_parse_entry& entry)
{
    return static_cast<uint32_t*>(entry.values);
}

Verdict _ctc_app_do_cfg_file(ctc_app_parse_entry& entry, std::string_view line)
{
    if ((entry.flags & kLooking) == 0 || !begins_with_bracketed(line, entry.key)) {
        return kGoOn;
    }
    _ctc_app_get_interage(line, &words_of(entry)[0]);
    entry.found = 1;
    return kDone;
}

Verdict take_row(ctc_app_parse_entry& entry, std::string_view line)
{
    if (!begins_with_bracketed(line, entry.subkey)) {
        return kGoOn;
    }
    if (entry.found >= entry.max) {
        return kFull;
    }
    _ctc_app_get_interage(line, &words_of(entry)[entry.found]);
    ++entry.found;
    return kGoOn;
}

Verdict _ctc_app_do_table_cfg_file(ctc_app_parse_entry& entry, std::string_view line)
{
    switch (entry.flags) {
    case kInOtherBlock:
        if (line.starts_with(kBlockEnd)) {
            entry.flags = kLooking;
        }
        return kGoOn;
    case kHeaderNext:
        entry.flags = begins_with_bracketed(line, entry.key) ? kInWantedBlock : kInOtherBlock;
        return kGoOn;
    case kLooking:
        if (line.starts_with(kBlockStart)) {
            entry.flags = kHeaderNext;
        }
        return kGoOn;
    case kInWantedBlock:
        if (line.starts_with(kBlockEnd)) {
            entry.flags = kLooking;
            return kDone;
        }
        return take_row(entry, line);
    default:
        return kGoOn;
    }
}

/// Whether the line begins with "[" key n "]".
bool begins_with_indexed(std::string_view line, std::string_view key, uint32_t index)
{
    char digits[std::numeric_limits<uint32_t>::digits10 + 1];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), index).ptr;
    return begins_with_bracketed(line, key, std::string_view(digits, end));
}

Verdict _ctc_app_do_mix_cfg_file(ctc_app_parse_entry& entry, std::string_view line)
{
    uint32_t index = 0;
    if (entry.found >= entry.max || _ctc_app_get_field_interage(line, entry.key, &index) < 0 || index >= entry.max ||
        !begins_with_indexed(line, entry.key, index)) {
        return kGoOn;
    }
    uint8_t* bytes = static_cast<uint8_t*>(entry.values);
    uint32_t value = bytes[index];
    _ctc_app_get_interage(line, &value);
    bytes[index] = static_cast<uint8_t>(value);
    ++entry.found;
    return kGoOn;
}

bool is_comment(std::string_view piece)
{
    return piece.starts_with('#') && !piece.starts_with(kBlockStart) && !piece.starts_with(kBlockEnd);
}

bool is_blank(std::string_view piece)
{
    return piece.empty() || piece.front() == '\r' || piece.front() == '\n';
}

/// Passes every piece of the text to the entry's handler, until one answers.
Verdict scan(ctc_app_cfg_file* file, ctc_app_parse_entry& entry)
{
    Verdict verdict = kFull;
    _ctc_app_parse_file_fseek(file, 0, 0);
    while (file->position < file->length) {
        const std::string_view piece = _ctc_app_parse_file_fgets(file, kPieceLength);
        if (is_comment(piece) || is_blank(piece)) {
            continue;
        }
        const std::string_view line = _ctc_app_string_atrim(piece);
        if (is_blank(line)) {
            continue;
        }
        verdict = entry.handler(entry, line);
        if (verdict != kGoOn) {
            break;
        }
    }
    return verdict;
}

ctc_app_parse_entry entry_for(const char* key, const char* subkey, void* values, uint8_t max)
{
    ctc_app_parse_entry entry{.key = key, .values = values, .max = max};
    if (subkey == nullptr) {
        entry.handler = _ctc_app_do_cfg_file;
        entry.flags = kLooking;
    } else if (std::string_view(subkey) == kIndexedKeys) {
        entry.handler = _ctc_app_do_mix_cfg_file;
        entry.flags = kIndexedMode;
    } else {
        entry.subkey = subkey;
        entry.handler = _ctc_app_do_table_cfg_file;
        entry.flags = kLooking;
    }
    return entry;
}

} // namespace

int ctc_app_parse_open_file(const char* path, ctc_app_cfg_file* file)
{
    if (file == nullptr) {
        return CTC_E_INVALID_PTR;
    }
    file->stream = path != nullptr ? std::fopen(path, "r") : nullptr;
    if (file->stream == nullptr) {
        return CTC_E_INVALID_PARAM;
    }
    struct stat facts{};
    void* text = MAP_FAILED;
    if (fstat(fileno(file->stream), &facts) == 0 && facts.st_size > 0 &&
        static_cast<uint64_t>(facts.st_size) <= UINT32_MAX) {
        text = mmap(nullptr, static_cast<size_t>(facts.st_size), PROT_READ, MAP_PRIVATE, fileno(file->stream), 0);
    }
    if (text == MAP_FAILED) {
        std::fclose(file->stream);
        *file = {};
        return CTC_E_NO_MEMORY;
    }
    *file = {.stream = file->stream,
             .text = static_cast<const char*>(text),
             .position = 0,
             .length = static_cast<uint32_t>(facts.st_size)};
    return CTC_E_NONE;
}

int ctc_app_parse_close_file(ctc_app_cfg_file* file)
{
    if (file == nullptr) {
        return CTC_E_INVALID_PTR;
    }
    if (file->text != nullptr) {
        munmap(const_cast<char*>(file->text), file->length);
    }
    if (file->stream != nullptr) {
        std::fclose(file->stream);
    }
    *file = {};
    return CTC_E_NONE;
}

int ctc_app_parse_file(ctc_app_cfg_file* file, const char* key, const char* subkey, void* values, uint8_t* count)
{
    if (file == nullptr || key == nullptr || values == nullptr || count == nullptr) {
        return CTC_E_INVALID_PTR;
    }
    ctc_app_parse_entry entry = entry_for(key, subkey, values, *count);
    Verdict verdict = file->text != nullptr ? scan(file, entry) : kFull;
    if (entry.found > 0) {
        verdict = kDone;
    }
    *count = entry.found;
    return verdict == kDone ? CTC_E_NONE : CTC_E_ENTRY_NOT_EXIST;
}

int ProfileFile::read(const char* key, uint32_t* value)
{
    uint8_t count = 1;
    return ctc_app_parse_file(&file_, key, nullptr, value, &count);
}

int ProfileFile::read_rows(const char* table, const char* subkey, std::span<uint32_t> rows, uint8_t* found)
{
    *found = static_cast<uint8_t>(std::min<size_t>(rows.size(), UINT8_MAX));
    return ctc_app_parse_file(&file_, table, subkey, rows.data(), found);
}

int ProfileFile::read_indexed(const char* key, std::span<uint8_t> bytes)
{
    uint8_t count = static_cast<uint8_t>(std::min<size_t>(bytes.size(), UINT8_MAX));
    return ctc_app_parse_file(&file_, key, kIndexedKeys, bytes.data(), &count);
}
