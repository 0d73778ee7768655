/*
 * Keeps records sorted in an AVL tree whose nodes lie inside the records, so nothing is allocated
 * here. The two heights kept in a node let its balance be judged without a descent. Inserting and
 * deleting relink a few nodes, then avll_balance_tree walks up to the root, correcting heights and
 * rotating. The tree's first and last are kept up to date as well, so walks can start at either
 * end. A key must keep its order while its record is linked, and callers that share a tree must do
 * their own locking.
 */
#include "base/avl_tree.h"

#include <algorithm>

namespace {

/// The left or the right. Every step is written for one side and serves its mirror image too.
struct Side {
    avll_node* avll_node::* child;
    uint16_t avll_node::* height;
    avll_node* avll_tree::* end;
};

constexpr Side kLeft{&avll_node::left, &avll_node::l_height, &avll_tree::first};
constexpr Side kRight{&avll_node::right, &avll_node::r_height, &avll_tree::last};

constexpr Side opposite(Side side)
{
    return side.child == kLeft.child ? kRight : kLeft;
}

/// On which side of its parent a node hangs.
Side side_of(const avll_node* node)
{
    return node->parent->right == node ? kRight : kLeft;
}

/// The pointer that holds `node`: its parent's, or the tree's root.
avll_node** link_to(avll_tree* tree, const avll_node* node)
{
    return node->parent != nullptr ? &(node->parent->*side_of(node).child) : &tree->root;
}

uint16_t height_of(const avll_node* subtree)
{
    return subtree != nullptr ? static_cast<uint16_t>(std::max(subtree->l_height, subtree->r_height) + 1) : 0;
}

void hang(avll_node* parent, Side side, avll_node* subtree)
{
    parent->*side.child = subtree;
    parent->*side.height = height_of(subtree);
    if (subtree != nullptr) {
        subtree->parent = parent;
    }
}

void* record_of(const avll_tree* tree, avll_node* node)
{
    // With a node offset of 8, the node at 0x1008 belongs to the record at 0x1000. Null stays
    // null, which is how the lookups report nothing found.
    return node != nullptr ? reinterpret_cast<char*>(node) - tree->node_offset : nullptr;
}

const void* key_of(const avll_tree* tree, const avll_node* node)
{
    return reinterpret_cast<const char*>(node) - tree->node_offset + tree->key_offset;
}

avll_node* outermost(avll_node* node, Side side)
{
    while (node->*side.child != nullptr) {
        node = node->*side.child;
    }
    return node;
}

/// The node next in key order towards `side`, or null.
avll_node* neighbour(const avll_node* node, Side side)
{
    if (node->*side.child != nullptr) {
        return outermost(node->*side.child, opposite(side));
    }
    // With 2 above 1 and 3, the right neighbour of 1 is its parent 2; from 3 the climb passes 2
    // and ends in null.
    while (node->parent != nullptr && node->parent->*side.child == node) {
        node = node->parent;
    }
    return node->parent;
}

/// Lifts the child on `side` into the place of the node at `link`.
void avll_rotate(avll_node** link, Side side)
{
    avll_node* node = *link;
    avll_node* child = node->*side.child;
    child->parent = node->parent;
    // The node takes the inner subtree first, so that its height is right when the child takes the
    // node.
    hang(node, side, child->*opposite(side).child);
    hang(child, opposite(side), node);
    *link = child;
}

void avll_rebalance(avll_node** link)
{
    avll_node* node = *link;
    const Side heavy = node->r_height > node->l_height ? kRight : kLeft;
    const Side light = opposite(heavy);
    if (node->*heavy.height - node->*light.height < 2) {
        return;
    }
    // A child that leans inward is turned outward first, or one rotation would only move the
    // excess across. Inserting 1, 3, 2 lifts 2 above 3 and then above 1.
    if (const avll_node* child = node->*heavy.child; child->*light.height > child->*heavy.height) {
        avll_rotate(&(node->*heavy.child), light);
    }
    avll_rotate(link, heavy);
}

/// Restores the heights and the balance from `node` up to the root.
void avll_balance_tree(avll_tree* tree, avll_node* node)
{
    while (avll_node* parent = node->parent) {
        // Taken before the rotation, which may hang another node here.
        const Side side = side_of(node);
        avll_rebalance(&(parent->*side.child));
        parent->*side.height = height_of(parent->*side.child);
        node = parent;
    }
    avll_rebalance(&tree->root);
}

/// Unlinks a node that has at most one child, and gives its former parent.
avll_node* splice_out(avll_tree* tree, avll_node* node)
{
    avll_node* child = node->left != nullptr ? node->left : node->right;
    if (node->parent != nullptr) {
        hang(node->parent, side_of(node), child);
    } else {
        tree->root = child;
        if (child != nullptr) {
            child->parent = nullptr;
        }
    }
    // The node's own links are left alone, so its former parent can still be read; null means it
    // was the root.
    return node->parent;
}

/// Puts the neighbour from its taller side into the place of a node with two children, and gives the lowest node
/// whose subtree has changed.
avll_node* replace_with_neighbour(avll_tree* tree, avll_node* node)
{
    // The heir has no child on the side facing the node, so it can be spliced out. That happens
    // before the node's children are handed over, because the heir may be one of them.
    avll_node* heir = neighbour(node, node->r_height > node->l_height ? kRight : kLeft);
    avll_node* changed = splice_out(tree, heir);
    *link_to(tree, node) = heir;
    heir->parent = node->parent;
    hang(heir, kLeft, node->left);
    hang(heir, kRight, node->right);
    return changed == node ? heir : changed;
}

/// Where a search ends: the node with an equal key, or the one below which the key would hang.
struct SearchEnd {
    avll_node* node;
    int order;
};

SearchEnd search(const avll_tree* tree, const void* key, avll_compare_fn compare)
{
    // An empty tree ends with a null node and a non-zero order, so a find fails and
    // avll_find_or_find_next does not step from null.
    SearchEnd end{.node = nullptr, .order = -1};
    for (avll_node* node = tree->root; node != nullptr && end.order != 0;) {
        end = {.node = node, .order = compare(key, key_of(tree, node))};
        node = end.order < 0 ? node->left : node->right;
    }
    return end;
}

void* find_with(const avll_tree* tree, const void* key, avll_compare_fn compare)
{
    const SearchEnd end = search(tree, key, compare);
    return end.order == 0 ? record_of(tree, end.node) : nullptr;
}

bool first_is_leftmost(const avll_tree* tree)
{
    const avll_node* below = nullptr;
    for (const avll_node* node = tree->first; node != nullptr; node = node->parent) {
        if (node->left != below) {
            return false;
        }
        below = node;
    }
    return below == tree->root;
}

bool in_order(const avll_tree* tree, const avll_node* earlier, const avll_node* later)
{
    return tree->compare(key_of(tree, earlier), key_of(tree, later)) < 0 &&
           tree->compare(key_of(tree, later), key_of(tree, earlier)) > 0;
}

} // namespace

