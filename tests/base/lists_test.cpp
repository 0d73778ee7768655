/*
 * Exercises three small helpers: a handler list that calls in priority order, indexes that find
 * records of a host list by key, and a rollback that runs its stored steps. The handlers and steps
 * append letters to a string, so the order of calls can be read from the result.
 */
#include "base/handler_list.h"
#include "base/list_index.h"
#include "base/rollback.h"
#include "support/card.h"

namespace {

using Handler = int (*)(std::string*);

// The template arguments make each letter and result a function of its own, so a handler can be
// added, refused as a duplicate and removed by its pointer.
template <char Name, int Result = 0>
int handler(std::string* calls)
{
    *calls += Name;
    return Result;
}

TEST(HandlerList, RunsByPriorityThenRegistrationUntilOneHandles)
{
    static HandlerList<Handler> list;
    const auto calls = [] {
        std::string names;
        list.notify(&names);
        return names;
    };
    EXPECT_EQ(list.add(handler<'a'>, 5), 0);
    EXPECT_EQ(list.add(handler<'b', 2>, 200), 0);
    EXPECT_EQ(list.add(handler<'c'>, 5), 0);
    // The same function is refused even with another priority. It keeps its place behind b at 200,
    // and c follows it in order of registration.
    EXPECT_EQ(list.add(handler<'a'>, 7), -8);
    EXPECT_EQ(calls(), "bac");

    EXPECT_EQ(list.add(handler<'d', 1>, 7), 0);
    // d returns 1 and ends the walk before a and c; b returned 2 at priority 200 and did not.
    EXPECT_EQ(calls(), "bd");
    EXPECT_EQ(list.remove(handler<'d', 1>), 0);
    EXPECT_EQ(list.remove(handler<'d', 1>), -7);
    EXPECT_EQ(calls(), "bac");
}

struct IndexedRecord {
    int value;
};

/// Either index answers as a walk of its list from the head would.
template <typename Index>
void answers_with_the_oldest_record_even_after_a_new_key()
{
    static HostList<IndexedRecord> list;
    static Index index;
    IndexedRecord* older = list.append({1});
    IndexedRecord* newer = list.append({2});
    index.add(7, older);
    index.add(8, newer);
    EXPECT_EQ(index.find(6), nullptr);
    EXPECT_TRUE(index.all(6).empty());

    index.remove(7, older);
    // older comes to key 8 after newer but stands before it in the list, and the list's order
    // decides the answer.
    index.add(8, older);
    EXPECT_EQ(index.find(7), nullptr);
    EXPECT_TRUE(index.all(7).empty());
    EXPECT_EQ(index.find(8), older);
    const auto all = index.all(8);
    EXPECT_THAT(std::vector(all.begin(), all.end()), ElementsAre(older, newer));
}

TEST(ListIndex, AnswersWithTheOldestRecordEvenAfterANewKey)
{
    answers_with_the_oldest_record_even_after_a_new_key<ListIndex<int, IndexedRecord>>();
}

TEST(HashedListIndex, AnswersWithTheOldestRecordEvenAfterANewKey)
{
    answers_with_the_oldest_record_even_after_a_new_key<HashedListIndex<int, IndexedRecord>>();
}

TEST(ListIndex, ARecordThatCannotBeIndexedIsNotListed)
{
    struct RefusingIndex {
        void add(int /*key*/, IndexedRecord* /*record*/) { throw std::bad_alloc(); }
    };
    static HostList<IndexedRecord> list;
    static ListIndex<int, IndexedRecord> index;
    IndexedRecord* listed = append_indexed(list, index, 7, IndexedRecord{1});
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(index.find(7), listed);

    // This index throws on add, so the record must leave the list again: nullptr comes back and
    // the size stays 1.
    RefusingIndex refusing;
    EXPECT_EQ(append_indexed(list, refusing, 8, IndexedRecord{2}), nullptr);
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(list.find_if([](const IndexedRecord& record) { return record.value == 2; }), nullptr);
}

TEST(Rollback, UndoesInItsOrderOnceUnlessCommitted)
{
    enum class End { scope, commit, run };
    const struct {
        Rollback::Order order;
        const char* undone;
    } orders[] = {{Rollback::Order::reverse, "cba"}, {Rollback::Order::as_taken, "abc"}};
    for (const auto& o : orders) {
        // A committed rollback leaves the string empty. After run() the string is compared again
        // once the scope has closed, so a second undo by the destructor would show as cbacba.
        for (const End end : {End::scope, End::commit, End::run}) {
            std::string undone;
            {
                Rollback rollback(o.order);
                for (const char step : {'a', 'b', 'c'}) {
                    rollback.add([&undone, step] { undone += step; });
                }
                if (end == End::commit) {
                    rollback.commit();
                } else if (end == End::run) {
                    rollback.run();
                    EXPECT_EQ(undone, o.undone) << "run undoes at once";
                }
            }
            EXPECT_EQ(undone, end == End::commit ? "" : o.undone) << static_cast<int>(end);
        }
    }
}

} // namespace
