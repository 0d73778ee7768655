/*
 * Edits one list of stack records step by step and compares its contents, as a string of names,
 * after each group of edits. The list is walked both ways, so a wrong back link shows as well as a
 * wrong forward one. The steps share the list, so an expectation rests on the edits before it.
 */
#include "support/card.h"

#include <host/list.h>

namespace {

struct Record {
    // Must stay the first member, because names_of casts a node pointer straight to its Record.
    lst_node links;
    char name;
};

/// The names along the list, forwards and then backwards, and checks the count on the way.
std::string names_of(const lst_list& list)
{
    std::string forwards;
    const lst_node* last = nullptr;
    for (const lst_node* node = lstFirst(&list); node != nullptr; node = lstNext(node)) {
        forwards += reinterpret_cast<const Record*>(node)->name;
        last = node;
    }
    std::string backwards;
    for (const lst_node* node = last; node != nullptr; node = lstPrevious(node)) {
        backwards += reinterpret_cast<const Record*>(node)->name;
    }
    EXPECT_EQ(std::string(backwards.rbegin(), backwards.rend()), forwards);
    EXPECT_EQ(lstCount(&list), static_cast<int>(forwards.size()));
    return forwards;
}

TEST(HostList, LinksAtTheHeadAfterANodeAndAtTheTailAndUnlinksAnywhere)
{
    lst_list list{}; // zeros are an empty list, without lstInit
    Record a{.name = 'a'}, b{.name = 'b'}, c{.name = 'c'}, d{.name = 'd'};
    EXPECT_EQ(names_of(list), "");

    lstAdd(&list, &b.links);
    lstInsert(&list, nullptr, &a.links);
    lstAdd(&list, &d.links);
    lstInsert(&list, &b.links, &c.links);
    EXPECT_EQ(names_of(list), "abcd");

    lstDelete(&list, &a.links);
    lstDelete(&list, &d.links);
    EXPECT_EQ(names_of(list), "bc");
    // c is the tail here, so inserting after it has to make d the new tail.
    lstInsert(&list, &c.links, &d.links);
    lstDelete(&list, &c.links);
    EXPECT_EQ(names_of(list), "bd");

    // b and d are still linked, so this empties a list that is in use.
    lstInit(&list);
    EXPECT_EQ(names_of(list), "");
}

} // namespace
