// The host's list library. It links records that their owner allocates and frees, and has no lock.
#pragma once

#include <layout.h>

struct lst_node {
    lst_node* next;
    lst_node* previous;
};

/// Filled with zeros it is an empty list.
struct lst_list {
    lst_node* head;
    lst_node* tail;
    int count;
};
ASSERT_SIZE_32(lst_node, 8);
ASSERT_SIZE_32(lst_list, 12);

extern "C" {
void lstInit(lst_list* list);
void lstAdd(lst_list* list, lst_node* node);
/// Links `node` after `previous`, or at the head when that is null.
void lstInsert(lst_list* list, lst_node* previous, lst_node* node);
void lstDelete(lst_list* list, lst_node* node);
lst_node* lstFirst(const lst_list* list);
lst_node* lstNext(const lst_node* node);
lst_node* lstPrevious(const lst_node* node);
int lstCount(const lst_list* list);
}
