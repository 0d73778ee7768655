/*
 * Turns an SDK return code into a short text by searching a constant table from the top.
 */
#include <ctc/error.h>

namespace {

struct ErrorText {
    int code;
    const char* text;
};

constexpr ErrorText kErrorTexts[] = {
    {CTC_E_NONE, "No error"},
    {CTC_E_INVALID_PTR, "Invalid pointer"},
    {CTC_E_INVALID_PARAM, "Invalid parameter"},
    {CTC_E_MEMBER_NOT_EXIST, "No such member"},
    {CTC_E_ENTRY_EXIST, "Entry exists"},
    {CTC_E_ENTRY_NOT_EXIST, "No such entry"},
    {CTC_E_IN_USE, "In use"},
    {CTC_E_NO_MEMORY, "No memory"},
    {CTC_E_HASH_CONFLICT, "Hash conflict"},
    {CTC_E_NO_RESOURCE, "No resource"},
    {CTC_E_HW_FAIL, "Hardware failure"},
    {CTC_E_CHANNEL_EXISTS, "Channel group exists"},
    {CTC_E_CHANNEL_MEMBER_EXISTS, "Already a channel member"},
    {CTC_E_CHANNEL_MEMBER_ABSENT, "Not a channel member"},
};

} // namespace

const char* ctc_get_error_desc(int code)
{
    for (const ErrorText& error : kErrorTexts) {
        if (error.code == code) {
            return error.text;
        }
    }
    // A code outside the table still gets a text, so the result is never null. Each text is a
    // string literal: it stays valid for the whole run and must not be freed.
    return "Unknown code";
}
