/*
 * Checks the profile reader on small texts that each test writes to a file and opens again.
 * Requests come in three forms: read takes one number for a plain key, read_rows collects a column
 * from the block with a given header, and read_indexed spreads numbered keys over an array of
 * bytes. Expected values are chosen so that a wrong line, block or digit shows as a different
 * number. The last test goes below the fixture's ProfileFile to the open, parse and close
 * functions that work on a ctc_app_cfg_file.
 */
#include "profile/parser.h"
#include "support/profile_dir.h"

#include <ctc/error.h>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Parser : public testing::Test {
protected:
    /// Opens `text` as a profile file.
    void open(const std::string& text) { ASSERT_EQ(file_.open(dir_.write("profile.cfg", text).c_str()), 0); }

    // Declared before file_, so file_ is destroyed first, while the directory object still exists.
    ProfileDir dir_;
    ProfileFile file_;
};

TEST_F(Parser, PlainKeysReadTheirFirstLinesNumber)
{
    // The three outcomes differ by value: a key without a value leaves 77, a value without digits
    // gives 0, and a number is cut to 32 bits. So 4294967299, which is 2 to the power 32 plus 3,
    // gives 3, and "0X1A" stops at the X and gives 0.
    const struct {
        const char* text;
        int status;
        uint32_t value; ///< the value before the request is 77
    } cases[] = {
        {"[FTM Profile] = 0x1A\n", 0, 26},
        {"[FTM Profile] = 0X1A\n", 0, 0}, // only "0x" is hexadecimal
        {"[FTM Profile] = 0xffffFFFF\n", 0, 0xFFFFFFFF},
        {"[FTM Profile] = -1\n", 0, 0xFFFFFFFF},
        {"[FTM Profile] = 4294967299\n", 0, 3}, // the low 32 bits
        {"[FTM Profile] =\t 12 # twelve\n", 0, 12},
        {"[FTM Profile] = twelve\n", 0, 0},
        {"[FTM Profile]\n", 0, 77}, // found, without a value
        {"[FTM Profile] = 1\r\n[FTM Profile] = 2\r\n", 0, 1},
        {" \t [FTM Profile] = 5\n", 0, 5},
        {"# [FTM Profile] = 5\n", CTC_E_ENTRY_NOT_EXIST, 77},
        {"#[FTM Profile] = 5\n", CTC_E_ENTRY_NOT_EXIST, 77},
        {"[FTM Profile Type] = 5\n[FTM] = 6\n", CTC_E_ENTRY_NOT_EXIST, 77},
        {"x[FTM Profile] = 5\n", CTC_E_ENTRY_NOT_EXIST, 77},
        {"\n\n   \n", CTC_E_ENTRY_NOT_EXIST, 77},
    };
    for (const auto& c : cases) {
        ProfileFile file;
        ASSERT_EQ(file.open(dir_.write("plain.cfg", c.text).c_str()), 0);
        // Set again for each row, so that 77 afterwards means this request wrote nothing.
        uint32_t value = 77;
        EXPECT_EQ(file.read("FTM Profile", &value), c.status) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST_F(Parser, ALongLineIsReadAsPiecesOf64Characters)
{
    // The 64 x's fill the first piece, so [IRQ] opens the second and is found. "[MODE] = " takes 9
    // characters, which leaves room for 55 of the 60 zeros; the other five and the 9 fall into the
    // next piece, and the value read is 0.
    open(std::string(64, 'x') + "[IRQ] = 7\n[MODE] = " + std::string(60, '0') + "9\n");
    uint32_t irq = 0;
    EXPECT_EQ(file_.read("IRQ", &irq), 0);
    EXPECT_EQ(irq, 7U);

    // The piece after the first 64 characters of this line begins with digits, not with the key.
    uint32_t mode = 0;
    EXPECT_EQ(file_.read("MODE", &mode), 0);
    EXPECT_EQ(mode, 0U);
}

// Each place that could be read by mistake holds its own number: 1 in OTHER, 2 outside the blocks
// and 5 in the second FWD block.
constexpr const char* kTables = "#{\n"
                                "[OTHER]\n"
                                "[ENTRY_SIZE] = 1\n"
                                "#}\n"
                                "[ENTRY_SIZE] = 2\n"
                                "#{\n"
                                "[FWD]\n"
                                "[ENTRY_SIZE] = 4096\n"
                                "[TBL_MEM_ID] = 3\n"
                                "[ENTRY_SIZE] = 0x800\n"
                                "#}\n"
                                "#{\n"
                                "[FWD]\n"
                                "[ENTRY_SIZE] = 5\n"
                                "#}\n"
                                "#{\n"
                                "[EMPTY]\n"
                                "#}\n";

TEST_F(Parser, ATableRequestReadsTheRowsOfTheFirstBlockWithItsHeader)
{
    open(kTables);
    uint32_t rows[4] = {};
    uint8_t found = 0;
    // The TBL_MEM_ID row between the two sizes takes no place in the result: 0x800 lands in
    // rows[1] as 2048.
    EXPECT_EQ(file_.read_rows("FWD", "ENTRY_SIZE", rows, &found), 0);
    EXPECT_EQ(found, 2);
    EXPECT_THAT(rows, ElementsAre(4096, 2048, 0, 0));

    // OTHER stands before FWD in the text, so a request does not carry on from where the last one
    // ended.
    EXPECT_EQ(file_.read_rows("OTHER", "ENTRY_SIZE", rows, &found), 0);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(rows[0], 1U);

    EXPECT_EQ(file_.read_rows("EMPTY", "ENTRY_SIZE", rows, &found), 0); // the block counts without rows
    EXPECT_EQ(found, 0);
    EXPECT_EQ(file_.read_rows("ABSENT", "ENTRY_SIZE", rows, &found), CTC_E_ENTRY_NOT_EXIST);
    EXPECT_EQ(found, 0);
}

TEST_F(Parser, ABlockIsHeadedByTheLineAfterItsStartAndRunsToItsFirstEnd)
{
    // The row value tells which block was read, and the status tells whether a block was found at
    // all, as a found block may hold no matching row.
    const struct {
        const char* text;
        int status;
        uint8_t found;
        uint32_t row;
    } cases[] = {
        {"[FWD]\n[ROW] = 1\n", CTC_E_ENTRY_NOT_EXIST, 0, 0}, // a key outside any block heads nothing
        // a start inside a block begins no block: the [FWD] after it is a row of OTHER
        {"#{\n[OTHER]\n#{\n[FWD]\n[ROW] = 1\n#}\n#{\n[FWD]\n[ROW] = 2\n#}\n", 0, 1, 2},
        // the line after a start heads its block whatever it holds, an end too
        {"#{\n#}\n[FWD]\n[ROW] = 1\n#}\n#{\n[FWD]\n[ROW] = 2\n#}\n", 0, 1, 2},
        {"#{\n#{\n#}\n#{\n[FWD]\n[ROW] = 3\n#}\n", 0, 1, 3},
        {"#{\n[FWD]\n[ROW] = 4\n", 0, 1, 4},                       // an unended block still gives its rows
        {"#{\n[FWD]\n[OTHER] = 4\n", CTC_E_ENTRY_NOT_EXIST, 0, 0}, // but counts only when ended
    };
    for (const auto& c : cases) {
        ProfileFile file;
        ASSERT_EQ(file.open(dir_.write("blocks.cfg", c.text).c_str()), 0);
        uint32_t rows[2] = {};
        uint8_t found = 0;
        EXPECT_EQ(file.read_rows("FWD", "ROW", rows, &found), c.status) << c.text;
        EXPECT_EQ(found, c.found) << c.text;
        EXPECT_EQ(rows[0], c.row) << c.text;
    }
}

TEST_F(Parser, ATableRequestStopsAtItsMaximum)
{
    std::string text = "#{\n[POOL]\n";
    for (int row = 1; row <= 14; ++row) {
        text += "[ROW] = " + std::to_string(row) + "\n";
    }
    open(text + "#}\n");
    // One element more than the request may fill: the text has 14 rows, so a thirteenth row
    // written past the span would turn rows[12] from 0 to 13.
    uint32_t rows[13] = {};
    uint8_t found = 0;
    EXPECT_EQ(file_.read_rows("POOL", "ROW", std::span(rows).first(12), &found), 0);
    EXPECT_EQ(found, 12);
    EXPECT_EQ(rows[11], 12U);
    EXPECT_EQ(rows[12], 0U);
}

TEST_F(Parser, IndexedKeysFillTheirBytesBelowTheMaximum)
{
    // Only chip0 and chip1 have a place here: "_num" is no index, 5 is past the two bytes, and the
    // bare key has no index. 0x102 keeps its low byte, 2.
    open("[Local chip_num] = 2\n[Local chip1] = 0x102\n[Local chip5] = 2\n[Local chip] = 9\n[Local chip0] = 3\n");
    // Preset to a value that the text does not hold, so both bytes are seen to be written.
    uint8_t chips[2] = {0xEE, 0xEE};
    EXPECT_EQ(file_.read_indexed("Local chip", chips), 0);
    EXPECT_THAT(chips, ElementsAre(3, 2));

    uint8_t count = 2;
    uint8_t none[2] = {};
    EXPECT_EQ(ctc_app_parse_file(nullptr, "Local chip", kIndexedKeys, none, &count), CTC_E_INVALID_PTR);
}

TEST_F(Parser, OpeningFailsForAMissingOrEmptyFile)
{
    ctc_app_cfg_file file{};
    EXPECT_EQ(ctc_app_parse_open_file((dir_.path() / "absent.cfg").c_str(), &file), CTC_E_INVALID_PARAM);
    EXPECT_EQ(ctc_app_parse_open_file(dir_.write("empty.cfg", "").c_str(), &file), CTC_E_NO_MEMORY);
    // A failed open leaves both pointers null, so the same record can be opened again below.
    EXPECT_EQ(file.stream, nullptr);
    EXPECT_EQ(file.text, nullptr);
    EXPECT_EQ(ctc_app_parse_open_file(dir_.write("one.cfg", "[A] = 1").c_str(), nullptr), CTC_E_INVALID_PTR);
    EXPECT_EQ(ctc_app_parse_close_file(nullptr), CTC_E_INVALID_PTR);

    ASSERT_EQ(ctc_app_parse_open_file(dir_.write("one.cfg", "[A] = 1").c_str(), &file), 0);
    uint32_t value = 0;
    uint8_t count = 1;
    EXPECT_EQ(ctc_app_parse_file(&file, "A", nullptr, &value, &count), 0); // no newline at the end
    EXPECT_EQ(value, 1U);
    EXPECT_EQ(ctc_app_parse_file(&file, nullptr, nullptr, &value, &count), CTC_E_INVALID_PTR);
    EXPECT_EQ(ctc_app_parse_close_file(&file), 0);
}

} // namespace
