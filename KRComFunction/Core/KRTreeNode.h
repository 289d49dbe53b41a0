// A node of a menu tree: its data, its children in order, and a weak link to
// its parent. Menu lists pop up a node's children.
#pragma once

#include "KRMenuData.h"

#include <memory>
#include <vector>

class KRTreeNode : public std::enable_shared_from_this<KRTreeNode> {
public:
    using Ptr = std::shared_ptr<KRTreeNode>;

    // A node holding `data`, appended to `parent`'s children when given, and
    // adopting `children`.
    static Ptr initWithData(std::shared_ptr<KRMenuData> data, const Ptr& parent = nullptr,
                            std::vector<Ptr> children = {});

    const std::shared_ptr<KRMenuData>& nodeData() const { return m_nodeData; }
    void setNodeData(std::shared_ptr<KRMenuData> data) { m_nodeData = std::move(data); }
    const std::vector<Ptr>& children() const { return m_children; }
    int numberOfChildren() const { return static_cast<int>(m_children.size()); }
    Ptr parent() const { return m_parent.lock(); }

    void addChild(const Ptr& child);
    void removeAllChild();
    // The next sibling under the same parent; none for the last child or a root.
    Ptr nextNode() const;

private:
    KRTreeNode() = default;

    std::shared_ptr<KRMenuData> m_nodeData;
    std::vector<Ptr> m_children;
    std::weak_ptr<KRTreeNode> m_parent;
};
