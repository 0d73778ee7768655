// Height-balanced search trees whose nodes lie inside their owners' records. Nothing here allocates or locks.
// Tables use them through OrderedTable.
#pragma once

#include <layout.h>

#include <cstdint>

/// Both heights of a node that is in no tree.
constexpr uint16_t kAvllUnlinked = 0xFFFF;

struct avll_node {
    avll_node* parent;
    avll_node* left;
    avll_node* right;
    uint16_t l_height;
    uint16_t r_height;
};
ASSERT_SIZE_32(avll_node, 16);
ASSERT_OFFSET_32(avll_node, l_height, 12);
ASSERT_OFFSET_32(avll_node, r_height, 14);

/// Negative, zero or positive as the key sought sorts before, with or after the stored key.
using avll_compare_fn = int (*)(const void* sought, const void* stored);

struct avll_tree {
    avll_node* root;
    avll_node* first;
    avll_node* last;
    avll_compare_fn compare;
    avll_compare_fn compare2; ///< for avll_find2 alone; its user sets it
    uint32_t key_offset;      ///< within a record
    uint32_t node_offset;
};

constexpr avll_tree* avll_init_tree(avll_tree* tree, avll_compare_fn compare, uint32_t key_offset, uint32_t node_offset)
{
    *tree = {.compare = compare, .compare2 = tree->compare2, .key_offset = key_offset, .node_offset = node_offset};
    return tree;
}

avll_node* avll_init_node(avll_node* node);

/// Links `node` in and gives null; or leaves it out and gives the stored record with an equal key.
void* avll_insert_or_find(avll_tree* tree, avll_node* node);

/// Unlinks a node that is in `tree`.
void avll_delete(avll_tree* tree, avll_node* node);

// Each of these gives a record, or null when there is none.

void* avll_find(const avll_tree* tree, const void* key);
/// Searches with compare2, which must agree with the tree's order, as one on a leading part of the key does.
void* avll_find2(const avll_tree* tree, const void* key);
/// The record with the next larger key; or the one with an equal key, unless `not_equal` is set.
void* avll_find_or_find_next(const avll_tree* tree, const void* key, bool not_equal);
void* avll_first(const avll_tree* tree);
void* avll_last(const avll_tree* tree);
void* avll_next(const avll_tree* tree, const avll_node* node);
void* avll_prev(const avll_tree* tree, const avll_node* node);
void* avll_parent(const avll_tree* tree, const avll_node* node);
void* avll_left(const avll_tree* tree, const avll_node* node);
void* avll_right(const avll_tree* tree, const avll_node* node);

/// Whether the links and the order of the keys are consistent. The heights are not looked at.
bool avll_verify_tree(const avll_tree* tree);
