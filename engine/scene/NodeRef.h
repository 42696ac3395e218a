#pragma once
#include <memory>

namespace engine {

class Node;

// A weak reference to a node: Get() returns null once the node is destroyed.
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(std::shared_ptr<Node*> cell) : cell_(std::move(cell)) {}

    Node* Get() const { return cell_ ? *cell_ : nullptr; }
    Node* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const NodeRef& a, const NodeRef& b) { return a.Get() == b.Get(); }

private:
    std::shared_ptr<Node*> cell_;
};

}  // namespace engine