avll_node* avll_init_node(avll_node* node)
{
    *node = {.l_height = kAvllUnlinked, .r_height = kAvllUnlinked};
    return node;
}

void* avll_insert_or_find(avll_tree* tree, avll_node* node)
{
    // A null result means the node was inserted. An equal key gives the record already there, and
    // the node is reset, so it must not be linked yet: it would find itself and lose its links.
    const SearchEnd end = search(tree, key_of(tree, node), tree->compare);
    if (end.order == 0) {
        avll_init_node(node);
        return record_of(tree, end.node);
    }
    *node = {};
    if (end.node == nullptr) {
        tree->root = tree->first = tree->last = node;
        return nullptr;
    }
    const Side side = end.order < 0 ? kLeft : kRight;
    hang(end.node, side, node);
    if (tree->*side.end == end.node) {
        tree->*side.end = node;
    }
    avll_balance_tree(tree, end.node);
    return nullptr;
}

void avll_delete(avll_tree* tree, avll_node* node)
{
    // The ends move while the node still has the links that neighbour follows. Deleting the only
    // node makes both null.
    for (const Side side : {kLeft, kRight}) {
        if (tree->*side.end == node) {
            tree->*side.end = neighbour(node, opposite(side));
        }
    }
    const bool two_children = node->left != nullptr && node->right != nullptr;
    if (avll_node* changed = two_children ? replace_with_neighbour(tree, node) : splice_out(tree, node)) {
        avll_balance_tree(tree, changed);
    }
    avll_init_node(node);
}

void* avll_find(const avll_tree* tree, const void* key)
{
    return find_with(tree, key, tree->compare);
}

void* avll_find2(const avll_tree* tree, const void* key)
{
    // The caller's key is the first argument of compare2, whose order must agree with that of
    // compare, or the descent turns the wrong way.
    return find_with(tree, key, tree->compare2);
}

void* avll_find_or_find_next(const avll_tree* tree, const void* key, bool not_equal)
{
    // The search ends next to a missing key. Among 10, 20 and 30 under root 20, 15 ends at 10 and
    // steps on to 20, while 25 ends at 30, the answer.
    const SearchEnd end = search(tree, key, tree->compare);
    const bool ended_on_answer = end.order < 0 || (end.order == 0 && !not_equal);
    return ended_on_answer ? record_of(tree, end.node) : avll_next(tree, end.node);
}

void* avll_first(const avll_tree* tree)
{
    return record_of(tree, tree->first);
}

void* avll_last(const avll_tree* tree)
{
    return record_of(tree, tree->last);
}

void* avll_next(const avll_tree* tree, const avll_node* node)
{
    // A loop that deletes must step on first, because avll_delete resets the links.
    return record_of(tree, neighbour(node, kRight));
}

void* avll_prev(const avll_tree* tree, const avll_node* node)
{
    return record_of(tree, neighbour(node, kLeft));
}

void* avll_parent(const avll_tree* tree, const avll_node* node)
{
    return record_of(tree, node->parent);
}

void* avll_left(const avll_tree* tree, const avll_node* node)
{
    return record_of(tree, node->left);
}

void* avll_right(const avll_tree* tree, const avll_node* node)
{
    return record_of(tree, node->right);
}

// Checks the key order, the ends and that the walk meets no parentless node but the root; heights
// and balance are not looked at. A tree with null root, first and last passes.
bool avll_verify_tree(const avll_tree* tree)
{
    if (!first_is_leftmost(tree)) {
        return false;
    }
    const avll_node* earlier = nullptr;
    for (const avll_node* node = tree->first; node != nullptr; node = neighbour(node, kRight)) {
        if ((earlier != nullptr && !in_order(tree, earlier, node)) || (node->parent == nullptr && node != tree->root)) {
            return false;
        }
        earlier = node;
    }
    return earlier == tree->last;
}
