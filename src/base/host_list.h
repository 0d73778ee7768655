// A typed list of records on the host's list library. It has no lock of its own.
#pragma once

#include <host/list.h>

#include <cstdint>
#include <new>
#include <utility>

/// Owns its records, which keep their addresses. It starts empty and has no destructor: it is made for globals.
template <typename Record>
class HostList {
    struct Node : lst_node, Record {
        uint64_t serial;
    };

public:
    /// Walks the list in order. The record that it stands on may be erased.
    class Iterator {
    public:
        explicit Iterator(lst_node* node) { move_to(node); }
        Record& operator*() const { return *static_cast<Node*>(node_); }
        void operator++() { move_to(next_); }
        bool operator==(const Iterator& other) const { return node_ == other.node_; }

    private:
        void move_to(lst_node* node)
        {
            node_ = node;
            next_ = node != nullptr ? lstNext(node) : nullptr;
        }

        lst_node* node_;
        lst_node* next_;
    };

    /// The start-up step; the list must be empty.
    void init() { lstInit(&list_); }

    /// The stored record, or null when there is no memory.
    Record* append(Record record) { return insert_before(nullptr, std::move(record)); }

    /// As append, but in front of `successor` when that is not null.
    Record* insert_before(Record* successor, Record record)
    {
        Node* node = new (std::nothrow) Node{{}, std::move(record), ++added_};
        if (node == nullptr) {
            return nullptr;
        }
        if (successor != nullptr) {
            lstInsert(&list_, lstPrevious(static_cast<Node*>(successor)), node);
        } else {
            lstAdd(&list_, node);
        }
        return node;
    }

    void erase(Record* record)
    {
        Node* node = static_cast<Node*>(record);
        lstDelete(&list_, node);
        delete node;
    }

    /// The first record that `matches`, or null.
    template <typename Predicate>
    Record* find_if(Predicate matches) const
    {
        for (Record& record : *this) {
            if (matches(record)) {
                return &record;
            }
        }
        return nullptr;
    }

    /// Of two stored records, the one that was added earlier has the smaller serial number.
    static uint64_t serial(const Record* record) { return static_cast<const Node*>(record)->serial; }

    int size() const { return lstCount(&list_); }
    bool empty() const { return size() == 0; }
    Iterator begin() const { return Iterator(lstFirst(&list_)); }
    Iterator end() const { return Iterator(nullptr); }

private:
    lst_list list_{};
    uint64_t added_ = 0;
};
