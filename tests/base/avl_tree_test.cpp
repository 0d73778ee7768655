#include "base/avl_tree.h"
#include "base/ordered_table.h"
#include "support/card.h"

#include <numeric>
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

    /// The key of the record at the root, -1 for an empty tree.
    int root_key() const
    {
        if (tree.root == nullptr) {
            return -1;
        }
        return reinterpret_cast<const Item*>(reinterpret_cast<const char*>(tree.root) - offsetof(Item, node))->key;
    }

    void insert(std::initializer_list<int> keys)
    {
        for (const int key : keys) {
            EXPECT_EQ(avll_insert_or_find(&tree, &items[key].node), nullptr);
        }
    }

    /// The keys in order, walked forwards with next or backwards with prev.
    std::vector<int> walk(bool forwards) const
    {
        std::vector<int> keys;
        for (void* record = forwards ? avll_first(&tree) : avll_last(&tree); record != nullptr;) {
            const avll_node* node = &static_cast<Item*>(record)->node;
            keys.push_back(key_of(record));
            record = forwards ? avll_next(&tree, node) : avll_prev(&tree, node);
        }
        return keys;
    }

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
        EXPECT_EQ(walk(true), std::vector(model.begin(), model.end()));
        EXPECT_EQ(walk(false), std::vector(model.rbegin(), model.rend()));

        const int key = static_cast<int>(random() % kItems);
        const auto key_at = [&](auto place) { return place != model.end() ? *place : -1; };
        EXPECT_EQ(key_of(avll_find(&tree, &key)), key_at(model.find(key)));
        EXPECT_EQ(key_of(avll_find_or_find_next(&tree, &key, false)), key_at(model.lower_bound(key)));
        EXPECT_EQ(key_of(avll_find_or_find_next(&tree, &key, true)), key_at(model.upper_bound(key)));
    }
}

TEST_F(Tree, DeletionPromotesAChildOrSwapsWithTheNeighbourOfTheTallerSide)
{
    insert({2, 1, 3});
    avll_delete(&tree, &items[2].node); // equal sides: the left child, which has no right child, moves up
    EXPECT_EQ(root_key(), 1);
    EXPECT_EQ(key_of(avll_right(&tree, tree.root)), 3);
    EXPECT_EQ(items[2].node.parent, nullptr);
    EXPECT_EQ(items[2].node.r_height, kAvllUnlinked);

    avll_delete(&tree, &items[1].node);
    avll_delete(&tree, &items[3].node);

    insert({30, 20, 50, 40, 60});
    avll_delete(&tree, &items[30].node); // taller on the right: the left-most node there, 40, takes its place
    EXPECT_EQ(root_key(), 40);
    EXPECT_EQ(key_of(avll_left(&tree, tree.root)), 20);
    EXPECT_EQ(key_of(avll_right(&tree, tree.root)), 50);
    EXPECT_EQ(avll_left(&tree, &items[50].node), nullptr);
    EXPECT_EQ(key_of(avll_right(&tree, &items[50].node)), 60);
    checked_height(tree.root);
    EXPECT_TRUE(avll_verify_tree(&tree));
}

TEST_F(Tree, FirstAndLastFollowInsertionsAndDeletions)
{
    insert({50});
    EXPECT_EQ(tree.root, &items[50].node);
    EXPECT_EQ(tree.first, tree.root);
    EXPECT_EQ(tree.last, tree.root);

    insert({20, 80, 10, 90});
    EXPECT_EQ(key_of(avll_first(&tree)), 10);
    EXPECT_EQ(key_of(avll_last(&tree)), 90);
    avll_delete(&tree, &items[10].node);
    avll_delete(&tree, &items[90].node);
    EXPECT_EQ(key_of(avll_first(&tree)), 20);
    EXPECT_EQ(key_of(avll_last(&tree)), 80);
    EXPECT_EQ(avll_next(&tree, &items[80].node), nullptr);
    const int beyond = 81;
    EXPECT_EQ(avll_find_or_find_next(&tree, &beyond, false), nullptr);

    for (const int key : {20, 50, 80}) {
        avll_delete(&tree, &items[key].node);
    }
    EXPECT_EQ(tree.root, nullptr);
    EXPECT_EQ(tree.first, nullptr);
    EXPECT_EQ(tree.last, nullptr);
    EXPECT_TRUE(avll_verify_tree(&tree));
}

TEST_F(Tree, AscendingKeysStayBalancedAndWalkInOrder)
{
    for (int key = 0; key < kItems; ++key) {
        insert({key});
    }
    EXPECT_EQ(checked_height(tree.root), 7); // the least height that holds 100 nodes
    std::vector<int> expected(kItems);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(walk(true), expected);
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

TEST(OrderedTable, FindsAndErasesEveryKeyOfADeepTreeAndNoOther)
{
    static OrderedTable<int, int> table;
    std::vector<int> keys(300);
    std::iota(keys.begin(), keys.end(), 0);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(7));
    for (const int key : keys) {
        *table.find_or_add(2 * key) = key;
    }
    for (int key = -1; key < 601; ++key) {
        const int* record = table.find(key);
        if (key % 2 == 0 && key >= 0 && key < 600) {
            ASSERT_NE(record, nullptr) << key;
            EXPECT_EQ(*record, key / 2);
        } else {
            EXPECT_EQ(record, nullptr) << key;
        }
    }
    EXPECT_FALSE(table.erase(3));
    for (const int key : keys) {
        ASSERT_TRUE(table.erase(2 * key)) << key;
        ASSERT_EQ(table.find(2 * key), nullptr) << key;
    }
    EXPECT_TRUE(table.empty());
}

TEST(OrderedTable, FindsTheNextKeyWhetherOrNotTheKeyIsThere)
{
    static OrderedTable<int, int> table;
    for (const int key : {10, 20, 30}) {
        *table.find_or_add(key) = key;
    }
    EXPECT_EQ(*table.find_after(10), 20);
    EXPECT_EQ(*table.find_after(15), 20);
    EXPECT_EQ(*table.find_after(5), 10);
    EXPECT_EQ(table.find_after(30), nullptr);
    EXPECT_EQ(*table.find_from(20), 20);
}

} // namespace
