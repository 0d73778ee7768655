// A list of the host's handlers of one kind. Its owner guards it with a mutex, also while the handlers run.
#pragma once

#include "base/host_list.h"
#include "base/report.h"

#include <oltswitch/status.h>
#include <oltswitch/types.h>

template <typename Handler>
struct switch_handler_node {
    uint8_t priority;
    Handler handler;
};

/// Handlers run by descending priority, and equal ones in the order of their registration.
template <typename Handler>
class HandlerList {
public:
    void init() { nodes_.init(); }

    /// Places `handler` after those of equal or higher priority. A handler that is already listed stays where it is;
    /// that is reported, and the result is `if_listed`. SWITCH_E_MEMORY.
    int add(Handler handler, uint8_t priority = 0, int if_listed = SWITCH_E_EXISTS, Site site = Site::here())
    {
        if (find(handler) != nullptr) {
            REPORT_AT(site, Report::error, "the handler already exists");
            return if_listed;
        }
        Node* successor = nodes_.find_if([&](const Node& node) { return node.priority < priority; });
        if (nodes_.insert_before(successor, {.priority = priority, .handler = handler}) == nullptr) {
            REPORT_AT(site, Report::error, "alloc node failed");
            return SWITCH_E_MEMORY;
        }
        return SWITCH_E_NONE;
    }

    /// SWITCH_E_NOT_FOUND for a handler that is not listed.
    int remove(Handler handler)
    {
        Node* node = find(handler);
        if (node == nullptr) {
            return SWITCH_E_NOT_FOUND;
        }
        nodes_.erase(node);
        return SWITCH_E_NONE;
    }

    /// Calls the handlers in order, until one answers SWITCH_HANDLED.
    template <typename... Arguments>
    void notify(Arguments... arguments) const
    {
        for (const Node& node : nodes_) {
            if (node.handler(arguments...) == SWITCH_HANDLED) {
                return;
            }
        }
    }

private:
    using Node = switch_handler_node<Handler>;

    Node* find(Handler handler) const
    {
        return nodes_.find_if([&](const Node& node) { return node.handler == handler; });
    }

    HostList<Node> nodes_;
};
