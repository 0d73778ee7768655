#include "base/avl_tree.h"
#include "base/ordered_table.h"
#include "support/card.h"

#include <random>
#include <set>

namespace {

struct Item {
    int key; // in front of the node, so that records and nodes differ
    avll_node node;
};

class Tree : public testing::Test {
protected:
    void SetUp() override
    {
        const auto compare = [](const void* a, const void* b) {
            return *static_cast<const int*>(a) - *static_cast<const int*>(b);
        };
        avll_init_tree(&tree, compare, offsetof(Item, key), offsetof(Item, node));
        for (int key = 0; key < kItems; ++key) {
            items[key].key = key;
            avll_init_node(&items[key].node);
        }
    }

    static int key_of(const void* record) { return record != nullptr ? static_cast<const Item*>(record)->key : -1; }

    /// The true height of a subtree, with every node's own heights and balance checked on the way.
    static int checked_height(const avll_node* node)
    {
        if (node == nullptr) {
            return 0;
        }
        EXPECT_EQ(node->l_height, checked_height(node->left));
        EXPECT_EQ(node->r_height, checked_height(node->right));
        EXPECT_LE(std::abs(node->l_height - node->r_height), 1);
        return std::max(node->l_height, node->r_height) + 1;
    }

    static constexpr int kItems = 100;
    avll_tree tree{};
    Item items[kItems]{};
};

TEST_F(Tree, StaysOrderedAndBalancedUnderRandomChanges)
{
    std::set<int> model;
    std::mt19937 random(1);
    for (int round = 0; round < 3000 && !HasFailure(); ++round) {
        Item& item = items[random() % kItems];
        if (model.insert(item.key).second) {
            EXPECT_EQ(avll_insert_or_find(&tree, &item.node), nullptr);
        } else {
            model.erase(item.key);
            avll_delete(&tree, &item.node);
            EXPECT_EQ(item.node.l_height, kAvllUnlinked);
        }
        EXPECT_TRUE(avll_verify_tree(&tree));
        checked_height(tree.root);

        const int key = static_cast<int>(random() % kItems);
        const auto key_at = [&](auto place) { return place != model.end() ? *place : -1; };
        EXPECT_EQ(key_of(avll_find(&tree, &key)), key_at(model.find(key)));
        EXPECT_EQ(key_of(avll_find_or_find_next(&tree, &key, false)), key_at(model.lower_bound(key)));
        EXPECT_EQ(key_of(avll_find_or_find_next(&tree, &key, true)), key_at(model.upper_bound(key)));
    }
}

TEST_F(Tree, StepsBothWaysAndRefusesAnEqualKey)
{
    for (const int key : {11, 22, 33}) {
        avll_insert_or_find(&tree, &items[key].node);
    }
    EXPECT_EQ(key_of(avll_parent(&tree, &items[11].node)), 22);
    EXPECT_EQ(key_of(avll_left(&tree, tree.root)), 11);
    EXPECT_EQ(key_of(avll_right(&tree, tree.root)), 33);
    EXPECT_EQ(key_of(avll_last(&tree)), 33);
    EXPECT_EQ(key_of(avll_prev(&tree, &items[33].node)), 22);
    EXPECT_EQ(avll_prev(&tree, &items[11].node), nullptr);

    Item twin{.key = 22};
    EXPECT_EQ(avll_insert_or_find(&tree, &twin.node), &items[22]);
    EXPECT_EQ(twin.node.r_height, kAvllUnlinked);

    tree.compare2 = [](const void* tens, const void* stored) {
        return *static_cast<const int*>(tens) - *static_cast<const int*>(stored) / 10;
    };
    const int tens = 3;
    EXPECT_EQ(key_of(avll_find2(&tree, &tens)), 33);

    items[11].key = 25;
    EXPECT_FALSE(avll_verify_tree(&tree));
}

TEST(OrderedTable, WalksInKeyOrderWhileRecordsAreErased)
{
    static OrderedTable<int, int> table;
    for (const int key : {3, 1, 2, 1}) {
        *table.find_or_add(key) = key;
    }
    std::vector<int> seen;
    for (const int record : table) {
        seen.push_back(record);
        EXPECT_TRUE(table.erase(record));
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    EXPECT_TRUE(table.empty());
    EXPECT_FALSE(table.erase(1));
}

} // namespace
