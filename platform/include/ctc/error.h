// The chip SDK's result codes. Every call gives 0 or one of these.
#pragma once

enum ctc_error {
    CTC_E_NONE = 0,
    CTC_E_INVALID_PTR = -32000,
    CTC_E_INVALID_PARAM = -31998,
    CTC_E_MEMBER_NOT_EXIST = -31995,
    CTC_E_ENTRY_EXIST = -31994,
    CTC_E_ENTRY_NOT_EXIST = -31993,
    CTC_E_IN_USE = -31990,
    CTC_E_NO_MEMORY = -31987,
    CTC_E_HASH_CONFLICT = -31986,
    CTC_E_NO_RESOURCE = -30000,
    CTC_E_HW_FAIL = -29000,
    CTC_E_CHANNEL_EXISTS = -29598,
    CTC_E_CHANNEL_MEMBER_EXISTS = -29992,
    CTC_E_CHANNEL_MEMBER_ABSENT = -29792,
};

/// The text of a result code; never null.
extern "C" const char* ctc_get_error_desc(int code);
