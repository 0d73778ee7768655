/*
 * Keeps a doubly linked list whose nodes belong to the caller; nothing here allocates or frees.
 */
#include <host/list.h>

void lstInit(lst_list* list)
{
    *list = {};
}

void lstAdd(lst_list* list, lst_node* node)
{
    lstInsert(list, list->tail, node);
}

void lstInsert(lst_list* list, lst_node* previous, lst_node* node)
{
    // A reference to the link itself lets one path serve both the head and the middle. The node
    // must copy the old target before the link is overwritten, or the rest of the list is lost.
    lst_node*& link_to_node = previous != nullptr ? previous->next : list->head;
    *node = {.next = link_to_node, .previous = previous};
    link_to_node = node;
    (node->next != nullptr ? node->next->previous : list->tail) = node;
    ++list->count;
}

void lstDelete(lst_list* list, lst_node* node)
{
    (node->previous != nullptr ? node->previous->next : list->head) = node->next;
    (node->next != nullptr ? node->next->previous : list->tail) = node->previous;
    // The removed node keeps its own links.
    --list->count;
}

lst_node* lstFirst(const lst_list* list)
{
    return list->head;
}

lst_node* lstNext(const lst_node* node)
{
    return node->next;
}

lst_node* lstPrevious(const lst_node* node)
{
    return node->previous;
}

int lstCount(const lst_list* list)
{
    return list->count;
}
