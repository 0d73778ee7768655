#include "support/card.h"
#include "support/transcript.h"

namespace {

using Transcript = Card;

TEST_F(Transcript, Ports)
{
    run_transcript("ports");
}

TEST_F(Transcript, Rules)
{
    run_transcript("rules");
}

TEST_F(Transcript, Fdb)
{
    run_transcript("fdb");
}

TEST_F(Transcript, L3)
{
    run_transcript("l3");
}

TEST_F(Transcript, Volt)
{
    run_transcript("volt");
}

} // namespace
