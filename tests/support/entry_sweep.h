// The card on which the sweeps call every entry, with the entry table as their parameters.
#pragma once

#include "support/card.h"
#include "support/entry_forms.h"

/// A started card in the state that the ordinary values name (entries::prepare_card), so that ordinary calls
/// reach a FID and reads by index reach their bounds.
class EntrySweep : public Card, public testing::WithParamInterface<entries::EntryForm> {
protected:
    void SetUp() override
    {
        Card::SetUp();
        ASSERT_EQ(entries::prepare_card(), 0);
    }
};

/// Names each instance of a sweep for its entry.
inline std::string entry_name(const testing::TestParamInfo<entries::EntryForm>& info)
{
    return info.param.name;
}
