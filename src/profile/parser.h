// The one text syntax of the chip profile files, and its parser, which knows none of their keys.
//
//     # a comment               [KEY] = 0x1A              [KEY1] = 2  (indexed)
//     #{
//     [TABLE]
//     [SUBKEY] = 4096           rows in the order in which they stand
//     #}
//
// Lines are read in pieces of at most 64 characters, each piece taken as a line of its own, and a value keeps the low
// 32 bits of its number: stored files rely on both. The text is cut into its lines once, when the file is opened;
// each request walks them from the first, a table request from the header of its block.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>

/// A line that a request reads: a piece of the text that is neither blank nor a comment, without its outer blanks.
struct ctc_app_cfg_line {
    std::string_view text;
    bool heads_block; ///< the line after a block's "#{"
};

/// An opened profile file: its stream, its whole text, mapped, and the lines of the text. Zero it before opening.
struct ctc_app_cfg_file {
    std::FILE* stream;
    const char* text;
    uint32_t position;
    uint32_t length;
    ctc_app_cfg_line* lines;
    uint32_t line_count;
};

/// 0; CTC_E_INVALID_PTR for a null handle; CTC_E_INVALID_PARAM when the file cannot be opened for reading;
/// CTC_E_NO_MEMORY when its text cannot be mapped, an empty file included, or its lines cannot be held, and then
/// the handle is cleared again.
int ctc_app_parse_open_file(const char* path, ctc_app_cfg_file* file);

/// Frees the lines, unmaps the text and closes the stream of an opened handle. 0, or CTC_E_INVALID_PTR for a null
/// handle.
int ctc_app_parse_close_file(ctc_app_cfg_file* file);

/// The subkey that asks for the indexed lines [KEYn] = value.
inline constexpr const char* kIndexedKeys = "lettermixnum";

/// One request. `*count` is the most values wanted on entry and the number found on return.
///  - no subkey: the first line [key] = value, into `values[0]`, a u32;
///  - kIndexedKeys: every line [keyN] = value with N below `*count`, into byte N of `values`;
///  - any other subkey: the rows [subkey] = value of the first table block headed [key], into u32s.
/// 0 when found (a table block counts even without a row of the subkey); CTC_E_ENTRY_NOT_EXIST when not;
/// CTC_E_INVALID_PTR for a null handle, key, value array or count.
int ctc_app_parse_file(ctc_app_cfg_file* file, const char* key, const char* subkey, void* values, uint8_t* count);

/// An opened profile file that is closed at the end of its scope, with typed requests.
class ProfileFile {
public:
    ProfileFile() = default;
    ~ProfileFile() { close(); }
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    /// As ctc_app_parse_open_file.
    int open(const char* path) { return ctc_app_parse_open_file(path, &file_); }
    int close() { return file_.text != nullptr ? ctc_app_parse_close_file(&file_) : 0; }

    /// A plain key into `*value`, which keeps what it held when the key is absent or has no value.
    int read(const char* key, uint32_t* value);

    /// The rows of `subkey` in the block headed `table`, at most `rows.size()`; `*found` says how many were read.
    int read_rows(const char* table, const char* subkey, std::span<uint32_t> rows, uint8_t* found);

    /// The indexed keys [keyN], N below `bytes.size()`, into byte N.
    int read_indexed(const char* key, std::span<uint8_t> bytes);

private:
    ctc_app_cfg_file file_{};
};
