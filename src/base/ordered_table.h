// A typed table of records in key order, on an AVL tree. It has no lock of its own.
#pragma once

#include "base/avl_tree.h"

#include <cstddef>
#include <new>

/// Owns its records, which keep their addresses. It starts empty and has no destructor: it is made for globals.
/// `Key` needs `<`.
template <typename Key, typename Record>
class OrderedTable {
    struct Node {
        avll_node links;
        Key key;
        Record record;
    };

public:
    /// Walks the table in key order. The record that it stands on may be erased.
    class Iterator {
    public:
        Iterator(const avll_tree* tree, void* node) : tree_(tree) { move_to(static_cast<Node*>(node)); }
        Record& operator*() const { return node_->record; }
        void operator++() { move_to(next_); }
        bool operator==(const Iterator& other) const { return node_ == other.node_; }

    private:
        void move_to(Node* node)
        {
            node_ = node;
            next_ = node != nullptr ? static_cast<Node*>(avll_next(tree_, &node->links)) : nullptr;
        }

        const avll_tree* tree_;
        Node* node_;
        Node* next_;
    };

    constexpr OrderedTable() { avll_init_tree(&tree_, compare, offsetof(Node, key), offsetof(Node, links)); }

    /// The record with `key`, or null.
    Record* find(const Key& key) const
    {
        Node* node = node_with(key);
        return node != nullptr ? &node->record : nullptr;
    }

    /// The record with `key` or else with the next larger one, or null.
    Record* find_from(const Key& key) const { return record_of(avll_find_or_find_next(&tree_, &key, false)); }

    /// The record with the next larger key than `key`, or null.
    Record* find_after(const Key& key) const { return record_of(avll_find_or_find_next(&tree_, &key, true)); }

    /// The record with `key`, added as `Record{}` when there is none; null when there is no memory for it.
    Record* find_or_add(const Key& key)
    {
        if (Record* record = find(key)) {
            return record;
        }
        Node* node = new (std::nothrow) Node{.key = key};
        if (node != nullptr) {
            avll_insert_or_find(&tree_, avll_init_node(&node->links));
        }
        return record_of(node);
    }

    /// False when there is no record with `key`.
    bool erase(const Key& key)
    {
        Node* node = node_with(key);
        if (node == nullptr) {
            return false;
        }
        avll_delete(&tree_, &node->links);
        delete node;
        return true;
    }

    bool empty() const { return avll_first(&tree_) == nullptr; }
    Iterator begin() const { return {&tree_, avll_first(&tree_)}; }
    Iterator end() const { return {&tree_, nullptr}; }

private:
    static int compare(const void* sought, const void* stored)
    {
        const Key& a = *static_cast<const Key*>(sought);
        const Key& b = *static_cast<const Key*>(stored);
        return static_cast<int>(b < a) - static_cast<int>(a < b);
    }

    /// The tree's own descent, with the keys compared in place: lookups lie on the packet path.
    Node* node_with(const Key& key) const
    {
        for (avll_node* links = tree_.root; links != nullptr;) {
            Node* node = reinterpret_cast<Node*>(reinterpret_cast<char*>(links) - offsetof(Node, links));
            if (key < node->key) {
                links = links->left;
            } else if (node->key < key) {
                links = links->right;
            } else {
                return node;
            }
        }
        return nullptr;
    }

    static Record* record_of(void* node) { return node != nullptr ? &static_cast<Node*>(node)->record : nullptr; }

    avll_tree tree_{};
};
